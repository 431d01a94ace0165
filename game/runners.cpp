// Advancing and throwing out runners (see runners.h). Advance keeps every figure of a run that
// scores (line score, RBI, earned run, pitchers of record, blown save); THROWOUT settles the
// throws behind a hit with one draw. Narration goes through the play-by-play lines only.
#include "game/runners.h"

#include <cstdlib>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/play_checks.h"
#include "model/messages.h"
#include "model/model.h"
#include "platform/console.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

using play::Talking;

// A run-time fault inside Advance or THROWOUT (the number is the classic error code: 9 is a
// subscript out of range). Caught at the routine's boundary, which reports it and lets the
// game go on.
struct RunError {
  int32_t number;
};

// An index checked against its table's range.
int32_t Checked(int32_t index, int32_t low, int32_t high) {
  if (index < low || index > high) throw RunError{9};
  return index;
}

// The error report of a routine: its text at row 10, column 30, then one key.
void ReportRunError(const std::string& text, bool cursorBelow) {
  QPrint(10, 30, text, Colors.AttrPlain);
  if (cursorBelow) con::SetCursor(11, 30);
  Pause();
}

// Roster reference of the batting team's runner in a batting-order slot.
int32_t RunnerRef(int32_t slot) {
  return Checked(Teams.RefPtr[Checked(slot, 0, MaxPlayerSlot)][Checked(Sit.it, 1, 2)], 0,
                 MaxPlayerSlot);
}

// Roster reference of the fielding team's player at a position.
int32_t FielderRef(int32_t pos) {
  int32_t slot = Checked(FielderAt(pos), 0, MaxPlayerSlot);
  return Checked(Teams.RefPtr[slot][Checked(Sit.id, 1, 2)], 0, MaxPlayerSlot);
}

// Pitchers of record after the batting team's run: a tie takes the decisions away (and blows
// a save late in the game), a one-run lead hands them out.
void RecordLeadChange(int32_t runnerPitcher) {
  GameSituation& s = Sit;
  PitchersOfRecord& r = Por;
  const int32_t it = s.it, id = s.id;
  if (Tally.Runs[it] == Tally.Runs[id]) {
    r.WinTeam = r.WinPitcher = r.LossTeam = r.LossPitcher = r.SaveTeam = r.SavePitcher = 0;
    if (r.SaveTyingPitcher != 0 || r.SaveLeadPitcher != 0) {
      r.SaveTyingPitcher = r.SaveTyingTeam = r.SaveLeadPitcher = r.SaveLeadTeam = 0;
      if (s.Inning > Cfg.RegulationInnings - 3) ++Tally.PitBS[Checked(s.ip, 0, MaxPlayerSlot)][id];
    }
  } else if (Tally.Runs[it] - Tally.Runs[id] == 1) {
    r.WinTeam = it;
    r.WinPitcher = Tally.CurPitcher[it];
    r.LossTeam = id;
    r.LossPitcher = runnerPitcher;
  }
}

// Scores the runner in batting-order slot runner. False when the walk-off stop holds him: the
// home side already leads in the last inning, so the run does not count.
bool ScoreRunner(int32_t runner) {
  GameSituation& s = Sit;
  const int32_t it = Checked(s.it, 1, 2), id = Checked(s.id, 1, 2);
  if (!IsTrue(s.HomeRunHit) && s.Inning >= Cfg.RegulationInnings && it == 2 &&
      Tally.Runs[2] > Tally.Runs[1])
    return false;
  // Every index of the run is checked before anything is counted, so a fault never leaves a
  // half-counted run behind.
  const int32_t resp = s.RespPitcher[Checked(runner, 0, 9)];
  const int32_t pitcher = Checked(std::abs(resp), 0, MaxPlayerSlot);
  const int32_t runnerRef = RunnerRef(runner);
  const int32_t batterRef = Checked(s.Ref, 0, MaxPlayerSlot);
  const int32_t column = Checked(s.ScoreboardInning, 0, 10);

  ++Tally.Runs[it];
  ++s.ScreenRuns[it][column];
  if (s.Inning >= 0 && s.Inning <= MaxKeptInning) ++Tally.InningRuns[it][s.Inning];
  if (!IsTrue(s.ErrorOnPlay) && !IsTrue(s.NoRBIOnPlay))
    ++Tally.BatRBI[batterRef][it];
  ++Tally.BatR[runnerRef][it];
  ++Tally.PitR[pitcher][id];
  // Earned unless he reached on an error, or errors already gave the side its third out.
  if (resp > 0 && s.HalfInnErrors - s.AdvanceErrors + s.Outs < 3 && !IsTrue(s.ErrorOnPlay))
    ++Tally.PitER[pitcher][id];

  RecordLeadChange(pitcher);
  ++s.HalfInnRuns;
  if (!IsTrue(s.HomeRunHit) && !IsTrue(s.ScoreAnnounced) && Talking())
    MsgLine("15", "0", "0", "07", runner, it, 0, 0);
  return true;
}

// The throw beat the runner: the pitcher's out, the line, the runner put out, the assist to
// the fielder who threw and the putout to the receiver.
void RunnerThrownOut(int32_t runner, int32_t receiverPos, const std::string& base,
                     const std::string& line) {
  GameSituation& s = Sit;
  const int32_t id = Checked(s.id, 1, 2);
  ++Tally.PitOuts[Checked(s.ip, 0, MaxPlayerSlot)][id];
  if (Talking()) MsgLine("14", "0", "0", line, runner, s.it, 0, 0);
  s.RunnerOutRef = RunnerRef(runner);
  s.RunnerOutCode = std::to_string(s.WhoAtPos) + "-" + std::to_string(receiverPos);
  s.RunnerOutBase = base;
  const int32_t thrower = Checked(s.WhoAtPos, 1, 10);
  ++Tally.PosA[FielderRef(thrower)][id][thrower];
  ++Tally.PosPO[FielderRef(receiverPos)][id][receiverPos];
}

void AdvanceBody(int32_t firstBases, int32_t secondBases, int32_t thirdBases) {
  GameSituation& s = Sit;
  if (thirdBases != 0 && s.RunnerOn3 != 0) {
    if (s.Outs < 3) {
      if (!ScoreRunner(s.RunnerOn3)) return;
    } else {
      ++s.HalfInnLOB;  // the third out came first: he is left on base
    }
    s.RunnerOn3 = 0;
  }
  if (secondBases != 0 && s.RunnerOn2 != 0) {
    if (secondBases == 1) {
      s.RunnerOn3 = s.RunnerOn2;
    } else if (secondBases == 2) {
      if (!ScoreRunner(s.RunnerOn2)) return;
    }
    s.RunnerOn2 = 0;
  }
  if (firstBases != 0 && s.RunnerOn1 != 0) {
    if (firstBases == 1) {
      s.RunnerOn2 = s.RunnerOn1;
    } else if (firstBases == 2) {
      s.RunnerOn3 = s.RunnerOn1;
    } else if (firstBases == 3) {
      if (!ScoreRunner(s.RunnerOn1)) return;
    }
    s.RunnerOn1 = 0;
  }
}

void ThrowoutBody(int32_t firstBases, int32_t secondBases, int32_t leadOutPct,
                  int32_t trailOutPct, bool throwTo3rd, bool holdBatter) {
  GameSituation& s = Sit;
  const int32_t it = s.it;
  // One draw serves every throw of the play; on the hit and run no throw can beat the runner.
  const float r = IsTrue(Flags.HitAndRun) ? 0.999f : RND();
  const bool lastInningsHome = s.Inning >= Cfg.RegulationInnings && it == 2;
  const bool text = Talking();

  if (s.HitBases == 1) {
    if (lastInningsHome && s.RunnerOn3 != 0 && Tally.Runs[2] + 1 > Tally.Runs[1]) return;
    if (s.RunnerOn2 != 0) {
      if (secondBases != 2) {
        if (text) MsgLine("16", "0", "0", "03", s.RunnerOn2, it, 0, 0);
        return;
      }
      if (text) {
        if (throwTo3rd) {
          MsgLine("31", "0", "0", "12", s.RunnerOn2, it, 0, 0);
        } else if (holdBatter) {
          MsgLine("31", "0", "0", "15", s.RunnerOn2, it, 0, 0);
        } else {
          MsgLine("31", "0", "0", "01", s.RunnerOn2, it, 0, 0);
          AddComment(it, "He is....");
        }
      }
      if (static_cast<float>(leadOutPct) / 100.0f > r) {
        RunnerThrownOut(s.RunnerOn2, 2, "4", "07");
        s.RunnerOn2 = 0;
        return;
      }
      if (text && !throwTo3rd && !holdBatter) MsgLine("15", "0", "0", "09", s.RunnerOn2, it, 0, 0);
      s.ScoreAnnounced = TrueVal;
    }
    if (s.RunnerOn1 != 0) {
      if (firstBases != 2) {
        if (text) MsgLine("16", "0", "0", "02", s.RunnerOn1, it, 0, 0);
        return;
      }
      const float trail = static_cast<float>(trailOutPct) / 100.0f;
      if (text) {
        MsgLine("31", "0", "0", "02", s.RunnerOn1, it, 0, 0);
        if (trail + 0.15f > r) {  // a close play at third
          MsgLine("31", "0", "0", "13", s.RunnerOn1, it, 0, 0);
          AddComment(it, "He is...");
        }
      }
      if (trail > r) {
        RunnerThrownOut(s.RunnerOn1, 5, "3", "03");
        s.RunnerOn1 = 0;
        return;
      }
      if (text) MsgLine("15", "0", "0", s.CommentCount > 2 ? "09" : "06", s.RunnerOn1, it, 0, 0);
    }
  } else if (s.HitBases == 2 && s.RunnerOn1 != 0) {
    const int32_t runsAhead = (s.RunnerOn2 != 0 ? 1 : 0) + (s.RunnerOn3 != 0 ? 1 : 0);
    if (lastInningsHome && Tally.Runs[2] + runsAhead > Tally.Runs[1]) return;
    if (firstBases != 3) {
      if (text) MsgLine("16", "0", "0", "03", s.RunnerOn1, it, 0, 0);
      return;
    }
    if (text) {
      MsgLine("31", "0", "0", "01", s.RunnerOn1, it, 0, 0);
      AddComment(it, "He is....");
    }
    if (static_cast<float>(leadOutPct) / 100.0f > r) {
      RunnerThrownOut(s.RunnerOn1, 2, "4", "07");
      s.RunnerOn1 = 0;
    } else if (text) {
      AddComment(it, "SAFE!");
      s.ScoreAnnounced = TrueVal;
    }
  }
}

}  // namespace

void AdvanceRunners(int32_t FirstBases, int32_t SecondBases, int32_t ThirdBases) {
  try {
    AdvanceBody(FirstBases, SecondBases, ThirdBases);
  } catch (const RunError& e) {
    ReportRunError("ERROR: Advance " + std::to_string(e.number), true);
  }
}

void AnnounceScore(const int32_t& runner) {
  if (runner == 0) return;
  MsgLine("15", "0", "0", "07", runner, Sit.it, 0, 0);
  Sit.ScoreAnnounced = TrueVal;
}

void THROWOUT(const int32_t& FirstBases, const int32_t& SecondBases, const int32_t& LeadOutPct,
              const int32_t& TrailOutPct, const int32_t& ThrowTo3rd, const int32_t& HoldBatter) {
  try {
    ThrowoutBody(FirstBases, SecondBases, LeadOutPct, TrailOutPct, IsTrue(ThrowTo3rd),
                 IsTrue(HoldBatter));
  } catch (const RunError& e) {
    ReportRunError("THROWOUT_Error" + std::to_string(e.number), false);
  }
}
