// Schedule files and their replay in this process: the record layout and lengths, the game
// count under a filter, the reading of slots, the first game of a run, the header's list of
// statistics sets, the managed-team list, and the messages for damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/truth.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/managed_teams.h"
#include "shell/option_strings.h"
#include "shell/program_entry.h"
#include "shell/schedule.h"
#include "shell/schedule_file.h"
#include "stats/stat_commit.h"
#include "stats/stat_set.h"

namespace {

namespace fs = std::filesystem;

// A slot written byte by byte: visitor (8), home (8), options (12).
std::string Slot(const std::string& visitor, const std::string& home, const std::string& options = "") {
  auto pad = [](std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
  };
  return pad(visitor, 8) + pad(home, 8) + pad(options, 12);
}

// A date record of the given length: status, blank, date, slots, blanks to the end.
std::string Record(const std::string& date, const std::vector<std::string>& slots, size_t length = 210,
                   char status = ' ') {
  std::string rec = std::string(1, status) + " " + date;
  for (const std::string& s : slots) rec += s;
  rec.resize(length, ' ');
  return rec;
}

std::string Header(size_t length = 210, const std::vector<std::string>& names = {}) {
  std::string h = "D " + std::string(8, '\0') + std::string(8, ' ');
  for (std::string n : names) {
    n.resize(16, ' ');
    h += n;
  }
  h.resize(length, ' ');
  return h;
}

class ScheduleFiles : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("corvantis_schedule_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Cfg.DataPath = dir.string() + "/";
    Cfg.StatSetName.clear();
    Cfg.ProtectSch = FalseVal;
    Cfg.ManagedCount = 0;
    Sched = SchedulePos{};
    int32_t count = 0;
    ParseOptions("", count);
    SimSwitches(count);
  }
  void TearDown() override {
    CloseScheduleFile();
    Sched = SchedulePos{};
    Cfg.ManagedCount = 0;
    fs::remove_all(dir);
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    Sched.SchName = name;
  }
  // The season most cases use: two dates, a deleted date, a 3-game slot, a 0-game slot.
  void Season() {
    Write("SEASON.SCH",
          Header() +
              Record("04/05/27", {Slot("27HARBOR", "27REDFLD"), Slot("1927BAYS", "27NORTH", "/N:3"),
                                  Slot("        ", "27CEDAR")}) +
              Record("04/06/27", {Slot("27REDFLD", "27HARBOR"), Slot("27CEDAR", "27NORTH", "/N:0")}) +
              Record("04/07/27", {Slot("27HARBOR", "27NORTH")}, 210, 'D') +
              Record("04/08/27", {Slot("", ""), Slot("27NORTH", "27HARBOR")}));
  }
};

TEST(ScheduleLayout, RecordLengthFollowsTheFileSize) {
  struct Case {
    int64_t size;
    int32_t replay, editor;
  };
  const Case cases[] = {{0, 430, 430},      {210, 210, 210},  {420, 210, 210}, {430, 430, 430},
                        {9030, 430, 430},  // a multiple of both is read as 430-byte records
                        {211, 0, 210},      {1000, 0, 210}};
  for (const Case& c : cases) {
    EXPECT_EQ(ReplayRecordLength(c.size), c.replay) << c.size;
    EXPECT_EQ(EditorRecordLength(c.size), c.editor) << c.size;
  }
  EXPECT_EQ(SlotsForLength(210), 7);
  EXPECT_EQ(SlotsForLength(430), 15);
}

TEST(ScheduleLayout, RecordsAndHeaderKeepTheirBytes) {
  const std::string bytes = Record("05/01/27", {Slot("27HARBOR", "27REDFLD", "/N:2 /VM:+"), Slot("A", "B")}, 430);
  const ScheduleRec rec = ParseScheduleRec(bytes, 15);
  EXPECT_FALSE(rec.Deleted);
  EXPECT_EQ(rec.Date, "05/01/27");
  ASSERT_EQ(rec.Slots.size(), 15u);
  EXPECT_EQ(rec.Slots[0].Options, "/N:2 /VM:+  ");
  EXPECT_EQ(rec.Slots[1].Home, "B       ");
  EXPECT_FALSE(SlotNamesTeams(rec.Slots[2]));
  EXPECT_EQ(FormatScheduleRec(rec, 430), bytes);
  // The header: "D", eight 0 bytes for the date, ten names of 16 at offset 18.
  std::string header = NewScheduleHeader(210);
  EXPECT_EQ(header, Header());
  SetHeaderStatNames(header, {"FIRST", "A-NAME-LONGER-THAN-16"});
  EXPECT_EQ(header.substr(18, 32), "FIRST           A-NAME-LONGER-TH");
  EXPECT_EQ(HeaderStatNames(header), (std::vector<std::string>{"FIRST", "A-NAME-LONGER-TH"}));
  // All ten filled: the list ends at offset 177, bytes 178 on are no part of it.
  std::string full = Header(210, std::vector<std::string>(11, "SET"));
  EXPECT_EQ(HeaderStatNames(full).size(), 10u);
}

TEST_F(ScheduleFiles, CountFollowsTheFilter) {
  Season();
  struct Case {
    const char *league, *team, *from, *to;
    int32_t games;
  };
  // 04/05: 1 + 3 (the blank visitor plays none); 04/06: 1 + 0; 04/07 deleted; 04/08: 1.
  const Case cases[] = {
      {"", "", "", "", 6},
      {"H", "", "", "", 3},           // 27HARBOR's letter is its third character
      {"B", "", "", "", 3},           // 1927BAYS: four-digit year, letter in the fifth
      {"", "27NORTH", "", "", 4},     // the 3-game slot and 04/08; the 0-game slot adds none
      {"", "27harbor", "", "", 0},    // the team filter comes upper-cased from its form
      {"", "", "04/06/27", "04/08/27", 2},
      {"", "", "04/05/27", "04/05/27", 4},
      {"", "", "04/07/27", "04/07/27", 0},  // only a deleted record on that day
  };
  for (const Case& c : cases)
    EXPECT_EQ(CountSchGames(c.league, c.team, c.from, c.to, SlotWidth, SlotVisCol, SlotHomeCol, SlotOptCol), c.games)
        << c.league << "|" << c.team << "|" << c.from;
  EXPECT_EQ(Sched.SlotsPerRecord, 7);
}

TEST_F(ScheduleFiles, RunWalksTheSlotsInFileOrder) {
  Season();
  ASSERT_TRUE(SimRestart());
  struct Step {
    const char *date, *visitor, *home;
    int32_t slot, games, lastOfRecord;
  };
  // The 0-game slot and the deleted date are passed over.
  const Step steps[] = {{"04/05/27", "27HARBOR", "27REDFLD", 1, 1, FalseVal},
                        {"04/05/27", "1927BAYS", "27NORTH", 2, 3, TrueVal},
                        {"04/06/27", "27REDFLD", "27HARBOR", 1, 1, FalseVal},
                        {"04/08/27", "27NORTH", "27HARBOR", 2, 1, TrueVal}};
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE(i);
    if (i > 0) {
      ASSERT_TRUE(NextScheduleGame());
    }
    EXPECT_EQ(Sched.SchDate, s.date);
    EXPECT_EQ(Sched.VisDatName, s.visitor);
    EXPECT_EQ(Sched.HomeDatName, s.home);
    EXPECT_EQ(Sched.SchSlot, s.slot);
    EXPECT_EQ(Sched.RepeatCount, s.games);
    EXPECT_EQ(Sched.LastOfRecord, s.lastOfRecord);
  }
  EXPECT_FALSE(NextScheduleGame());
  EXPECT_FALSE(ScheduleFile.Open);
  EXPECT_TRUE(ScheduleFile.AtEnd);
}

TEST_F(ScheduleFiles, FilterDecidesTheFirstGameAndOptionsNameTheTeams) {
  Write("OPTS.SCH", Header(430) +
                        Record("06/01/27", {Slot("27HARBOR", "27REDFLD"), Slot("27CEDAR", "27NORTH", "/V:27BAYS")}, 430));
  Sched.FilterTeam = "27BAYS";
  ASSERT_TRUE(SimRestart());
  // The filter is tested on the team the options name.
  EXPECT_EQ(Sched.SchSlot, 2);
  EXPECT_EQ(Sched.VisDatName, "27BAYS");
  EXPECT_EQ(Sched.SlotsPerRecord, 15);
  EXPECT_FALSE(NextScheduleGame());
}

TEST_F(ScheduleFiles, DamagedFilesAreRefusedWithAMessageNamingThem) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  const std::string good = Header() + Record("04/05/27", {Slot("27HARBOR", "27REDFLD")});
  const Case cases[] = {
      {"truncated", good.substr(0, 300), "no whole number of 210- or 430-byte records"},
      {"garbled date", Header() + Record("4/5/27\x01\x02", {Slot("27HARBOR", "27REDFLD")}), "record 2 has no date"},
      {"no games", Header() + Record("04/05/27", {Slot("27HARBOR", "")}), "has no game left to play"},
      {"header only", Header(), "has no game left to play"},
  };
  Cfg.Unattended = "Y";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("BAD.SCH", c.bytes);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SimRestart());
    const std::string text = testing::internal::GetCapturedStderr();
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
    EXPECT_NE(text.find("BAD.SCH"), std::string::npos) << text;
    EXPECT_FALSE(ScheduleFile.Open);
    // The file itself is left as it was.
    std::string after;
    ASSERT_TRUE(plat::ReadFileBytes((dir / "BAD.SCH").string(), after));
    EXPECT_EQ(after, c.bytes);
  }
  Cfg.Unattended.clear();
}

// The restart files of a set hold figures only this program writes: counts no run can reach
// (below 0, or so large that the run's next games would pass the 32-bit range) refuse the run
// with a message naming the file and its record, and leave the files as they were. Counts
// within the range are taken up.
TEST_F(ScheduleFiles, RestartFilesWithCountsNoRunReachesAreRefused) {
  Write("SEASON.SCH", Header() + Record("04/05/27", {Slot("27HARBOR", "27REDFLD", "/N:3")}));
  Cfg.WritePath = Cfg.DataPath;
  Cfg.StatSetName = "SET";
  auto restart = [](int32_t repeatGame, int32_t repeatCount, int32_t played) {
    plat::RecordWriter w;
    w.Text("SEASON.SCH", 12);
    w.Text("04/05/27", 8);
    w.I16(1);
    w.I16(repeatGame);
    w.I16(repeatCount);
    w.I32(played);
    return w.bytes;
  };
  auto standings = [](std::initializer_list<std::pair<int32_t, int32_t>> rows) {
    plat::RecordWriter w;
    for (const auto& [won, lost] : rows) {
      w.Text("27HARBOR", 12);
      w.I32(won);
      w.I32(lost);
      w.Text("A", 1);
      w.Text("E", 1);
      w.Text("0500", 4);
    }
    return w.bytes;
  };
  struct Case {
    const char* what;
    std::string res, std;
    const char* message;  // nullptr: the run starts
  };
  const Case cases[] = {
      {"games played below 0", restart(1, 3, -7), "", "SET.RES is damaged: record 1 holds a game count"},
      {"games played at the 32-bit limit", restart(1, 3, 2147483647), "", "SET.RES is damaged: record 1"},
      {"games of the slot below 0", restart(-1, 3, 4), "", "SET.RES is damaged: record 1"},
      {"wins at the 32-bit limit", restart(1, 3, 4), standings({{1, 0}, {2147483647, 0}}),
       "SET.STD is damaged: record 2 holds wins or losses"},
      {"losses below 0", restart(1, 3, 4), standings({{0, -1}}), "SET.STD is damaged: record 1"},
      {"the largest counts a run may hold", restart(1, 3, 1000000000), standings({{1000000000, 1000000000}}), nullptr},
  };
  Cfg.Unattended = "Y";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(dir / "SET.RES", std::ios::binary) << c.res;
    if (c.std.empty())
      fs::remove(dir / "SET.STD");
    else
      std::ofstream(dir / "SET.STD", std::ios::binary) << c.std;
    ::Season.Standings.clear();
    testing::internal::CaptureStderr();
    const bool started = SimRestart();
    const std::string text = testing::internal::GetCapturedStderr();
    if (c.message == nullptr) {
      EXPECT_TRUE(started) << text;
      EXPECT_EQ(Sched.GamesPlayed, 1000000000);
      EXPECT_EQ(Sched.RepeatGame, 1);  // the slot's second game is next
      ASSERT_EQ(::Season.Standings.size(), 2u);
      EXPECT_EQ(::Season.Standings[1].Wins + ::Season.Standings[1].Losses, 2000000000);
      CloseScheduleFile();
      continue;
    }
    EXPECT_FALSE(started);
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
    EXPECT_NE(text.find("Nothing was played; the set is unchanged."), std::string::npos) << text;
    EXPECT_FALSE(ScheduleFile.Open);
    EXPECT_LE(::Season.Standings.size(), 1u);
    std::string after;
    ASSERT_TRUE(plat::ReadFileBytes((dir / "SET.RES").string(), after));
    EXPECT_EQ(after, c.res);
  }
  Cfg.Unattended.clear();
  Cfg.StatSetName.clear();
  Cfg.WritePath.clear();
}

TEST_F(ScheduleFiles, HeaderListsTheSetsWithAStoppedRun) {
  Write("LIST.SCH", Header(210, {"ONE", "TWO", "THREE", "FOUR", "FIVE"}) +
                        Record("04/05/27", {Slot("27HARBOR", "27REDFLD")}));
  auto names = [&] {
    CopyStatNames();
    return SchStatNames;
  };
  ASSERT_TRUE(SimRestart());
  Cfg.StatSetName = "three";  // names compare upper-cased
  UseSchStat("DEL");
  EXPECT_EQ(names(), (std::vector<std::string>{"ONE", "TWO", "FOUR", "FIVE"}));
  Cfg.StatSetName = "SIX";
  UseSchStat(" ");
  UseSchStat(" ");  // twice: one entry
  EXPECT_EQ(names(), (std::vector<std::string>{"ONE", "TWO", "FOUR", "FIVE", "SIX"}));
  Cfg.StatSetName = "NOTTHERE";
  UseSchStat("DEL");
  EXPECT_EQ(names().size(), 5u);
  for (const char* more : {"S7", "S8", "S9", "S10", "S11", "S12"}) {
    Cfg.StatSetName = more;
    UseSchStat(" ");
  }
  EXPECT_EQ(names().size(), 10u);  // an eleventh set is not recorded
  EXPECT_EQ(names().back(), "S11");
  // A protected schedule is never written.
  Cfg.ProtectSch = TrueVal;
  Cfg.StatSetName = "ONE";
  UseSchStat("DEL");
  EXPECT_EQ(names().front(), "ONE");
  Cfg.ProtectSch = FalseVal;
  CloseScheduleFile();
  ClearStatNames();
  EXPECT_TRUE(names().empty());
  // The games are untouched by the header's changes.
  EXPECT_EQ(CountSchGames("", "", "", "", SlotWidth, SlotVisCol, SlotHomeCol, SlotOptCol), 1);
  Cfg.StatSetName.clear();
}

TEST_F(ScheduleFiles, ManagedTeamsCompareExactly) {
  AddManaged("27NYA.DAT");
  EXPECT_EQ(IsManagedTeam("27NYA"), TrueVal);
  EXPECT_EQ(IsManagedTeam("27NYA.DAT"), TrueVal);
  EXPECT_EQ(IsManagedTeam("27nya"), FalseVal);  // case counts
  AddManaged("27BOS");
  AddManaged("27NYA");  // entered twice
  DelManaged("27NYA");
  EXPECT_EQ(Cfg.ManagedCount, 2);
  EXPECT_EQ(IsManagedTeam("27NYA"), TrueVal);  // only the first entry went
  EXPECT_EQ(Cfg.ManagedList[1], "27BOS   ");
  // A slot's "/VM:+" adds its visitor while the slot is read.
  Cfg.ManagedCount = 0;
  Write("MGD.SCH", Header() + Record("04/05/27", {Slot("27HARBOR", "27REDFLD", "/VM:+")}));
  ASSERT_TRUE(SimRestart());
  EXPECT_EQ(IsManagedTeam("27HARBOR.DAT"), TrueVal);
  EXPECT_EQ(IsManagedTeam("27REDFLD"), FalseVal);
  for (int i = 0; i < 105; ++i) AddManaged("T" + std::to_string(i));
  EXPECT_EQ(Cfg.ManagedCount, MaxManagedTeams);
}

TEST_F(ScheduleFiles, ScheduleModeOfTheMenuPlaysThePickedSchedule) {
  for (const char* team : {"DHTEAM.DAT", "PITBAT.DAT"})
    fs::copy_file(fs::path(CORVANTIS_SOURCE_DIR) / "tests/fixtures/twoteam" / team, dir / team);
  // Two games on the first date, one on the second; a date the filter leaves out would add one.
  Write("PLAY.SCH", Header() + Record("04/05/27", {Slot("DHTEAM", "PITBAT", "/N:2")}) +
                        Record("04/06/27", {Slot("PITBAT", "DHTEAM")}) + Record("09/01/27", {Slot("PITBAT", "DHTEAM")}));
  Flow.StartDataPath = Cfg.DataPath;
  Disp.DelayLevel = 0;
  Cfg.BoxScoreName.clear();
  Cfg.ScoreCardName.clear();
  Cfg.StarBoxName.clear();
  const std::string lines = (dir / "LINES.TXT").string();
  Cfg.LineScoreName = lines;
  using plat::headless::PushKey;
  using plat::headless::PushText;
  PushKey(KeyDown);
  PushKey(KeyDown);
  PushKey(KeyEnter);  // "S"
  PushKey(KeyEnter);  // PLAY.SCH, the only schedule
  // The filter: no league or team, the dates of April.
  PushKey(KeyEnter);
  PushKey(KeyEnter);
  PushText("04/01/27");  // a full field moves on to the next by itself
  PushText("04/30/27");
  PushKey(KeyEsc);
  PushKey(KeyEsc);    // the rotation method as offered
  PushKey(KeyEnter);  // the designated hitter by home team rules
  PushKey(KeyEnter);  // the automatic runner likewise
  PushKey(KeyEsc);    // the statistics recording form as it stands
  PushKey(KeyEsc);    // the more simulation options as offered
  try {
    RunSteps(ShellStep::MenuLoop);
  } catch (const plat::EndOfInput&) {
  }
  const auto written = plat::ReadTextLines(lines);
  std::string screen;
  for (const std::string& row : plat::headless::ScreenText()) screen += row + "\n";
  ASSERT_TRUE(written.has_value()) << screen;
  std::vector<std::string> dates;
  for (const std::string& line : *written)
    if (line.find("  # ") != std::string::npos) dates.push_back(line.substr(line.size() - 8));
  EXPECT_EQ(dates, (std::vector<std::string>{"04/05/27", "04/05/27", "04/06/27"}));
  EXPECT_FALSE(ScheduleFile.Open);
  Cfg.LineScoreName.clear();
}

// "Q" during an unwatched game asks to stop after it; the game-over menu is then left without
// a key, before the driver counts the game. The game is in the set, and so the restart point
// is the one after it: the next run of the set starts with the next slot, and the header lists
// the set.
TEST_F(ScheduleFiles, RunStoppedAfterAQuitPendingGameTakesUpAtTheNextGame) {
  for (const char* team : {"DHTEAM.DAT", "PITBAT.DAT"})
    fs::copy_file(fs::path(CORVANTIS_SOURCE_DIR) / "tests/fixtures/twoteam" / team, dir / team);
  Write("STOP.SCH", Header() + Record("04/05/27", {Slot("DHTEAM", "PITBAT"), Slot("PITBAT", "DHTEAM")}) +
                        Record("04/06/27", {Slot("DHTEAM", "PITBAT")}));
  InstallScheduleRestart();
  Flow.StartDataPath = Cfg.DataPath;
  Cfg.WritePath = Cfg.DataPath;
  Disp.DelayLevel = 0;
  Cfg.BoxScoreName.clear();
  Cfg.ScoreCardName.clear();
  Cfg.StarBoxName.clear();
  Cfg.LineScoreName.clear();
  auto start = [&] {
    Cfg.StatSetName = "SET";
    Sched.SchName = "STOP.SCH";
    Sched.ScheduleMode = TrueVal;
    Cfg.ModeLetter = "S";
    return StartScheduleFromCommandLine();
  };
  ASSERT_TRUE(start());
  Disp.DisplayOn = false;
  plat::headless::PushText("Q");  // quit pending
  plat::headless::PushText("y");  // not an answer of the game-over menu
  try {
    RunSteps(ShellStep::GameSetupKnown);
  } catch (const plat::EndOfInput&) {
  }
  EXPECT_FALSE(ScheduleFile.Open);
  std::string res;
  ASSERT_TRUE(plat::ReadFileBytes((dir / "SET.RES").string(), res));
  ASSERT_EQ(res.size(), 30u);
  EXPECT_EQ(res.substr(0, 20), "STOP.SCH    04/05/27");
  EXPECT_EQ(res.substr(20, 10), std::string("\x01\0\x01\0\x01\0\x01\0\0\0", 10));  // slot 1, 1 of 1, 1 game
  EXPECT_EQ(plat::FileSize((dir / "SET.STS").string()), GameLogRecLen);
  CopyStatNames();
  EXPECT_EQ(SchStatNames, std::vector<std::string>{"SET"});
  ASSERT_TRUE(start());
  EXPECT_EQ(Sched.SchDate, "04/05/27");
  EXPECT_EQ(Sched.SchSlot, 2);
  EXPECT_EQ(Sched.GamesPlayed, 1);
  ReleaseStatSet();
  CloseScheduleFile();
  Cfg.StatSetName.clear();
  Cfg.WritePath.clear();
}

}  // namespace
