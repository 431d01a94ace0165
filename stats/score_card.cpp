// The score card: the game's play log turned into text lines, a heading for every half-inning
// and one line per logged event (plate appearances with the bases after them and the runs
// scored, substitutions, pitching changes, steals, runners put out, wild pitches and passed
// balls); shown in a paged window and appended to the score-card file after a game.
#include "stats/score_card.h"

#include <algorithm>

#include "common/display.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "model/model.h"
#include "common/truth.h"
#include "stats/box_score.h"
#include "toolkit/format.h"
#include "toolkit/picture.h"
#include "toolkit/pickers.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

namespace {

std::string First10(std::string_view text) { return std::string(text.substr(0, std::min<size_t>(10, text.size()))); }

bool ValidTeam(int32_t team) { return team >= 1 && team <= 2; }

// The text of one logged event.
std::string EventLine(const PlayRec& entry) {
  const int32_t team = entry.team;
  const std::string name =
      entry.player > 0 && ValidTeam(team) ? ShortNameDat(entry.player, team) : std::string();
  // The bases read third, second, first, then the runs scored on the play.
  const std::string tail = First10(entry.text) + entry.third + entry.second + entry.first + entry.runs;
  const char code = entry.code.empty() ? ' ' : entry.code[0];
  switch (code) {
    case ' ':
    case '5':
      return PadRight(name, 18) + tail;
    case '8':
      return "*PH:" + PadRight(name, 14) + tail;
    case '1':
    case '2':
    case '3':
    case '4':
      return std::string("X@") + code + ":" + PadRight(name, 14) + tail;
    case '6':
      return "*SB:" + PadRight(name, 14) + tail;
    case '7':
      return "*PR:" + name;
    case '9':
      return "*EX:" + name + " " + First10(entry.text);
    case '0':
      return PadRight(name, 17) + " " + First10(entry.text);
    case 'A': {
      // A pitcher is logged with the team at bat; he belongs to the other one.
      const std::string pitcher =
          entry.player > 0 && ValidTeam(team) ? ShortNameDat(entry.player, 3 - team) : std::string();
      return RTrim(entry.text.Str()) + " " + pitcher;
    }
    case 'X':
      return entry.text.Str();
    default:
      return "- " + PadRight(name, 16) + tail;
  }
}

}  // namespace

void LoadScoreCard(std::vector<std::string>& lines, int32_t& count) {
  lines.assign(MaxScoreCardLines + 1, std::string(ScoreCardLineWidth, ' '));
  count = 0;
  auto add = [&](const std::string& line) {
    if (count < MaxScoreCardLines) lines[++count] = PadRight(line, ScoreCardLineWidth);
  };
  int32_t headingTeam = 2;  // so that the visitor's first entry opens the first heading
  const int32_t logged = std::clamp(Tally.PlayLogCount, 0, MaxPlayLog);
  for (int32_t i = 1; i <= logged; ++i) {
    const PlayRec& entry = Tally.PlayLog[i];
    if (entry.team != headingTeam && entry.code != "X" && entry.code != "0") {
      headingTeam = entry.team;
      const std::string team = ValidTeam(headingTeam) ? Teams.TeamName[headingTeam] : std::string();
      add("~     Inn. " + std::to_string(entry.inning) + ": " + team);
    }
    add(EventLine(entry));
  }
}

void ShowScoreCard() {
  std::vector<std::string> lines;
  int32_t count = 0;
  LoadScoreCard(lines, count);
  const int32_t top = 6, bottom = Geo.ConsoleRows - 2;
  const int32_t left = (Geo.ConsoleCols - 78) / 2, right = Geo.ConsoleCols - left;
  WinHole(30, top, left, bottom, right);
  DispWindow(top, left, bottom, right, Colors.AttrWindow, "Score Card", "ESC PgUp PgDown [P]rint [F]ile", 0, 0,
             1);
  // The paging glyphs on the right frame, between a frame piece joining from above and one
  // joining from below; the picker pages on a click on them.
  QPrint(Geo.CenterRow, right, std::string(1, static_cast<char>(193)), Colors.AttrWindow);
  QPrint(Geo.CenterRow + 1, right, Glyph.PtrUp, Colors.AttrWindow);
  QPrint(Geo.CenterRow + 2, right, Glyph.PtrDown, Colors.AttrWindow);
  QPrint(Geo.CenterRow + 3, right, std::string(1, static_cast<char>(194)), Colors.AttrWindow);
  BoxCopy.OutFileName = IsSetText(Cfg.ScoreCardName) ? Cfg.ScoreCardName : "SCORECRD.LOG";
  int32_t index = 0, key = PickBrowse, mouse = FalseVal;
  std::string keyText;
  PickFrList(lines, count, Geo.ConsoleRows - 9, 2, 37, top, left, bottom, right, Colors.AttrDim, Colors.AttrInput,
             index, key, BoxCopy.OutFileName, mouse, keyText);
  WinHoleFill(30);
}

void ScoreCardFile() {
  if (!IsSetText(Cfg.ScoreCardName)) return;
  std::vector<std::string> lines;
  int32_t count = 0;
  LoadScoreCard(lines, count);
  const bool printer = Cfg.ScoreCardName.rfind("LPT", 0) == 0;
  DumpList(lines, count, printer ? Cfg.ScoreCardName : Cfg.WritePath + Cfg.ScoreCardName, TrueVal);
}
