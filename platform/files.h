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
