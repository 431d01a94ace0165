// The status and statistics panels (see game/status_panels.h): the game number of a run and the
// schedule date, the normalisation label, and the statistics lines of the current pitcher and
// batter, each with his team-file season and, with a statistics set, his replayed season
// including this game. Rates are single precision, as the game computes them.
#include "game/status_panels.h"

#include <charconv>
#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/numeric.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "toolkit/format.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"

namespace {

bool ValidSlot(int32_t slot) { return slot >= 1 && slot <= MaxPlayerSlot; }
bool ValidTeam(int32_t team) { return team >= 1 && team <= 2; }

std::string Blanked(int32_t n) { return " " + std::to_string(n); }

// The same added to a text in the room it has.
std::string& AppendBlanked(std::string& text, int32_t n) {
  char digits[16];
  const char* const end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  return text.append(1, ' ').append(digits, static_cast<size_t>(end - digits));
}

// The progress line of a run without the game screen is put together here, in room for the
// largest game numbers taken when the program starts: drawing it during a run takes no memory.
std::string GameOfLine = WithRoom(40);

// One statistics line under construction: figures right-justified at fixed 1-based columns.
class PanelLine {
 public:
  explicit PanelLine(int32_t width) : text_(static_cast<size_t>(width), ' ') {}
  void Put(int32_t fromCol, const std::string& figure) {
    for (size_t i = 0; i < figure.size(); ++i) {
      const size_t at = static_cast<size_t>(fromCol - 1) + i;
      if (at < text_.size()) text_[at] = figure[i];
    }
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// A batting average or its like, held below one: ".000" for nothing.
std::string Average(float value) {
  if (value > 0.999f) value = 0.999f;
  if (!(value > 0.0f)) return ".000";
  return FormatNum(value, ".###");
}

// Where a panel goes and how it is cut: with cut 5 the labels go (the panel is five characters
// narrower), with cut 2 they shrink to "DT " and "Sm ".
struct PanelPlace {
  int32_t row = 0, col = 0, hole = 0, labelAttr = 0, cut = 0;
};

// Draws a panel: the header, the team-file line and, with a statistics set, the replayed line.
// The label part of a line is in the label colour, its figures in the input colour.
void DrawPanel(const PanelPlace& at, const std::string& header, const std::string& datLine,
               const std::string& simLine, bool withSim) {
  std::string head = header, dat = datLine, sim = simLine;
  int32_t labelWidth = 5;
  if (at.cut == 5) {
    head = head.substr(5);
    dat = dat.substr(5);
    sim = sim.substr(5);
    labelWidth = 0;
  } else if (at.cut == 2) {
    head = head.substr(2);
    dat = "DT " + dat.substr(5);
    sim = "Sm " + sim.substr(5);
    labelWidth = 3;
  }
  const int32_t width = static_cast<int32_t>(head.size());
  if (Geo.GfxOn) WinHole(at.hole, at.row, at.col, at.row + (withSim ? 2 : 1), at.col + width - 1);
  QPrint(at.row, at.col, head, at.labelAttr);
  auto line = [&](int32_t row, const std::string& text) {
    const size_t w = static_cast<size_t>(labelWidth);
    if (w > 0) QPrint(row, at.col, text.substr(0, w), at.labelAttr);
    QPrint(row, at.col + labelWidth, text.substr(w), Colors.AttrInput);
  };
  line(at.row + 1, dat);
  if (withSim) line(at.row + 2, sim);
}

bool LargeConsole() { return Geo.ConsoleRows > 27 && Geo.ConsoleCols > 90; }
bool MediumConsole() {
  return Geo.ConsoleRows > 27 && Geo.ConsoleCols >= 84 && Geo.ConsoleCols <= 90;
}

// The pitcher's panel stands on his own side: left when the home team bats.
PanelPlace PitcherPlace(bool wide, int32_t labelAttr) {
  const bool left = Sit.it == 2;
  PanelPlace at;
  at.labelAttr = labelAttr;
  if (LargeConsole() || (wide && MediumConsole())) {
    at.row = 9;
    const int32_t fromRight = !wide ? 39 : (LargeConsole() ? 46 : 41);
    at.col = left ? 2 : Geo.ConsoleCols - fromRight;
    at.hole = left ? 6 : 7;
    at.cut = LargeConsole() ? 0 : 5;
    return at;
  }
  at.row = Geo.OriginRow + 17;
  at.col = Geo.OriginCol + (wide ? 19 : 21);
  at.hole = 6;
  at.labelAttr = Colors.AttrSchemeBack;
  at.cut = wide ? 2 : 0;
  return at;
}

// The batter's panel: left when the visitor bats.
PanelPlace BatterPlace(bool wide, int32_t labelAttr) {
  const bool left = Sit.it == 1;
  PanelPlace at;
  at.labelAttr = labelAttr;
  if (LargeConsole() || (wide && MediumConsole())) {
    at.row = 9;
    const int32_t fromRight = !wide ? 37 : (LargeConsole() ? 43 : 38);
    at.col = left ? 2 : Geo.ConsoleCols - fromRight;
    at.hole = left ? 6 : 7;
    at.cut = LargeConsole() ? 0 : 5;
    return at;
  }
  at.row = Geo.OriginRow + 22;
  at.col = Geo.OriginCol + (wide ? 19 : 22);
  at.hole = 7;
  at.labelAttr = Colors.AttrSchemeBack;
  at.cut = 0;
  return at;
}

// Layout of a statistics panel: its header and, for each figure, the first column and the mask;
// the last figure of each line is a rate (ERA or average).
struct PanelLayout {
  const char* header;
  int32_t width;
  int32_t figures;  // whole-number figures before the rate
  int32_t cols[9];
  const char* masks[9];
};

constexpr PanelLayout PitcherWide = {
    "       G  Inn  Hit   BB   SO   W   L   S   ERA",
    46,
    8,
    {6, 10, 15, 20, 25, 30, 34, 38, 42},
    {"###", "####", "####", "####", "####", "###", "###", "###", "#0.##"}};
constexpr PanelLayout PitcherNarrow = {
    "       G Inn Hit  BB  SO  W  L  S   ERA",
    39,
    8,
    {6, 10, 14, 18, 22, 26, 29, 32, 35},
    {"###", "###", "###", "###", "###", "##", "##", "##", "#0.##"}};
constexpr PanelLayout BatterWide = {
    "        G   AB  Hit   BB   SO  HR  RBI  Avg",
    43,
    7,
    {6, 11, 16, 21, 26, 31, 35, 40},
    {"####", "####", "####", "####", "####", "###", "####", ".###"}};
constexpr PanelLayout BatterNarrow = {"       G  AB Hit  BB  SO  HR RBI  Avg",
                                      37,
                                      7,
                                      {6, 10, 14, 18, 22, 26, 30, 34},
                                      {"###", "###", "###", "###", "###", "###", "###", ".###"}};

// One line of a panel: its label, its whole-number figures (the first is the games, shown as
// "-" on the team-file line when there are none) and its rate already formatted.
std::string PanelText(const PanelLayout& layout, const char* label, const int32_t* figures,
                      bool dashForNoGames, const std::string& rate) {
  PanelLine line(layout.width);
  line.Put(1, label);
  for (int32_t i = 0; i < layout.figures; ++i) {
    const std::string mask = layout.masks[i];
    if (i == 0 && dashForNoGames && figures[0] == 0)
      line.Put(layout.cols[0], PadLeft("-", static_cast<int32_t>(mask.size())));
    else
      line.Put(layout.cols[i], FormatLong(figures[i], mask));
  }
  line.Put(layout.cols[layout.figures], rate);
  return line.Text();
}

void PitcherPanel(bool withSim, int32_t labelAttr) {
  const int32_t ip = Sit.ip, id = Sit.id;
  const bool wide = Sit.WidePitchPanel != FalseVal;
  const PanelLayout& layout = wide ? PitcherWide : PitcherNarrow;
  const int32_t s = ValidSlot(ip) ? ip : 0;
  const int32_t r = Teams.RefPtr[s][id];
  const bool person = ValidSlot(r);
  float innings = 0, era = 0;
  int32_t hits = 0, walks = 0, strikeouts = 0;
  if (withSim && person) {
    innings = Teams.SimIP[r][id] + static_cast<float>(Tally.PitOuts[s][id]) / 3.0f;
    if (innings == 0) innings = 0.33f;  // no out yet in the replayed season
    hits = Teams.SimPitH[r][id] + Tally.PitH[s][id];
    walks = Teams.SimPitBB[r][id] + Tally.PitBB[s][id];
    strikeouts = Teams.SimPitSO[r][id] + Tally.PitSO[s][id];
    era = static_cast<float>(Tally.PitER[s][id] + Teams.SimPitER[r][id]) * 9.0f / innings;
    if (era > 99.99f) era = 99.99f;
  }
  const int32_t datFig[] = {Teams.DatG[s][id],   Teams.DatAbIp[s][id], Teams.DatH[s][id],
                            Teams.DatBB[s][id],  Teams.DatSO[s][id],   Teams.DatFldW[s][id],
                            Teams.DatSbL[s][id], Teams.DatCsS[s][id]};
  const int32_t simFig[] = {(person ? Teams.SimG[r][id] : 0) + 1,
                            RoundHalfEven(innings),
                            hits,
                            walks,
                            strikeouts,
                            person ? Teams.SimW[r][id] : 0,
                            person ? Teams.SimL[r][id] : 0,
                            person ? Teams.SimSV[r][id] : 0};
  const float datEra = static_cast<float>(Teams.DatRbiEra[s][id]) / 100.0f;
  if (!Disp.DisplayOn) return;
  DrawPanel(PitcherPlace(wide, labelAttr), layout.header,
            PanelText(layout, ".DAT ", datFig, true, FormatNum(datEra, "#0.##")),
            PanelText(layout, " Sim ", simFig, false, FormatNum(era, "#0.##")), withSim);
}

void BatterPanel(bool withSim, int32_t labelAttr, int32_t walks, int32_t strikeouts, int32_t rbi) {
  const int32_t it = Sit.it;
  const int32_t s = ValidSlot(Sit.BatterSlot) ? Sit.BatterSlot : 0;
  const bool wide = Sit.WideBatPanel != FalseVal;
  const PanelLayout& layout = wide ? BatterWide : BatterNarrow;
  const int32_t ab = Teams.DatAbIp[s][it];
  const int32_t r = Teams.RefPtr[s][it];
  const int32_t simG = ValidSlot(r) ? Teams.SimG[r][it] : 0;
  // A team-file line without at-bats has no average rather than a division by zero.
  const float datAvg =
      ab > 0 ? static_cast<float>(Teams.DatH[s][it]) / static_cast<float>(ab) : 0.0f;
  const float simAvg =
      Sit.CurSimAB > 0 ? static_cast<float>(Sit.CurSimH) / static_cast<float>(Sit.CurSimAB) : 0.0f;
  const int32_t datFig[] = {Teams.DatG[s][it],     ab,
                            Teams.DatH[s][it],     Teams.DatBB[s][it],
                            Teams.DatSO[s][it],    Teams.DatHR[s][it],
                            Teams.DatRbiEra[s][it]};
  const int32_t simFig[] = {simG + 1,   Sit.CurSimAB, Sit.CurSimH, walks,
                            strikeouts, Sit.CurSimHR, rbi};
  if (!Disp.DisplayOn) return;
  DrawPanel(BatterPlace(wide, labelAttr), layout.header,
            PanelText(layout, ".DAT ", datFig, true, Average(datAvg)),
            PanelText(layout, " Sim ", simFig, false, Average(simAvg)), withSim);
}

}  // namespace

void ShowGameOf() {
  const int32_t g = Sched.GamesPlayed + 1;
  const bool run = Sched.ScheduleMode != FalseVal || Sched.SeriesMode != FalseVal;
  const int32_t n = run ? Sched.GamesToPlay : Sched.RepeatCount;
  if (n == 0) return;
  const bool schedule = Sched.ScheduleMode != FalseVal;
  if (Disp.DisplayOn) {
    const std::string text = " Game:" + Blanked(g) + " of" + Blanked(n) + " ";
    if (Geo.GfxOn) WinHole(1, 7, 2, 7, static_cast<int32_t>(text.size()) + 1);
    QPrint(7, 2, text, Colors.AttrWindow);
    if (schedule) {
      if (Geo.GfxOn) WinHole(2, 7, Geo.ConsoleCols - 10, 7, Geo.ConsoleCols - 3);
      QPrint(7, Geo.ConsoleCols - 10, Sched.SchDate, Colors.AttrWindow);
    }
  } else {
    GameOfLine.assign("Game:");
    AppendBlanked(GameOfLine, g).append(" of");
    AppendBlanked(GameOfLine, n).append(" ");
    QPrint(1, 1, GameOfLine, Colors.AttrWindow);
    if (schedule) QPrint(1, Geo.ConsoleCols - 8, Sched.SchDate, Colors.AttrWindow);
  }
}

void ShowNorm() {
  if (!IsSetText(Cfg.NormCode) || Cfg.NormCode == "N") return;
  const int32_t c = Geo.ConsoleCols;
  if (Geo.GfxOn) WinHole(8, 6, c - 17, 6, c - 1);
  std::string text = "NORM YR/L = ";
  if (Teams.NormHRRate > 0) {
    text += Cfg.NormCode;
  } else {
    int32_t t = Cfg.NormCode == "V" ? 1 : (Cfg.NormCode == "H" ? 2 : Sit.id);
    if (!ValidTeam(t)) t = 2;
    text += Teams.TeamYear[t] + Teams.League[t];
  }
  QPrint(6, c - 17, text, Colors.AttrScheme);
}

void RenewPlayerStats(bool withSim, int32_t it, int32_t id) {
  // The pitcher's season so far decides his panel's width before it is drawn.
  const int32_t ip = Sit.ip;
  if (withSim && ValidSlot(ip) && Sit.WidePitchPanel == FalseVal) {
    const int32_t r = Teams.RefPtr[ip][id];
    if (ValidSlot(r)) {
      float innings = Teams.SimIP[r][id] + static_cast<float>(Tally.PitOuts[ip][id]) / 3.0f;
      if (innings == 0) innings = 0.33f;
      const int32_t walks = Teams.SimPitBB[r][id] + Tally.PitBB[ip][id];
      const int32_t strikeouts = Teams.SimPitSO[r][id] + Tally.PitSO[ip][id];
      if (innings > 999 || walks > 999 || strikeouts > 999 || Teams.SimSV[r][id] > 99) {
        Sit.WidePitchPanel = TrueVal;
        if (Geo.GfxOn) WinHoleFill(PitcherPlace(true, 0).hole);
      }
    }
  }
  const int32_t batColor = Teams.TeamColor[it] != 0 ? Teams.TeamColor[it] : Colors.AttrScheme;
  const int32_t pitColor = Teams.TeamColor[id] != 0 ? Teams.TeamColor[id] : Colors.AttrScheme;
  // With the display off only the batter's figures below are needed (the resolver reads
  // them); building the panel texts would cost quick play a third of its time.
  if (Disp.DisplayOn) PitcherPanel(withSim, pitColor);

  // The batter's replayed season including this game, which the resolver's catch-up reads.
  Sit.CurSimAB = Sit.CurSimH = Sit.CurSimHR = 0;
  int32_t walks = 0, strikeouts = 0, rbi = 0;
  if (withSim && ValidSlot(Sit.BatterSlot)) {
    const int32_t r = Teams.RefPtr[Sit.BatterSlot][it];
    if (ValidSlot(r)) {
      Sit.Ref = r;
      Sit.CurSimAB = Tally.BatAB[r][it] + Teams.SimAB[r][it];
      Sit.CurSimH = Tally.BatH[r][it] + Teams.SimH[r][it];
      Sit.CurSimHR = Tally.BatHR[r][it] + Teams.SimHR[r][it];
      walks = Tally.BatBB[r][it] + Teams.SimBB[r][it];
      strikeouts = Tally.BatSO[r][it] + Teams.SimSO[r][it];
      rbi = Tally.BatRBI[r][it] + Teams.SimRBI[r][it];
      if (Sit.WideBatPanel == FalseVal && Sit.CurSimAB > 999) {
        Sit.WideBatPanel = TrueVal;
        if (Geo.GfxOn) WinHoleFill(it == 1 ? 6 : 7);
      }
    }
  }
  if (Disp.DisplayOn) BatterPanel(withSim, batColor, walks, strikeouts, rbi);
}
