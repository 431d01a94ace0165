// The game driver: the pre-game set-up, the inning and half-inning loops with the game-end
// tests, and the plate-appearance pass (head and walk-off test, next batter, introduction,
// per-pass reset, the input/managing/pre-pitch phases, the resolver, the after-play step). The
// game's steps are an explicit state machine: every step returns the next. Within a pass the
// phases hand over through PassStep, so a pass runs as one loop of its own.
// The half-inning set-up, the pass phases and the end of the game live in their own files.
#include "game/driver.h"

#include <array>
#include <string_view>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "game/driver_steps.h"
#include "game/shell_host.h"
#include "game/play_by_play.h"
#include "model/messages.h"
#include "game/resolver.h"
#include "game/screen_panels.h"
#include "model/tallies.h"
#include "stats/end_of_game_stats.h"
#include "stats/stat_commit.h"
#include "stats/stat_set.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "toolkit/format.h"
#include "toolkit/menubar.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/sounds.h"
#include "toolkit/windows.h"

RunProgress Progress;

void ClearForNewBatter() {
  Flags.InfieldTight = FalseVal;
  Sit.PauseAfterIntro = FalseVal;
  Sit.HomeRunHit = FalseVal;
  Sit.ErrorOnPlay = FalseVal;
  Sit.NoRBIOnPlay = FalseVal;
  Sit.OutfieldErrorOnPlay = FalseVal;
  Sit.ErrorOneBase = FalseVal;
  Sit.ErrorTwoBases = FalseVal;
  Sit.RunsBefore = Tally.Runs[Sit.it];
  Sit.PassCount = 0;
  Sit.StealCarry = 0;
}

void ClearForPass() {
  Sit.Ref = Teams.RefPtr[Sit.BatterSlot][Sit.it];
  Sit.WhoAtPos = 0;
  Sit.MisplayPos = 0;
  Sit.RunnerOutRef = 0;
  Sit.PauseAfterIntro = FalseVal;
  Sit.ScoreAnnounced = FalseVal;
  Sit.BatterAgain = FalseVal;
  Sit.ViewBoxScore = Sit.ViewDoc = Sit.ViewScoreCard = FalseVal;
  Flags.PinchHit = Flags.PinchRun = Flags.CallBullpen = Flags.IntWalk = FalseVal;
  Flags.VisitMound = Flags.PlayerSub = Flags.SwapPositions = FalseVal;
  Sit.ReliefRequest = 0;
  Flags.PitchOut = Flags.PitchAround = Flags.BuntSqueeze = Flags.StealAttempt = FalseVal;
  Flags.HitAndRun = FalseVal;
  Flags.ViewHomeLineup = Flags.ViewVisLineup = FalseVal;
}

namespace {

enum class GameStep {
  PreGame,          // once per game
  InningHead,       // visitor ahead after a full inning past regulation?
  HalfInningHead,   // next half (home side ahead before its half?), or the next inning
  HalfInningSetup,  // the set-up of the half-inning, then its passes
  PassHead,         // walk-off test; three outs end the half-inning
  NextBatter,       // the next batter's pass
  GameOver,
};

PlateAppearanceRoutine PlateAppearance = nullptr;

bool ScreenOn() { return Disp.DisplayOn; }

// The quiet run's game-number line: on a fresh screen, for the last game of the run or entry,
// and otherwise once a quarter of a second has passed on the platform clock.
constexpr uint64_t ProgressIntervalMs = 250;
bool ProgressLineDue(bool fresh) {
  const bool run = Sched.ScheduleMode != FalseVal || Sched.SeriesMode != FalseVal;
  const bool last = Sched.GamesPlayed + 1 >= (run ? Sched.GamesToPlay : Sched.RepeatCount);
  const uint64_t now = plat::NowMs();
  if (!fresh && !last && now - Progress.ShownMs < ProgressIntervalMs) return false;
  Progress.ShownMs = now;
  return true;
}
bool PictureOn() { return Disp.DisplayOn && Geo.GfxOn; }
bool EitherHuman() { return Sit.AutoManager[1] == FalseVal || Sit.AutoManager[2] == FalseVal; }
bool StatSetNamed() { return IsSetText(Cfg.StatSetName); }

// A count as the game prints it: the number and its singular or plural word.
std::string Counted(int32_t n, const char* none, const char* one, const char* many) {
  if (n == 0) return none;
  if (n == 1) return one;
  return std::to_string(n) + many;
}

// The play log's lineup heading is put together here, in room taken when the program starts.
std::string LineupHeading = WithRoom(32);

// The position abbreviations as texts of known length, for the lineup entries of the play log
// (a text made from the bare characters would be measured at every entry).
constexpr auto PosAbbrText = [] {
  std::array<std::string_view, PosAbbr.size()> texts{};
  for (size_t k = 0; k < PosAbbr.size(); ++k) texts[k] = PosAbbr[k];
  return texts;
}();

// A number written with one leading blank, as the game's remarks print positive counts.
std::string Blanked(int32_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

GameStep PreGameSetup() {
  if (PictureOn())
    for (int32_t hole = 1; hole <= 32; ++hole) WinHoleFill(hole);
  Sit.LL = 10;
  Sit.StatsSaved = FalseVal;
  for (auto& slotRow : Teams.RestDays)
    for (auto& days : slotRow) days = 0;
  // With a statistics set the players carry their season so far into the game, and the game
  // log stands open for this game's record. A set named since the last load (a series line's
  // "/ST:", or one this run let go of at the main menu) is loaded first, so its season is added
  // to rather than written over.
  if (StatSetNamed() && (StatSet.LoadedName != Cfg.StatSetName || !StatSetHeld())) LoadStats();
  if (StatSetNamed()) {
    for (auto* table : {&Teams.SimG, &Teams.SimAB, &Teams.SimH, &Teams.SimHR, &Teams.SimRBI, &Teams.SimStreak,
                        &Teams.SimBB, &Teams.SimSO, &Teams.SimPitH, &Teams.SimPitER, &Teams.SimW, &Teams.SimL,
                        &Teams.SimSV, &Teams.SimPitBB, &Teams.SimPitSO})
      for (auto& slotRow : *table)
        for (auto& figure : slotRow) figure = 0;
    for (auto& slotRow : Teams.SimIP)
      for (auto& innings : slotRow) innings = 0.0f;
    LoadSIMData(1);
    LoadSIMData(2);
    if (Sit.GameLogOpen == FalseVal) OpenGameLog();
  }
  Sit.LL = 20;
  if (Cfg.ManagedCount != 0) {
    // A run with managed teams: the computer's games at the run's pace, a person's at his own.
    Disp.SoundEffects = false;
    Disp.DelayLevel = Cfg.SimDelay;
    for (int32_t team = 1; team <= 2; ++team) {
      if (Shell().IsManagedTeam(Teams.TeamFileName[team]) == FalseVal) continue;
      Sit.AutoManager[team] = FalseVal;
      Disp.DelayLevel = Cfg.MModeDelay;
      Disp.SoundEffects = Cfg.MModeSound != "N";
    }
  }
  if (ScreenOn()) {
    con::SetColor(Colors.SchemeFg + 16 * Colors.SchemeBg);
  } else {
    con::SetColor(Colors.WindowFg + 16 * Colors.WindowBg);
    Disp.DelayLevel = 0;
  }
  const bool fresh = Sit.FreshScreen != FalseVal;
  if (fresh) {
    Sit.FreshScreen = FalseVal;
    // Clears the whole console in the current colour (console rows and columns are 1-based).
    con::Fill(1, 1, con::Rows() * con::Cols(), con::Cell{' ', static_cast<uint8_t>(con::Color())});
    if (ScreenOn()) {
      Sit.it = 1;
      ScrLineScore(TrueVal, TrueVal);
    }
  }
  if (ScreenOn()) {
    PutMenuBar(0);
    if (Sched.RepeatCount != 0) ShowGameOf();
  } else {
    // With the display off only the progress of the run shows: the menu bar on a fresh screen
    // and the game number at most a few times a second (and for the last game), so a long
    // unattended run is seen to go on without drawing on every game.
    if (fresh) PutMenuBar(0);
    if (Sched.RepeatCount != 0 && ProgressLineDue(fresh)) ShowGameOf();
  }
  if (PictureOn()) {
    WinGfxMode5();
    WinGfxRefresh();
  }
  for (auto& up : Tally.BatUp) up = 0;
  Sit.Inning = 1;
  Sit.AnthemDone = FalseVal;
  if (ScreenOn() && !Geo.GfxOn && Geo.ConsoleRows == 25 && Geo.ConsoleCols == 80) {
    int32_t r = Geo.CenterRow + 5;
    PlotDot(r, Geo.CenterCol - 10);
    PlotDot(r, Geo.CenterCol + 8);
    PlotDot(r + 1, Geo.CenterCol - 7);
    PlotDot(r + 1, Geo.CenterCol + 5);
    if (Cfg.StatSetName.empty()) {
      PlotDot(r + 2, Geo.CenterCol - 4);
      PlotDot(r + 2, Geo.CenterCol + 2);
    }
  }
  // The starting lineups open the play log; no run has scored yet in this game.
  Sit.RunsBefore = 0;
  for (int32_t team = 1; team <= 2; ++team) {
    Sit.id = team;
    AddPlay(0, 0, "X", LineupHeading.assign("~Lineup: ").append(Teams.TeamName[team]));
    for (int32_t slot = 1; slot <= 9; ++slot) {
      Sit.Ref = Teams.RefPtr[slot][team];
      int32_t position = Teams.PosCode[slot][team];
      if (position < 0 || position > 10) position = 0;
      if (position != 1 && Sit.Ref >= 1 && Sit.Ref <= MaxPlayerSlot)
        Tally.PosPlayed[Sit.Ref][team][position] = 1;
      AddPlay(team, Sit.Ref, "0", PosAbbrText[static_cast<size_t>(position)]);
    }
    int32_t starter = Tally.CurPitcher[team];
    if (starter >= 1 && starter <= MaxPlayerSlot) Tally.PosPlayed[starter][team][1] = 1;
  }
  Sit.LL = 30;
  return GameStep::InningHead;
}

GameStep InningHead() {
  if (Sit.Inning > Cfg.RegulationInnings && Tally.Runs[2] < Tally.Runs[1]) {
    // The visitor led after a full inning past regulation: that inning was the last one.
    Sit.Inning -= 1;
    if (PictureOn()) WinGfxRefresh();
    return GameStep::GameOver;
  }
  Sit.it = 1;
  return GameStep::HalfInningHead;
}

GameStep HalfInningHead() {
  if (Sit.it > 2) {
    Sit.Inning += 1;
    return GameStep::InningHead;
  }
  if (Sit.Inning >= Cfg.RegulationInnings && Tally.Runs[1] < Tally.Runs[2] && Sit.it == 2) {
    // The home side leads before its half of the last inning: the half is not played.
    if (PictureOn()) WinGfxRefresh();
    return GameStep::GameOver;
  }
  return GameStep::HalfInningSetup;
}

// Kept out of line: a quiet game never shows it, and its texts would weigh on every pass head.
[[gnu::noinline]] void InningSummaryBox() {
  const int32_t top = Geo.OriginRow + 7, left = Geo.OriginCol + 30;
  const int32_t bottom = Geo.OriginRow + 19, right = Geo.OriginCol + 53;
  std::string saved;
  GetScreen(saved, top, left, bottom, right);
  if (Geo.GfxOn) WinHole(5, top, left, bottom, right);
  DispWindow(top, left, bottom, right, Colors.AttrWindow, "Inning Summary", "", 0, 0, 0);
  InningSummary(Geo.OriginRow + 9, Geo.OriginCol + 34);
  std::string line = Counted(Sit.HalfInnRuns, "No runs - ", "1 run - ", " runs - ") +
                     Counted(Sit.HalfInnHits, "no hits - ", "1 hit - ", " hits - ") +
                     Counted(Sit.HalfInnErrors, "no errors, ", "1 error, ", " errors, ") +
                     (Sit.HalfInnLOB == 0 ? std::string("nobody left")
                                          : std::to_string(Sit.HalfInnLOB) + " left on base");
  Sit.CommentCount = 0;
  AddComment(Sit.it, line);
  PrintPBP(true, false);
  Sit.CommentCount = 0;
  plat::SleepMs(1000 * Disp.DelayLevel);
  PutScreen(saved, top, left, bottom, right);
  WinHoleFill(5);
  WinGfxRefresh();
}

[[gnu::always_inline]] inline GameStep PassHead() {
  if (Disp.DelayLevel == 0)
    Disp.SoundEffects = false;
  else if (Cfg.DisplayFatigue == "Y")
    ShowFatigue();
  if (Sit.Inning >= Cfg.RegulationInnings && Tally.Runs[1] < Tally.Runs[2] && Sit.it == 2)
    return GameStep::GameOver;  // walk-off: the rest of the half is not played
  if (Sit.Outs <= 2) return GameStep::NextBatter;
  for (int32_t runner : {Sit.RunnerOn1, Sit.RunnerOn2, Sit.RunnerOn3})
    if (runner != 0) Sit.HalfInnLOB += 1;
  Tally.LeftOnBase[Sit.it] += Sit.HalfInnLOB;
  if (ScreenOn() && Disp.DelayLevel != 0) InningSummaryBox();
  Sit.it += 1;
  return GameStep::HalfInningHead;
}

void NextBatter() {
  int32_t& up = Tally.BatUp[Sit.it];
  up += 1;
  if (up >= 10 || up < 1) up = 1;
  if (ScreenOn() && Disp.DelayLevel > 0) {
    int32_t column = Sit.it == 1 ? 3 : Geo.ConsoleCols - 16;
    int32_t previous = up == 1 ? 9 : up - 1;
    ChangeColor(Geo.ConsoleRows - 12 + up, column, 15, Colors.AttrPlain);
    ChangeColor(Geo.ConsoleRows - 12 + previous, column, 15, Colors.AttrInput);
  }
  Sit.BatterSlot = up;
  ClearForNewBatter();
  Sit.LL = 60;
}

void Introduction() {
  ShowPlayerStats();
  if (ScreenOn()) {
    ScrLineScore(Sit.LineScoreFull, Sit.LineScoreAll);
    Sit.BatterLastName = LastName(Teams.PlayerName[Sit.BatterSlot][Sit.it]);
    if (Sit.PauseAfterIntro == FalseVal) Sit.CommentCount = 0;
    Sit.Ref = Teams.RefPtr[Sit.BatterSlot][Sit.it];
    if (Disp.DelayLevel > 0 || EitherHuman()) {
      if (Sit.BatterAgain != FalseVal) {
        MsgLine("33", "0", "0", "00", Sit.BatterSlot, Sit.it, 0, 0);
      } else {
        MsgLine("01", "0", "0", "00", Sit.BatterSlot, Sit.it, 0, 0);
        if (Sit.PauseAfterIntro == FalseVal) GameSoFarRemark(Sit.BatterLastName);
        Sit.LL = 80;
      }
    } else {
      Sit.LL = 80;
    }
    PrintPBP(true, false);
    Sit.CommentCount = 0;
    if (Disp.DelayLevel != 0 && Sit.PauseAfterIntro != FalseVal) plat::SleepMs(500);
    SetBatterSide();
    if (PictureOn()) WinGfxRefresh();
    Sit.LL = 90;
  }
}

void PassReset() {
  ClearForPass();
  Sit.LL = 100;
}

void PlateAppearanceStep() {
  if (PlateAppearance != nullptr)
    PlateAppearance();
  else
    Encounter();
  ResetBallCount();
  if (Disp.DelayLevel > 0 && ScreenOn()) {
    BatterUp(Sit.BatterLastName, "", TrueVal);
    if (Geo.GfxOn) WinGfxRefresh();
  }
  Sit.LL = 140;
}

bool PitcherThrowsLeft() {
  // 'L' or 'l' are the only letters that turn into 'l' with the lower-case bit set; an empty
  // hand reads its terminating zero.
  const std::string& hand = Teams.Hand[Sit.ip][Sit.id];
  return (hand[0] | 0x20) == 'l';
}

void AfterPlay() {
  if (Sit.BatterAgain == FalseVal) {
    AddPlay(Sit.it, Sit.Ref, Sit.PinchHitterUp != FalseVal ? "8" : " ", Sit.PlayCode);
    if (Sit.RunnerOutRef != 0) {
      Sit.RunsBefore = Tally.Runs[Sit.it];
      AddPlay(Sit.it, Sit.RunnerOutRef, Sit.RunnerOutBase, Sit.RunnerOutCode);
      Sit.RunnerOutRef = 0;
    }
    Sit.PinchHitterUp = FalseVal;
  } else {
    // A pass that was not the plate appearance logged its own play (a steal, a wild pitch) with
    // the runs it let in; the batter's own entry later counts only what his plate appearance
    // brings in.
    Sit.RunsBefore = Tally.Runs[Sit.it];
  }
  // Every pass charges an at-bat; passes that were no at-bat have taken it back already.
  if (Sit.Ref >= 0 && Sit.Ref <= MaxPlayerSlot) {
    Tally.BatAB[Sit.Ref][Sit.it] += 1;
    if (PitcherThrowsLeft())
      Tally.BatABvL[Sit.Ref][Sit.it] += 1;
    else
      Tally.BatABvR[Sit.Ref][Sit.it] += 1;
  }
  if (ScreenOn()) {
    PrintPBP(true, true);
    ScrLineScore(Sit.LineScoreFull, Sit.LineScoreAll);
    Sit.LineScoreFull = Sit.LineScoreAll = FalseVal;
    BaseRunners();
    if (Geo.GfxOn) WinGfxRefresh();
  }
  if (Disp.DelayLevel != 0) plat::SleepMs(1000 * Disp.DelayLevel);
  if (Sit.HomeRunHit != FalseVal && Disp.DelayLevel > 0 && ScreenOn()) {
    PushScreen();
    GoneBanner();
    PopScreen();
    if (Geo.GfxOn) {
      WinHoleFill(30);
      WinGfxRefresh();
    }
  }
  Sit.DblSwitchOffer = FalseVal;
}

// Team files whose figures leave no way to make three outs (every batter reaching base) or no
// way to score (extra innings without end) would keep a game going for ever. No real game
// comes near these limits: a half-inning of thousands of passes, a game of 99 innings.
constexpr int32_t MaxPassesPerHalfInning = 2000;
constexpr int32_t MaxGameInnings = 99;

// One pass from the batter's introduction to the end of the after-play step. The phases hand
// over forward only, but input and the managing step may send the pass back to the
// introduction, which counts as a pass of the half-inning of its own.
void PlayPass(int32_t& passesThisHalf) {
  PassStep next = PassStep::Introduction;
  while (next == PassStep::Introduction) {
    if (++passesThisHalf > MaxPassesPerHalfInning) throw DriverError("The half-inning found no way to three outs.");
    Introduction();
    PassReset();
    next = KeyCommands();
    if (next == PassStep::Managing) next = ManagingActions();
  }
  if (next == PassStep::PrePitch) next = PrePitchEvents();
  if (next == PassStep::PlateAppearance) PlateAppearanceStep();
  AfterPlay();
}

// One game's steps from the pre-game set-up to the last out.
void PlayInnings() {
  GameStep step = GameStep::PreGame;
  int32_t passesThisHalf = 0;
  while (step != GameStep::GameOver) {
    switch (step) {
      case GameStep::PreGame: step = PreGameSetup(); break;
      case GameStep::InningHead:
        // Only the head of an inning comes after the inning number moves on, so the game's
        // limit is checked there.
        if (Sit.Inning > MaxGameInnings) throw DriverError("The game found no winner in 99 innings.");
        step = InningHead();
        break;
      case GameStep::HalfInningHead: step = HalfInningHead(); break;
      case GameStep::HalfInningSetup:
        HalfInningSetup();
        passesThisHalf = 0;
        step = GameStep::PassHead;
        break;
      case GameStep::PassHead: step = PassHead(); break;
      case GameStep::NextBatter:
        // The half-inning's passes follow one another here until three outs or the end of the
        // game.
        do {
          NextBatter();
          PlayPass(passesThisHalf);
        } while ((step = PassHead()) == GameStep::NextBatter);
        break;
      case GameStep::GameOver: break;
    }
  }
  // The game is over: the last inning's cells show their runs rather than a team at bat.
  if (ScreenOn()) FinalLineScore(Sit.HalfInningId == 2 + 10 * Sit.Inning);
}

}  // namespace

// What the batter has done so far today, as the announcer mentions it.
void GameSoFarRemark(const std::string& name) {
  const int32_t ref = Sit.Ref, team = Sit.it;
  const int32_t atBats = Tally.BatAB[ref][team], hits = Tally.BatH[ref][team];
  const int32_t rbi = Tally.BatRBI[ref][team], homers = Tally.BatHR[ref][team];
  if (atBats > 0) {
    std::string line;
    if (hits == 0 && atBats >= 3) {
      line = name + "'s hitless in" + Blanked(atBats) + " tries.";
    } else {
      line = name + "'s" + Blanked(hits) + " for" + Blanked(atBats);
      if (rbi == 1)
        line += " with an RBI.";
      else if (rbi > 1)
        line += " with" + Blanked(rbi) + " RBI's!";
      else
        line += ".";
    }
    AddComment(team, line);
    if (homers == 1)
      AddComment(team, RND() < 0.7f ? "And a Home Run!" : "Including a Homer!");
    else if (homers > 1)
      AddComment(team, "And" + Blanked(homers) + " Home Runs!");
  } else if (StatSetNamed() && Teams.SimStreak[ref][team] > 3) {
    AddComment(team, "He's got a" + Blanked(Teams.SimStreak[ref][team]) + "-game Hitting Streak.");
  }
}

void SetPlateAppearanceRoutine(PlateAppearanceRoutine routine) { PlateAppearance = routine; }

AfterGame PlayOneGame() {
  Sit.StatsSaved = FalseVal;
  PlayInnings();
  if (EndOfGame()) return GameOverMenu();
  return NextGameDispatch();
}

AfterGame PlayGame() {
  AfterGame next = PlayOneGame();
  while (next == AfterGame::SameTeamsAgain) next = PlayOneGame();
  return next;
}
