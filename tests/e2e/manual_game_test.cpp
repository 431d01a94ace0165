// A manual single game played through the real program on a copy of the bundled home folder,
// its keys scripted on standard input: from the main menu through every screen before the first
// pitch, and from the command line. The visitor is managed by the person (Enter plays on), the
// home team by the computer; the game's own box score shows what the person chose.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace fs = std::filesystem;

namespace {

struct Home {
  fs::path dir;
  explicit Home(const std::string& tag) {
    dir = fs::temp_directory_path() / ("corv_manual_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    testsupport::CopyBundledHome(dir);
  }
  ~Home() { fs::remove_all(dir); }
};

// Enter for every pass of the game: the person's side plays on.
std::string PlayOn() { return std::string(900, '\r'); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The box score's visitor batting order (names as the box prints them) and the home team's
// first pitcher.
struct Box {
  std::vector<std::string> visitorOrder;
  std::string visitorStarter, homeStarter;
};
Box ReadBox(const fs::path& file) {
  Box box;
  const std::vector<std::string> lines = Lines(testsupport::ReadWholeFile(file));
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(" AB R H B W K") != std::string::npos && box.visitorOrder.empty())
      for (size_t k = i + 1; k < lines.size() && k <= i + 9; ++k) box.visitorOrder.push_back(lines[k].substr(2, 10));
    if (lines[i].rfind("Pitcher", 0) == 0 && box.homeStarter.empty() && i + 1 < lines.size() &&
        lines[i + 1].size() > 45)
      box.visitorStarter = lines[i + 1].substr(0, 10), box.homeStarter = lines[i + 1].substr(45, 10);
  }
  return box;
}

std::string Trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

TEST(ManualGame, FromTheMainMenuThroughEveryScreenBeforeTheGame) {
  Home home("menu");
  std::string keys = "x";   // the title screen
  keys += "\r";             // "Manual [Single Game] Mode"
  keys += "\x1b";           // the statistics recording form as it stands
  keys += "\r\x1b[B\r";     // BAYSIDE visits CEDAR
  keys += "\r";             // the visitor's starter: the first listed
  keys += "\x1b[B\r";       // the home starter: the second listed
  keys += "nn";             // no designated hitter, no automatic runner
  keys += "S3\t4\x1b";      // the visitor's third and fourth hitters trade places
  keys += "S9\t20\x1b";     // the pitcher's place for a bench player: refused
  keys += "\x1b[13~\x1b";   // F3 leaves the prompt, ESC the visitor's lineup
  keys += "\x1b";           // no change of defensive positioning
  keys += "\x1b\x1b";       // the home team's lineup and positions as they are
  keys += "NY1\x1b";        // a person manages the visitor, the computer the home team; delay 1
  keys += "z";              // the start window
  auto run = testsupport::RunProgramIn(home.dir, {"/BX:BOX.TXT"}, keys + PlayOn(), 240);
  EXPECT_NE(run.screen.find("That's the ballgame!"), std::string::npos) << run.screen;
  const Box box = ReadBox(home.dir / "BOX.TXT");
  ASSERT_EQ(box.visitorOrder.size(), 9u) << testsupport::ReadWholeFile(home.dir / "BOX.TXT");
  EXPECT_EQ(Trim(box.visitorOrder[2]), "Dunford");
  EXPECT_EQ(Trim(box.visitorOrder[3]), "Dunby");
  // The refused swap left the starter batting ninth.
  EXPECT_EQ(box.visitorStarter.rfind(Trim(box.visitorOrder[8]), 0), 0u) << box.visitorStarter;
  EXPECT_EQ(box.homeStarter.rfind("Eastworth", 0), 0u) << box.homeStarter;
}

TEST(ManualGame, NamedOnTheCommandLine) {
  // The visitor is the person's: his starter from the list and his lineup screen; the home
  // starter is the staff's second man by "/HP:2". No questions and no preferences form.
  Home home("cmdline");
  std::string keys = "\r";  // the visitor's starter
  keys += "S3\t4\x1b\x1b";  // the lineup screen: third and fourth hitters trade places
  keys += "\x1b";          // no change of defensive positioning
  auto run = testsupport::RunProgramIn(
      home.dir, {"/V:BAYSIDE", "/H:CEDAR", "/VAM:N", "/HAM:Y", "/HP:2", "/BX:BOX.TXT"}, keys + PlayOn(), 240);
  const Box box = ReadBox(home.dir / "BOX.TXT");
  ASSERT_EQ(box.visitorOrder.size(), 9u) << run.screen;
  EXPECT_EQ(Trim(box.visitorOrder[2]), "Dunford");
  EXPECT_EQ(Trim(box.visitorOrder[3]), "Dunby");
  EXPECT_EQ(box.homeStarter.rfind("Eastridge", 0), 0u) << box.homeStarter;
}
