// An unattended command-line run of the real program in a home folder of its own: the
// box-score and score-card files named with /BX: and /SC: are written, one copy per game.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/program_run.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

int RunProgram(const fs::path& dir, std::vector<std::string> args) {
  return testsupport::RunProgramIn(dir, args).status;
}

size_t CountPrefix(const std::vector<std::string>& lines, const std::string& text, size_t at) {
  size_t n = 0;
  for (const std::string& line : lines)
    if (line.size() >= at && line.compare(at, text.size(), text) == 0) ++n;
  return n;
}

TEST(UnattendedRun, WritesBoxScoreAndScoreCardFiles) {
  if (!fs::exists(CORVANTIS_BINARY)) GTEST_SKIP() << "the program is not built";
  const fs::path home = fs::temp_directory_path() / ("corvantis_stats_run_" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::create_directories(home);
  for (const auto& entry : fs::directory_iterator(fs::path(CORVANTIS_SOURCE_DIR) / "data"))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), home / entry.path().filename());
  ASSERT_EQ(RunProgram(home, {"/V:HARBOR", "/H:REDFIELD", "/N:2", "/X:Y", "/BX:BOXES.TXT", "/SC:CARDS.TXT"}), 0);

  auto boxes = plat::ReadTextLines((home / "BOXES.TXT").string());
  ASSERT_TRUE(boxes.has_value());
  EXPECT_EQ(CountPrefix(*boxes, "  # ", 19), 2u);                     // two dated headers
  EXPECT_EQ(CountPrefix(*boxes, "Pitcher           IP", 0), 2u);       // two pitching sections
  EXPECT_EQ(CountPrefix(*boxes, "~", 0), 0u);                          // markers dropped
  EXPECT_FALSE(fs::exists(home / "~BOX.PRN"));  // the work file is the process's own

  auto cards = plat::ReadTextLines((home / "CARDS.TXT").string());
  ASSERT_TRUE(cards.has_value());
  EXPECT_GE(CountPrefix(*cards, "     Inn. 1: ", 0), 2u);  // both halves of the first inning, twice
  EXPECT_GE(CountPrefix(*cards, "     Inn. 9: ", 0), 2u);
  fs::remove_all(home);
}

}  // namespace
