// The designated-hitter and automatic-runner rules: the suggested answers, the questions asked
// when a schedule or series run starts, and SetDH / SetAutoRunner, which turn the rule letters
// into the game's DHInUse / AutoRunnerOn at every game set-up. SetDH also moves the designated
// hitter into or out of both batting orders.
#include "shell/dh_rules.h"

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "managers/dh_switching.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/text_util.h"
#include "toolkit/forms.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

constexpr int32_t PosDH = 10;

// The season tests compare the two-character year texts, not numbers: "after 73" is "74".."99".
std::string HomeYear() { return Teams.TeamName[2].substr(0, 2); }

// The league and season of the home team decide: the American League has used the designated
// hitter since 1974 and the National League since 2022.
bool HomeLeagueUsesDH() {
  const std::string& league = Teams.League[2];
  const std::string& century = Teams.TeamCentury[2];
  if (league == "A") return (century == "19" && HomeYear() > "73") || century == "20";
  if (league == "N") return century == "20" && HomeYear() > "21";
  return false;
}

// Extra innings have started with a runner on second in both leagues since 2022.
bool HomeLeagueUsesAutoRunner() {
  const std::string& league = Teams.League[2];
  return (league == "A" || league == "N") && Teams.TeamCentury[2] == "20" && HomeYear() > "21";
}

// One-letter question in a window, answered by a key or a click on a letter of its choices.
std::string AskRuleLetter(int32_t top, const std::string& question, const std::string& choices,
                          int32_t fieldCol, const std::string& dflt, const std::string& accepted) {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  DispWindow(r + top, c + 12, r + top + 3, c + 66, Colors.AttrWindow, "", "", 1, 0, 1);
  for (;;) {
    QPrint(r + top + 1, c + 14, question, Colors.AttrDim);
    QPrint(r + top + 2, c + 14, choices, Colors.AttrDim);
    int32_t lastKey = 0, mouseCol = 0, mouseRow = 0;
    std::string answer = InputField(0, 0, KeyEsc, KeyEnter, lastKey, Colors.InputFg, Colors.InputBg,
                                    r + top + 1, c + fieldCol, 1, "X?", 0, 0, dflt, mouseCol, mouseRow);
    if (mouseRow > 0 && mouseCol > 0) {
      const int32_t clicked = static_cast<unsigned char>(con::RowBytes(mouseRow)[static_cast<size_t>(mouseCol - 1)]);
      answer = clicked == AcceptGlyph ? dflt : std::string(1, static_cast<char>(clicked));
    }
    answer = Upper(RTrim(answer));
    if (answer.size() == 1 && accepted.find(answer) != std::string::npos) return answer;
  }
}

// One of the team's batting slots 1..9 holds a designated hitter.
bool OrderHoldsDH(int32_t team) {
  for (int32_t slot = 1; slot <= 9; ++slot)
    if (Teams.PosCode[slot][team] == PosDH) return true;
  return false;
}

}  // namespace

std::string DHDefault() {
  if (Cfg.ModeLetter == "S" || Cfg.ModeLetter == "E") return "H";
  return HomeLeagueUsesDH() ? "Y" : "N";
}

std::string AutoRunnerDefault() {
  if (Cfg.ModeLetter == "S" || Cfg.ModeLetter == "E") return "H";
  return HomeLeagueUsesAutoRunner() ? "Y" : "N";
}

void SetDH() {
  const std::string& rule = Cfg.DHRule;
  if (rule == "Y" || rule == "A") Sit.DHInUse = TrueVal;
  if (rule == "N") Sit.DHInUse = FalseVal;
  if (rule == "H") {
    Sit.DHInUse = Flag(HomeLeagueUsesDH());
    // The home club's own file may say otherwise.
    if (Teams.TeamDH[2] == -1) Sit.DHInUse = TrueVal;
    if (Teams.TeamDH[2] == 1) Sit.DHInUse = FalseVal;
  }
  if (rule == "E") Sit.DHInUse = Flag(OrderHoldsDH(1) || OrderHoldsDH(2));
  for (int32_t team = 1; team <= 2; ++team) {
    if (Sit.DHInUse != FalseVal) SwitchToDH(team);
    else SwitchToNoDH(team);
  }
}

void SetAutoRunner() {
  const std::string& rule = Cfg.AutoRunnerRule;
  if (rule == "Y" || rule == "A") Sit.AutoRunnerOn = TrueVal;
  if (rule == "N") Sit.AutoRunnerOn = FalseVal;
  if (rule == "H") Sit.AutoRunnerOn = Flag(HomeLeagueUsesAutoRunner());
}

void AskDH() {
  Cfg.DHRule = AskRuleLetter(14, " Use Designated Hitter? ", " [H]ome Team Rules  [A]lways  [E]ither  [N]ever ",
                             39, DHDefault(), "HAEYN");
  plat::SleepMs(40);
}

void AskAutoRunner() {
  Cfg.AutoRunnerRule = AskRuleLetter(18, " Use Automatic Runner in extra innings? ", " [H]ome Team Rules  [Y]es  [N]o ",
                                     55, AutoRunnerDefault(), "HYN");
  plat::SleepMs(50);
}
