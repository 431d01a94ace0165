// Files: one path resolver for every file the program opens ("\" is a separator, trailing
// blanks are dropped, each component matches without regard to case), text read with CR LF or
// LF and written with LF, fixed binary records field by field little-endian, DOS wildcards.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// Resolves a program path to the real file: an existing component in any case is found (an
// exact match wins; among names that differ only in case the first in byte order); from the
// first missing component on the given spelling is kept (for files about to be created).
// Every other call here takes program paths and resolves them itself.
std::string ResolvePath(const std::string& path);
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

// Reads a text file as lines without their line ends (CR LF or LF; a final Ctrl-Z ignored).
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);
// False when the line holds a control character other than a tab: a damaged or binary file.
bool IsTextLine(const std::string& line);
// Writes or appends lines, each ended by LF. Returns false on failure.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, bool append = false);

bool ReadFileBytes(const std::string& path, std::string& bytes);
bool WriteFileBytes(const std::string& path, const std::string& bytes);
bool DeleteFile(const std::string& path);
// Renames a file over another (replacing it in one step where the system allows).
bool RenameFile(const std::string& from, const std::string& to);
bool CopyFile(const std::string& from, const std::string& to);

// File names (not paths) of the regular files in a folder matching a DOS wildcard ("*.DAT",
// "A?C*.*"; "*" any run of characters, "?" exactly one, "*.*" every file), without regard to
// case, sorted by byte order. An empty folder name is the current folder.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& wildcard);
// Names of the sub-folders of a folder ("." and ".." left out), sorted by byte order.
std::vector<std::string> ListFolders(const std::string& folder);
bool WildcardMatch(const std::string& pattern, const std::string& name);

// The size of a file in bytes, or -1 when it does not exist or is not a regular file.
int64_t FileSize(const std::string& path);
// Appends bytes at the end of a file (created when missing). False on a short or failed write.
bool AppendFileBytes(const std::string& path, const std::string& bytes);
// Cuts a file to the given length. False on failure.
bool TruncateFile(const std::string& path, int64_t length);
// Reads length bytes from offset (fewer at the end of the file). False when it cannot be read.
bool ReadFileRange(const std::string& path, int64_t offset, int64_t length, std::string& bytes);

// A file held open for reading and writing in place for as long as a run needs it, with an
// advisory lock that tells another process the file is in use. Moves, never copies; closing
// (or ending the process, however it ends) releases the lock.
class OpenFile {
 public:
  OpenFile() = default;
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  OpenFile(OpenFile&& other) noexcept;
  OpenFile& operator=(OpenFile&& other) noexcept;
  ~OpenFile();
  // Opens the file for reading and writing, creating it when create is set.
  bool Open(const std::string& path, bool create);
  // Takes the exclusive lock without waiting; false when another open file holds it.
  bool TryLock();
  bool IsOpen() const { return fd_ >= 0; }
  int64_t Size() const;
  bool WriteAt(int64_t offset, const std::string& bytes);
  bool ReadAt(int64_t offset, int64_t length, std::string& bytes) const;
  bool Truncate(int64_t length);
  void Close();

 private:
  int fd_ = -1;
};

// A folder of this process alone (created on first use in the system's temporary folder,
// readable by its owner only, removed when the program ends), for work files that two runs in one
// folder must not share. Ends with "/"; empty when it cannot be created.
std::string PrivateWorkFolder();
// Removes the private work folder and its files (the program-main wrapper calls this).
void RemovePrivateWorkFolder();

// A place where the tests of crash safety stop the program: when the environment variable
// CORVANTIS_STOP_AT names this point (optionally "name:n" for its n-th pass), the process
// stops itself (SIGSTOP) there, so a test can kill it at exactly that instant.
void StopPoint(const char* name);

// Little-endian field writers and readers for fixed binary records.
struct RecordWriter {
  std::string bytes;
  void I16(int32_t v);
  void I32(int32_t v);
  void F32(float v);
  void Text(const std::string& s, size_t width);  // blank padded, cut to width
};
struct RecordReader {
  const std::string& bytes;
  size_t pos = 0;
  bool ok = true;  // false once a read passed the end
  int32_t I16();
  int32_t I32();
  float F32();
  std::string Text(size_t width);
};

}  // namespace plat
