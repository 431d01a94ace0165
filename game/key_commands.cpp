// The input step of a pass. When the computer manages both sides: one look at the keyboard
// for a command (standings, box score, score card, quit, standings mode), the pace of the game
// (DelayLevel seconds a pass) and the redraws a command leaves behind. With a human side: the
// loop that waits for that side's keys and for clicks on a batting order (the player's card);
// the strategy items themselves belong to the managers' menus.
#include "game/key_commands.h"

#include <cctype>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/season_records.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/truth.h"
#include "game/driver_steps.h"
#include "game/shell_host.h"
#include "game/field_diagram.h"
#include "game/lineup_panels.h"
#include "managers/strategy_menus.h"
#include "common/team_tables.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "stats/box_score.h"
#include "stats/score_card.h"
#include "stats/standings.h"
#include "stats/stat_rates.h"
#include "stats/stat_set.h"
#include "toolkit/format.h"
#include "toolkit/menubar.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

namespace {

bool PictureAndScreenOn() { return Geo.GfxOn && Disp.DisplayOn; }

bool PauseSettingOn() { return Cfg.PauseGame == "Y" || Cfg.PauseDate == "Y"; }

// The "O" key: the options form in its own window over the saved game screen. The picture
// window gets a text hole over the form when holeWanted; the caller applies what changed.
void RunOptionsForm(const std::string& footer, bool holeWanted) {
  PushScreen();
  int32_t exitKey = 0, count = 0;
  FormField& f = Form;
  Shell().OptionsForm(exitKey, count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol,
                      f.FldValue);
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  if (holeWanted) WinHole(30, r + 7, c + 22, r + 8 + count, c + 54);
  DispWindow(r + 7, c + 22, r + 8 + count, c + 54, Colors.AttrWindow, "Options", footer, 0, 0, 1);
  Shell().OptionsScreen(count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
  PopScreen();
  if (holeWanted) {
    WinHoleFill(30);
    WinGfxRefresh();
  }
  con::SetCursor(1, 1);
  con::SetCursorVisible(false);
}

// The standings table keeps its rows from 1; entry 0 is unused.
bool StandingsExist() { return Season.Standings.size() > 1; }

// A pending key as a command: 0 for none (a click off the menu bar).
int32_t CommandKey(const plat::KeyEvent& ev) {
  if (ev.kind == plat::KeyEvent::Mouse) {
    if (ev.mouseKind != plat::kMousePressed && ev.mouseKind != plat::kMouseDouble) return 0;
    if (ev.row != Geo.ConsoleRows) return 0;
    FlashText(ev.row, ev.col, 1, 2, 100, 0);
    return std::toupper(ClickedChar(ev) & 0xFF);
  }
  if (ev.kind == plat::KeyEvent::Key) return std::toupper(ev.ch & 0xFF);
  return ev.Code();
}

void BoxScoreSoFar() {
  BoxScore();
  if (PictureAndScreenOn()) WinGfxMode0();
  PushScreen();
  ListFile(BoxWorkPath());
  PopScreen();
  if (PictureAndScreenOn()) WinGfxMode5();
}

void StandingsNow() {
  if (PictureAndScreenOn()) WinGfxMode0();
  PushScreen();
  ClearScreenIn(Colors.WindowFg, Colors.WindowBg);
  const int32_t wait = TrueVal;
  Standings(wait);
  PopScreen();
  if (PictureAndScreenOn()) WinGfxMode5();
}

}  // namespace

void StandingsMode() {
  if (Disp.DisplayOn && PauseSettingOn()) {
    // A run that pauses after games or dates needs its game screen to stop on.
    int32_t key = 0;
    PopMsg(Geo.OriginRow + 18, Geo.OriginCol + 12, "Can't switch to Standings Mode if either 'PauseAfter' = Y",
           Colors.AttrPopup, 0, key);
    return;
  }
  Disp.DisplayOn = !Disp.DisplayOn;
  if (!Disp.DisplayOn) {
    // The game goes on without its screen, showing the standings instead.
    if (Pic.PhotoLost != FalseVal) Geo.GfxOn = true;
    if (Geo.GfxOn) WinGfxMode0();
    ClearScreenIn(Colors.WindowFg, Colors.WindowBg);
    const int32_t wait = FalseVal;
    Standings(wait);
    PutMenuBar(0);
    return;
  }
  const std::string& mode = Cfg.ModeLetter;
  if (Geo.GfxOn && (mode == "S" || mode == "E" || mode == "T")) {
    ClearScreenIn(Colors.SchemeFg, Colors.SchemeBg);
    if (IsSetText(Cfg.ParkPhoto)) FindParkPhoto();
    ShowParkPhoto();
  }
  RedrawGame();
}

namespace {

// A key pressed during a game nobody plays: the command and what it leaves behind. Kept out of
// line, so the look for a key on every pass stays short.
[[gnu::noinline]] PassStep ComputerCommand(const plat::KeyEvent ev) {
  const int32_t key = CommandKey(ev);
  const int32_t delayBefore = Disp.DelayLevel;
  const int32_t schemeInUse = Cfg.ColorScheme;
  PassStep next = PassStep::Managing;
  switch (key) {
    case 'R':
      if (StandingsExist()) StandingsNow();
      break;
    case 'B': BoxScoreSoFar(); break;
    case 'C':
      PushScreen();
      ShowScoreCard();
      PopScreen();
      if (PictureAndScreenOn()) WinGfxRefresh();
      break;
    case 'Q':
      if (Cfg.NoOptions != "Y") {
        // QuitGame leaves the game itself when the user carries the quit through; otherwise
        // the pass starts again at the batter's introduction.
        Shell().QuitGame();
        next = PassStep::Introduction;
      }
      break;
    case 'T':
      if (Disp.DelayLevel == 0) StandingsMode();
      break;
    case 'O':
      if (Cfg.NoOptions != "Y") RunOptionsForm("ESC (or close) to Exit", PictureAndScreenOn());
      break;
    default: break;
  }
  // What a command leaves behind, known key or not.
  if ((Disp.DelayLevel > 0 && delayBefore == 0) || (!Disp.DisplayOn && PauseSettingOn())) {
    Disp.DisplayOn = true;
    RedrawGame();
  }
  if (Cfg.ColorScheme != schemeInUse) {
    SetAttrs(Cfg.ColorScheme);
    if (Disp.DisplayOn) RedrawGame();
  }
  if (Disp.DisplayOn && Cfg.ChangeBackground == "Y") PickPark();
  if (Disp.DelayLevel != 0) plat::SleepMs(800 * Disp.DelayLevel);
  return next;
}

// The key commands of a pass nobody plays.
PassStep ComputerKeyCommands() {
  // The look's event has its room for the whole run, so the look on every pass of a game nobody
  // plays sets nothing up; the command gets its own copy of a key found.
  static plat::KeyEvent ev;
  if (plat::PollEvent(ev)) return ComputerCommand(ev);
  // The pace of a game nobody plays: DelayLevel seconds between passes.
  if (Disp.DelayLevel != 0) plat::SleepMs(1000 * Disp.DelayLevel);
  return PassStep::Managing;
}

// The player's card of a click on a batting-order box: his line of the team file.
struct PlayerCard {
  bool open = false;
  int32_t top = 0, left = 0, bottom = 0, right = 0;
  std::string saved;
};

constexpr int32_t CardHole = 30;

// A field of the card's 58-character team-file line, placed at its 1-based column.
void PutField(std::string& line, int32_t start, const std::string& text) {
  const size_t at = static_cast<size_t>(start - 1);
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

std::string TeamFileLine(int32_t slot, int32_t team) {
  std::string line(58, ' ');
  const int32_t atBats = Teams.DatAbIp[slot][team];
  // The file's own figures: an average above 1 is shown as the file gives it.
  const float average = atBats == 0 ? 0.0f : static_cast<float>(Teams.DatH[slot][team]) / static_cast<float>(atBats);
  PutField(line, 1, FormatNum(average, ".###"));
  PutField(line, 6, FormatLong(Teams.DatG[slot][team], "####"));
  PutField(line, 11, FormatLong(atBats, "#####"));
  PutField(line, 17, FormatLong(Teams.DatH[slot][team], "####"));
  PutField(line, 22, FormatLong(Teams.Dat2B[slot][team], "####"));
  PutField(line, 27, FormatLong(Teams.Dat3B[slot][team], "###"));
  PutField(line, 31, FormatLong(Teams.DatHR[slot][team], "###"));
  PutField(line, 35, FormatLong(Teams.DatRbiEra[slot][team], "####"));
  PutField(line, 40, FormatLong(Teams.DatBB[slot][team], "####"));
  PutField(line, 45, FormatLong(Teams.DatSO[slot][team], "####"));
  PutField(line, 50, FormatLong(Teams.Speed[slot][team], "#"));
  PutField(line, 52, FormatLong(Teams.DatSbL[slot][team], "###"));
  PutField(line, 56, FormatLong(Teams.DatCsS[slot][team], "###"));
  return line;
}

// Season plus this game: the card's "Sim Stats" line, the team-file line's columns without the
// speed.
std::string SeasonLine(const BatStatRec& season, int32_t ref, int32_t team) {
  std::string line(58, ' ');
  const int32_t atBats = season.AB + Tally.BatAB[ref][team];
  const int32_t hits = season.H + Tally.BatH[ref][team];
  float average = atBats == 0 ? 0.0f : static_cast<float>(hits) / static_cast<float>(atBats);
  if (average > 0.999f) average = 0.999f;
  PutField(line, 1, FormatNum(average, ".###"));
  PutField(line, 6, FormatLong(season.G + 1, "####"));
  PutField(line, 11, FormatLong(atBats, "#####"));
  PutField(line, 17, FormatLong(hits, "####"));
  PutField(line, 22, FormatLong(season.Doubles + Tally.Bat2B[ref][team], "####"));
  PutField(line, 27, FormatLong(season.Triples + Tally.Bat3B[ref][team], "###"));
  PutField(line, 31, FormatLong(season.HR + Tally.BatHR[ref][team], "###"));
  PutField(line, 35, FormatLong(season.RBI + Tally.BatRBI[ref][team], "####"));
  PutField(line, 40, FormatLong(season.BB + Tally.BatBB[ref][team], "####"));
  PutField(line, 45, FormatLong(season.SO + Tally.BatSO[ref][team], "####"));
  PutField(line, 52, FormatLong(season.SB + Tally.BatSB[ref][team], "###"));
  PutField(line, 56, FormatLong(season.CS + Tally.BatCS[ref][team], "###"));
  return line;
}

// The season's rates, from the record alone (this game not included).
std::string SeasonRatesLine(const BatStatRec& s) {
  std::string line(60, ' ');
  const int32_t totalBases = s.H + s.Doubles + 2 * s.Triples + 3 * s.HR;
  float onBase = 0.0f, slugging = 0.0f, homeRuns = 0.0f, totalAverage = 0.0f;
  if (s.AB != 0) {
    onBase = static_cast<float>(s.H + s.BB + s.HBP) / static_cast<float>(s.AB + s.BB + s.HBP);
    slugging = static_cast<float>(totalBases) / static_cast<float>(s.AB);
    homeRuns = 100.0f * static_cast<float>(s.HR) / static_cast<float>(s.AB);
  }
  const int32_t outsMade = s.AB + s.CS - s.H;
  if (outsMade > 0) totalAverage = static_cast<float>(totalBases + s.SB + s.BB + s.HBP) / static_cast<float>(outsMade);
  PutField(line, 1, FormatLong(totalBases, "#####"));
  PutField(line, 7, FormatLong(s.SH, "####"));
  PutField(line, 12, FormatLong(s.SF, "####"));
  PutField(line, 17, FormatLong(s.HBP, "####"));
  PutField(line, 22, FormatLong(s.GIDP, "####"));
  PutField(line, 27, FormatNum(onBase, "#.###"));
  PutField(line, 33, FormatNum(slugging, "#.###"));
  PutField(line, 39, FormatNum(homeRuns, "#0.#"));
  PutField(line, 44, FormatNum(onBase + slugging, "#.###"));
  PutField(line, 50, FormatNum(totalAverage, "#.###"));
  PutField(line, 56, FormatNum(RunsCreated(s.AB, s.H, s.Doubles, s.Triples, s.HR, s.BB, s.HBP, s.SH, s.SF, s.SB,
                                           s.CS, s.GIDP),
                               "##.##"));
  return line;
}

void OpenPlayerCard(PlayerCard& card, int32_t slot, int32_t team) {
  card.top = Geo.OriginRow + 8;
  card.left = Geo.OriginCol + 9;
  card.right = Geo.OriginCol + 72;
  card.bottom = Geo.OriginRow + (IsSetText(Cfg.StatSetName) ? 21 : 14);
  // One row and two columns more for the shadow.
  GetScreen(card.saved, card.top, card.left, card.bottom + 1, card.right + 2);
  if (Geo.GfxOn) WinHole(CardHole, card.top, card.left, card.bottom + 1, card.right + 2);
  DispWindow(card.top, card.left, card.bottom, card.right, Colors.AttrWindow, Teams.PlayerName[slot][team], "",
             TrueVal, 0, 0);
  // Places inside the card count from its top-left corner.
  auto at = [&](int32_t row, int32_t col, const std::string& text) {
    QPrint(card.top + row - 1, card.left + col - 1, text, Colors.AttrWindow);
  };
  at(2, 26, ".DAT File");
  at(3, 2, " Avg    G    AB  Hit   2B  3B  HR  RBI   BB   SO S  SB  CS");
  at(4, 2, TeamFileLine(slot, team));
  if (IsSetText(Cfg.StatSetName)) {
    const int32_t ref = Teams.RefPtr[slot][team];
    int32_t found = 0, insertAt = 0;
    if (ref >= 1 && ref <= MaxPlayerSlot)
      BinSearch1(StatSet.BatStats, 1, StatKeyLength, 1, StatCount(StatSet.BatStats),
                 MakeStatKey(team, Teams.OrigName[ref][team]), found, insertAt);
    if (found > 0) {
      const BatStatRec& season = StatSet.BatStats[static_cast<size_t>(found)];
      at(6, 26, "Sim Stats");
      at(7, 2, " Avg    G    AB  Hit   2B  3B  HR  RBI   BB   SO    SB  CS");
      at(8, 2, SeasonLine(season, ref, team));
      at(10, 2, "   TB   SH   SF   HB GIDP    OB   SLG  HR%   OPS  TAvg RC/27");
      at(11, 2, SeasonRatesLine(season));
    }
  }
  card.open = true;
}

void ClosePlayerCard(PlayerCard& card) {
  PutScreen(card.saved, card.top, card.left, card.bottom + 1, card.right + 2);
  if (Geo.GfxOn) WinHoleFill(CardHole);
  card.open = false;
}

// A click strictly inside a batting-order box (its header row and bottom border excluded)
// opens the card of that batting slot; true when the click was on a box.
bool BattingOrderClick(const plat::KeyEvent& ev, PlayerCard& card) {
  const int32_t rows = Geo.ConsoleRows, cols = Geo.ConsoleCols;
  const int32_t top = rows - 12, bottom = rows - 2;
  int32_t team = 0, blinkCol = 0;
  if (InRect(2, top, 18, bottom, ev.col, ev.row, FalseVal) != FalseVal) {
    team = 1;
    blinkCol = 3;
  } else if (InRect(cols - 17, top, cols - 1, bottom, ev.col, ev.row, FalseVal) != FalseVal) {
    team = 2;
    blinkCol = cols - 16;
  }
  if (team == 0) return false;
  FlashText(ev.row, blinkCol, 15, 2, 100, 0);
  OpenPlayerCard(card, ev.row - top, team);
  return true;
}

// The Enter glyph of the menu bar is drawn with these characters; a click on any of them is Enter.
bool IsEnterKey(int32_t key) { return key == KeyEnter || key == ' ' || key == 17 || key == 196 || key == 217; }

constexpr int32_t VisitorHole = 17, HomeHole = 18;

// A rectangle of the game screen kept while a side's menu or panel covers it, with the
// picture-window hole under it.
struct Covered {
  bool open = false;
  int32_t hole = 0;
  int32_t top = 0, left = 0, bottom = 0, right = 0;
  std::string saved;
};

void Cover(Covered& c, int32_t hole, int32_t top, int32_t left, int32_t bottom, int32_t right) {
  c.hole = hole;
  c.top = Geo.OriginRow + top;
  c.left = Geo.OriginCol + left;
  c.bottom = Geo.OriginRow + bottom;
  c.right = Geo.OriginCol + right;
  GetScreen(c.saved, c.top, c.left, c.bottom, c.right);
  if (Geo.GfxOn) WinHole(hole, c.top, c.left, c.bottom, c.right);
  c.open = true;
}

void Uncover(Covered& c) {
  if (!c.open) return;
  PutScreen(c.saved, c.top, c.left, c.bottom, c.right);
  if (Geo.GfxOn) {
    WinHoleFill(c.hole);
    WinGfxRefresh();
  }
  c.open = false;
}

bool Human(int32_t team) { return Sit.AutoManager[team] == FalseVal; }

// A computer-managed side has finished before the person's side starts choosing.
void StartExits() {
  const bool visitorComputer = !Human(1), homeComputer = !Human(2);
  Menus.VMenuExit = visitorComputer && !homeComputer ? TrueVal : FalseVal;
  Menus.HMenuExit = homeComputer && !visitorComputer ? TrueVal : FalseVal;
}

// A side's pop-up menu over its part of the field. With the other side computer-managed any
// use of the menu finishes the input step; an action (entries 1 to 5) is carried out at once;
// a play (7 and above) leaves the other person free to choose too.
void SidePopup(int32_t side) {
  Covered c;
  if (side == 1) Cover(c, VisitorHole, 10, 8, Sit.it == 1 ? 22 : 23, 40);
  else Cover(c, HomeHole, 10, 42, Sit.it == 1 ? 22 : 21, 74);
  int32_t choice = 0;
  if (side == 1) VManagerMenu(choice);
  else HManagerMenu(choice);
  Uncover(c);
  if (!Human(3 - side)) (side == 1 ? Menus.VMenuExit : Menus.HMenuExit) = TrueVal;
  if (choice >= 1 && choice < MenuSeparator) Menus.VMenuExit = Menus.HMenuExit = TrueVal;
}

// A side's panel of concealed choices: the visitor's on the left, the home side's on the right.
void OpenPanel(Covered& c, int32_t side) {
  const bool batting = Sit.it == side;
  const int32_t r = Geo.OriginRow, k = Geo.OriginCol;
  if (side == 1) {
    Cover(c, VisitorHole, 10, 13, batting ? 23 : 24, 36);
    DispWindow(c.top, c.left, c.bottom, c.right, Colors.AttrWindow, batting ? "Offense" : "Defense", "  W\\X   A-D ",
               0, 0, 0);
    PrintMenu(c.top, c.left, c.bottom, c.right, batting ? 1 : 2);
    MovePointer1("", r + 11, k + 14);
  } else {
    Cover(c, HomeHole, 10, 44, batting ? 23 : 24, 67);
    DispWindow(c.top, c.left, c.bottom, c.right, Colors.AttrWindow, batting ? "Offense" : "Defense", "  8|2   4-6 ",
               0, 0, 1);
    PrintMenu(c.top, c.left, c.bottom, c.right, 3 - Sit.it);
    MovePointer2("", r + 11, k + 45);
  }
}

enum class LoopKey { Stay, Leave, Restart };

// One key of the strategy-menu loop, tested in the loop's order; a key may act in more than one
// row. A side panel is closed again when its side finishes.
LoopKey StrategyKey(int32_t key, Covered& vPanel, Covered& hPanel) {
  const bool show = Flow.ShowStrategy != FalseVal;
  const int32_t r = Geo.OriginRow, k = Geo.OriginCol;
  if (key == 'B') {
    Sit.ViewBoxScore = TrueVal;
    return LoopKey::Leave;
  }
  if (key == 'D' && !vPanel.open) {
    Sit.ViewDoc = TrueVal;
    return LoopKey::Leave;
  }
  if (key == 'C') {
    Sit.ViewScoreCard = TrueVal;
    return LoopKey::Leave;
  }
  if (key == 'Q' && Cfg.NoOptions != "Y") {
    Uncover(vPanel);
    Uncover(hPanel);
    Shell().QuitGame();
    // The user did not carry the quit through: the pass starts again.
    return LoopKey::Restart;
  }
  const bool panelOpen = vPanel.open || hPanel.open;
  if (IsEnterKey(key) && !panelOpen) return LoopKey::Leave;
  if (key == 'O' && Cfg.NoOptions != "Y" && !panelOpen) {
    const int32_t schemeInUse = Cfg.ColorScheme;
    RunOptionsForm("ESC to Exit", Geo.GfxOn);
    PutMenuBar(0);
    // A new colour scheme is taken into use also when the computer now has both sides, so
    // that the choice is not lost with the strategy loop.
    if (Cfg.ColorScheme != schemeInUse) {
      SetAttrs(Cfg.ColorScheme);
      if (Disp.DisplayOn) RedrawGame();
    }
    if (!Human(1) && !Human(2)) {
      // The computer has both sides now: the next line-score redraw shows every inning.
      Sit.LineScoreAll = TrueVal;
      return LoopKey::Leave;
    }
    if (Disp.DisplayOn && Cfg.ChangeBackground == "Y") PickPark();
    // A side handed to the computer (or taken back) has its strategy turn decided afresh.
    StartExits();
    return LoopKey::Stay;
  }

  const int32_t visitorDone = Menus.VMenuExit, homeDone = Menus.HMenuExit;
  if (key == 'V' && Human(1) && show) SidePopup(1);
  if (key == 'S' && Human(1) && !show && !vPanel.open) OpenPanel(vPanel, 1);
  if ((key == 'W' || key == 'X') && vPanel.open) MovePointer1(key == 'W' ? "U" : "D", r + 11, k + 14);
  if ((key == 'A' || key == 'D') && vPanel.open) SetStratV(key == 'A' ? "T" : "F", Flow.ShowStrategy);
  if (key == KeyEsc && vPanel.open && !Human(2)) Menus.VMenuExit = TrueVal;
  if (Menus.VMenuExit != FalseVal && visitorDone == FalseVal) Uncover(vPanel);
  Sit.LL = 110;
  if (key == 'H' && Human(2) && show) SidePopup(2);
  if (key == '5' && Human(2) && !show && !hPanel.open) OpenPanel(hPanel, 2);
  if ((key == '8' || key == '2') && hPanel.open) MovePointer2(key == '8' ? "U" : "D", r + 11, k + 45);
  if ((key == '4' || key == '6') && hPanel.open) SetStratH(key == '4' ? "T" : "F", Flow.ShowStrategy);
  if (key == KeyEsc && hPanel.open && !Human(1)) Menus.HMenuExit = TrueVal;
  if (Menus.HMenuExit != FalseVal && homeDone == FalseVal) Uncover(hPanel);
  return LoopKey::Stay;
}

// The strategy-menu loop of a pass with at least one human side (out of line, like the
// computer's commands).
[[gnu::noinline]] PassStep StrategyMenus() {
  const int32_t rows = Geo.ConsoleRows;
  ChangeColor(rows, 2, 3, Colors.AttrHot);
  ClrKeys();
  Menus.VMenuRow = Menus.HMenuRow = 1;
  StartExits();
  PlayerCard card;
  Covered vPanel, hPanel;
  PassStep next = PassStep::Managing;
  while (!(Menus.VMenuExit != FalseVal && Menus.HMenuExit != FalseVal)) {
    if (Geo.GfxOn && !card.open) WinGfxRefresh();
    if (!card.open && !vPanel.open && !hPanel.open) {
      plat::SleepMs(40);
      FlashText(rows, 2, 3, 4, 100, 0);
    }
    ClrKeys();
    const plat::KeyEvent ev = plat::WaitEvent();
    // Only a press of a mouse button counts as a key; the pointer moving is none.
    const bool mouse = ev.kind == plat::KeyEvent::Mouse;
    if (mouse && ev.mouseKind != plat::kMousePressed && ev.mouseKind != plat::kMouseDouble) continue;
    if (card.open) {
      ClosePlayerCard(card);
      continue;
    }
    int32_t key = 0;
    if (mouse) {
      if (ev.row != rows) {
        BattingOrderClick(ev, card);
        continue;
      }
      FlashText(ev.row, ev.col, 1, 2, 100, 0);
      key = ClickedChar(ev) & 0xFF;
      key = std::toupper(key);
    } else if (ev.kind == plat::KeyEvent::Key) {
      key = std::toupper(ev.ch & 0xFF);
    } else {
      key = ev.Code();
    }
    const LoopKey result = StrategyKey(key, vPanel, hPanel);
    if (result == LoopKey::Restart) next = PassStep::Introduction;
    if (result != LoopKey::Stay) break;
  }
  if (Sit.ViewDoc != FalseVal || Sit.ViewScoreCard != FalseVal || Sit.ViewBoxScore != FalseVal) {
    Uncover(vPanel);
    Uncover(hPanel);
  }
  ChangeColor(rows, 2, 3, Colors.AttrHot);
  Sit.LL = 120;
  return next;
}

}  // namespace

PassStep KeyCommands() {
  if (Sit.AutoManager[1] != FalseVal && Sit.AutoManager[2] != FalseVal) return ComputerKeyCommands();
  return StrategyMenus();
}
