#pragma once
// A place in the system's temporary folder that belongs to this test program alone: the process
// number in its name keeps two test runs on one machine (two checkouts tested at once) out of
// each other's files.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace testsupport {

inline std::filesystem::path OwnTempPath(const std::string& leaf) {
  return std::filesystem::temp_directory_path() / (leaf + "_" + std::to_string(::getpid()));
}

}  // namespace testsupport
