// A small team built straight into the team tables for the managers' tests: nine batters
// (the pitcher batting ninth), a staff from slot 10 to staffEnd and two bench players.
#pragma once
#include <string>

#include "common/game_state.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"

namespace managers_test {

struct StaffLine {
  int32_t games = 30, starts = 0, innings = 60, saves = 0;
};

inline std::string PitcherName(int32_t slot) { return "Arm" + std::to_string(slot) + ", Pitcher"; }

// Every staff pitcher gets the same line unless the test changes it afterwards.
inline void BuildTeam(int32_t team, const std::string& file, int32_t staffEnd, StaffLine line = {}) {
  Teams.TeamFileName[team] = file;
  Teams.StaffEnd[team] = staffEnd;
  Teams.League[team] = "A";
  Teams.TeamYear[team] = "1987";
  for (int32_t s = 1; s <= 9; ++s) {
    Teams.PlayerName[s][team] = "Bat" + std::to_string(s) + ", Player";
    Teams.PosCode[s][team] = s == 9 ? 1 : s + 1;
    Teams.RefPtr[s][team] = s;
    Teams.OrigPos[s][team] = Teams.PosCode[s][team];
    Teams.Hand[s][team] = "R";
    Teams.DatAbIp[s][team] = 500;
    Teams.DatH[s][team] = 130;
    Teams.DatBB[s][team] = 50;
    Teams.Speed[s][team] = 5;
  }
  for (int32_t s = 10; s <= staffEnd; ++s) {
    Teams.PlayerName[s][team] = PitcherName(s);
    Teams.RefPtr[s][team] = s;
    Teams.PosCode[s][team] = 1;
    Teams.OrigPos[s][team] = 1;
    Teams.Hand[s][team] = "R";
    Teams.DatG[s][team] = line.games;
    Teams.PlayPosG[1][s][team] = line.starts;
    Teams.DatAbIp[s][team] = line.innings;
    Teams.DatCsS[s][team] = line.saves;
  }
  for (int32_t s = staffEnd + 1; s <= staffEnd + 2; ++s) {
    Teams.PlayerName[s][team] = "Bench" + std::to_string(s) + ", Player";
    Teams.RefPtr[s][team] = s;
    Teams.PosCode[s][team] = 7;
    Teams.OrigPos[s][team] = 7;
  }
  // The starter stands in the ninth place.
  Teams.PlayerName[9][team] = PitcherName(10);
  Teams.RefPtr[9][team] = 10;
  NoteTeamEdit(team);  // like a loaded team: the ratings kept of the one before are worked out anew
}

// Team 2 in the field with its starter (slot 10) on the mound, team 1 at bat.
inline void HomeInTheField(int32_t inning = 5) {
  Sit.it = 1;
  Sit.id = 2;
  Sit.ip = 10;
  Sit.Inning = inning;
  Sit.BatterSlot = 1;
  Tally.CurPitcher[2] = 10;
  Tally.np[2] = 1;
  Tally.iyp[1][2] = 10;
}

// The batting order of a team as the first four letters of each name, slots 1 to 9.
inline std::string Order(int32_t team) {
  std::string names;
  for (int32_t s = 1; s <= 9; ++s) names += Teams.PlayerName[s][team].substr(0, 4) + " ";
  return names;
}

}  // namespace managers_test
