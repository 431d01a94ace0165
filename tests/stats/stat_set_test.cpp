// Loading and saving the statistics set: a new set, the length test that refuses old files,
// damaged headers and keys, table capacities, the searches and the game log's position.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/game_state.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/truth.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "stats/stat_files.h"
#include "stats/stat_set.h"
#include "tests/stats/stats_fixture.h"

namespace {

std::string Screen() {
  std::string all;
  for (const std::string& row : plat::headless::ScreenText()) all += row + "\n";
  return all;
}

void Write(const statsfix::TempWritePath& dir, const std::string& name, const std::string& bytes) {
  ASSERT_TRUE(plat::WriteFileBytes(dir.dir + name, bytes));
}

// The key of the i-th player of one team; keys sort in the order of i.
std::string Key(int i) {
  std::string name = "Player " + std::string(4 - std::to_string(i).size(), '0') + std::to_string(i);
  return std::string("A") + "87 Gulls    " + name + std::string(16 - name.size(), ' ');
}

// A batting file of the given records: header, players in key order, the sentinel last.
std::string BattingFile(int players, int headerCount) {
  std::string bytes = EncodeStatHeader({headerCount, 0}, BatStatRecLen);
  for (int i = 1; i <= players; ++i) {
    BatStatRec r;
    r.Key = Key(i);
    r.AB = i;
    bytes += EncodeBatStat(r);
  }
  BatStatRec sentinel;
  sentinel.Key = std::string(29, 'Z');
  return bytes + EncodeBatStat(sentinel);
}

class StatSetTest : public ::testing::Test {
 protected:
  statsfix::TempWritePath dir{"statset"};
  void SetUp() override { Cfg.StatSetName = "TEST"; }
};

TEST_F(StatSetTest, NewSetCreatesOnlyTheGameLogAndSavesTwoRecordsEach) {
  ASSERT_TRUE(LoadStats());
  EXPECT_EQ(Sit.GameLogOpen, TrueVal);
  EXPECT_TRUE(std::filesystem::exists(dir.dir + "TEST.STS"));
  EXPECT_FALSE(std::filesystem::exists(dir.dir + "TEST.STB"));
  EXPECT_EQ(StatSet.BatStatCap, 1020);
  EXPECT_EQ(StatSet.PitStatCap, 540);
  Sched.GamesPlayed = 4;
  SaveStats();
  struct {
    const char* ext;
    int32_t length;
  } const files[] = {{".STB", BatStatRecLen}, {".STP", PitStatRecLen}, {".STF", FieldStatRecLen}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.ext);
    const std::string bytes = dir.Read(std::string("TEST") + f.ext);
    ASSERT_EQ(bytes.size(), 2u * static_cast<size_t>(f.length));
    StatHeaderRec header;
    ASSERT_TRUE(DecodeStatHeader(bytes, 0, f.length, header));
    EXPECT_EQ(header.Count, 1);
    EXPECT_EQ(header.GameCounter, std::string(f.ext) == ".STB" ? 4 : 0);
    EXPECT_EQ(bytes.substr(static_cast<size_t>(f.length), 29), std::string(29, 'Z'));
    EXPECT_EQ(bytes.substr(static_cast<size_t>(f.length) + 30), std::string(static_cast<size_t>(f.length) - 30, '\0'));
  }
  EXPECT_FALSE(std::filesystem::exists(dir.dir + "TEST.STB.$$$"));
}

TEST_F(StatSetTest, SavedSetLoadsBackTheSameRecords) {
  Write(dir, "TEST.STB", BattingFile(3, 4));
  ASSERT_TRUE(LoadStats());
  ASSERT_EQ(StatCount(StatSet.BatStats), 4);
  EXPECT_EQ(StatSet.BatStats[2].AB, 2);
  Sched.GamesPlayed = 9;
  SaveStats();
  std::string expected = BattingFile(3, 4);
  expected.replace(34, 4, std::string("\x09\0\0\0", 4));  // the game counter is rewritten at every save
  EXPECT_EQ(dir.Read("TEST.STB"), expected);
}

TEST_F(StatSetTest, OldLayoutIsRefusedBeforeAnythingIsRead) {
  struct {
    const char* name;
    const char* file;
    std::string bytes;
    bool refused;
  } const cases[] = {
      {"batting file of 163 bytes", "TEST.STB", std::string(163, '\0'), true},
      {"pitching file one byte short", "TEST.STP", std::string(125, '\0'), true},
      {"empty pitching file passes", "TEST.STP", std::string(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir.dir);
    std::filesystem::create_directories(dir.dir);
    Cfg.StatSetName = "TEST";
    Write(dir, c.file, c.bytes);
    if (c.refused) plat::headless::PushKey(13);  // closes the message
    EXPECT_EQ(LoadStats(), !c.refused);
    EXPECT_EQ(Cfg.StatSetName.empty(), c.refused);
    EXPECT_EQ(std::filesystem::exists(dir.dir + "TEST.STS"), !c.refused);
  }
  // The message names the problem in the game's own words.
  Cfg.StatSetName = "TEST";
  Write(dir, "TEST.STB", std::string(163, '\0'));
  EXPECT_THROW(LoadStats(), plat::EndOfInput);
  EXPECT_NE(Screen().find("cannot be used"), std::string::npos);
}

TEST_F(StatSetTest, DamagedFilesGiveAMessageNamingFileAndRecordAndLeaveTheTables) {
  BatStatRec swapped;  // two players out of key order
  swapped.Key = Key(2);
  BatStatRec first;
  first.Key = Key(1);
  const std::string outOfOrder = EncodeStatHeader({2, 0}, BatStatRecLen) + EncodeBatStat(swapped) + EncodeBatStat(first);
  struct {
    const char* name;
    const char* file;
    std::string bytes;
    const char* words;
  } const cases[] = {
      {"header counts more records than the file holds", "TEST.STB", BattingFile(2, 9), "record 1"},
      {"negative header count", "TEST.STB", BattingFile(2, -1), "record 1"},
      {"keys out of order", "TEST.STB", outOfOrder, "record 3"},
      {"fielding file cut short inside a record", "TEST.STF",
       EncodeStatHeader({3, 0}, FieldStatRecLen) + std::string(FieldStatRecLen + 20, 'Z'), "record 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir.dir);
    std::filesystem::create_directories(dir.dir);
    ResetStatSet();
    StatSet.BatStats[1].Key = "kept";
    Cfg.StatSetName = "TEST";
    Write(dir, c.file, c.bytes);
    plat::StartHeadless(25, 80);
    EXPECT_THROW(LoadStats(), plat::EndOfInput);
    const std::string screen = Screen();
    EXPECT_NE(screen.find(std::string("TEST") + (c.file + 4)), std::string::npos) << screen;
    EXPECT_NE(screen.find(c.words), std::string::npos) << screen;
    plat::headless::PushKey(13);
    EXPECT_FALSE(LoadStats());
    EXPECT_TRUE(Cfg.StatSetName.empty());
    EXPECT_EQ(StatSet.BatStats[1].Key, "kept");
    EXPECT_EQ(Sit.GameLogOpen, FalseVal);
    EXPECT_EQ(dir.Read(c.file), c.bytes);  // the file is not touched
  }
}

TEST_F(StatSetTest, CapacityGrowsInWholeSteps) {
  struct {
    int records;  // header included
    int32_t capacity;
  } const cases[] = {{1019, 1020}, {1020, 2040}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.records);
    std::filesystem::remove_all(dir.dir);
    std::filesystem::create_directories(dir.dir);
    Cfg.StatSetName = "TEST";
    Write(dir, "TEST.STB", BattingFile(c.records - 2, c.records - 1));
    ASSERT_TRUE(LoadStats());
    EXPECT_EQ(StatSet.BatStatCap, c.capacity);
    EXPECT_EQ(StatSet.BatStats.size(), static_cast<size_t>(c.capacity) + 1);
  }
}

TEST_F(StatSetTest, BinarySearchFindsRecordsAndInsertionPoints) {
  Write(dir, "TEST.STB", BattingFile(5, 6));
  ASSERT_TRUE(LoadStats());
  const int32_t count = StatCount(StatSet.BatStats);
  struct {
    const char* name;
    std::string key;
    int32_t found, insertPoint;
  } const cases[] = {
      {"first record", Key(1), 1, 1},
      {"middle record", Key(4), 4, 4},
      {"the sentinel", std::string(29, 'Z'), 6, 6},
      {"before everything", "A" + std::string(28, ' '), 0, 1},
      {"between two players", Key(3).substr(0, 28) + "!", 0, 4},
      {"after everything", "a" + std::string(28, 'z'), 0, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t found = -1, at = -1;
    BinSearch1(StatSet.BatStats, 1, 29, 1, count, c.key, found, at);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(at, c.insertPoint);
  }
  // An empty table compares only its header: not found, insertion point 1.
  std::vector<PitStatRec> empty(2);
  int32_t found = -1, at = -1;
  BinSearch2(empty, 1, 29, 1, 0, Key(1), found, at);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(at, 1);
}

// A pitching file whose one pitcher started both sides of the given number of games, so the
// season files cover as many games as the log.
std::string PitchingFileFor(int games) {
  PitStatRec starter;
  starter.Key = Key(1);
  starter.GS = 2 * games;
  PitStatRec sentinel;
  sentinel.Key = std::string(29, 'Z');
  return EncodeStatHeader({2, 0}, PitStatRecLen) + EncodePitStat(starter) + EncodePitStat(sentinel);
}

TEST_F(StatSetTest, GameLogAppendsAfterItsLastWholeRecordAndDropsATornOne) {
  GameLogRec rec;
  rec.Side[1].Team = "87 Gulls";
  struct {
    const char* name;
    size_t length;     // of the log before the game
    size_t afterward;  // of the log after the game's record
  } const cases[] = {
      {"empty log", 0, 112},
      {"two whole records", 224, 336},
      {"a torn record under half is dropped", 224 + 50, 336},
      {"a torn record over half is dropped too", 224 + 60, 336},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir.dir);
    std::filesystem::create_directories(dir.dir);
    Cfg.StatSetName = "TEST";
    Cfg.Unattended = "Y";  // the note on the torn record goes to standard error
    Write(dir, "TEST.STS", std::string(c.length, 'x'));
    Write(dir, "TEST.STP", PitchingFileFor(static_cast<int>(c.length / 112)));
    Write(dir, "TEST.STB", BattingFile(0, 1));
    Write(dir, "TEST.STF", EncodeStatHeader({0, 0}, FieldStatRecLen));
    ASSERT_TRUE(LoadStats());
    OpenGameLog();
    Cfg.Unattended = "N";
    EXPECT_EQ(Sit.GameLogOpen, TrueVal);
    ASSERT_TRUE(AppendGameLog(rec));
    const std::string bytes = dir.Read("TEST.STS");
    ASSERT_EQ(bytes.size(), c.afterward);
    EXPECT_EQ(bytes.substr(c.afterward - 112), EncodeGameLog(rec));
  }
}

}  // namespace

namespace {

TEST_F(StatSetTest, TheEndRecordIsZeroAfterItsKeyAndSetsWithABlankThereStillLoad) {
  ASSERT_TRUE(LoadStats());
  SaveStats();
  for (const auto& [ext, length] : {std::pair{".STB", BatStatRecLen}, std::pair{".STP", PitStatRecLen},
                                    std::pair{".STF", FieldStatRecLen}}) {
    SCOPED_TRACE(ext);
    const std::string bytes = dir.Read(std::string("TEST") + ext);
    ASSERT_EQ(bytes.size(), 2u * static_cast<size_t>(length));
    EXPECT_EQ(bytes[static_cast<size_t>(length) + 29], '\0');
  }
  // A set written with a blank after the end record's key loads as it stands: a new player
  // still sorts before that record, and the next save writes the zero.
  std::string blank = BattingFile(2, 3);
  blank[3 * BatStatRecLen + 29] = ' ';
  Write(dir, "BLANK.STB", blank);
  Cfg.StatSetName = "BLANK";
  ASSERT_TRUE(LoadStats());
  ASSERT_EQ(StatCount(StatSet.BatStats), 3);
  int32_t found = 0, at = 0;
  BinSearch1(StatSet.BatStats, 1, 29, 1, 3, Key(3), found, at);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(at, 3);
  SaveStats();
  EXPECT_EQ(dir.Read("BLANK.STB")[3 * BatStatRecLen + 29], '\0');
}

TEST_F(StatSetTest, SaveWritesOnlyTablesLoadedForTheSetAndNeverShortensAFile) {
  // Tables never loaded for this set: its files are left alone.
  Write(dir, "TEST.STB", BattingFile(3, 4));
  SaveStats();
  EXPECT_EQ(dir.Read("TEST.STB"), BattingFile(3, 4));
  EXPECT_FALSE(std::filesystem::exists(dir.dir + "TEST.STP"));
  // A file holding records past its header count keeps them through a save.
  const std::string longer = BattingFile(3, 2);
  Write(dir, "TEST.STB", longer);
  ASSERT_TRUE(LoadStats());
  Sched.GamesPlayed = 0;
  SaveStats();
  EXPECT_EQ(dir.Read("TEST.STB"), longer);
  // Another set named later is not written with this set's tables.
  Cfg.StatSetName = "OTHER";
  SaveStats();
  EXPECT_FALSE(std::filesystem::exists(dir.dir + "OTHER.STB"));
}

}  // namespace
