// The statistics set as one durable unit, tried on the real program: killed at random instants
// and at every step of a save, files cut short, torn, left half-written or swapped for an older
// copy, a full disk, a read-only folder, two runs on one set and two runs in one folder. After
// each, the set either loads and agrees with itself (the log's games = the season files' games,
// the log's runs = the batting records' runs) or is refused with a message naming the file.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/game_state.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "platform/files.h"
#include "stats/stat_commit.h"
#include "stats/stat_files.h"
#include "stats/stat_set.h"
#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;

// What a set's files say, read straight from disk.
struct Figures {
  bool whole = false;  // the log is a whole number of records
  int games = 0;
  long logRuns = 0;
  long battingRuns = 0;
  long starts = 0;  // games started by pitchers: two a game
};

std::string Bytes(const fs::path& path) { return testsupport::ReadWholeFile(path); }

Figures OnDisk(const fs::path& dir, const std::string& set) {
  Figures f;
  const std::string log = Bytes(dir / (set + ".STS"));
  f.whole = log.size() % GameLogRecLen == 0;
  f.games = static_cast<int>(log.size() / GameLogRecLen);
  for (int g = 0; g < f.games; ++g) {
    GameLogRec rec;
    DecodeGameLog(log, static_cast<size_t>(g) * GameLogRecLen, rec);
    f.logRuns += rec.Side[1].Runs + rec.Side[2].Runs;
  }
  const std::string bat = Bytes(dir / (set + ".STB"));
  StatHeaderRec header;
  if (DecodeStatHeader(bat, 0, BatStatRecLen, header))
    for (int i = 1; i <= header.Count; ++i) {
      BatStatRec r;
      if (DecodeBatStat(bat, static_cast<size_t>(i) * BatStatRecLen, r)) f.battingRuns += r.R;
    }
  const std::string pit = Bytes(dir / (set + ".STP"));
  if (DecodeStatHeader(pit, 0, PitStatRecLen, header))
    for (int i = 1; i <= header.Count; ++i) {
      PitStatRec r;
      if (DecodePitStat(pit, static_cast<size_t>(i) * PitStatRecLen, r)) f.starts += r.GS;
    }
  return f;
}

void ExpectAgrees(const Figures& f) {
  EXPECT_TRUE(f.whole);
  EXPECT_EQ(f.starts, 2L * f.games);
  EXPECT_EQ(f.battingRuns, f.logRuns);
}

// Loads the set in this process as an unattended run would (messages on standard error), and
// lets it go again. Returns the messages.
std::string LoadHere(const fs::path& dir, const std::string& set, bool& loaded) {
  Cfg.WritePath = dir.string() + "/";
  Cfg.StatSetName = set;
  Cfg.Unattended = "Y";
  StatSet.RecordingStopped = false;
  testing::internal::CaptureStderr();
  loaded = LoadStats();
  ReleaseStatSet();
  return testing::internal::GetCapturedStderr();
}

int RunToEnd(const fs::path& dir, const std::vector<std::string>& args) {
  return testsupport::RunProgramIn(dir, args).status;
}

struct Home {
  fs::path dir;
  explicit Home(const std::string& tag) {
    dir = fs::temp_directory_path() / ("corvantis_durable_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    testsupport::CopyBundledHome(dir);
  }
  ~Home() { fs::remove_all(dir); }
};

const std::vector<std::string> Games(int n, const std::string& set) {
  return {"/V:HARBOR", "/H:REDFIELD", "/N:" + std::to_string(n), "/X:Y", "/ST:" + set};
}

class StatSetDurability : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(CORVANTIS_BINARY)) GTEST_SKIP() << "the program is not built";
  }
  void TearDown() override {
    ReleaseStatSet();
    Cfg.Unattended = "N";
  }
};

// Killed at random instants and at each step of a commit and a save: every time the set loads
// as it stood after some finished game, and the next run adds its games exactly once.
TEST_F(StatSetDurability, KilledAnywhereTheSetComesBackWholeAndGamesCountOnce) {
  Home home("kill");
  std::mt19937 dice(20261226);
  const std::vector<std::string> points = {"log-appended",     "game-committed", "save-temporaries", "save-intent",
                                           "save-renamed",     "save-renamed:2", "journal-written",  "save-done",
                                           "load-locked"};
  int games = 0;
  auto check = [&](const std::string& what) {
    SCOPED_TRACE(what);
    bool loaded = false;
    const std::string messages = LoadHere(home.dir, "SET", loaded);
    ASSERT_TRUE(loaded) << messages;
    const Figures f = OnDisk(home.dir, "SET");
    ExpectAgrees(f);
    EXPECT_GE(f.games, games);  // a finished game is never lost
    games = f.games;
    for (const char* ext : {".STB.$$$", ".STP.$$$", ".STF.$$$", ".STJ.$$$"})
      EXPECT_FALSE(fs::exists(home.dir / (std::string("SET") + ext))) << ext;
  };
  for (const std::string& point : points) {
    const pid_t pid = testsupport::StartProgram(home.dir, Games(100000, "SET"), point);
    int status = 0;
    const bool stopped = testsupport::WaitProgram(pid, 120000, status) == 1;
    testsupport::KillProgram(pid);
    EXPECT_TRUE(stopped) << point;
    check("stopped at " + point);
  }
  for (int round = 0; round < 6; ++round) {
    const pid_t pid = testsupport::StartProgram(home.dir, Games(100000, "SET"));
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(30, 600)(dice)));
    testsupport::KillProgram(pid);
    check("killed at random, round " + std::to_string(round));
  }
  EXPECT_GT(games, 0);  // the kills came after finished games, not only before the first
  ASSERT_EQ(RunToEnd(home.dir, Games(3, "SET")), 0);
  const Figures after = OnDisk(home.dir, "SET");
  ExpectAgrees(after);
  EXPECT_EQ(after.games, games + 3);
}

// Files of a finished set changed behind its back: each is brought back or refused with a
// message that names the file and says what is wrong.
TEST_F(StatSetDurability, DamagedFilesAreBroughtBackOrRefusedNamingTheFile) {
  Home home("damage");
  ASSERT_EQ(RunToEnd(home.dir, Games(2, "SET")), 0);
  const fs::path older = home.dir / "older";
  fs::create_directories(older);
  fs::copy_file(home.dir / "SET.STB", older / "SET.STB");
  ASSERT_EQ(RunToEnd(home.dir, Games(2, "SET")), 0);
  const Figures before = OnDisk(home.dir, "SET");
  ASSERT_EQ(before.games, 4);
  const std::string log = Bytes(home.dir / "SET.STS");
  auto write = [&](const fs::path& dir, const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(plat::WriteFileBytes((dir / name).string(), bytes));
  };
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> harm;
    bool loads;
    const char* file;   // the file the message names
    const char* words;  // what it says
    int games;          // the set's games afterwards, when it loads
  };
  const std::vector<Case> cases = {
      {"a torn last record of the log is dropped", [&](const fs::path& d) { write(d, "SET.STS", log + std::string(50, 'x')); },
       true, "SET.STS", "torn", 4},
      {"the record of an unfinished game is dropped",
       [&](const fs::path& d) { write(d, "SET.STS", log + log.substr(0, GameLogRecLen)); }, true, "SET.STS",
       "did not finish", 4},
      {"a leftover temporary file is removed", [&](const fs::path& d) { write(d, "SET.STP.$$$", "half a save"); }, true,
       "", "", 4},
      {"a leftover fresh journal beside the journal is removed",
       [&](const fs::path& d) { write(d, "SET.STJ.$$$", "half a journal"); }, true, "", "", 4},
      {"a torn last journal entry is dropped",
       [&](const fs::path& d) { write(d, "SET.STJ", Bytes(d / "SET.STJ") + std::string("GAME\x40\x00\x00\x00", 8)); },
       true, "SET.STJ", "unfinished", 4},
      {"a log cut short is incomplete", [&](const fs::path& d) { write(d, "SET.STS", log.substr(0, 3 * GameLogRecLen)); },
       false, "SET.STS", "incomplete", 0},
      {"a log with other bytes is damaged",
       [&](const fs::path& d) {
         std::string changed = log;
         changed[GameLogRecLen + 20] ^= 0x55;
         write(d, "SET.STS", changed);
       },
       false, "SET.STS", "damaged", 0},
      {"a missing batting file is incomplete", [&](const fs::path& d) { fs::remove(d / "SET.STB"); }, false, "SET.STB",
       "missing", 0},
      {"a batting file of an older generation is refused",
       [&](const fs::path& d) { fs::copy_file(older / "SET.STB", d / "SET.STB", fs::copy_options::overwrite_existing); },
       false, "SET.STB", "another generation", 0},
      {"a batting file cut short is incomplete, not an old layout",
       [&](const fs::path& d) { write(d, "SET.STB", Bytes(d / "SET.STB").substr(0, 3 * BatStatRecLen + 7)); }, false,
       "SET.STB", "incomplete", 0},
      {"a set without its journal whose files disagree is inconsistent",
       [&](const fs::path& d) {
         fs::remove(d / "SET.STJ");
         write(d, "SET.STS", log + log.substr(0, GameLogRecLen));
       },
       false, "SET", "inconsistent", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path d = home.dir / "case";
    fs::remove_all(d);
    fs::create_directories(d);
    for (const char* ext : {".STS", ".STB", ".STP", ".STF", ".STH", ".STJ"})
      if (fs::exists(home.dir / (std::string("SET") + ext)))
        fs::copy_file(home.dir / (std::string("SET") + ext), d / (std::string("SET") + ext));
    c.harm(d);
    const std::string untouched = Bytes(d / "SET.STB");
    bool loaded = false;
    const std::string messages = LoadHere(d, "SET", loaded);
    EXPECT_EQ(loaded, c.loads) << messages;
    EXPECT_NE(messages.find(c.file), std::string::npos) << messages;
    EXPECT_NE(messages.find(c.words), std::string::npos) << messages;
    if (c.loads) {
      const Figures f = OnDisk(d, "SET");
      ExpectAgrees(f);
      EXPECT_EQ(f.games, c.games);
      EXPECT_FALSE(fs::exists(d / "SET.STP.$$$"));
      EXPECT_FALSE(fs::exists(d / "SET.STJ.$$$"));
    } else {
      EXPECT_EQ(Bytes(d / "SET.STB"), untouched);  // a refused set is left as it is
    }
  }
}

// One process per set: a second run naming a set in use says so, records nothing and fails;
// two runs in one folder with sets and box-score files of their own never mix their games.
TEST_F(StatSetDurability, TwoRunsNeverShareASetOrABoxScore) {
  Home home("two");
  bool loaded = false;
  Cfg.WritePath = home.dir.string() + "/";
  Cfg.StatSetName = "SET";
  Cfg.Unattended = "Y";
  ASSERT_TRUE(LoadStats());  // this process holds SET
  const testsupport::ProgramRun second = testsupport::RunProgramIn(home.dir, Games(3, "SET"));
  EXPECT_NE(second.status, 0);
  EXPECT_NE(second.errors.find("in use by another run"), std::string::npos) << second.errors;
  EXPECT_NE(second.errors.find("SET"), std::string::npos);
  ReleaseStatSet();
  EXPECT_EQ(OnDisk(home.dir, "SET").games, 0);
  (void)LoadHere(home.dir, "SET", loaded);
  EXPECT_TRUE(loaded);

  std::vector<std::string> a = Games(60, "ALPHA"), b = Games(60, "BRAVO");
  a.push_back("/BX:ALPHA.BOX");
  b.push_back("/BX:BRAVO.BOX");
  int statusA = -1;
  std::thread other([&] { statusA = RunToEnd(home.dir, a); });
  const int statusB = RunToEnd(home.dir, b);
  other.join();
  ASSERT_EQ(statusA, 0);
  ASSERT_EQ(statusB, 0);
  for (const char* set : {"ALPHA", "BRAVO"}) {
    SCOPED_TRACE(set);
    const Figures f = OnDisk(home.dir, set);
    ExpectAgrees(f);
    EXPECT_EQ(f.games, 60);
    const auto box = plat::ReadTextLines((home.dir / (std::string(set) + ".BOX")).string());
    ASSERT_TRUE(box.has_value());
    size_t headers = 0, pitching = 0;
    for (const std::string& line : *box) {
      if (line.size() > 21 && line.compare(19, 3, "  #") == 0) ++headers;
      if (line.rfind("Pitcher           IP", 0) == 0) ++pitching;
    }
    EXPECT_EQ(headers, 60u);
    EXPECT_EQ(pitching, 60u);  // one pitching section a game, none from the other run
  }
}

// A folder the program cannot write: the run says which file, records nothing, leaves the set
// as it was and ends with a failure status. A full disk during a run: one message, the set as
// after its last finished game, a failure status.
TEST_F(StatSetDurability, ReadOnlyFolderAndFullDiskStopRecordingWithOneMessage) {
  Home home("mount");
  const fs::path disk = home.dir / "disk";
  fs::create_directories(disk);
  if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=160k") != 0)
    GTEST_SKIP() << "a small file system cannot be mounted here (needs the right to mount)";
  struct Unmount {
    fs::path at;
    ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
  } unmount{disk};
  // A "/" would start a new option word: the folder is named the way a user types it.
  const std::string writePath = "/PW:disk\\";

  // Full disk: the journal's entries fill the small file system within a few dozen games.
  std::vector<std::string> full = Games(2000, "FULL");
  full.push_back(writePath);
  const testsupport::ProgramRun run = testsupport::RunProgramIn(home.dir, full);
  EXPECT_EQ(run.status, 1) << run.errors;
  size_t messages = 0;
  for (size_t at = run.errors.find("could not be written"); at != std::string::npos;
       at = run.errors.find("could not be written", at + 1))
    ++messages;
  EXPECT_EQ(messages, 1u) << run.errors;
  EXPECT_NE(run.errors.find("FULL."), std::string::npos) << run.errors;
  const Figures stopped = OnDisk(disk, "FULL");
  EXPECT_GT(stopped.games, 0);
  EXPECT_LT(stopped.games, 2000);
  // Room again: the set loads as it stood after its last finished game.
  for (const auto& entry : fs::directory_iterator(disk))
    if (entry.path().extension() == ".BOX") fs::remove(entry.path());
  ASSERT_EQ(mount("tmpfs", disk.c_str(), "tmpfs", MS_REMOUNT, "size=64m"), 0);
  bool loaded = false;
  const std::string notes = LoadHere(disk, "FULL", loaded);
  ASSERT_TRUE(loaded) << notes;
  const Figures settled = OnDisk(disk, "FULL");
  ExpectAgrees(settled);
  EXPECT_GE(settled.games, stopped.games - 1);
  EXPECT_LE(settled.games, stopped.games);

  // Read-only: the set of the last step, the folder remounted read-only.
  ASSERT_EQ(mount("tmpfs", disk.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64m"), 0);
  std::vector<std::string> readOnly = Games(3, "FULL");
  readOnly.push_back(writePath);
  const testsupport::ProgramRun refused = testsupport::RunProgramIn(home.dir, readOnly);
  EXPECT_EQ(refused.status, 1) << refused.errors;
  EXPECT_NE(refused.errors.find("FULL.STS"), std::string::npos) << refused.errors;
  EXPECT_EQ(OnDisk(disk, "FULL").games, settled.games);
}

// A series whose second line names a missing team ends the unattended run, and the games of
// the first line are in the season files as well as in the log.
TEST_F(StatSetDurability, AnAbortedSeriesKeepsWhatWasPlayed) {
  Home home("abort");
  ASSERT_TRUE(plat::WriteTextLines((home.dir / "BROKEN.SER").string(),
                                   {"/V:HARBOR /H:REDFIELD /N:2", "/V:NOSUCH /H:REDFIELD /N:2"}));
  const testsupport::ProgramRun run = testsupport::RunProgramIn(home.dir, {"/SER:BROKEN.SER", "/X:Y", "/ST:SER"});
  EXPECT_NE(run.status, 0);
  const Figures f = OnDisk(home.dir, "SER");
  EXPECT_EQ(f.games, 2);
  ExpectAgrees(f);
}

}  // namespace

namespace {

// A member file besides the season files (as the restart files of a schedule run join the
// set): staged contents reach the disk only through a commit, a kill after the commit still
// brings them, and a member changed behind the set's back is refused like a season file.
TEST(StatSetMembers, StagedFilesGoToDiskOnlyThroughACommit) {
  const fs::path dir = fs::temp_directory_path() / ("corvantis_members_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string ext = ".MBR";
  AddSetMember(ext);
  auto copyTo = [&](const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), to / entry.path().filename());
  };
  Cfg.WritePath = dir.string() + "/";
  Cfg.StatSetName = "SET";
  Cfg.Unattended = "Y";
  ASSERT_TRUE(LoadStats());
  StageSetMember({ext, true, "first"});
  EXPECT_FALSE(fs::exists(dir / ("SET" + ext)));  // staged, not yet committed
  ASSERT_TRUE(CommitSetMembers());
  // What a kill right now would leave: the commit is in the journal, the file not yet written.
  const fs::path killed = dir.string() + "_killed";
  copyTo(killed);
  ReleaseStatSet();
  EXPECT_EQ(Bytes(dir / ("SET" + ext)), "first");
  bool loaded = false;
  std::string messages = LoadHere(killed, "SET", loaded);
  ASSERT_TRUE(loaded) << messages;
  EXPECT_EQ(Bytes(killed / ("SET" + ext)), "first");

  // A deletion staged and saved removes the file.
  Cfg.WritePath = dir.string() + "/";
  Cfg.StatSetName = "SET";
  ASSERT_TRUE(LoadStats());
  StageSetMember({ext, false, ""});
  SaveStats();
  EXPECT_FALSE(fs::exists(dir / ("SET" + ext)));
  ReleaseStatSet();

  // Written behind the set's back: refused, naming the file.
  ASSERT_TRUE(plat::WriteFileBytes((killed / ("SET" + ext)).string(), "edited"));
  messages = LoadHere(killed, "SET", loaded);
  EXPECT_FALSE(loaded);
  EXPECT_NE(messages.find("SET" + ext), std::string::npos) << messages;
  EXPECT_NE(messages.find("damaged"), std::string::npos) << messages;
  Cfg.Unattended = "N";
  fs::remove_all(dir);
  fs::remove_all(killed);
}

}  // namespace
