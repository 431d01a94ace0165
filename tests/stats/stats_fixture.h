// A small finished game laid straight into the tables, shared by the box-score and box-file
// tests: two short lineups, a relief pitcher in the pitcher's slot who only walked, a pinch
// hitter, a designated hitter, a pitcher who came back, and the event lists of the box notes.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "common/game_state.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"

namespace statsfix {

// A write path of its own for one test, removed again at the end.
struct TempWritePath {
  std::string dir;
  explicit TempWritePath(const std::string& tag) {
    dir = (std::filesystem::temp_directory_path() /
           ("corvantis_stats_" + tag + "_" + std::to_string(::getpid())))
              .string() +
          "/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Cfg.WritePath = dir;
  }
  ~TempWritePath() { std::filesystem::remove_all(dir); }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

inline void Person(int32_t team, int32_t ref, const std::string& name, int32_t ab, int32_t r, int32_t h,
                   int32_t rbi, int32_t bb, int32_t so) {
  Teams.OrigName[ref][team] = name;
  Tally.BatAB[ref][team] = ab;
  Tally.BatR[ref][team] = r;
  Tally.BatH[ref][team] = h;
  Tally.BatRBI[ref][team] = rbi;
  Tally.BatBB[ref][team] = bb;
  Tally.BatSO[ref][team] = so;
}

inline void Pitched(int32_t team, int32_t slot, int32_t outs, int32_t h, int32_t r, int32_t er, int32_t bb,
                    int32_t so) {
  Tally.PitOuts[slot][team] = outs;
  Tally.PitH[slot][team] = h;
  Tally.PitR[slot][team] = r;
  Tally.PitER[slot][team] = er;
  Tally.PitBB[slot][team] = bb;
  Tally.PitSO[slot][team] = so;
}

inline void SmallGame() {
  Teams.TeamName[1] = "87 Alphas   ";
  Teams.TeamName[2] = "87 Speedster";
  Teams.League[1] = Teams.League[2] = "A";
  Teams.Division[1] = "E";
  Teams.Division[2] = "W";
  Teams.StaffEnd[1] = Teams.StaffEnd[2] = 12;

  // Visitor: the pitcher bats ninth; a reliever who only walked, then a pinch hitter.
  const int32_t visitorPos[10] = {0, 8, 6, 4, 3, 9, 7, 5, 2, 1};
  const char* visitorNames[10] = {"",           "Adams, Al",   "Baker, Bo",  "Cole, Cy",
                                  "Dunn, Dee",  "Evans, Ed",   "Fox, Fred",  "Gray, Gus",
                                  "Hale, Hank", "Irons, Ike"};
  for (int32_t slot = 1; slot <= 9; ++slot) {
    const int32_t ref = slot == 9 ? 10 : slot;
    Teams.StartLineupPos[slot][1] = visitorPos[slot];
    Teams.StartLineupRef[slot][1] = ref;
    Tally.BatSlotHist[slot][1] = (ref < 10 ? "0" : "") + std::to_string(ref);
    Person(1, ref, visitorNames[slot], 3, 0, slot == 2 ? 1 : 0, 0, 0, slot % 3 == 0 ? 1 : 0);
  }
  Tally.BatR[1][1] = 1;
  Tally.BatH[1][1] = 2;
  Tally.BatAB[1][1] = 4;
  Tally.BatRBI[5][1] = 1;
  Person(1, 11, "Jones, Jay", 0, 0, 0, 0, 1, 0);   // relief pitcher: one walk, not listed
  Person(1, 12, "Kent, Kip", 1, 0, 0, 0, 0, 1);    // relief pitcher with an at-bat: listed
  Person(1, 40, "Lowe, Lou", 1, 0, 1, 0, 0, 0);    // pinch hitter
  Tally.BatSlotHist[9][1] += "111240";
  Tally.BatErr[2][1] = 1;
  Tally.Bat2B[5][1] = 2;
  Tally.BatSB[1][1] = 1;
  Tally.DoublePlays[1] = 1;
  Tally.LeftOnBase[1] = 7;
  Tally.np[1] = 4;
  Tally.iyp[1][1] = 10;
  Tally.iyp[2][1] = 11;
  Tally.iyp[3][1] = 12;
  Tally.iyp[4][1] = 11;  // came back: listed once
  Pitched(1, 10, 19, 6, 3, 2, 2, 4);
  Pitched(1, 11, 2, 1, 0, 0, 1, 0);
  Pitched(1, 12, 3, 0, 0, 0, 0, 2);
  Tally.PitBS[11][1] = 1;
  Tally.WPList[1] = "1010";

  // Home side with the designated hitter in the fourth slot.
  const int32_t homePos[10] = {0, 6, 4, 8, 10, 3, 9, 7, 5, 2};
  const char* homeNames[10] = {"",           "Moss, Mo",    "Nash, Ned",     "Ortiz, Oz",
                               "Price, Pat", "Quinn, Quin", "Reyes, Ray",    "Stone, Sid",
                               "Tate, Ty",   "Underwood, Ulysses"};
  for (int32_t slot = 1; slot <= 9; ++slot) {
    Teams.StartLineupPos[slot][2] = homePos[slot];
    Teams.StartLineupRef[slot][2] = slot;
    Tally.BatSlotHist[slot][2] = "0" + std::to_string(slot);
    Person(2, slot, homeNames[slot], 3, slot <= 3 ? 1 : 0, slot <= 4 ? 1 : 0, slot == 4 ? 2 : 0,
           slot == 1 ? 1 : 0, 0);
  }
  Teams.OrigName[10][2] = "Vance, Vic";
  Tally.BatHR[3][2] = 1;
  Tally.Bat2B[7][2] = 1;
  Tally.BatCS[1][2] = 12;  // two digits show only their first in a one-column figure
  Tally.BatAB[1][2] = 12;
  Tally.LeftOnBase[2] = 5;
  Tally.np[2] = 1;
  Tally.iyp[1][2] = 10;
  Pitched(2, 10, 27, 4, 1, 1, 1, 5);
  Tally.HBPList[2] = "1003";
  Tally.PBList[2] = "09";

  Por.WinTeam = 2;
  Por.WinPitcher = 10;
  Por.LossTeam = 1;
  Por.LossPitcher = 10;

  // Line score: the home side won without its last half.
  Tally.InningRuns[1][4] = 1;
  Tally.InningRuns[2][1] = 1;
  Tally.InningRuns[2][5] = 2;
  Tally.Runs[1] = 1;
  Tally.Runs[2] = 3;
  Tally.Hits[1] = 4;
  Tally.Hits[2] = 7;
  Tally.Errors[1] = 1;
  Sit.Inning = 9;
  Sit.it = 1;
  Sit.WinningTeam = 2;
}

}  // namespace statsfix
