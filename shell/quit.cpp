// Quitting during a game, the run reset that brings the program back to a clean main-menu
// state, the program's exit, and handing both sides to the computer manager.
#include "shell/quit.h"

#include "common/display.h"
#include "common/game_state.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/truth.h"
#include "platform/console.h"
#include "shell/program_entry.h"
#include "shell/schedule.h"
#include "stats/stat_set.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

namespace {

int32_t QuitPrompt(int32_t col, const std::string& text) {
  int32_t key = 0;
  PopMsg(Geo.OriginRow + 18, Geo.OriginCol + col, QuoteFix(text), Colors.AttrPopup, 0, key);
  return key;
}

void SaveOpenStatSet() {
  if (IsSetText(Cfg.StatSetName)) SaveStats();
}

}  // namespace

void QuitGame() {
  if (Sched.ScheduleMode) {
    if (!Disp.DisplayOn) {
      Sit.StopRequested = TrueVal;
      Button(Geo.OriginRow + 2, Geo.OriginCol + 33, Colors.AttrPopup, " Quit Pending ", 0);
      return;
    }
    const int32_t key =
        QuitPrompt(5, " Hit 'Q' again to CANCEL this game NOW; any other to finish this game. ");
    if (key == 'Q' || key == 'q') {
      // The game in progress is not recorded; the season so far is.
      SaveOpenStatSet();
      ExitProgram();
    }
    Sit.StopRequested = TrueVal;
    return;
  }
  const int32_t key = QuitPrompt(9, " Hit 'Q' again to Quit; 'N' for Main Menu; otherwise continue ");
  if (key == 'Q' || key == 'q') {
    SaveOpenStatSet();
    ExitProgram();
  }
  if (key == 'N' || key == 'n') {
    SaveOpenStatSet();
    ResetSession();
    throw ShellJump{ShellStep::MenuLoop};
  }
}

void ResetSession() {
  // A schedule run that stops here keeps its restart point and its place in the header's list.
  StopScheduleRun();
  // The game log and the schedule or series file are closed by their owners' reset.
  // A date no schedule holds, so that the next game played counts as a new date.
  Sched.LastSchDate = "qwertyui";
  // No game log, no schedule or series run, and no stop, pause or managed game pending.
  Sit.GameLogOpen = FalseVal;
  Sched.ScheduleMode = FalseVal;
  Sched.SeriesMode = FalseVal;
  Sit.StopRequested = FalseVal;
  Sit.PauseAfterGame = FalseVal;
  Sit.ManagedGame = FalseVal;
  // No repeats and no games counted.
  Sched.RepeatCount = 0;
  Sched.RepeatGame = 0;
  Sched.GamesPlayed = 0;
  Sched.GamesToPlay = 0;
  Flow.CmdLineGame = FalseVal;
  // The names of the teams, files and filters, and the per-side choices of the last run.
  for (std::string* text : {&Sched.VisDatName, &Sched.HomeDatName, &Cfg.StatSetName, &Cfg.BoxScoreName,
                            &Cfg.ScoreCardName, &Cfg.LineScoreName, &Sched.SchName, &Sched.SerName,
                            &Sched.FilterTeam, &Sched.FilterLeague, &Sched.FilterFrom, &Sched.FilterTo,
                            &Sched.SchDate})
    text->clear();
  Cfg.PauseGame = "N";
  Cfg.PauseDate = "N";
  for (std::string* text : {&Cfg.NormCode, &Cfg.VisStarter, &Cfg.HomeStarter, &Cfg.VisAutoLineupOpt,
                            &Cfg.HomeAutoLineupOpt, &Cfg.VisAdjustBOOpt, &Cfg.HomeAdjustBOOpt,
                            &Cfg.VisAutoMgr, &Cfg.HomeAutoMgr, &Cfg.VisSpotStarters, &Cfg.HomeSpotStarters})
    text->clear();
  // The park photograph back to the configured one.
  Cfg.ParkPhoto = Cfg.FieldPhoto;
  // The per-run tables emptied; the managed-team list is emptied by its count.
  Season.Standings.clear();
  Season.SeasonHighlights.clear();
  Season.SeasonHighlightGames.clear();
  for (int32_t& flag : Cfg.AutoLineupFlag) flag = FalseVal;
  Cfg.ManagedCount = 0;
}

void CloseAllAndRestore() {
  // The picture window is never on here: the console goes back to light grey on black.
  if (!Geo.GfxOn) con::SetColor(ColorAttr(7, 0));
}

void ExitProgram() {
  StopScheduleRun();
  CloseAllAndRestore();
  // A run whose statistics could not be recorded does not end as a success.
  throw ShellJump{ShellStep::Exit, StatSet.RecordingStopped ? 1 : 0};
}

void BothComputer() {
  Sit.AutoManager[1] = TrueVal;
  Sit.AutoManager[2] = TrueVal;
}
