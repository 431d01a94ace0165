// The half-inning set-up: the half-inning's tallies and runners reset, a new page of the
// on-screen line score every ten innings, the starters logged, the pitcher's place filled when
// a pinch hitter or runner took it, the anthems before the first pitch, the new pitcher
// announced, the defence checked and the automatic runner put on second in extra innings.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "game/driver_steps.h"
#include "game/play_by_play.h"
#include "model/messages.h"
#include "model/model.h"
#include "game/screen_panels.h"
#include "model/tallies.h"
#include "managers/auto_lineup.h"
#include "managers/lineups.h"
#include "managers/pitching_changes.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "toolkit/format.h"
#include "toolkit/forms.h"
#include "toolkit/menubar.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/sounds.h"
#include "toolkit/windows.h"

namespace {

bool ScreenOn() { return Disp.DisplayOn; }

// Two names alike, compared in place eight characters at a time (the last step may overlap the
// one before): a library compare would be a call at every half-inning.
bool SameName(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  if (n < 8) {
    for (size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  const auto word = [](const char* p) {
    uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    return w;
  };
  for (size_t i = 0; i + 8 < n; i += 8)
    if (word(a.data() + i) != word(b.data() + i)) return false;
  return word(a.data() + n - 8) == word(b.data() + n - 8);
}

// Innings 1-10 on the first page of the line score, 11-20 on the second ..., 51 on: column 1.
int32_t ScoreboardColumn(int32_t inning) {
  if (inning >= 51) return 1;
  return inning - 10 * ((inning - 1) / 10);
}

void RecordReliefChange(int32_t newPitcher, bool humanSide) {
  const int32_t id = Sit.id;
  Sit.CreditPositions = TrueVal;
  if (newPitcher >= 1 && newPitcher <= MaxPlayerSlot) Tally.PosPlayed[newPitcher][id][1] = 1;
  AddPlay(Sit.it, newPitcher, "A", "[Relief] ");
  if (humanSide) {
    // The picture window keeps its photograph; the text screen starts afresh.
    if (Geo.GfxOn)
      con::SetColor(ColorAttr(Colors.SchemeFg, Colors.SchemeBg));
    else
      ClearScreenIn(Colors.SchemeFg, Colors.SchemeBg);
    if (ScreenOn()) {
      ScrLineScore(TrueVal, TrueVal);
      BatOrder();
      PutMenuBar(0);
    }
  } else if (ScreenOn()) {
    BatOrder();
  }
}

// Plays one anthem through the music layer and waits for a key or click to stop it.
void PlayAnthem(bool canadian) {
  const std::string file = canadian ? "canada.mid" : "usan.mid";
  std::string home = Flow.HomeDir.empty() ? std::string() : Flow.HomeDir + "/";
  plat::PlayMidiFile(home + file);
  plat::WaitEvent();
  plat::StopMidi();
}

void Anthems() {
  const int32_t row = Geo.ConsoleRows - 2;
  const int32_t left = Geo.OriginCol + 24, right = Geo.OriginCol + 59;
  std::string saved;
  GetScreen(saved, row, left, row, right);
  if (Geo.GfxOn) WinHole(30, row, left, row, right);
  QPrint(row, left, "Click or hit any key to continue...", Colors.AttrPopup);
  bool visitorCanadian = IsCanadianTeam(Teams.TeamName[1]) != FalseVal;
  bool homeCanadian = IsCanadianTeam(Teams.TeamName[2]) != FalseVal;
  if (visitorCanadian && homeCanadian) {
    PlayAnthem(true);
  } else if (visitorCanadian) {
    PlayAnthem(true);
    PlayAnthem(false);
  } else if (homeCanadian) {
    PlayAnthem(false);
    PlayAnthem(true);
  } else {
    PlayAnthem(false);
  }
  PutScreen(saved, row, left, row, right);
  WinHoleFill(30);
  WinGfxRefresh();
}

// Brings in the reliever the manager or the computer chooses; nothing is recorded when
// nobody comes in. Returns true when a new pitcher came in.
bool ChooseReliever(bool humanSide) {
  const int32_t id = Sit.id;
  const int32_t warmupRule = Cfg.WarmupRule;
  if (humanSide && Cfg.WarmupRule != FalseVal) {
    // Nobody who could come in is throwing in the bullpen: the rule is set aside for this
    // choice. A man in the lineup or already used in the game could not come in.
    bool anyoneWarm = false;
    for (int32_t s = 10; s <= Teams.StaffEnd[id] && s <= MaxPitcherSlot; ++s)
      if (Tally.WarmUp[s][id] > 0 && Teams.Removed[s][id] == FalseVal && s != Tally.CurPitcher[id] &&
          NotInLineup(Teams.PlayerName[s][id], id) != FalseVal)
        anyoneWarm = true;
    if (!anyoneWarm) Cfg.WarmupRule = FalseVal;
  }
  ClrKeys();
  int32_t newPitcher = 0;
  BULL1(newPitcher, id, 0, FalseVal);
  Cfg.WarmupRule = warmupRule;
  if (newPitcher == 0) {
    if (!humanSide) {
      ErrorBox("AutoManager is out of pitchers!");
      plat::WaitEvent();
    }
    return false;
  }
  if (humanSide && Sit.DHInUse == FalseVal) Sit.DblSwitchOffer = TrueVal;
  RecordReliefChange(newPitcher, humanSide);
  return true;
}

// The player's listed positions for the question, " [1B/LF]", or nothing.
std::string ListedPositions(int32_t slot, int32_t team) {
  std::string text;
  for (int32_t k = 1; k <= 4; ++k) {
    int32_t position = Teams.PlayPos[k][slot][team];
    if (position < 1 || position > 10) continue;
    text += (text.empty() ? " [" : "/") + RTrim(PosAbbr[position]);
  }
  return text.empty() ? text : text + "]";
}

// A human manager keeps the pinch player: as the new pitcher when he is on the staff, else at a
// position he takes over, sending that position's player to the pitcher's place.
// Returns true when a new pitcher came in.
bool KeepPinchPlayer(int32_t placeSlot, const std::string& name, int32_t top, int32_t left) {
  const int32_t id = Sit.id;
  int32_t staffSlot = FindPlayer(10, Teams.StaffEnd[id], id, name, 0);
  if (staffSlot != 0) {
    QPrint(top + 3, left + 2, "This player will be the new pitcher.", Colors.AttrWindow);
    plat::SleepMs(2500);
    int32_t newPitcher = 0;
    BULL1(newPitcher, id, staffSlot, FalseVal);
    if (newPitcher == 0) return false;
    RecordReliefChange(newPitcher, true);
    return true;
  }
  int32_t position = 0;
  while (position == 0) {
    QPrint(top + 3, left + 2, "At which position? ", Colors.AttrWindow);
    QPrint(top + 4, left + 2, "Enter a position: C 1B 2B SS 3B LF CF RF ", Colors.AttrWindow);
    int32_t lastKey = 0, mouseCol = 0, mouseRow = 0;
    std::string answer =
        Upper(InputField(0, 0, 0, 0, lastKey, Colors.InputFg, Colors.InputBg, top + 4, left + 47,
                         2, "XR", 0, 0, "", mouseCol, mouseRow));
    answer.resize(2, ' ');
    if (answer == " C") answer = "C ";
    if (answer == " P") answer = "P ";
    for (int32_t k = 2; k <= 9; ++k)
      if (answer == PosAbbr[k]) position = k;
  }
  int32_t holder = 0;
  for (int32_t slot = 1; slot <= 9; ++slot)
    if (Teams.PosCode[slot][id] == position) {
      holder = slot;
      break;
    }
  AddPlay(0, 0, "X", "** " + ShortName(placeSlot, id) + " stays in at " + PosAbbr[position]);
  AddPlay(0, 0, "X", "** for " + ShortName(holder, id));
  if (holder != 0) std::swap(Teams.PosCode[holder][id], Teams.PosCode[placeSlot][id]);
  NoteRosterEdit(id);
  return false;
}

// The fielding side's pitcher's place is held by someone else (a pinch hitter or runner):
// a computer-managed side may keep a pitcher who batted there, else a reliever comes in; a
// human manager decides. Returns true when a new pitcher came in.
bool FillPitchersPlace(int32_t placeSlot) {
  const int32_t id = Sit.id;
  if (Sit.AutoManager[id] != FalseVal) {
    int32_t staffSlot = FindPlayer(10, Teams.StaffEnd[id], id, Teams.PlayerName[placeSlot][id], 0);
    if (staffSlot != 0 && Teams.DatG[staffSlot][id] > 0) {
      float startShare = static_cast<float>(Teams.PlayPosG[1][staffSlot][id]) /
                         static_cast<float>(Teams.DatG[staffSlot][id]);
      // A reliever-type pitcher who batted stays in half the time; a thin bullpen keeps him
      // (the bullpen is counted only when the coin has not kept him already).
      const auto thinBullpen = [id] {
        int32_t count = 0, last = 0;
        CountBullpen(id, count, last);
        return count < 3;
      };
      if ((RND() < 0.5f && startShare < 0.26f) || thinBullpen()) {
        int32_t newPitcher = 0;
        BULL1(newPitcher, id, staffSlot, FalseVal);
        if (newPitcher == 0) return false;
        RecordReliefChange(newPitcher, false);
        return true;
      }
    }
    return ChooseReliever(false);
  }

  // A human side decides whether the pinch player stays in the game.
  const std::string name = Teams.PlayerName[placeSlot][id];  // a copy: the player may move
  const int32_t top = Geo.OriginRow + 10, left = Geo.OriginCol + 2;
  const int32_t bottom = Geo.OriginRow + 15, right = Geo.OriginCol + 78;
  std::string saved;
  GetScreen(saved, top, left, bottom, right);
  if (Geo.GfxOn) WinHole(32, top, left, bottom, right);
  DispWindow(top, left, bottom, right, Colors.AttrWindow, "", "", 0, 0, 0);
  QPrint(top + 1, left + 2, "You have pinch hit/run for your pitcher.", Colors.AttrWindow);
  int32_t available = 0, last = 0;
  const int32_t daysOff = Cfg.DaysOffRule;
  Cfg.DaysOffRule = FalseVal;  // counted without the days-off rule
  CountBullpen(id, available, last);
  Cfg.DaysOffRule = daysOff;
  std::string answer;
  if (available > 0) {
    QPrint(top + 2, left + 2,
           "Do you want " + LastName(name) + ListedPositions(placeSlot, id) +
               " to remain in the game? [y/N] ",
           Colors.AttrWindow);
    answer = YesNo(Colors.InputFg, Colors.InputBg, Colors.WindowFg, Colors.WindowBg, "N");
  } else {
    QPrint(top + 2, left + 2, LastName(name) + " will remain in the game. ", Colors.AttrWindow);
    plat::SleepMs(2500);
    answer = "Y";
  }
  bool changed = false;
  bool needReliever = true;
  if (answer == "Y" || answer == "y") {
    needReliever = FindPlayer(10, Teams.StaffEnd[id], id, name, 0) == 0;
    changed = KeepPinchPlayer(placeSlot, name, top, left);
  }
  PutScreen(saved, top, left, bottom, right);
  WinHoleFill(32);
  if (needReliever) changed = ChooseReliever(true);
  return changed;
}

}  // namespace

void HalfInningSetup() {
  // The half's batting side and inning, read once: nothing below changes them.
  const int32_t it = Sit.it, inning = Sit.Inning;
  Sit.HalfInningId = it + 10 * inning;
  Tally.PHUsed[it] = FalseVal;
  Sit.BatterAgain = FalseVal;
  ResetBallCount();
  Sit.CommentCount = 0;
  Sit.HalfInnRuns = Sit.HalfInnHits = Sit.HalfInnErrors = Sit.AdvanceErrors = 0;
  Sit.Outs = 0;
  Sit.RunnerOn1 = Sit.RunnerOn2 = Sit.RunnerOn3 = 0;
  Sit.HalfInnLOB = 0;
  for (auto& charged : Sit.RespPitcher) charged = 0;
  if (ScreenOn()) {
    BatOrder();
    BaseRunners();
  }
  Sit.ScoreboardInning = ScoreboardColumn(inning);
  if (it == 1 && (inning == 1 || inning == 11 || inning == 21 || inning == 31 || inning == 41 || inning == 51))
    for (auto& teamRow : Sit.ScreenRuns)
      for (auto& runs : teamRow) runs = 0;
  const int32_t id = 3 - it;
  Sit.id = id;
  Sit.ip = Tally.CurPitcher[id];
  // The entries of the set-up count the new batting side's runs from here, not from the last
  // play of the other side.
  Sit.RunsBefore = Tally.Runs[it];
  if (inning == 1 && Sit.Outs == 0 && RunnersOn() == 0) AddPlay(it, Sit.ip, "A", "[Starter] ");

  // The pitcher's place in the fielding side's batting order.
  int32_t placeSlot = 0, pitchersInOrder = 0;
  for (int32_t slot = 1; slot <= 9; ++slot)
    if (Teams.PosCode[slot][id] == 1) {
      if (placeSlot == 0) placeSlot = slot;
      ++pitchersInOrder;
    }
  bool placeFilled = false;
  if (placeSlot != 0) {
    int32_t current = Tally.np[id] >= 1 && Tally.np[id] <= MaxPitchersUsed ? Tally.iyp[Tally.np[id]][id] : 0;
    const std::string_view currentName =
        current >= 1 && current <= MaxPlayerSlot ? std::string_view(Teams.PlayerName[current][id]) : std::string_view();
    if (!SameName(Teams.PlayerName[placeSlot][id], currentName)) placeFilled = FillPitchersPlace(placeSlot);
  }
  if (pitchersInOrder > 1) ErrorBox("More than one pitcher in batting order! ");
  Sit.LL = 40;

  Sit.ip = Tally.CurPitcher[Sit.id];
  if (ScreenOn()) {
    Defens(60);
    if (Geo.GfxOn) {
      WinHoleFill(6);
      WinHoleFill(7);
    } else if (Geo.ConsoleRows > 27 && Geo.ConsoleCols > 83) {
      for (int32_t row : {9, 10, 11}) {
        QPrint(row, 2, std::string(41, ' '), Colors.AttrScheme);
        QPrint(row, Geo.ConsoleCols - 41, std::string(41, ' '), Colors.AttrScheme);
      }
    }
    if (IsSetText(Cfg.NormCode) && Cfg.NormCode != "N") ShowNorm();
  }

  if (Sit.Inning == 1 && Sit.it == 1 && ScreenOn()) {
    ScrLineScore(TrueVal, TrueVal);
    Sit.LineScoreFull = Sit.LineScoreAll = FalseVal;
    if (Sit.AnthemDone == FalseVal) {
      if (Disp.DelayLevel != 0) {
        if (Disp.SoundEffects) {
          AddComment(Sit.it, "Our National Anthem...");
          PrintPBP(true, false);
          plat::SleepMs(1000);
        } else {
          AddComment(Sit.it, "We're set for the first pitch...");
          PrintPBP(true, false);
          plat::SleepMs(1500);
        }
      }
      // An anthem plays until a key stops it: a run with nobody at the keyboard goes without.
      if (Disp.DelayLevel > 0 && Disp.SoundEffects && Cfg.Unattended != "Y") Anthems();
      Sit.AnthemDone = TrueVal;
      if (Disp.SoundEffects && Disp.DelayLevel > 0) {
        plat::SleepMs(1000);
        PlayWav("4540.wav");
        plat::SleepMs(1000);
      }
    }
  }

  if (placeFilled && ScreenOn() && Disp.DelayLevel > 0) {
    Sit.CommentCount = 0;
    AddComment(Sit.id, "Now pitching for '" + RTrim(Teams.TeamName[Sit.id]) + ":");
    MsgLine("29", "0", "0", "13", Sit.ip, Sit.id, 0, 0);
    PrintPBP(true, false);
    plat::SleepMs(1500 * Disp.DelayLevel);
  }
  if (ScreenOn() && Disp.DelayLevel > 0) DefCheck(Cfg.OutOfPositionMsg);

  if (Sit.AutoRunnerOn != FalseVal && Sit.Inning > Cfg.RegulationInnings) {
    // Extra innings start with the last batter of the team's previous half on second; his
    // run is unearned.
    int32_t runner = Tally.BatUp[Sit.it];
    if (runner < 1 || runner > 9) runner = 9;
    Sit.RunnerOn2 = runner;
    Sit.RespPitcher[runner] = -Sit.ip;
    Sit.RunsBefore = Tally.Runs[Sit.it];
    AddPlay(Sit.it, Teams.RefPtr[runner][Sit.it], " ", "Auto-R");
    if (ScreenOn() && Disp.DelayLevel != 0) {
      BaseRunners();
      if (Disp.SpokenPBP) {
        Sit.CommentCount = 0;
        AddComment(Sit.it, "Automatic runner, " + ShortName(runner, Sit.it) + " is on second.");
        PrintPBP(false, false);
        Sit.CommentCount = 0;
        plat::SleepMs(2000);
      }
    }
  }
  Sit.LL = 50;
}
