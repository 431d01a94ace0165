// Helpers of the play-by-play tests: a scratch home folder that the test runs in (the message
// and ballpark files are read from the current folder), and fixture paths.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace msgtest {

inline std::string FixturePath(const std::string& name) {
  return std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/messages/" + name;
}

// Runs the test inside a fresh empty folder and returns to the old one afterwards.
class InScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = std::filesystem::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string leaf = "corvantis_msg_" + std::to_string(::getpid()) + "_" +
                       info->test_suite_name() + "_" + info->name();
    for (char& c : leaf)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() / leaf;
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(oldDir_);
    std::filesystem::remove_all(dir_);
  }
  void WriteFile(const std::string& name, const std::string& content) {
    std::ofstream out(dir_ / name, std::ios::binary);
    out << content;
  }
  void CopyFixture(const std::string& fixture, const std::string& as) {
    std::filesystem::copy_file(FixturePath(fixture), dir_ / as,
                               std::filesystem::copy_options::overwrite_existing);
  }
  std::filesystem::path dir_;

 private:
  std::filesystem::path oldDir_;
};

}  // namespace msgtest
