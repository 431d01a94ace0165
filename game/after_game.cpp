// The menus after the game: the game-over menu that follows a single game or a paused run, and
// the end-of-run menu (with the diagnostic tally screen of a "/DEBUG" run). Both hand over to
// the driver's next step; the reports they open belong to the statistics and the shell.
#include "game/after_game.h"

#include <cctype>
#include <string>
#include <utility>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "game/driver_steps.h"
#include "game/play_by_play.h"
#include "model/messages.h"
#include "model/ratings.h"
#include "model/tallies.h"
#include "managers/lineups.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "game/shell_host.h"
#include "stats/box_score.h"
#include "stats/score_card.h"
#include "stats/standings.h"
#include "stats/stat_report.h"
#include "toolkit/format.h"
#include "toolkit/forms.h"
#include "toolkit/menubar.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

namespace {

// A number as the game prints it: a leading blank for the sign.
std::string Signed(int32_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

std::string TrimmedRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool PictureAndScreenOn() { return Geo.GfxOn && Disp.DisplayOn; }

// The whole console in the current colour.
void ClearScreen() {
  con::FillChar(1, 1, con::Rows() * con::Cols(), ' ');
  con::FillAttr(1, 1, con::Rows() * con::Cols(), static_cast<uint8_t>(con::Color()));
}

// The hole under the game-over window (the picture window keeps it clear of the photograph).
constexpr int32_t MenuHole = 32;

// A headless run whose script has no key left cannot answer a menu; it goes back to the main
// menu, where the run ends as every headless run does when its input runs out.
bool AfterGameKeyWaiting() { return !plat::IsHeadless() || plat::EventPending(); }

}  // namespace

int32_t AfterGameKey() {
  if (!AfterGameKeyWaiting()) return NoKeyAtAll;
  if (PictureAndScreenOn()) WinGfxRefresh();
  const plat::KeyEvent ev = plat::WaitEvent();
  if (ev.kind == plat::KeyEvent::Mouse) {
    // Only a press on the menu bar counts: the letter under the pointer, blinked twice.
    if (ev.mouseKind != plat::kMousePressed && ev.mouseKind != plat::kMouseDouble) return 0;
    if (ev.row != Geo.ConsoleRows) return 0;
    FlashText(ev.row, ev.col, 1, 2, 100, 0);
    return std::toupper(ClickedChar(ev) & 0xFF);
  }
  if (ev.kind == plat::KeyEvent::Key) return std::toupper(ev.ch & 0xFF);
  return ev.Code();
}

bool AfterGameReport(int32_t key) {
  switch (key) {
    case 'B':
      if (PictureAndScreenOn()) WinGfxMode0();
      PushScreen();
      BoxScore();
      con::SetColor(ColorAttr(Colors.WindowFg, Colors.WindowBg));
      ListFile(BoxWorkPath());
      PopScreen();
      if (PictureAndScreenOn()) WinGfxMode5();
      return true;
    case 'C':
      PushScreen();
      ShowScoreCard();
      PopScreen();
      return true;
    case 'R': {
      if (PictureAndScreenOn()) WinGfxMode0();
      PushScreen();
      con::SetColor(ColorAttr(Colors.WindowFg, Colors.WindowBg));
      ClearScreen();
      const int32_t wait = TrueVal;
      Standings(wait);
      PutMenuBar(1);
      PopScreen();
      if (PictureAndScreenOn()) WinGfxMode5();
      return true;
    }
    case 'S':
      PushScreen();
      if (IsSetText(Cfg.StatSetName)) {
        int32_t count = 0;
        FormField& f = Form;
        StatOptions(count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol,
                    f.FldValue);
      } else {
        Button(Geo.OriginRow + 18, Geo.OriginCol + 15, Colors.AttrPopup,
               " You didn't specify a statistics file during setup. ", 0);
        plat::SleepMs(2000);
      }
      PopScreen();
      return true;
    case 'D':
      PushScreen();
      Shell().SpawnDoc();
      PopScreen();
      return true;
    default: return false;
  }
}

namespace {

// Going on after a single game: the same teams again, or back to the main menu.
// Returns false when the user cancelled the form with F3 (the menu stays).
bool PlayAgainQuestion(AfterGame& next) {
  if (Sit.GameLogOpen != FalseVal) Sit.GameLogOpen = FalseVal;
  PushScreen();
  int32_t exitKey = 0;
  std::string answer;
  Shell().SameTeams(exitKey, answer);
  if (exitKey == KeyF3) {
    PopScreen();
    return false;
  }
  if (answer != "Y") {
    Shell().ResetSession();
    PopScreen();
    next = AfterGame::MainMenu;
    return true;
  }
  // The starting lineups come back and the game starts from fresh tallies and fresh dice;
  // nobody manages either side until the pre-game questions say who does.
  RESTFRSNAP();
  ClearGameStats();
  SeedRandom(static_cast<uint64_t>(plat::TimeOfDaySeconds() * 1000.0));
  Sit.AutoManager[1] = Sit.AutoManager[2] = FalseVal;
  PopScreen();
  if (Geo.GfxOn) {
    WinHoleFill(MenuHole);
    WinGfxMode0();
  }
  con::CopyPage(1, 2);
  Shell().PreGame();
  next = AfterGame::SameTeamsAgain;
  return true;
}

// Going on after a game of a run that stopped: the next game, or (a managed game or a quit
// pending, when the user says no) back to the main menu with the game counted.
AfterGame ContinueRun() {
  if (Sit.PauseAfterGame != FalseVal) {
    Sit.PauseAfterGame = FalseVal;
    Sit.FreshScreen = TrueVal;
    return NextGameDispatch();
  }
  Button(Geo.OriginRow + 17, Geo.OriginCol + 20, Colors.AttrPopup, " Want to continue the Simulation? [Y/n]   ",
         0);
  con::SetCursor(Geo.OriginRow + 17, Geo.OriginCol + 60);
  if (YesNo(Colors.InputFg, Colors.InputBg, Colors.WindowFg, Colors.WindowBg, "Y") == "N") {
    Sched.RepeatGame += 1;
    Sched.GamesPlayed += 1;
    Shell().ResetSession();
    return AfterGame::MainMenu;
  }
  Sit.StopRequested = FalseVal;
  Sit.FreshScreen = TrueVal;
  return NextGameDispatch();
}

void GameOverWindow(bool runPaused) {
  const int32_t r = Geo.CenterRow, c = Geo.CenterCol - 19;
  const int32_t bottom = runPaused ? r + 4 : r + 3;
  if (Geo.GfxOn) {
    WinHoleFill(MenuHole);
    WinHole(MenuHole, r - 1, c - 5, bottom, c + 44);
  }
  DispWindow(r - 1, c - 5, bottom, c + 44, Colors.AttrWindow, "", "", 0, 0, 0);
  const int32_t winner = Sit.WinningTeam;
  const std::string winnerName = winner == 1 || winner == 2 ? Teams.TeamName[winner] : std::string();
  QPrint(r, c + 10, "That's the ballgame!", Colors.AttrDim);
  QPrint(r + 1, c + 10, "WINNER: '" + winnerName, Colors.AttrWindow);
  QPrint(r + 2, c, "Select an Option from the Menu Bar below.", Colors.AttrDim);
  if (Disp.SoundEffects) {
    Sit.CommentCount = 0;  // the announcer's last words start a fresh comment
    AddComment(Sit.id, "That's the ballgame!");
    AddComment(Sit.id, TrimmedRight(winnerName) + " take this one.");
    PrintPBP(true, false);
  }
  if (runPaused) QPrint(r + 3, c, "Hit ENTER to continue your simulation.", Colors.AttrDim);
  PutMenuBar(1);
  // The game log of a statistics set is closed here and reopened by the next game's set-up.
  if (IsSetText(Cfg.StatSetName)) Sit.GameLogOpen = FalseVal;
}

}  // namespace

AfterGame GameOverMenu() {
  const bool runStopped = Sit.PauseAfterGame != FalseVal || Sit.ManagedGame != FalseVal ||
                          Sit.StopRequested != FalseVal;
  GameOverWindow(Sit.PauseAfterGame != FalseVal || Sit.ManagedGame != FalseVal);
  for (;;) {
    const int32_t key = AfterGameKey();
    if (key == NoKeyAtAll) return AfterGame::MainMenu;
    if (AfterGameReport(key)) continue;
    if (key == 'Q') {
      // The game counts as played when the run stops here for good.
      if (runStopped) {
        Sched.RepeatGame += 1;
        Sched.GamesPlayed += 1;
      }
      return AfterGame::Quit;  // the shell saves the statistics and asks for the main menu
    }
    if (key == 'N' || key == KeyEsc || key == KeyEnter || key == ' ') {
      if (Sit.PauseAfterGame != FalseVal || Sit.ManagedGame != FalseVal || Sit.StopRequested != FalseVal)
        return ContinueRun();
      AfterGame next = AfterGame::MainMenu;
      if (PlayAgainQuestion(next)) return next;
    }
  }
}

namespace {

// The names of the eight reasons for taking a starting pitcher out, shown beside their counts
// on consoles wider than 99 columns.
constexpr const char* PitchingChangeReason[9] = {
    "", "Bombed early", "Bombed (7+)", "Bombed other", "Pitch Count", "C.G. Reduction", "PH - Gen Reliever",
    "PH - Closer", "PH (All)"};

// A counter as the tally screen prints it: a leading blank for the sign, a trailing blank.
std::string Num(int32_t n) { return Signed(n) + " "; }

// part / whole x 100 by the mask; an empty group of counters shows 0.
std::string Share(float part, float whole, const char* mask) {
  return FormatNum(whole > 0.0f ? 100.0f * part / whole : 0.0f, mask);
}

std::string Ratio(float part, int32_t whole, const char* mask) {
  return FormatNum(whole > 0 ? part / static_cast<float>(whole) : 0.0f, mask);
}

// The layout is made for 36 rows and 102 columns: rows below the console's last one fall off
// the screen, and text that would run past the right edge is cut there rather than wrapping
// onto the next row.
void TallyLine(int32_t row, int32_t col, const std::string& text) {
  if (row < 1 || row > Geo.ConsoleRows || col < 1 || col > Geo.ConsoleCols) return;
  QPrint(row, col, text.substr(0, static_cast<size_t>(Geo.ConsoleCols - col + 1)), Colors.AttrWindow);
}

void FieldingTallies() {
  TallyLine(2, 2, "Pos  ERR  Chances    %Err    %Chances");
  int32_t errors = 0, chances = 0;
  for (int32_t pos = 1; pos <= 9; ++pos) {
    errors += Dbg.TallyE[pos];
    chances += Dbg.TallyPO[pos] + Dbg.TallyE[pos] + Dbg.TallyA[pos];
  }
  for (int32_t pos = 1; pos <= 9; ++pos) {
    const int32_t posChances = Dbg.TallyPO[pos] + Dbg.TallyE[pos] + Dbg.TallyA[pos];
    TallyLine(2 + pos, 2, Num(pos) + ":" + Num(Dbg.TallyE[pos]) + Num(posChances));
    TallyLine(2 + pos, 23,
              Share(static_cast<float>(Dbg.TallyE[pos]), static_cast<float>(errors), "###.#") + "   " +
                  Share(static_cast<float>(posChances), static_cast<float>(chances), "###.#"));
  }
  TallyLine(12, 2, "Tot:" + Num(errors) + Num(chances));
}

void StealAndWalkTallies() {
  TallyLine(2, 45, "SB Attempts by Succ.Rate");
  const std::pair<const char*, int32_t> rates[] = {
      {"< 40%", Dbg.DbgSBRate40}, {"40-50:", Dbg.DbgSBRate50}, {"50-60:", Dbg.DbgSBRate60},
      {"60-70:", Dbg.DbgSBRate70}, {"70-80:", Dbg.DbgSBRate80}, {"80-90:", Dbg.DbgSBRate90},
      {"90-99:", Dbg.DbgSBRate99}};
  int32_t row = 3;
  for (const auto& [label, count] : rates) TallyLine(row++, 45, label + Num(count));
  const std::string right[] = {
      "SacOK:" + Num(Dbg.DbgSacOK),
      "SacFail:" + Num(Dbg.DbgSacFail),
      "I-Walk1(load)A:" + Num(Dbg.DbgIWalk1A) + "N:" + Num(Dbg.DbgIWalk1N),
      "I-Walk2(g2p) A:" + Num(Dbg.DbgIWalk2A) + "N:" + Num(Dbg.DbgIWalk2N),
      "I-Walk3(gen) A:" + Num(Dbg.DbgIWalk3A) + "N:" + Num(Dbg.DbgIWalk3N),
      "P-Hit:" + Num(Dbg.DbgPHit),
      "SB-Att-Pit:" + Num(Dbg.DbgStealAttPit),
      "SB-Suc-Pit:" + Num(Dbg.DbgStealSucPit)};
  row = 3;
  for (const std::string& line : right) TallyLine(row++, 68, line);
}

void RunTallies() {
  const std::string left[] = {"SB:" + Num(Dbg.DbgSB), "CS:" + Num(Dbg.DbgCS),
                              "Catcher Throw. Errs:" + Num(Dbg.DbgCatcherErr), "DP:" + Num(Dbg.DbgDP),
                              "WP:" + Num(Dbg.WPTally), "PB:" + Num(Dbg.PBTally), "PRun:" + Num(Dbg.DbgPRun),
                              "Dbl-Sw:" + Num(Dbg.DbgDblSw)};
  int32_t row = 16;
  for (const std::string& line : left) TallyLine(row++, 2, line);
  const std::string middle[] = {"AvgTeamSpeed:" + Ratio(Dbg.DbgSpeedSum, Dbg.DbgSpeedN, "##.###"),
                                "Walk Adj:   " + Num(Dbg.DbgWalkAdj),
                                "No Walk Adj:" + Num(Dbg.DbgNoWalkAdj),
                                "PitchOut:" + Num(Dbg.DbgPitchOut),
                                "No PitchOut:" + Num(Dbg.DbgNoPitchOut),
                                "Tot shutouts:" + Num(Dbg.DbgShutouts),
                                "Pit-p-Game(DAT):" + Ratio(Dbg.DbgPitPerGameSum, Dbg.DbgPitPerGameN, "##.##")};
  row = 16;
  for (const std::string& line : middle) TallyLine(row++, 30, line);
  TallyLine(15, 65, "Start. Pit. Removal");
  for (int32_t reason = 1; reason <= 8; ++reason) {
    TallyLine(15 + reason, 64, Num(reason) + Num(Dbg.TallyPitChg[reason]));
    if (Geo.ConsoleCols > 99) TallyLine(15 + reason, 75, PitchingChangeReason[reason]);
  }
  TallyLine(24, 75, "HBP:" + Num(Dbg.DbgHBP));
}

void MatchUpTallies() {
  const std::string left[] = {"Tot MatchUps:" + Num(Dbg.DbgMatchUps),
                              "Pitch Arnd max exceeded:" + Num(Dbg.DbgPArndMax),
                              "Pitch Arnd min exceeded:" + Num(Dbg.DbgPArndMin),
                              "Pitch Arnd norm range:  " + Num(Dbg.DbgPArndNorm),
                              "Pitch Arnd (g2p) A:" + Num(Dbg.DbgPArndG2pA) + "N:" + Num(Dbg.DbgPArndG2pN),
                              "Pitch Arnd (reg) A:" + Num(Dbg.DbgPArndRegA) + "N:" + Num(Dbg.DbgPArndRegN),
                              "BrkPt6 > .7:" + Num(Dbg.DbgBrkPt6Over7),
                              "BrkPt6 > 1.0:" + Num(Dbg.DbgBrkPt6Over10),
                              "Lost IW     :" + Num(Dbg.DbgLostIW),
                              "PA Walks    :" + Num(Dbg.DbgPAWalks),
                              "Last HR Ctr:" + Num(Dbg.DbgLastHRCtr)};
  int32_t row = 25;
  for (const std::string& line : left) TallyLine(row++, 1, line);
  TallyLine(25, 50, "Tight:    " + Num(Dbg.DbgTight));
  TallyLine(26, 50, "Non-Tight:" + Num(Dbg.DbgNonTight));
  const float rr = static_cast<float>(Dbg.DbgRbatRpit), rl = static_cast<float>(Dbg.DbgRbatLpit);
  const float lr = static_cast<float>(Dbg.DbgLbatRpit), ll = static_cast<float>(Dbg.DbgLbatLpit);
  const float all = rr + rl + lr + ll;
  TallyLine(27, 50, "R bat vs R pit:" + Share(rr, all, "###.#"));
  TallyLine(28, 50, "R bat vs L pit:" + Share(rl, all, "###.#"));
  TallyLine(29, 50, "L bat vs R pit:" + Share(lr, all, "###.#"));
  TallyLine(30, 50, "L bar vs L pit:" + Share(ll, all, "###.#"));
  TallyLine(31, 50, "RH Pitchers:" + Share(rr + lr, all, "###.#") + "%");
  TallyLine(32, 50, "LH Pitchers:" + Share(rl + ll, all, "###.#") + "%");
  TallyLine(33, 50, "RH Batters :" + Share(rr + rl, all, "###.#") + "%");
  TallyLine(34, 50, "LH Batters :" + Share(lr + ll, all, "###.#") + "%");
  TallyLine(35, 50, "Est.HBP/PltAp:" + Ratio(static_cast<float>(Dbg.DbgHBPEst), Dbg.DbgHBPEstN, ".#####"));
  std::string ibb = "Est.IBB:";
  for (int32_t team = 1; team <= 2; ++team)
    ibb += (team == 2 ? " " : "") + Teams.TeamYear[team] + "-" + Teams.League[team] +
           FormatNum(IBBShare(Teams.League[team], Teams.TeamYear[team]), "#.####");
  TallyLine(36, 50, ibb);
}

}  // namespace

void DrawTallies() {
  ClearScreen();
  FieldingTallies();
  StealAndWalkTallies();
  RunTallies();
  MatchUpTallies();
}

void TallyScreen() {
  Sit.FreshScreen = TrueVal;
  if (Cfg.DebugOpt != "Y") return;
  DrawTallies();
  if (AfterGameKeyWaiting()) plat::WaitEvent();
  ClearScreen();
}

AfterGame EndOfRun() {
  TallyScreen();
  ResetGameTallies();
  const bool unattended = Cfg.Unattended == "Y";
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  // The closing line is put together only where it shows: an unattended run without the game
  // screen ends without it.
  auto complete = [] { return "Your" + Signed(Sched.GamesPlayed) + " game simulation is complete! "; };
  if (Disp.DisplayOn) {
    con::SetColor(ColorAttr(Colors.WindowFg, Colors.WindowBg));
    if (Geo.GfxOn) {
      WinHoleFill(MenuHole);
      WinHole(MenuHole, r + 11, c + 16, r + 14, c + 65);
    }
    DispWindow(r + 11, c + 16, r + 14, c + 65, Colors.AttrWindow, "", "", TrueVal, 0, 0);
    QPrint(r + 12, c + 21, complete(), Colors.AttrPopup);
    QPrint(r + 13, c + 21, "Select an Option from the list below.", Colors.AttrPopup);
  } else if (!unattended) {
    QPrint(r + 19, c + 21, complete(), Colors.AttrPopup);
    plat::SleepMs(1000);
    if (Geo.GfxOn) WinGfxMode0();
    const int32_t wait = FalseVal;
    Standings(wait);
  }
  if (!unattended) PutMenuBar(1);
  if (IsSetText(Cfg.StatSetName)) Sit.GameLogOpen = FalseVal;
  if (unattended) return AfterGame::ExitProgram;
  for (;;) {
    const int32_t key = AfterGameKey();
    if (key == NoKeyAtAll) return AfterGame::MainMenu;
    if (AfterGameReport(key)) continue;
    if (key == 'N' || key == KeyEsc || key == ' ') {
      Shell().ResetSession();
      return AfterGame::MainMenu;
    }
    if (key == 'Q') return AfterGame::Quit;
  }
}
