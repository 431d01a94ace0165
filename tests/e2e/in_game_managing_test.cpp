// A person managing during the game, through the real program: in a real terminal (tmux) a
// person manages the home side against the computer, makes a lineup substitution, views both
// lineups, pinch-hits and pinch-runs, and meets each refusal once; with standard input
// scripted, two people manage a whole game each, with the pop-up menus and with concealed side
// panels. The game's own box score and the batting-order panels show the result.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/program_run.h"
#include "support/terminal_run.h"

namespace fs = std::filesystem;

namespace {

using testsupport::Capture;
using testsupport::TmuxSession;
using testsupport::WaitFor;
using testsupport::WaitForAny;

struct Home {
  fs::path dir;
  explicit Home(const std::string& tag) {
    dir = fs::temp_directory_path() / ("corv_ingame_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    testsupport::CopyBundledHome(dir);
  }
  ~Home() { fs::remove_all(dir); }
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool Has(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

// Keys as tmux names them ("Enter", "Down", "H").
void Send(const TmuxSession& t, const std::string& keys) { testsupport::Tmux("send-keys -t " + t.name + " " + keys); }

// The lines the box score lists for one side (columns 1-45 the visitor, 46 on the home side):
// a starter's position digit and name, or two blanks and the name of a substitute under him,
// until the pitchers' table.
std::vector<std::string> BoxNames(const fs::path& file, bool home) {
  std::vector<std::string> names;
  bool inTable = false;
  for (const std::string& line : Lines(testsupport::ReadWholeFile(file))) {
    if (Has(line, " AB R H B W K")) {
      inTable = true;
      continue;
    }
    if (!inTable) continue;
    if (line.rfind("Pitcher", 0) == 0) break;
    const size_t at = home ? 45 : 0;
    if (line.size() < at + 12) continue;
    std::string name = line.substr(at, 12);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

bool Lists(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& n : names)
    if (n.find(name) == 2) return true;
  return false;
}

// The game-over menu's notice, or the last out's line before it.
bool GameOver(const std::string& screen) {
  return Has(screen, "That's the ballgame!") || Has(screen, "simulation is complete!");
}

// Plays passes on with Enter until the home side's turn of the wanted kind (at bat or in the
// field) seems to wait for its keys; the line score marks the half-inning in progress on the
// batting team's row. Returns the screen then, or "" once the game is over.
std::string HomeTurn(const TmuxSession& t, bool batting, int passes = 1000) {
  for (int i = 0; i < passes; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string screen = Capture(t.name);
    if (GameOver(screen)) return "";
    const std::vector<std::string> rows = Lines(screen);
    const bool homeBats = rows.size() > 3 && Has(rows[3], "87 Loggers") && Has(rows[3], "\u2588");
    if (homeBats == batting) return screen;
    Send(t, "Enter");
  }
  return "";
}

// Opens the home side's pop-up menu: 1 when it shows the offensive list ("Pinch Hit"), 2 the
// defensive one ("Visit Mound"), 0 when none came. Keys typed while the program is busy are
// discarded, so "H" is sent again until a menu shows.
int OpenHomeMenu(const TmuxSession& t) {
  const std::string offense = " Pinch Hit      ", defense = " Visit Mound      ";
  for (int i = 0; i < 5; ++i) {
    Send(t, "H");
    const std::string screen = WaitForAny(t.name, {offense, defense}, 2);
    if (Has(screen, offense)) return 1;
    if (Has(screen, defense)) return 2;
  }
  return 0;
}

// The home side's menu at its next turn of the wanted kind; a turn of the other kind (the
// screen read a moment too early) is ended by leaving the menu, which with the computer on the
// other side finishes the person's turn. accept may turn a turn down by its screen.
bool HomeMenu(const TmuxSession& t, bool batting, bool (*accept)(const std::string&) = nullptr) {
  for (int i = 0; i < 300; ++i) {
    const std::string screen = HomeTurn(t, batting);
    if (screen.empty()) return false;
    if (accept != nullptr && !accept(screen)) {
      Send(t, "Enter");
      continue;
    }
    const int kind = OpenHomeMenu(t);
    if (kind == (batting ? 1 : 2)) return true;
    if (kind != 0) Send(t, "Escape");
  }
  return false;
}

// Picks the menu entry below the first one by the given number of Down keys.
void Choose(const TmuxSession& t, int downs) {
  for (int k = 0; k < downs; ++k) Send(t, "Down");
  Send(t, "Enter");
}

// The first `columns` characters of a captured row (UTF-8: the line-drawing glyphs are several
// bytes each).
std::string Columns(const std::string& row, size_t columns) {
  size_t n = 0, at = 0;
  for (; at < row.size(); ++at) {
    if ((static_cast<unsigned char>(row[at]) & 0xC0) == 0x80) continue;
    if (n++ == columns) break;
  }
  return row.substr(0, at);
}

// The scoreboard with the batter's introduction, and the field left of the home batting-order
// box, where the runners' names stand.
std::string Field(const std::string& screen) {
  std::string field;
  const std::vector<std::string> rows = Lines(screen);
  for (size_t r = 0; r < rows.size() && r < 21; ++r) field += r < 5 ? rows[r] : Columns(rows[r], 60);
  return field;
}

// The home pitcher (Fairley) is neither at bat nor on base.
bool PitcherNotAtBatOrOnBase(const std::string& screen) { return !Has(Field(screen), "Fairley"); }

// While the home side bats the fielders are the visitor's men, so a home player's name on the
// diamond (rows 7 to 20, between the batting-order boxes) is a runner's.
bool HomeRunnerOn(const std::string& screen) {
  const std::vector<std::string> rows = Lines(screen);
  std::string diamond;
  for (size_t r = 6; r < rows.size() && r < 20; ++r) {
    const std::string left = Columns(rows[r], 61);
    diamond += left.substr(Columns(left, 18).size()) + "|";
  }
  for (const char* name : {"Eastton", "Eastwell", "Brody", "Trask", "Pruitt", "Fairridge", "Eastwick", "Eastman",
                           "Fairman", "Fairley"})
    if (Has(diamond, name)) return true;
  return false;
}

// A runner on base who is not the pitcher.
bool RunnerNotThePitcher(const std::string& screen) {
  return HomeRunnerOn(screen) && PitcherNotAtBatOrOnBase(screen);
}

}  // namespace

TEST(InGameManaging, APersonManagesTheHomeSideAgainstTheComputer) {
  if (!testsupport::HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  Home home("person");
  TmuxSession t("ingame", home.dir, 80, 25, "/V:BAYSIDE /H:CEDAR /VAM:Y /HAM:N /DEL:0 /BX:BOX.TXT");
  ASSERT_TRUE(Has(WaitFor(t.name, "Select Starting Pitcher for '87 Herons", 20), "'87 Herons"));
  Send(t, "Enter");
  ASSERT_TRUE(Has(WaitFor(t.name, "Select Starting Pitcher for '87 Loggers", 10), "'87 Loggers"));
  Send(t, "Enter");  // Fairley
  ASSERT_TRUE(Has(WaitFor(t.name, "Lineup for '87 Loggers", 10), "Lineup for"));
  Send(t, "Escape");
  ASSERT_TRUE(Has(WaitFor(t.name, "Want to change defensive positioning?", 10), "positioning"));
  Send(t, "Escape");

  // The first pass is the home side's first in the field: Fairridge (bench 24) for Stroud in
  // left field, on the lineup screen.
  ASSERT_TRUE(HomeMenu(t, false)) << Capture(t.name);
  Choose(t, 1);
  ASSERT_TRUE(Has(WaitFor(t.name, "Lineup for '87 Loggers", 10), "Lineup for")) << Capture(t.name);
  Send(t, "S");
  ASSERT_TRUE(Has(WaitFor(t.name, "Player Numbers to Swap", 10), "Swap"));
  Send(t, "6");
  Send(t, "Tab");
  Send(t, "24");
  Send(t, "Escape");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Send(t, "Escape");
  std::string screen = WaitFor(t.name, "LF Fairridge", 10);
  ASSERT_TRUE(Has(screen, "LF Fairridge")) << screen;  // the home batting-order panel

  // The opponent's lineup, then back to the game.
  ASSERT_TRUE(HomeMenu(t, false));
  Choose(t, 4);
  screen = WaitFor(t.name, "'87 Herons Lineup", 10);
  ASSERT_TRUE(Has(screen, " Pitchers and Bench ")) << screen;
  Send(t, "Escape");

  // The first pass at bat: nobody on base to run for.
  ASSERT_TRUE(HomeMenu(t, true));
  Choose(t, 1);
  screen = WaitFor(t.name, "There are no baserunners!", 10);
  ASSERT_TRUE(Has(screen, "There are no baserunners!")) << screen;

  // The own lineup, scrolled and left.
  ASSERT_TRUE(HomeMenu(t, true));
  Choose(t, 2);
  screen = WaitFor(t.name, "'87 Loggers Lineup", 10);
  ASSERT_TRUE(Has(screen, "Fairridge")) << screen;
  Send(t, "Down");
  Send(t, "Escape");

  // A pinch hitter, not for the pitcher: Fairman, first on the bench.
  ASSERT_TRUE(HomeMenu(t, true, PitcherNotAtBatOrOnBase));
  Choose(t, 0);
  screen = WaitFor(t.name, "'87 Loggers Bench", 10);
  ASSERT_TRUE(Has(screen, "Dbl-click (or Enter) selection or ESC")) << screen;
  Send(t, "Enter");
  screen = WaitFor(t.name, "Fairman", 10);
  ASSERT_TRUE(Has(screen, "Fairman")) << screen;

  // Once his turn is over, the man he batted for stands first on the bench, marked used.
  for (int tries = 0;; ++tries) {
    ASSERT_LT(tries, 60);
    ASSERT_TRUE(HomeMenu(t, true));
    Choose(t, 0);
    // During the pinch hitter's own turn the request is passed over and the pass played.
    screen = WaitForAny(t.name, {"'87 Loggers Bench"}, 3);
    if (Has(screen, "'87 Loggers Bench")) break;
  }
  Send(t, "Enter");
  screen = WaitFor(t.name, "Player has already hit the showers! Try again.", 5);
  ASSERT_TRUE(Has(screen, "Player has already hit the showers! Try again.")) << screen;
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  Send(t, "Escape");

  // A pinch runner for a runner who is not the pitcher: the used man is refused, Fairfield runs.
  for (int tries = 0;; ++tries) {
    ASSERT_LT(tries, 30);
    ASSERT_TRUE(HomeMenu(t, true, RunnerNotThePitcher));
    Choose(t, 1);
    screen = WaitForAny(t.name, {"There are no baserunners!", "Indicate by base number", "'87 Loggers Bench"}, 5);
    if (Has(screen, "There are no baserunners!")) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2200));
      Send(t, "Enter");
      continue;
    }
    if (Has(screen, "Indicate by base number")) {
      std::string base;
      for (const std::string& row : Lines(screen))
        for (const char* b : {"1) First Base  - ", "2) Second Base - ", "3) Third Base  - "})
          if (base.empty() && Has(row, b)) base = std::string(1, b[0]);
      ASSERT_FALSE(base.empty()) << screen;
      Send(t, base);
      Send(t, "Enter");
      screen = WaitFor(t.name, "'87 Loggers Bench", 5);
    }
    break;
  }
  ASSERT_TRUE(Has(screen, "'87 Loggers Bench")) << screen;
  Send(t, "Enter");
  screen = WaitFor(t.name, "You've already used that guy! Try again.", 5);
  ASSERT_TRUE(Has(screen, "You've already used that guy! Try again.")) << screen;
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  Choose(t, 1);
  screen = WaitFor(t.name, "Fairfield", 10);
  ASSERT_TRUE(Has(screen, "Fairfield")) << screen;

  // The rest of the game is played on.
  for (int i = 0; i < 3000 && !GameOver(screen); ++i) {
    Send(t, "Enter");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    if (i % 20 == 0) screen = Capture(t.name);
  }
  screen = WaitForAny(t.name, {"That's the ballgame!", "simulation is complete!"}, 10);
  ASSERT_TRUE(GameOver(screen)) << screen;
  // The home batting-order panel keeps Fairridge in left (the pinch hitter's place may have
  // gone to the pinch runner).
  EXPECT_TRUE(Has(screen, "LF Fairridge")) << screen;
  const std::vector<std::string> names = BoxNames(home.dir / "BOX.TXT", true);
  for (const char* name : {"Fairridge", "Stroud", "Fairman", "Fairfield"})
    EXPECT_TRUE(Lists(names, name)) << name << "\n" << testsupport::ReadWholeFile(home.dir / "BOX.TXT");
}

namespace {

// Enter for every pass once the first one is over.
std::string PlayOn() { return std::string(900, '\r'); }

}  // namespace

TEST(InGameManaging, TwoPeopleWithThePopUpMenus) {
  // The visitor's pop-up at the first pass: a pinch hitter for the leadoff man, the first on
  // the bench. The home side, in the field, asks for the infield in and the pass is then played.
  Home home("popups");
  std::string keys = "\r\r";    // both starters
  keys += "\x1b\x1b";           // the visitor's lineup screen and positioning question
  keys += "\x1b\x1b";           // the home side's
  keys += "z";                  // the anthem
  keys += "V\r\r";              // pinch hit; the first man on the bench
  keys += "H\x1b[B\x1b[B\x1b[B\x1b[B\x1b[B\x1b[B\r\r";  // infield in, then Enter: play on
  auto run = testsupport::RunProgramIn(home.dir, {"/V:BAYSIDE", "/H:CEDAR", "/VAM:N", "/HAM:N", "/BX:BOX.TXT"},
                                       keys + PlayOn(), 240);
  // The leadoff man and, under him, the pinch hitter (the Herons' first bench player).
  const std::vector<std::string> names = BoxNames(home.dir / "BOX.TXT", false);
  ASSERT_GE(names.size(), 10u) << run.screen << testsupport::ReadWholeFile(home.dir / "BOX.TXT");
  EXPECT_EQ(names[0], "8 Crossworth");
  EXPECT_EQ(names[1], "  Dunworth") << testsupport::ReadWholeFile(home.dir / "BOX.TXT");
}

TEST(InGameManaging, TwoPeopleConcealingTheirStrategy) {
  // From the main menu, so that the start window asks whether two players conceal their
  // strategy. At the first pass the visitor's panel switches the pinch hit on (the pointer one
  // row down, A) and EXIT (W, A); the home side's panel only EXIT (5, 4).
  Home home("concealed");
  std::string keys = "x\r\x1b";  // title, manual game, statistics form as it stands
  keys += "\r\x1b[B\r";          // BAYSIDE visits CEDAR
  keys += "\r\r";                // both starters
  keys += "nn";                  // no designated hitter, no automatic runner
  keys += "\x1b\x1b\x1b\x1b";    // both lineup screens and positioning questions
  keys += "NN1\x1b";             // people manage both sides; delay 1
  keys += "y";                   // two players: conceal the strategy
  keys += "z";                   // the start window
  keys += "z";                   // the anthem
  keys += "SXAWA" "54";          // the first pass
  keys += "\r";                  // the first man on the bench
  auto run = testsupport::RunProgramIn(home.dir, {"/BX:BOX.TXT"}, keys + PlayOn(), 240);
  const std::vector<std::string> names = BoxNames(home.dir / "BOX.TXT", false);
  ASSERT_GE(names.size(), 10u) << run.screen << testsupport::ReadWholeFile(home.dir / "BOX.TXT");
  EXPECT_EQ(names[0], "8 Crossworth");
  EXPECT_EQ(names[1], "  Dunworth") << testsupport::ReadWholeFile(home.dir / "BOX.TXT");
}
