// The play-by-play panel: three lines at a time at the delay level's pace, the quick-play
// notice, the walk-off lines, and the announcer started with each line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/tallies.h"
#include "common/truth.h"
#include "game/play_by_play.h"
#include "model/messages.h"
#include "messages_support.h"
#include "platform/platform.h"
#include "toolkit/screen.h"

namespace {

// Text of the panel row (rows 2-4 from column 44, 36 columns on an 80-column console).
std::string PanelRow(int row) {
  const auto rows = plat::headless::ScreenText();
  if (static_cast<size_t>(row) > rows.size()) return "";
  std::string s = rows[static_cast<size_t>(row - 1)];
  s = s.size() > 43 ? s.substr(43, 36) : "";
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

class PlayByPlayPanel : public msgtest::InScratchFolder {
 protected:
  void SetUp() override {
    InScratchFolder::SetUp();
    Sit.AutoManager[1] = Sit.AutoManager[2] = TrueVal;
    Sit.CommentCount = 0;
    Sit.Inning = 3;
    Disp.DelayLevel = 2;
  }
  void Lines(int n) {
    for (int k = 1; k <= n; ++k) AddComment(0, "Line " + std::to_string(k));
  }
};

TEST_F(PlayByPlayPanel, ShowsThreeLinesAtATimeAtTheDelayLevelsPace) {
  Lines(7);
  const uint64_t before = plat::NowMs();
  PrintPBP(true, false);
  // 200 ms x DelayLevel after lines 1-6, a further 175 ms x DelayLevel after lines 3 and 6.
  EXPECT_EQ(plat::NowMs() - before, 6u * 400 + 2u * 350);
  EXPECT_EQ(PanelRow(2), "Line 7");
  EXPECT_EQ(PanelRow(3), "");
  EXPECT_EQ(PanelRow(4), "");
}

TEST_F(PlayByPlayPanel, WithoutPauseTheLinesComeAtOnce) {
  Lines(3);
  const uint64_t before = plat::NowMs();
  PrintPBP(false, false);
  EXPECT_EQ(plat::NowMs() - before, 0u);
  EXPECT_EQ(PanelRow(2), "Line 1");
  EXPECT_EQ(PanelRow(3), "Line 2");
  EXPECT_EQ(PanelRow(4), "Line 3");
}

TEST_F(PlayByPlayPanel, FlashTurnsToTheInfielderWhoMisplayedTheBall) {
  struct Case {
    const char* what;
    bool pause, flash;
    int32_t misplay, expected;
  };
  const Case cases[] = {
      {"flash after a misplay", true, true, 6, 6},
      {"flash without a misplay", true, true, 0, 8},
      {"no flash", true, false, 6, 8},
      {"no pause", false, true, 6, 8},
  };
  for (const Case& c : cases) {
    Sit.CommentCount = 0;
    Lines(2);
    Sit.WhoAtPos = 8;
    Sit.MisplayPos = c.misplay;
    PrintPBP(c.pause, c.flash);
    EXPECT_EQ(Sit.WhoAtPos, c.expected) << c.what;
  }
}

TEST_F(PlayByPlayPanel, QuickPlayShowsOnlyTheNotice) {
  Disp.DelayLevel = 0;
  Lines(2);
  // The line score's frame: the right edge beside the panel, the left edge of the next row.
  QPrint(3, 80, "|", Colors.AttrPlain);
  QPrint(4, 1, "|", Colors.AttrPlain);
  PrintPBP(true, true);
  EXPECT_EQ(PanelRow(2), "");
  EXPECT_EQ(PanelRow(3), " Quick Play Mode");
  EXPECT_EQ(PanelRow(4), "");
  const auto rows = plat::headless::ScreenText();
  ASSERT_EQ(rows[2].size(), 80u);
  EXPECT_EQ(rows[2].substr(79), "|");  // the notice stops at the frame on 80 columns
  EXPECT_EQ(rows[3].substr(0, 1), "|");
}

TEST_F(PlayByPlayPanel, WalkOffEndsWithGameOver) {
  Sit.Inning = 9;
  Sit.it = 2;
  Tally.Runs[1] = 3;
  Tally.Runs[2] = 4;
  Sit.HomeRunHit = TrueVal;
  Lines(1);
  PrintPBP(false, false);
  EXPECT_EQ(Sit.CommentCount, 3);
  EXPECT_EQ(PanelRow(2), "Line 1");
  EXPECT_EQ(PanelRow(3), "Gone!");
  EXPECT_EQ(PanelRow(4), "Game over!");
}

TEST_F(PlayByPlayPanel, StartsTheAnnouncerWithEachLine) {
  WriteFile("narrvox", "#!/bin/sh\nexit 0\n");
  std::filesystem::permissions(dir_ / "narrvox", std::filesystem::perms::owner_all);
  Disp.SoundEffects = true;
  Disp.SpokenPBP = true;
  AddComment(0, std::string("He fires to second..."));
  AddComment(0, std::string("Bob's 0 for 3; what a day; honest"));
  plat::headless::Log().clear();
  const uint64_t before = plat::NowMs();
  PrintPBP(false, false);
  EXPECT_EQ(plat::NowMs() - before, 30u * (18 + 33));  // the wait follows the spoken length
  int started = 0;
  for (const std::string& entry : plat::headless::Log())
    started += entry.find("narrvox") != std::string::npos;
  EXPECT_EQ(started, 2);
}

TEST_F(PlayByPlayPanel, NoAnnouncerWhenNoneIsInTheFolder) {
  Disp.SoundEffects = true;
  Disp.SpokenPBP = true;
  EXPECT_EQ(AnnouncerProgram(), "");
  Lines(2);
  const uint64_t before = plat::NowMs();
  PrintPBP(false, false);
  EXPECT_EQ(plat::NowMs() - before, 0u);
}

}  // namespace
