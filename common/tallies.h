// The per-game tallies (batting, pitching and fielding counters, team totals, line score, play
// log, substitution histories) and the run's diagnostic counters. Kept by game/tallies.cpp and
// every part of the game; read by the box score, score card and season statistics.
//
// Indexing, with an unused entry 0:
//   batting counters   [reference][team]            reference 0..51 (RefPtr), team 0..2
//   pitching counters  [slot][team]                 staff slots 10..35; sized to 52 so a
//                                                   position player pitching stays in range
//   PosPlayed          [reference][team][position]  position 1..12 (11 pinch-hit, 12 pinch-run)
//   PosPO, PosA        [reference][team][position]  position 1..10
//   InningRuns         [team][inning]               inning 1..30; later innings are not kept
//   iyp                [k][team]                    k 1..51, the k-th pitcher used
#pragma once
#include <cstdint>
#include <string>

constexpr int32_t MaxPlayLog = 300;
constexpr int32_t MaxKeptInning = 30;
// Every one of a roster's 51 players can take the mound once (a pitcher who leaves never comes
// back), so the list of pitchers used keeps them all and never runs full.
constexpr int32_t MaxPitchersUsed = 51;

// One line of the play log, the score card's source.
struct PlayRec {
  int16_t inning = 0;
  int16_t team = 0;      // the team the entry is about; 0 for a heading
  int16_t player = 0;    // roster reference, 0 = none
  std::string code = " ";                  // 1 character
  std::string text = std::string(30, ' ');  // 30 characters, blank padded
  std::string first = " .", second = " .", third = " .";  // " X" occupied after the play
  std::string runs = "  ";                 // runs the batting team scored on the play

  bool operator==(const PlayRec&) const = default;
};

template <typename T>
using PerRef = T[52][3];

struct GameTallies {
  // Pitching, by pitcher slot and team.
  PerRef<int32_t> PitOuts{}, PitSO{}, PitH{}, PitBB{}, PitR{}, PitBF{}, PitER{}, Pit2B{},
      Pit3B{}, PitHR{}, PitHBP{}, PitBS{}, WarmUp{};
  // Batting, by roster reference and team (vR / vL: against right- and left-handed pitchers).
  PerRef<int32_t> BatAB{}, BatABvR{}, BatABvL{}, BatR{}, BatH{}, BatHvR{}, BatHvL{}, BatRBI{},
      BatHR{}, BatHRvR{}, BatHRvL{}, Bat3B{}, Bat3BvR{}, Bat3BvL{}, Bat2B{}, Bat2BvR{},
      Bat2BvL{}, BatBB{}, BatBBvR{}, BatBBvL{}, BatHBP{}, BatErr{}, BatSO{}, BatSOvR{},
      BatSOvL{}, BatSB{}, BatCS{}, BatGIDP{}, BatSF{}, BatSH{}, StealTry{};
  int32_t InningRuns[3][MaxKeptInning + 1]{};
  // Team totals.
  int32_t Runs[3]{}, Hits[3]{}, Errors[3]{}, CurPitcher[3]{}, np[3]{}, BatUp[3]{},
      DoublePlays[3]{}, LeftOnBase[3]{}, CloserUsed[3]{}, PHUsed[3]{}, PitchCount[3]{},
      TeamStealTry[3]{};
  int32_t iyp[MaxPitchersUsed + 1][3]{};
  std::string WPList[3], PBList[3], HBPList[3];
  // Fielding, by roster reference, team and position.
  uint8_t PosPlayed[52][3][13]{};
  uint8_t PosPO[52][3][11]{};
  uint8_t PosA[52][3][11]{};
  // Play log (entries 1..PlayLogCount) and each batting slot's history of references.
  PlayRec PlayLog[MaxPlayLog + 1];
  int32_t PlayLogCount = 0;
  std::string BatSlotHist[10][3];

  bool operator==(const GameTallies&) const = default;
};
extern GameTallies Tally;

// Diagnostic counters of a run, shown on the tally screen after the games.
struct DebugTally {
  int32_t DbgSBRate40 = 0, DbgSBRate50 = 0, DbgSBRate60 = 0, DbgSBRate70 = 0, DbgSBRate80 = 0,
          DbgSBRate90 = 0, DbgSBRate99 = 0;
  int32_t DbgSB = 0, DbgCS = 0, DbgCatcherErr = 0, DbgDP = 0, DbgPRun = 0, DbgDblSw = 0,
          DbgSacOK = 0, DbgSacFail = 0;
  float DbgSpeedSum = 0.0f;
  int32_t DbgSpeedN = 0, DbgPitchOut = 0, DbgNoPitchOut = 0, DbgWalkAdj = 0, DbgNoWalkAdj = 0,
          DbgIWalk1N = 0, DbgIWalk1A = 0, DbgIWalk2N = 0, DbgIWalk2A = 0, DbgIWalk3N = 0,
          DbgIWalk3A = 0, DbgLostIW = 0, DbgTight = 0, DbgNonTight = 0, DbgRbatRpit = 0,
          DbgRbatLpit = 0, DbgLbatRpit = 0, DbgLbatLpit = 0, DbgBrkPt6Over7 = 0,
          DbgBrkPt6Over10 = 0, DbgMatchUps = 0, DbgPHit = 0, DbgStealAttPit = 0,
          DbgStealSucPit = 0, DbgPArndG2pN = 0, DbgPArndRegN = 0, DbgPArndG2pA = 0,
          DbgPArndRegA = 0, DbgPArndMax = 0, DbgPArndMin = 0, DbgPArndNorm = 0, DbgHBP = 0,
          DbgHBPEstN = 0, DbgHBPEst = 0, DbgPAWalks = 0, DbgLastHRCtr = 0;
  float DbgPitPerGameSum = 0.0f;
  int32_t DbgPitPerGameN = 0;
  int32_t TallyPitChg[11]{}, TallyE[11]{}, TallyPO[11]{}, TallyA[11]{};
  int32_t WPTally = 0, PBTally = 0;  // the run's wild pitches and passed balls
  int32_t DbgShutouts = 0;           // games with a team held scoreless; never reset in a run

  bool operator==(const DebugTally&) const = default;
};
extern DebugTally Dbg;

// Re-create the per-game tallies and the run's diagnostic counters.
void ResetTallies();
