// A person manages the home side of a game in a real terminal (tmux), the computer the
// visitor, with the warm-up rule on: a visit to the mound where relievers start throwing and the
// bullpen screen refuses a cold man, a third thrower and the man on the mound; a warm reliever
// brought in two batters later; a visit that refuses the starter who has left; a swap of two
// fielders' positions; a bullpen call at bat and the man warmed then brought in. The lineup
// panel shows the swap and the game's own box score the pitchers.
#include <gtest/gtest.h>

#include <unistd.h>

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
using testsupport::Capture;
using testsupport::Tmux;
using testsupport::WaitFor;

namespace {

// The bundled home folder with the warm-up rule switched on in its configuration (the rule's
// line goes before the highlight and league lines that close the file).
struct WarmUpHome {
  fs::path dir;
  explicit WarmUpHome(const std::string& tag) {
    dir = fs::temp_directory_path() / ("corv_person_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    testsupport::CopyBundledHome(dir);
    std::istringstream in(testsupport::ReadWholeFile(dir / "BASEBALL.CFG"));
    std::string config;
    bool added = false;
    for (std::string line; std::getline(in, line);) {
      if (!added && line.rfind("HILITE", 0) == 0) {
        config += "WARMUP-RULE=Y\n";
        added = true;
      }
      config += line + "\n";
    }
    std::ofstream(dir / "BASEBALL.CFG", std::ios::binary) << config;
  }
  ~WarmUpHome() { fs::remove_all(dir); }
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The home pitchers of the box score, in the order they pitched (their names as printed).
std::vector<std::string> HomePitchers(const fs::path& box) {
  std::vector<std::string> pitchers;
  const std::vector<std::string> lines = Lines(testsupport::ReadWholeFile(box));
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("Pitcher", 0) != 0) continue;
    for (size_t k = i + 1; k < lines.size() && lines[k].size() > 45 && lines[k].substr(45, 1) != " "; ++k) {
      std::string name = lines[k].substr(45, 12);
      name = name.substr(0, name.find(' '));
      pitchers.push_back(name);
    }
    break;
  }
  return pitchers;
}

class PersonManagesTheHomeSide : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PersonManagesTheHomeSide, BullpenAndPositionSwap) {
  if (!testsupport::HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  const auto [cols, rows] = GetParam();
  WarmUpHome home(std::to_string(cols));
  testsupport::TmuxSession tmux("person" + std::to_string(cols), home.dir, cols, rows,
                                "/V:HARBOR /H:REDFIELD /VAM:Y /HAM:N /VP:1 /HP:1 /DEL:0 /BX:BOX.TXT");
  // Keys go in one at a time once the screen they are meant for shows: each screen discards
  // the keys typed before it.
  auto keys = [&](const std::string& list) { testsupport::TypeKeys(tmux.name, list); };
  auto expect = [&](const std::string& text) {
    const std::string screen = WaitFor(tmux.name, text, 20);
    EXPECT_NE(screen.find(text), std::string::npos) << screen;
    return screen.find(text) != std::string::npos;
  };
  // A key that opens a screen goes in again when the program was not yet waiting for it.
  auto open = [&](const std::string& key, const std::string& text) {
    for (int tries = 0; tries < 5; ++tries) {
      keys(key);
      if (WaitFor(tmux.name, text, 3).find(text) != std::string::npos) return true;
    }
    return expect(text);
  };
  // Enter plays one pass: the batter's line at the top changes with the play or the next
  // batter. An Enter typed before the pass waits for keys is discarded, so it goes in again.
  auto batterLine = [&] {
    const std::vector<std::string> lines = Lines(Capture(tmux.name));
    return lines.size() > 1 ? lines[1] : std::string();
  };
  auto playPass = [&] {
    const std::string before = batterLine();
    for (int i = 0; i < 60 && batterLine() == before; ++i) {
      if (i % 15 == 0) keys("Enter");
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  };
  // The home side fields while the visitor's line of the line score (the first line that names
  // the visitor) carries the cursor.
  auto homeFields = [&] {
    for (const std::string& line : Lines(Capture(tmux.name)))
      if (line.find("87 Gulls") != std::string::npos) return line.find("\u2588") != std::string::npos;
    return false;
  };
  auto visitTheMound = [&](const std::string& pitchCount) {
    for (int i = 0; i < 40 && !homeFields(); ++i) playPass();
    if (!open("h", "Visit Mound")) return false;
    keys("Enter");
    if (!expect(pitchCount)) return false;
    keys("Enter");
    return expect("'87 Foxes Bullpen");
  };
  const std::string anyCount = "Current pitcher's pitch-count:";

  ASSERT_TRUE(expect("Lineup for '87 Foxes"));
  keys("Escape");
  ASSERT_TRUE(expect("Want to change defensive positioning? [y/N]"));
  keys("Escape");
  ASSERT_TRUE(expect("87 Gulls"));
  ASSERT_TRUE(expect("Home  Quit"));

  // The bullpen lists the relievers first; the starter Ashby (seventh) is on the mound.
  ASSERT_TRUE(visitTheMound("Current pitcher's pitch-count: 0  (0%)"));
  EXPECT_TRUE(expect(" x  Ashby, Chet"));
  keys("Enter");
  EXPECT_TRUE(expect("He'll get up and start throwing!"));
  EXPECT_TRUE(expect(" T  Brookton, Hal"));
  keys("Enter");
  EXPECT_TRUE(expect("He's not quite warm yet!"));
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  keys("Down Enter");
  EXPECT_TRUE(expect(" T  Loomis, Tom"));
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  keys("Down Enter");
  EXPECT_TRUE(expect("You already have two people throwing!"));
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  keys("Down Down Down Down Enter");
  EXPECT_TRUE(expect("Oops, that player seems to be pitching now!"));
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  keys("Escape");

  // Two batters later the first man is warm and comes in.
  playPass();
  playPass();
  bool warm = false;
  for (int tries = 0; tries < 5 && !warm; ++tries) {
    ASSERT_TRUE(visitTheMound(anyCount));
    ASSERT_TRUE(expect(" Brookton, Hal"));
    warm = Capture(tmux.name).find(" W  Brookton, Hal") != std::string::npos;
    if (!warm) {
      keys("Escape");
      playPass();
    }
  }
  ASSERT_TRUE(warm) << Capture(tmux.name);
  keys("Enter");
  EXPECT_TRUE(expect("Brookton[L]"));

  // The starter has left the game: he cannot come back.
  ASSERT_TRUE(visitTheMound(anyCount));
  EXPECT_TRUE(expect(" x  Ashby, Chet"));
  keys("Down Down Down Down Down Down Enter");
  EXPECT_TRUE(expect("Sorry, that pitcher has been used and is out of the game."));
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  keys("Escape");

  // The center fielder and the second baseman trade positions.
  for (int i = 0; i < 40 && !homeFields(); ++i) playPass();
  ASSERT_TRUE(open("h", "Swap Positions"));
  keys("Down Down Enter");
  ASSERT_TRUE(expect("Change DEFENSIVE POSITIONING in Current Lineup"));
  keys("1 2 Escape");
  EXPECT_TRUE(expect(" 1 Blackman, Alv 2B"));
  keys("Escape");
  EXPECT_TRUE(expect("2B Blackman"));
  EXPECT_TRUE(expect("CF Breslin"));

  // At bat the side calls the bullpen: Holt starts throwing and is ready at once; in the next
  // half-inning in the field he comes in.
  for (int i = 0; i < 40 && homeFields(); ++i) playPass();
  ASSERT_TRUE(open("h", "Call Bullpen"));
  keys("Down Down Down Down Enter");
  ASSERT_TRUE(expect(anyCount));
  keys("Enter");
  ASSERT_TRUE(expect("'87 Foxes Bullpen"));
  keys("Down Down Down Enter");
  EXPECT_TRUE(expect("He'll get up and start throwing!"));
  EXPECT_TRUE(expect(" T  Holt, Gary"));
  keys("Enter");
  EXPECT_TRUE(expect("Home  Quit"));
  ASSERT_TRUE(visitTheMound(anyCount));
  ASSERT_TRUE(expect(" W  Holt, Gary"));
  keys("Down Down Down Enter");
  EXPECT_TRUE(expect("[R]Holt"));

  // Enter plays the game out.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
  while (!fs::exists(home.dir / "BOX.TXT") && std::chrono::steady_clock::now() < deadline) {
    Tmux("send-keys -t " + tmux.name + " Enter");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(fs::exists(home.dir / "BOX.TXT")) << Capture(tmux.name);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // Ashby started, Brookton and then Holt relieved him; Loomis only warmed up.
  EXPECT_EQ(HomePitchers(home.dir / "BOX.TXT"), (std::vector<std::string>{"Ashby", "Brookton", "Holt"}))
      << testsupport::ReadWholeFile(home.dir / "BOX.TXT");
}

INSTANTIATE_TEST_SUITE_P(Sizes, PersonManagesTheHomeSide,
                         ::testing::Values(std::make_pair(80, 25), std::make_pair(102, 44)),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" +
                                                       std::to_string(info.param.second); });

}  // namespace
