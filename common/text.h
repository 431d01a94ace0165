// Text helpers every subsystem shares: case changes and blank trimming of the fixed-column texts
// that files, forms and keys carry. Only ASCII letters change case; every other byte stays.
#pragma once
#include <string>
#include <string_view>
#include <utility>

inline std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

inline std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The text equals `upper` (which holds no lower-case letters) once upper-cased, compared in
// place instead of through an upper-cased copy.
inline bool EqualsUpper(std::string_view s, std::string_view upper) {
  if (s.size() != upper.size()) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i] >= 'a' && s[i] <= 'z' ? static_cast<char>(s[i] - 'a' + 'A') : s[i];
    if (c != upper[i]) return false;
  }
  return true;
}

// The first character upper-cased; a blank for an empty text.
inline char UpperFirst(const std::string& s) {
  const char c = s.empty() ? ' ' : s[0];
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Trailing blanks removed; `drop` names the characters that count as blank (the ballpark file
// also drops tabs).
inline std::string RTrim(std::string s, std::string_view drop = " ") {
  while (!s.empty() && drop.find(s.back()) != std::string_view::npos) s.pop_back();
  return s;
}

// The same without a copy: a view of the text up to its last non-blank character.
inline std::string_view RTrimmed(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// An empty text with room for `room` characters, for a buffer that is put together afresh at
// each use: made with its room when the program starts, it takes no memory while games run.
inline std::string WithRoom(size_t room) {
  std::string text;
  text.reserve(room);
  return text;
}

// Leading and trailing blanks removed.
inline std::string Trim(std::string s) {
  s = RTrim(std::move(s));
  const size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first);
}
