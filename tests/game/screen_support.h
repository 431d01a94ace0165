// Helpers of the game-screen tests: a small game between two made-up clubs, and golden screens
// (the headless console's text rows, a "----" line, then its attribute rows) kept under
// tests/fixtures/screen/. With CORVANTIS_RECORD_SCREENS=1 a test writes its golden file anew.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "common/display.h"
#include "common/game_state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "platform/platform.h"

namespace screentest {

inline std::string GoldenPath(const std::string& name) {
  return std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/screen/" + name + ".golden";
}

inline std::vector<std::string> CurrentScreen() {
  std::vector<std::string> lines = plat::headless::ScreenText();
  lines.push_back("----");
  for (const std::string& row : plat::headless::ScreenAttrs()) lines.push_back(row);
  return lines;
}

// Compares the console with the golden file, naming the first rows that differ.
inline void ExpectScreen(const std::string& name) {
  const std::vector<std::string> now = CurrentScreen();
  const char* record = std::getenv("CORVANTIS_RECORD_SCREENS");
  if (record != nullptr && std::string(record) == "1") {
    std::ofstream out(GoldenPath(name), std::ios::binary);
    for (const std::string& line : now) out << line << '\n';
    return;
  }
  std::ifstream in(GoldenPath(name), std::ios::binary);
  ASSERT_TRUE(in) << "no golden screen " << GoldenPath(name);
  std::vector<std::string> want;
  for (std::string line; std::getline(in, line);) want.push_back(line);
  ASSERT_EQ(want.size(), now.size()) << name << ": the screen size differs";
  int shown = 0;
  for (size_t i = 0; i < want.size() && shown < 6; ++i) {
    if (want[i] == now[i]) continue;
    ++shown;
    ADD_FAILURE() << name << " line " << i + 1 << "\n want: " << want[i] << "\n  got: " << now[i];
  }
}

struct PlayerLine {
  const char* name;
  int32_t position;
  const char* hand;
  int32_t speed;
};

// Batting orders of the two clubs; the pitcher bats ninth and also holds staff slot 10.
constexpr PlayerLine Visitors[10] = {
    {"", 0, "", 0},
    {"Okafor, Dayo", 8, "L", 7},
    {"Brandvold, Erik", 4, "R", 5},
    {"Castellanos, Ruben", 9, "S", 4},
    {"Whitcombe, Harold", 3, "L", 3},
    {"Nakamura, Ken", 5, "R", 4},
    {"Delacroix-Moreau, Jean", 7, "R", 6},
    {"Petrakis, Nik", 2, "R", 2},
    {"Szymanski, Lech", 6, "B", 5},
    {"Lindqvist, Tor", 1, "R", 0},
};
constexpr PlayerLine Home[10] = {
    {"", 0, "", 0},
    {"Abernathy, Cole", 6, "R", 8},
    {"Mbeki, Thabo", 8, "L", 6},
    {"Fairweather, Ian", 3, "L", 3},
    {"Quintero, Luis", 5, "R", 4},
    {"Haraldsen, Olaf", 9, "R", 5},
    {"Vukovic, Stefan", 7, "S", 5},
    {"Tanaka, Hiro", 4, "R", 6},
    {"Oyelaran, Femi", 2, "R", 2},
    {"Grzybowski, Jan", 1, "L", 0},
};

// Loads both clubs into the team tables and puts the game in the bottom of the twelfth: the
// home side batting with one out, runners on first and third, the visitor ahead 5-4.
inline void SetUpGame() {
  Teams.TeamName[1] = "98 Harbor   ";
  Teams.TeamName[2] = "98 Redfield ";
  Teams.TeamWL[1] = "(61-40)";
  Teams.TeamWL[2] = "(55-46)";
  Teams.TeamYear[1] = "1998";
  Teams.TeamYear[2] = "1998";
  Teams.League[1] = "A";
  Teams.League[2] = "N";
  for (int32_t team = 1; team <= 2; ++team) {
    const PlayerLine* club = team == 1 ? Visitors : Home;
    for (int32_t slot = 1; slot <= 9; ++slot) {
      Teams.PlayerName[slot][team] = club[slot].name;
      Teams.PosCode[slot][team] = club[slot].position;
      Teams.Hand[slot][team] = club[slot].hand;
      Teams.Speed[slot][team] = club[slot].speed;
      Teams.RefPtr[slot][team] = slot;
      Teams.DatG[slot][team] = 140;
      Teams.DatAbIp[slot][team] = 500 + 3 * slot;
      Teams.DatH[slot][team] = 140 + slot;
      Teams.DatBB[slot][team] = 40 + slot;
      Teams.DatSO[slot][team] = 80 + slot;
      Teams.DatHR[slot][team] = 10 + slot;
      Teams.DatRbiEra[slot][team] = 60 + slot;
    }
    Teams.PlayerName[10][team] = club[9].name;
    Teams.PosCode[10][team] = 1;
    Teams.Hand[10][team] = club[9].hand;
    Teams.RefPtr[10][team] = 10;
    Teams.DatG[10][team] = 33;
    Teams.DatAbIp[10][team] = 221;
    Teams.DatH[10][team] = 198;
    Teams.DatBB[10][team] = 61;
    Teams.DatSO[10][team] = 187;
    Teams.DatFldW[10][team] = 15;
    Teams.DatSbL[10][team] = 9;
    Teams.DatCsS[10][team] = 0;
    Teams.DatRbiEra[10][team] = 341;
    Tally.CurPitcher[team] = 10;
  }
  // A substitution: a bench player pinch-ran for the visitors' catcher and stayed in behind
  // the plate.
  Teams.PlayerName[7][1] = "Ferreira, Tiago";
  Teams.Speed[7][1] = 6;
  Teams.RefPtr[7][1] = 23;

  Sit.Inning = 12;
  Sit.it = 2;
  Sit.id = 1;
  Sit.ip = 10;
  Sit.Outs = 1;
  Sit.BatterSlot = 4;
  Sit.BatterLastName = "Quintero";
  Sit.RunnerOn1 = 3;
  Sit.RunnerOn3 = 1;
  Sit.ScoreboardInning = 2;
  Sit.ScreenRuns[1][1] = 1;  // the visitors scored in the eleventh
  Sit.ScreenRuns[2][2] = 0;
  Tally.Runs[1] = 5;
  Tally.Runs[2] = 4;
  Tally.Hits[1] = 11;
  Tally.Hits[2] = 9;
  Tally.Errors[1] = 1;
  Tally.Errors[2] = 0;
  Tally.BatUp[1] = 6;
  Tally.BatUp[2] = 4;
  Tally.PitchCount[1] = 69;
}

}  // namespace screentest
