// Files: the path resolver every file of the program goes through, text lines with either line
// end, whole-file reads and writes, folder listings by DOS wildcard, and little-endian record
// fields.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace plat {
namespace {

// Every path-taking operation goes through ResolvePath first, which turns the program's spelling
// into the name really on disk, and only then reaches the system. Results come back as false, -1,
// nullopt or an empty value instead of exceptions for ordinary file errors. Range reads and
// OpenFile share the same positional read and write loops, while the record writer grows a string
// that the record reader later walks field by field. The work folder's name and the stop point's
// counters live in function statics, so they last for the whole process. Case is folded for A to Z
// alone; other bytes must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// Uses lstat, so a symbolic link counts as present even when its target is gone, and its spelling
// is kept.
bool Exists(const std::string& path) {
  struct stat st{};
  return lstat(path.c_str(), &st) == 0;
}

std::string Join(const std::string& dir, const std::string& name) {
  // An empty dir must give the bare name: adding a slash would turn a relative path into one from
  // the root.
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

// The entry of dir that matches name without regard to case; when several do (names that
// differ only in case), the first in byte order, so the choice never depends on the folder's
// own order.
std::string FindNoCase(const std::string& dir, const std::string& name) {
  std::string found;
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return found;
  while (dirent* e = readdir(d)) {
    std::string entry = e->d_name;
    // Keeping the smallest name makes "DATA.TXT" win over "data.txt", as capitals come first in
    // byte order.
    if (SameNoCase(entry, name) && (found.empty() || entry < found)) found = entry;
  }
  closedir(d);
  return found;
}

}  // namespace

// Walks the path from the left, correcting each component against the folder resolved so far. With
// "data/teams.dat" on disk, "Data\TEAMS.DAT " becomes "data/teams.dat"; if no spelling of "data"
// exists, the result is "Data/TEAMS.DAT".
std::string ResolvePath(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  size_t last = p.find_last_not_of(' ');
  p = last == std::string::npos ? std::string() : p.substr(0, last + 1);
  if (p.empty()) return p;
  bool absolute = p[0] == '/';
  bool trailingSlash = p.back() == '/';
  std::string cur = absolute ? "/" : "";
  bool resolvable = true;  // once a folder is missing, the rest keeps its spelling
  size_t pos = 0;
  while (pos < p.size()) {
    size_t end = p.find('/', pos);
    if (end == std::string::npos) end = p.size();
    std::string comp = p.substr(pos, end - pos);
    pos = end + 1;
    size_t keep = comp.find_last_not_of(' ');
    comp = keep == std::string::npos ? std::string() : comp.substr(0, keep + 1);
    // A leading slash, a doubled slash or a component of blanks gives an empty piece; skipping it
    // turns "a//b" into "a/b".
    if (comp.empty()) continue;
    // The folder is searched only when the exact spelling is absent, which is why an exact match
    // wins.
    if (resolvable && comp != "." && comp != ".." && !Exists(Join(cur, comp))) {
      std::string match = FindNoCase(cur, comp);
      if (match.empty()) {
        resolvable = false;
      } else {
        comp = match;
      }
    }
    cur = Join(cur, comp);
  }
  // The loop drops a final slash, so it is put back here; the root already ends in one and is not
  // doubled.
  if (trailingSlash && !cur.empty() && cur.back() != '/') cur += '/';
  return cur;
}

bool FileExists(const std::string& path) {
  struct stat st{};
  return stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
  std::string p = ResolvePath(path);
  struct stat st{};
  // An empty path stands for the current folder, which stat would not accept as an empty string.
  return stat(p.empty() ? "." : p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The caller's bytes are replaced only on success; after false they are as they were.
bool ReadFileBytes(const std::string& path, std::string& bytes) {
  std::string p = ResolvePath(path);
  struct stat st{};
  if (stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  // Only the input stream is tested: copying an empty file sets the fail state on the output
  // stream, yet it is a successful read of no bytes.
  if (in.bad()) return false;
  bytes = all.str();
  return true;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::string p = ResolvePath(path);
  std::FILE* f = std::fopen(p.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first in the condition so the file is closed even after a short write, and
  // because buffered data may fail only when it is flushed here.
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

bool IsTextLine(const std::string& line) {
  return std::none_of(line.begin(), line.end(), [](char c) {
    // Without the unsigned cast, bytes from 0x80 up could be negative where char is signed, and
    // 8-bit letters would count as control characters.
    const unsigned char u = static_cast<unsigned char>(c);
    return (u < 0x20 && u != '\t') || u == 0x7f;
  });
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return std::nullopt;
  // An old editor's end-of-file mark is not part of the text.
  if (!bytes.empty() && bytes.back() == '\x1a') bytes.pop_back();
  std::vector<std::string> lines;
  size_t pos = 0;
  // A final line end adds no empty line: "a\r\nb\n" gives "a" and "b", while "a\n\n" gives "a" and
  // "".
  while (pos < bytes.size()) {
    size_t end = bytes.find('\n', pos);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    pos = end + 1;
  }
  // The mark may also stand alone on a last line after the final line end.
  if (!lines.empty() && lines.back() == "\x1a") lines.pop_back();
  return lines;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, bool append) {
  std::string p = ResolvePath(path);
  std::FILE* f = std::fopen(p.c_str(), append ? "ab" : "wb");
  if (!f) return false;
  bool ok = true;
  for (const auto& line : lines) {
    ok = ok && std::fwrite(line.data(), 1, line.size(), f) == line.size();
    ok = ok && std::fputc('\n', f) != EOF;
  }
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

bool DeleteFile(const std::string& path) { return unlink(ResolvePath(path).c_str()) == 0; }

bool RenameFile(const std::string& from, const std::string& to) {
  // Resolving the target too means an existing file in another case is replaced, instead of a
  // second file appearing beside it.
  return std::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

bool CopyFile(const std::string& from, const std::string& to) {
  std::string bytes;
  // The source is read completely before the target is opened, so a failed read leaves the target
  // untouched.
  return ReadFileBytes(from, bytes) && WriteFileBytes(to, bytes);
}

int64_t FileSize(const std::string& path) {
  struct stat st{};
  if (stat(ResolvePath(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

namespace {
bool WriteAllAt(int fd, int64_t offset, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as failure, since retrying it could loop forever; a partial
    // write just continues from done.
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool ReadAllAt(int fd, int64_t offset, int64_t length, std::string& bytes) {
  bytes.assign(static_cast<size_t>(std::max<int64_t>(length, 0)), '\0');
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // The end of the file is not an error: asking for 100 bytes at offset 980 of a 1000-byte file
    // returns true with 20 bytes. After a false result the contents of bytes mean nothing.
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  return true;
}
}  // namespace

bool AppendFileBytes(const std::string& path, const std::string& bytes) {
  // With O_APPEND the system puts each write at the current end of the file, even if another
  // process has made it longer meanwhile.
  const int fd = open(ResolvePath(path).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false; else done += static_cast<size_t>(n);
  }
  return close(fd) == 0 && ok;
}

bool TruncateFile(const std::string& path, int64_t length) {
  // A length beyond the present end extends the file with zero bytes.
  return truncate(ResolvePath(path).c_str(), static_cast<off_t>(length)) == 0;
}

bool ReadFileRange(const std::string& path, int64_t offset, int64_t length, std::string& bytes) {
  const int fd = open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ReadAllAt(fd, offset, length, bytes);
  close(fd);
  return ok;
}

// The source is set to -1 so that its destructor does not close the descriptor now owned here.
OpenFile::OpenFile(OpenFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
  if (this != &other) {
    // The file held before is closed first, which also gives up its lock; the self-assignment test
    // keeps an object from closing its own file.
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}
OpenFile::~OpenFile() { Close(); }

bool OpenFile::Open(const std::string& path, bool create) {
  Close();
  // Existing contents are kept, as nothing here truncates. O_CLOEXEC keeps a program started later
  // from inheriting the descriptor and holding the lock beyond this object's life.
  fd_ = open(ResolvePath(path).c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0644);
  return fd_ >= 0;
}

// The lock belongs to this opening of the file, so a second OpenFile on the same file is refused
// even within one process.
bool OpenFile::TryLock() { return fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0; }

int64_t OpenFile::Size() const {
  struct stat st{};
  if (fd_ < 0 || fstat(fd_, &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

bool OpenFile::WriteAt(int64_t offset, const std::string& bytes) { return fd_ >= 0 && WriteAllAt(fd_, offset, bytes); }

bool OpenFile::ReadAt(int64_t offset, int64_t length, std::string& bytes) const {
  return fd_ >= 0 && ReadAllAt(fd_, offset, length, bytes);
}

bool OpenFile::Truncate(int64_t length) { return fd_ >= 0 && ftruncate(fd_, static_cast<off_t>(length)) == 0; }

void OpenFile::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

namespace {
std::string& WorkFolder() {
  static std::string folder;
  return folder;
}
}  // namespace

std::string PrivateWorkFolder() {
  std::string& folder = WorkFolder();
  if (!folder.empty()) return folder;
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "corvantis-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so pattern must be a writable string. On
  // failure folder stays empty and the next call tries again.
  if (ec || mkdtemp(pattern.data()) == nullptr) return {};
  folder = pattern + "/";
  return folder;
}

void RemovePrivateWorkFolder() {
  std::string& folder = WorkFolder();
  if (folder.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  // Clearing the name makes a repeated call do nothing and lets a later PrivateWorkFolder create a
  // new folder.
  folder.clear();
}

void StopPoint(const char* name) {
  static const char* wanted = std::getenv("CORVANTIS_STOP_AT");
  if (wanted == nullptr || *wanted == '\0') return;
  static std::string point;
  static int target = 1, seen = 0;
  if (point.empty()) {
    point = wanted;
    const size_t colon = point.find(':');
    if (colon != std::string::npos) {
      // "save:3" stops on the third pass; a missing, zero or unreadable number becomes 1.
      target = std::max(std::atoi(point.c_str() + colon + 1), 1);
      point.resize(colon);
    }
  }
  // The name is compared first, so passes of other points are not counted. The count keeps growing
  // after the target, so a continued process does not stop there again.
  if (point != name || ++seen != target) return;
  std::raise(SIGSTOP);
}

bool WildcardMatch(const std::string& pattern, const std::string& name) {
  // "*.*" is every file, with or without an extension, as the DOS listings have it.
  if (pattern == "*.*") return true;
  // starP and starN remember the last "*" and where its run ends in the name. On a mismatch the
  // run takes one more character and matching resumes after the star: for "A*C" and "abcc" it
  // grows from "" to "b" to "bc", then the last "c" fits.
  size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

namespace {
// Names of a folder's entries of one kind (regular files or folders) matching a wildcard.
std::vector<std::string> ListEntries(const std::string& folder, const std::string& wildcard, bool folders) {
  std::vector<std::string> names;
  std::string dir = ResolvePath(folder);
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return names;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == ".." || !WildcardMatch(wildcard, name)) continue;
    struct stat st{};
    // stat follows links, so a link is listed by what it points to; an entry that vanished or a
    // link without a target is skipped.
    if (stat(Join(dir, name).c_str(), &st) != 0) continue;
    if (folders ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) names.push_back(name);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

std::vector<std::string> ListFiles(const std::string& folder, const std::string& wildcard) {
  return ListEntries(folder, wildcard, false);
}

std::vector<std::string> ListFolders(const std::string& folder) { return ListEntries(folder, "*", true); }

void RecordWriter::I16(int32_t v) {
  // Only the low 16 bits are kept: -2 is stored as FE FF, and 70000 would be stored as 4464.
  auto u = static_cast<uint16_t>(v);
  bytes.push_back(static_cast<char>(u & 0xFF));
  bytes.push_back(static_cast<char>(u >> 8));
}

void RecordWriter::I32(int32_t v) {
  auto u = static_cast<uint32_t>(v);
  const char field[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                         static_cast<char>((u >> 16) & 0xFF), static_cast<char>(u >> 24)};
  bytes.append(field, 4);
}

// Stores the bit pattern, not a converted number: 1.0 is 0x3F800000, written as 00 00 80 3F.
void RecordWriter::F32(float v) { I32(static_cast<int32_t>(std::bit_cast<uint32_t>(v))); }

void RecordWriter::Text(const std::string& s, size_t width) {
  // Width counts bytes: "ABC" in width 5 gains two blanks, in width 2 it becomes "AB".
  const size_t n = std::min(s.size(), width);
  bytes.append(s, 0, n);
  bytes.append(width - n, ' ');
}

int32_t RecordReader::I16() {
  // Once a read fails, ok stays false and later reads return zero or empty without moving pos, so
  // a caller can read a whole record and test ok once.
  if (!ok || pos + 2 > bytes.size()) {
    ok = false;
    return 0;
  }
  auto u = static_cast<uint16_t>(static_cast<unsigned char>(bytes[pos]) |
                                 (static_cast<unsigned char>(bytes[pos + 1]) << 8));
  pos += 2;
  // The signed cast restores negatives: FE FF is 65534 unsigned and comes back as -2.
  return static_cast<int16_t>(u);
}

int32_t RecordReader::I32() {
  if (!ok || pos + 4 > bytes.size()) {
    ok = false;
    return 0;
  }
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
  pos += 4;
  return static_cast<int32_t>(u);
}

float RecordReader::F32() {
  int32_t raw = I32();
  return ok ? std::bit_cast<float>(static_cast<uint32_t>(raw)) : 0.0f;
}

std::string RecordReader::Text(size_t width) {
  if (!ok || pos + width > bytes.size()) {
    ok = false;
    return std::string();
  }
  // The padding blanks are returned with the text; the result is exactly width bytes long.
  std::string s = bytes.substr(pos, width);
  pos += width;
  return s;
}

}  // namespace plat
