// The end of a game and the next game: closing tallies, the winner and the pitchers of record,
// the game's highlights, the line-score file, the standings, and the next-game dispatch (the
// same teams again, the shell's set-up of the next series line or schedule slot, or the end of
// the run).
#include <algorithm>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "game/driver_steps.h"
#include "model/tallies.h"
#include "managers/lineups.h"
#include "managers/pitching_changes.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "stats/box_score.h"
#include "stats/highlights.h"
#include "stats/line_score.h"
#include "stats/score_card.h"
#include "stats/end_of_game_stats.h"
#include "stats/stat_set.h"
#include "stats/standings.h"
#include "toolkit/format.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

constexpr int32_t WinNeedsOuts = 15;  // a starter must get five innings' outs for the win

std::string Blanked(int32_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

std::string TwoDigits(int32_t n) {
  std::string digits = std::to_string(n);
  return digits.size() < 2 ? "0" + digits : digits;
}

int32_t LastPitcher(int32_t team) {
  int32_t used = std::clamp(Tally.np[team], 0, MaxPitchersUsed);
  return used >= 1 ? Tally.iyp[used][team] : 0;
}

bool InRoster(int32_t slot) { return slot >= 1 && slot <= MaxPlayerSlot; }

// A few-hitter's highlight is put together here before it is stored.
std::string FewHitterLine = WithRoom(HighlightRoom);

void ClosingTallies() {
  if (Cfg.DebugOpt == "Y") {
    for (int32_t team = 1; team <= 2; ++team) {
      Dbg.DbgSpeedSum += Teams.TeamSpeed[team];
      Dbg.DbgSpeedN += 1;
      for (int32_t ref = 1; ref <= MaxPlayerSlot; ++ref)
        for (int32_t position = 1; position <= 9; ++position) {
          Dbg.TallyA[position] += Tally.PosA[ref][team][position];
          Dbg.TallyPO[position] += Tally.PosPO[ref][team][position];
        }
    }
  }
  Sit.LL = 160;
  Dbg.DbgDP += Tally.DoublePlays[1] + Tally.DoublePlays[2];
  for (int32_t team = 1; team <= 2; ++team) {
    int32_t last = LastPitcher(team);
    if (InRoster(last)) Teams.Removed[last][team] = TrueVal;
    NoteSlotMark(last, team);
  }
  Sit.LL = 170;
  Dbg.DbgPitPerGameSum += (Teams.StaffGperGS[1] + Teams.StaffGperGS[2]) / 2.0f;
  Dbg.DbgPitPerGameN += 1;
}

void PitchersOfRecordStep() {
  Sit.WinningTeam = Tally.Runs[1] < Tally.Runs[2] ? 2 : 1;
  const int32_t w = Sit.WinningTeam;
  const int32_t finisher = LastPitcher(w);
  if (Por.WinPitcher != finisher && InRoster(finisher)) {
    int32_t outs = Tally.PitOuts[finisher][w];
    bool tyingCandidate = Por.SaveTyingPitcher == finisher && Por.SaveTyingTeam == w;
    bool leadCandidate = Por.SaveLeadPitcher == finisher && Por.SaveLeadTeam == w && outs > 2;
    if (tyingCandidate || leadCandidate || outs > 8) {
      Por.SaveTeam = w;
      Por.SavePitcher = finisher;
    }
  }
  const int32_t starter = Tally.iyp[1][w];
  if (Por.WinPitcher != 0 && Por.WinPitcher == starter && InRoster(starter) &&
      Tally.PitOuts[starter][w] < WinNeedsOuts && Tally.np[w] >= 2) {
    // A starter short of five innings loses the win to the second pitcher. A team that used
    // only one pitcher (a game of fewer than five innings) has nobody else: he keeps it.
    Por.WinPitcher = Tally.iyp[2][w];
    // The save test ran against the starter; a pitcher credited with the win has no save.
    if (Por.SavePitcher == Por.WinPitcher && Por.SaveTeam == w) {
      Por.SavePitcher = 0;
      Por.SaveTeam = 0;
    }
  }
  Sit.LL = 180;
}

// One batter's highlights, in the order the game raises them.
void BatterHighlights(int32_t team, int32_t ref) {
  const int32_t hits = Tally.BatH[ref][team], homers = Tally.BatHR[ref][team];
  const int32_t rbi = Tally.BatRBI[ref][team], steals = Tally.BatSB[ref][team];
  const int32_t triples = Tally.Bat3B[ref][team], doubles = Tally.Bat2B[ref][team];
  if (hits >= Cfg.HiliteHits) HighlightLine(team, ref, Blanked(hits) + " hits");
  if (rbi >= Cfg.HiliteRBI) HighlightLine(team, ref, Blanked(rbi) + " RBI's");
  if (homers >= 1 && triples >= 1 && doubles >= 1 && hits > homers + triples + doubles)
    HighlightLine(team, ref, " hit for cycle");
  if (homers >= Cfg.HiliteHR) HighlightLine(team, ref, Blanked(homers) + " HR's");
  if (steals >= Cfg.HiliteSB) HighlightLine(team, ref, Blanked(steals) + " SB's");
}

void Highlights() {
  // True when a batter with no hit, home run, run batted in or stolen base reaches no threshold.
  const bool noneFromZero = std::min({Cfg.HiliteHits, Cfg.HiliteRBI, Cfg.HiliteHR, Cfg.HiliteSB}) >= 1;
  Sit.HighlightsThisGame = FalseVal;
  Season.GameHiliteCount = 0;
  for (int32_t team = 1; team <= 2; ++team) {
    int32_t lastStaff = std::min(Teams.StaffEnd[team], MaxPitcherSlot);
    for (int32_t slot = 10; slot <= lastStaff; ++slot)
      if (Tally.PitSO[slot][team] >= Cfg.HiliteK) HighlightLine(team, slot, Blanked(Tally.PitSO[slot][team]) + " K's");
    // Batters: the batting order, then the bench (the bench never reaches back into the order
    // when a file has no staff-end marker). Most of the bench never played: a batter without a
    // hit, home run, run batted in or stolen base is passed over when every threshold asks for
    // more.
    const auto quiet = [team, noneFromZero](int32_t ref) {
      return noneFromZero &&
             (Tally.BatH[ref][team] | Tally.BatHR[ref][team] | Tally.BatRBI[ref][team] | Tally.BatSB[ref][team]) == 0;
    };
    for (int32_t ref = 1; ref <= 9; ++ref)
      if (!quiet(ref)) BatterHighlights(team, ref);
    for (int32_t ref = std::max(Teams.StaffEnd[team] + 1, 10); ref <= MaxPlayerSlot; ++ref)
      if (!quiet(ref)) BatterHighlights(team, ref);
  }
  for (int32_t team = 1; team <= 2; ++team) {
    if (Tally.Hits[team] > Cfg.HiliteFewHits) continue;
    const int32_t other = 3 - team;
    const std::string count = Tally.Hits[team] == 0 ? "No" : std::to_string(Tally.Hits[team]);
    std::string& line = FewHitterLine;
    line.clear();
    if (Tally.np[other] == 1) {
      int32_t pitcher = Tally.iyp[1][other];
      if (!InRoster(pitcher)) continue;
      AppendFullName(line, Teams.OrigName[pitcher][other]);
      AddHighlight(line.append(", ").append(count).append("-Hitter"));
    } else if (Tally.Hits[team] == 0) {
      AddHighlight(line.append(RTrimmed(Teams.TeamName[other])).append(", multi-pit. ").append(count).append("-Hitter"));
    }
  }
  Sit.LL = 190;
}

void PauseDecision() {
  if ((Cfg.ModeLetter == "E" || Cfg.ModeLetter == "T") && Disp.DelayLevel > 0) Sit.PauseAfterGame = TrueVal;
  if (Cfg.PauseGame == "Y") Sit.PauseAfterGame = TrueVal;
  if (Cfg.PauseDate == "Y" && Sched.LastOfRecord != FalseVal) {
    Sit.PauseAfterGame = TrueVal;
    Sched.LastOfRecord = FalseVal;
  }
}

void LineScoreFile() {
  if (!IsSetText(Cfg.LineScoreName)) return;
  const plat::LocalTime now = plat::Now();
  std::string header = TwoDigits(now.month) + "-" + TwoDigits(now.day) + "-" + std::to_string(now.year) +
                       " " + TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" +
                       TwoDigits(now.second) + "  #" + Blanked(Sched.GamesPlayed + 1) + " " +
                       std::string(41, '-') +
                       (Sched.SchDate.empty() ? std::string(10, '-') + " " : " " + Sched.SchDate);
  std::string visitor = LineScoreText(1);
  std::string home = LineScoreText(2);
  std::string heading = std::string(visitor.size() > 9 ? visitor.size() - 9 : 0, ' ') + "  R  H  E";
  // A name starting "LPT" names a printer; this system has no printer ports, so such a name
  // is taken as a file in the current folder.
  const bool printer = Cfg.LineScoreName.rfind("LPT", 0) == 0;
  const std::string path = plat::ResolvePath(printer ? Cfg.LineScoreName : Cfg.WritePath + Cfg.LineScoreName);
  if (!plat::WriteTextLines(path, {header, heading, visitor, home}, true))
    ErrorBox("Line score file: " + path + " could not be written.");
}

// The finished game in the standings. It comes before the statistics, so that the game's commit
// of the set carries the standings with the game in them.
void TallyStandings() {
  int32_t visitorRow = 0, homeRow = 0;
  SearchSta(Teams.League[1], Teams.Division[1], Teams.TeamName[1], visitorRow);
  SearchSta(Teams.League[2], Teams.Division[2], Teams.TeamName[2], homeRow);
  // A team the full table could not take (index 0) is not credited; the other one still is.
  const bool homeWon = Tally.Runs[1] < Tally.Runs[2];
  auto credit = [](int32_t row, bool won) {
    if (row < 1 || row >= static_cast<int32_t>(Season.Standings.size())) return;
    (won ? Season.Standings[static_cast<size_t>(row)].Wins : Season.Standings[static_cast<size_t>(row)].Losses) += 1;
  };
  credit(homeRow, homeWon);
  credit(visitorRow, !homeWon);
  if (Tally.Runs[1] == 0 || Tally.Runs[2] == 0) Dbg.DbgShutouts += 1;
}

void StandingsStep() {
  // Without the game screen the standings stay up while the run goes on: every
  // RefreshStandings-th game outside a schedule (not after the last one), and in a schedule
  // after every game while the user manages teams of it, otherwise when the date changes.
  if (Disp.DisplayOn) return;
  const int32_t thisGame = Sched.GamesPlayed + 1;
  const bool unattended = Cfg.Unattended == "Y";
  if (!IsSetText(Sched.SchName)) {
    if (Cfg.RefreshStandings != 0 && thisGame % Cfg.RefreshStandings == 0 &&
        thisGame < Sched.GamesToPlay && !unattended)
      Standings(FalseVal);
  } else if (Cfg.ManagedCount != 0) {
    Standings(FalseVal);
  } else if (Sched.SchDate != Sched.LastSchDate) {
    if (!unattended) Standings(FalseVal);
    Sched.LastSchDate = Sched.SchDate;
  }
}

}  // namespace

bool EndOfGame() {
  ClosingTallies();
  PitchersOfRecordStep();
  Highlights();
  PauseDecision();
  TallyStandings();
  if (IsSetText(Cfg.StatSetName)) {
    PostGameStats();
    // A game a person watched or managed, or one the run stops or pauses after, is saved at
    // once; a run of computer games saves at its end.
    if (Cfg.ModeLetter == "M" || Sit.ManagedGame != FalseVal || Sit.StopRequested != FalseVal ||
        Sit.PauseAfterGame != FalseVal) {
      SaveStats();
      Sit.StatsSaved = TrueVal;
    }
  }
  Sit.LL = 200;
  LineScoreFile();
  if (Sit.HighlightsThisGame != FalseVal && IsSetText(Cfg.StarBoxName)) {
    if (Disp.DelayLevel != 0 && Disp.DisplayOn) {
      PushScreen();
      DispWindow(11, 16, 13 + Season.GameHiliteCount, 66, Colors.AttrWindow, "", "", TrueVal, 0, 0);
      for (int32_t i = 1; i <= Season.GameHiliteCount; ++i)
        QPrint(11 + i, 18, Season.GameHilite[i], Colors.AttrDim);
      QPrint(12 + Season.GameHiliteCount, 18, "The Box Score will be saved in " + Cfg.StarBoxName,
             Colors.AttrWindow);
      plat::SleepMs(1500);
      PopScreen();
    }
    BoxScore();
    BoxCopy.StarBoxMode = 1;
    BoxCopy.OutFileName = Cfg.StarBoxName;
    PrintBox();
    for (auto& line : Season.GameHilite) line.clear();
  }
  if (IsSetText(Cfg.BoxScoreName)) {
    BoxScore();
    BoxCopy.StarBoxMode = 0;
    BoxCopy.OutFileName = Cfg.BoxScoreName;
    PrintBox();
  }
  ScoreCardFile();
  StandingsStep();
  return Sit.PauseAfterGame != FalseVal || Sit.ManagedGame != FalseVal || Sit.StopRequested != FalseVal;
}

AfterGame NextGameDispatch() {
  Sit.LL = 210;
  // An unattended run whose statistics stopped recording goes no further: its games would be
  // lost, and its exit status tells so.
  if (StatSet.RecordingStopped && Cfg.Unattended == "Y") return AfterGame::ExitProgram;
  if (Sched.RepeatCount <= 0) return GameOverMenu();
  Sched.RepeatGame += 1;
  Sched.GamesPlayed += 1;
  if (Sched.RepeatCount > Sched.RepeatGame) {
    if (Sit.ManagedGame != FalseVal) return AfterGame::NextGameSetup;
    RESTFRSNAP();
    ClearGameStats();
    GameStarters();
    int32_t changed[3] = {FalseVal, FalseVal, FalseVal};
    for (int32_t team = 1; team <= 2; ++team)
      if (Cfg.AutoLineupFlag[team] != FalseVal) AUTOLINEUP(team, changed[team]);
    if (Sit.DHInUse == FalseVal) PutPitchers();
    SetupPlatoon();
    for (int32_t team = 1; team <= 2; ++team) {
      const std::string& order = Cfg.OptBatOrder[team];
      if (order == "Y" || order == "F" || (order == "C" && changed[team] != FalseVal)) AdjustBO(team);
    }
    for (int32_t slot = 0; slot <= MaxPlayerSlot; ++slot)
      for (int32_t team = 0; team <= 2; ++team) {
        Teams.StartLineupRef[slot][team] = team == 0 ? 0 : Teams.RefPtr[slot][team];
        Teams.StartLineupPos[slot][team] = team == 0 ? 0 : Teams.PosCode[slot][team];
      }
    SetupSubs();
    return AfterGame::SameTeamsAgain;
  }
  if (Sched.SeriesMode != FalseVal) {
    Sched.RepeatGame = 0;
    return AfterGame::NextGameSetup;
  }
  if (Sched.ScheduleMode != FalseVal) {
    Sched.RepeatGame = 0;
    Sched.VisDatName.clear();
    Sched.HomeDatName.clear();
    return AfterGame::NextGameSetup;
  }
  // The run is over: its season files are written before the end-of-run screens.
  if (IsSetText(Cfg.StatSetName)) SaveStats();
  return EndOfRun();
}
