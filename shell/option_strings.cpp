// Option strings: splitting a line into "/" words and applying them through the option keys.
// The same words come from the command line, a command file, series lines and schedule slots.
#include "shell/option_strings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "common/display.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "shell/config_file.h"
#include "shell/managed_teams.h"
#include "shell/program_entry.h"
#include "shell/quit.h"
#include "shell/text_util.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

OptionWords Opt;

using shelltext::CutAtDot;

namespace {

// Values of one application that only the end-of-application steps use.
struct Application {
  bool tGiven = false;   // "/T:" or "/T": home-field factor
  std::string tValue;
  bool cGiven = false;   // "/C:" or "/C": fireworks colour
  std::string cValue;
  bool ccGiven = false;  // "/CC:": console columns
  std::string ccValue;
  bool crGiven = false;  // "/CR:": console rows
  std::string crValue;
};

enum class Match {
  Prefix,  // a key ending in ":" (and "/DEBUG", "/NOOPT"): the word begins with the key
  Exact,   // a bare key: the word equals the key
};

struct OptionKey {
  std::string_view key;
  Match match;
  void (*apply)(const std::string& value, Application& app);
};

// A bare key sets its variable to "Y" unless its row says otherwise.
constexpr std::array<OptionKey, 67> KeyTable = {{
    {"/P:", Match::Prefix, [](const std::string& v, Application&) { Cfg.DataPath = v; }},
    {"/PW:", Match::Prefix, [](const std::string& v, Application&) { Cfg.WritePath = v; }},
    {"/V:", Match::Prefix, [](const std::string& v, Application&) { Sched.VisDatName = v; }},
    {"/H:", Match::Prefix, [](const std::string& v, Application&) { Sched.HomeDatName = v; }},
    {"/N:", Match::Prefix, [](const std::string& v, Application&) { Sched.RepeatCount = ReadInteger(v); }},
    {"/SCH:", Match::Prefix, [](const std::string& v, Application&) { Sched.SchName = v; }},
    {"/SER:", Match::Prefix, [](const std::string& v, Application&) { Sched.SerName = v; }},
    {"/ST:", Match::Prefix, [](const std::string& v, Application&) { Cfg.StatSetName = v; }},
    {"/STB:", Match::Prefix, [](const std::string& v, Application&) { Cfg.StarBoxName = v; }},
    {"/BX:", Match::Prefix, [](const std::string& v, Application&) { Cfg.BoxScoreName = v; }},
    {"/SC:", Match::Prefix, [](const std::string& v, Application&) { Cfg.ScoreCardName = v; }},
    {"/LS:", Match::Prefix, [](const std::string& v, Application&) { Cfg.LineScoreName = v; }},
    {"/SP:", Match::Prefix, [](const std::string& v, Application&) { Cfg.RotMethod = v; }},
    {"/SP", Match::Exact, [](const std::string&, Application&) { Cfg.RotMethod = "S5"; }},
    {"/VP:", Match::Prefix, [](const std::string& v, Application&) { Cfg.VisStarter = v; }},
    {"/HP:", Match::Prefix, [](const std::string& v, Application&) { Cfg.HomeStarter = v; }},
    {"/AUL:", Match::Prefix, [](const std::string& v, Application&) { Cfg.AutoLineupOpt = v; }},
    {"/AUL", Match::Exact, [](const std::string&, Application&) { Cfg.AutoLineupOpt = "Y"; }},
    {"/AL:", Match::Prefix, [](const std::string& v, Application&) { Cfg.AutoLineupOpt = v; }},
    {"/AL", Match::Exact, [](const std::string&, Application&) { Cfg.AutoLineupOpt = "Y"; }},
    {"/VAL:", Match::Prefix, [](const std::string& v, Application&) { Cfg.VisAutoLineupOpt = v; }},
    {"/VAL", Match::Exact, [](const std::string&, Application&) { Cfg.VisAutoLineupOpt = "Y"; }},
    {"/HAL:", Match::Prefix, [](const std::string& v, Application&) { Cfg.HomeAutoLineupOpt = v; }},
    {"/HAL", Match::Exact, [](const std::string&, Application&) { Cfg.HomeAutoLineupOpt = "Y"; }},
    {"/ABO:", Match::Prefix, [](const std::string& v, Application&) { Cfg.AdjustBOOpt = v; }},
    {"/ABO", Match::Exact, [](const std::string&, Application&) { Cfg.AdjustBOOpt = "Y"; }},
    {"/VBO:", Match::Prefix, [](const std::string& v, Application&) { Cfg.VisAdjustBOOpt = v; }},
    {"/VBO", Match::Exact, [](const std::string&, Application&) { Cfg.VisAdjustBOOpt = "Y"; }},
    {"/HBO:", Match::Prefix, [](const std::string& v, Application&) { Cfg.HomeAdjustBOOpt = v; }},
    {"/HBO", Match::Exact, [](const std::string&, Application&) { Cfg.HomeAdjustBOOpt = "Y"; }},
    {"/FOC:", Match::Prefix, [](const std::string& v, Application&) { Cfg.Focusing = v; }},
    {"/FOC", Match::Exact, [](const std::string&, Application&) { Cfg.Focusing = "Y"; }},
    {"/SPT:", Match::Prefix, [](const std::string& v, Application&) { Cfg.SpotStarters = v; }},
    {"/SPT", Match::Exact, [](const std::string&, Application&) { Cfg.SpotStarters = "Y"; }},
    {"/VSPT:", Match::Prefix, [](const std::string& v, Application&) { Cfg.VisSpotStarters = v; }},
    {"/VSPT", Match::Exact, [](const std::string&, Application&) { Cfg.VisSpotStarters = "Y"; }},
    {"/HSPT:", Match::Prefix, [](const std::string& v, Application&) { Cfg.HomeSpotStarters = v; }},
    {"/HSPT", Match::Exact, [](const std::string&, Application&) { Cfg.HomeSpotStarters = "Y"; }},
    {"/VAM:", Match::Prefix, [](const std::string& v, Application&) { Cfg.VisAutoMgr = v; }},
    {"/VAM", Match::Exact, [](const std::string&, Application&) { Cfg.VisAutoMgr = "Y"; }},
    {"/HAM:", Match::Prefix, [](const std::string& v, Application&) { Cfg.HomeAutoMgr = v; }},
    {"/HAM", Match::Exact, [](const std::string&, Application&) { Cfg.HomeAutoMgr = "Y"; }},
    {"/VM:", Match::Prefix, [](const std::string& v, Application&) { Cfg.VisManage = v; }},
    {"/HM:", Match::Prefix, [](const std::string& v, Application&) { Cfg.HomeManage = v; }},
    {"/DH:", Match::Prefix, [](const std::string& v, Application&) { Cfg.DHRule = v; }},
    {"/DH", Match::Exact, [](const std::string&, Application&) { Cfg.DHRule = "H"; }},
    {"/DEL:", Match::Prefix,
     [](const std::string& v, Application&) {
       // The pace runs 0 to 9; a larger value would stretch every pause of the game.
       Cfg.MModeDelay = std::clamp(ReadInteger(v), 0, 9);
       Cfg.DelayGiven = TrueVal;
     }},
    {"/C:", Match::Prefix,
     [](const std::string& v, Application& a) {
       a.cGiven = true;
       a.cValue = v;
     }},
    {"/C", Match::Exact,
     [](const std::string&, Application& a) {
       a.cGiven = true;
       a.cValue = "Y";
     }},
    {"/S:", Match::Prefix, [](const std::string& v, Application&) { Cfg.MModeSound = v; }},
    {"/S", Match::Exact, [](const std::string&, Application&) { Cfg.MModeSound = "Y"; }},
    {"/PG:", Match::Prefix, [](const std::string& v, Application&) { Cfg.PauseGame = v; }},
    {"/PG", Match::Exact, [](const std::string&, Application&) { Cfg.PauseGame = "Y"; }},
    {"/PD:", Match::Prefix, [](const std::string& v, Application&) { Cfg.PauseDate = v; }},
    {"/PD", Match::Exact, [](const std::string&, Application&) { Cfg.PauseDate = "Y"; }},
    {"/ERA:", Match::Prefix, [](const std::string& v, Application&) { Cfg.NormCode = v; }},
    {"/DEBUG", Match::Prefix, [](const std::string&, Application&) { Cfg.DebugOpt = "Y"; }},
    {"/NOOPT", Match::Prefix, [](const std::string&, Application&) { Cfg.NoOptions = "Y"; }},
    {"/CC:", Match::Prefix,
     [](const std::string& v, Application& a) {
       a.ccGiven = true;
       a.ccValue = v;
     }},
    {"/CR:", Match::Prefix,
     [](const std::string& v, Application& a) {
       a.crGiven = true;
       a.crValue = v;
     }},
    {"/X:", Match::Prefix, [](const std::string& v, Application&) { Cfg.Unattended = v; }},
    {"/X", Match::Exact, [](const std::string&, Application&) { Cfg.Unattended = "Y"; }},
    {"/T:", Match::Prefix,
     [](const std::string& v, Application& a) {
       a.tGiven = true;
       a.tValue = v;
     }},
    {"/T", Match::Exact,
     [](const std::string&, Application& a) {
       a.tGiven = true;
       a.tValue = "Y";
     }},
    {"/AUR:", Match::Prefix, [](const std::string& v, Application&) { Cfg.AutoRunnerRule = v; }},
    {"/AUR", Match::Exact, [](const std::string&, Application&) { Cfg.AutoRunnerRule = "H"; }},
    // A lone "/CMD:" word is taken by ParseOptions; applying it changes nothing.
    {"/CMD:", Match::Prefix, [](const std::string&, Application&) {}},
}};

// The keys whose value names a folder or a file: a "/" in their value is part of a path.
constexpr std::array<std::string_view, 10> PathKeys = {"/P:", "/PW:", "/ST:", "/STB:", "/BX:",
                                                       "/SC:", "/LS:", "/SER:", "/SCH:", "/CMD:"};

bool HoldsPathValue(const std::string& word) {
  const std::string upper = Upper(word);
  return std::any_of(PathKeys.begin(), PathKeys.end(),
                     [&](std::string_view key) { return upper.starts_with(key); });
}

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number of games: digits with a decimal part or none (rounded as every count is), 1 to
// MaxRepeatCount once rounded.
bool IsGameCount(const std::string& v) {
  const size_t dot = v.find('.');
  const std::string whole = v.substr(0, dot);
  if (!AllDigits(whole) || whole.size() > 6) return false;
  if (dot != std::string::npos && dot + 1 < v.size() && !AllDigits(v.substr(dot + 1))) return false;
  const int32_t n = ReadInteger(v);
  return n >= 1 && n <= MaxRepeatCount;
}

// A rotation method: "S" (in turn) or "R" (at random), with a rotation size 1-9 or none.
bool IsRotationMethod(const std::string& v) {
  return (v.size() == 1 || (v.size() == 2 && v[1] >= '1' && v[1] <= '9')) && (v[0] == 'S' || v[0] == 'R');
}

// A starter: a rotation method, the number of a pitcher of the staff (1 to 26), or the
// letters "A".."J" the rotation screen uses for pitchers 10 to 19.
bool IsStarterChoice(const std::string& v) {
  if (v.empty() || IsRotationMethod(v)) return true;
  if (AllDigits(v)) return v.size() <= 2 && std::stoi(v) >= 1 && std::stoi(v) <= MaxPitcherSlot - 9;
  return v.size() == 1 && v[0] >= 'A' && v[0] <= 'J';
}

// The extension of the last part of a name, not a "." of a folder above it ("../SETS/X").
std::string CutExtension(const std::string& name) {
  const size_t folder = name.find_last_of("/\\");
  const size_t dot = name.find('.', folder == std::string::npos ? 0 : folder + 1);
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string WithBackslash(const std::string& folder) {
  if (!folder.empty() && folder.back() != '\\') return folder + "\\";
  return folder;
}

bool IsYCF(const std::string& letter) { return letter == "Y" || letter == "C" || letter == "F"; }

void ApplyManage(const std::string& manage, const std::string& team) {
  if (manage == "+") {
    if (IsManagedTeam(team) != TrueVal) AddManaged(team);
  } else if (manage == "-") {
    DelManaged(team);
  }
}

}  // namespace

void ParseOptions(const std::string& text, int32_t& count) {
  count = 0;
  Opt = OptionWords{};
  std::string words[MaxOptWords + 1];
  bool inWord = false;
  int32_t seen = 0;  // words found, also beyond the twentieth (those are ignored)
  for (char c : text) {
    if (c == '/' && inWord && seen <= MaxOptWords && HoldsPathValue(words[seen])) {
      words[seen] += c;  // a folder of a Linux path
    } else if (c == '/') {
      ++seen;
      inWord = true;
      if (seen <= MaxOptWords) words[seen] = "/";
    } else if (c == ' ') {
      inWord = false;
    } else if (inWord && seen <= MaxOptWords) {
      words[seen] += c;
    }
  }
  count = seen < MaxOptWords ? seen : MaxOptWords;
  if (seen == 1 && Upper(words[1].substr(0, 5)) == "/CMD:") Cfg.CmdName = Upper(words[1]).substr(5);
  for (int32_t k = 1; k <= count; ++k) {
    const size_t width = HoldsPathValue(words[k]) ? std::max<size_t>(OptWordWidth, words[k].size()) : OptWordWidth;
    Opt.OptWords[k] = shelltext::PadTo(words[k], width);
  }
}

void SimSwitches(int32_t count) {
  Cfg.VisManage.clear();
  Cfg.HomeManage.clear();
  Sched.RepeatCount = 1;
  Cfg.DelayGiven = FalseVal;

  Application app;
  Opt.Problems.clear();
  const std::string rotMethodBefore = Cfg.RotMethod, visStarterBefore = Cfg.VisStarter,
                    homeStarterBefore = Cfg.HomeStarter;
  if (count > MaxOptWords) count = MaxOptWords;
  for (int32_t k = 1; k <= count; ++k) {
    std::string& stored = Opt.OptWords[k];
    stored = Upper(stored);
    const std::string word = RTrim(stored);
    bool known = false;
    for (const OptionKey& entry : KeyTable) {
      const bool hit = entry.match == Match::Exact ? word == entry.key : word.starts_with(entry.key);
      if (!hit) continue;
      known = true;
      const std::string value = word.substr(entry.match == Match::Exact ? word.size() : entry.key.size());
      if (entry.key == "/N:" && !IsGameCount(value)) {
        Opt.Problems.push_back(word + ": the number of games must be 1 to " + std::to_string(MaxRepeatCount) + ".");
        continue;
      }
      entry.apply(value, app);
    }
    if (!known && !word.empty()) Opt.Problems.push_back(word + ": there is no such option.");
  }
  // A method or starter that cannot be used keeps the one in force.
  if (Cfg.RotMethod != rotMethodBefore && !IsRotationMethod(Cfg.RotMethod)) {
    Opt.Problems.push_back("/SP:" + Cfg.RotMethod + ": a rotation method is S or R and a size 1 to 9.");
    Cfg.RotMethod = rotMethodBefore;
  }
  for (std::string* starter : {&Cfg.VisStarter, &Cfg.HomeStarter}) {
    const std::string& before = starter == &Cfg.VisStarter ? visStarterBefore : homeStarterBefore;
    if (*starter == before || IsStarterChoice(*starter)) continue;
    Opt.Problems.push_back(std::string(starter == &Cfg.VisStarter ? "/VP:" : "/HP:") + *starter +
                           ": a starter is a pitcher's number 1 to 26 or a rotation method.");
    *starter = before;
  }

  // The home-field factor: "Y" is the usual edge of 3, "N" none, a number that many.
  if (app.tGiven && IsSetText(app.tValue)) {
    if (app.tValue == "Y") Cfg.HomeFieldFactor = 3;
    else if (app.tValue == "N") Cfg.HomeFieldFactor = 0;
    else Cfg.HomeFieldFactor = ReadInteger(app.tValue);
  }
  // Team file names: no extension, at most eight characters.
  Sched.VisDatName = CutAtDot(Sched.VisDatName).substr(0, 8);
  Sched.HomeDatName = CutAtDot(Sched.HomeDatName).substr(0, 8);
  // Console size, within the accepted ranges only.
  if (app.ccGiven) {
    const int32_t n = ReadInteger(app.ccValue);
    if (n > 0 && n < 200) Geo.ConsoleCols = n;
  }
  if (app.crGiven) {
    const int32_t n = ReadInteger(app.crValue);
    if (n > 0 && n < 100) Geo.ConsoleRows = n;
  }
  // The managing choices and the normalisation code without their trailing blanks.
  Cfg.VisManage = RTrim(Cfg.VisManage);
  Cfg.HomeManage = RTrim(Cfg.HomeManage);
  Cfg.NormCode = RTrim(Cfg.NormCode);
  // The managed-team list.
  ApplyManage(Cfg.VisManage, Sched.VisDatName);
  ApplyManage(Cfg.HomeManage, Sched.HomeDatName);
  // Folders end in "\".
  Cfg.DataPath = WithBackslash(Cfg.DataPath);
  Cfg.WritePath = WithBackslash(Cfg.WritePath);
  // A schedule or a series to replay, with its extension.
  if (!Sched.SchName.empty()) {
    Sched.ScheduleMode = TrueVal;
    Sched.SchName = RTrim(CutExtension(Sched.SchName)) + ".SCH";
  }
  if (!Sched.SerName.empty()) {
    Sched.SeriesMode = TrueVal;
    Sched.SerName = RTrim(CutExtension(Sched.SerName)) + ".SER";
  }
  // The statistics set never carries an extension.
  Cfg.StatSetName = CutExtension(Cfg.StatSetName);
  // Sound effects are on exactly when the sound choice ("/S" or M-MODE-SOUND=) is "Y".
  Disp.SoundEffects = Cfg.MModeSound == "Y";
  // Auto-lineup flags are only ever raised here.
  if (Cfg.AutoLineupOpt == "Y") Cfg.AutoLineupFlag[1] = Cfg.AutoLineupFlag[2] = TrueVal;
  if (Cfg.VisAutoLineupOpt == "Y") Cfg.AutoLineupFlag[1] = TrueVal;
  if (Cfg.HomeAutoLineupOpt == "Y") Cfg.AutoLineupFlag[2] = TrueVal;
  // Batting-order letters: both teams first, then each side's own.
  if (IsYCF(Cfg.AdjustBOOpt)) Cfg.OptBatOrder[1] = Cfg.OptBatOrder[2] = Cfg.AdjustBOOpt;
  if (IsYCF(Cfg.VisAdjustBOOpt)) Cfg.OptBatOrder[1] = Cfg.VisAdjustBOOpt;
  if (IsYCF(Cfg.HomeAdjustBOOpt)) Cfg.OptBatOrder[2] = Cfg.HomeAdjustBOOpt;
  // The pauses after a game and after a date are "Y" or "N"; anything else is "N".
  if (Cfg.PauseGame != "Y") Cfg.PauseGame = "N";
  if (Cfg.PauseDate != "Y") Cfg.PauseDate = "N";
  // The fireworks colour of a "/C" option.
  if (app.cGiven) Cfg.FireworksColor = app.cValue;
  // Colours: the game-screen scheme, then the fixed set of every other screen.
  SetAttrs(Cfg.ColorScheme);
  Colors.WindowFg = 15;
  Colors.WindowBg = 1;
  Colors.InputFg = 0;
  Colors.InputBg = 7;
  Colors.HotKeyFg = 14;
  Colors.HotKeyBg = 0;
  Colors.DimFg = 7;
  Colors.DimBg = 1;
  Colors.AttrWindow = ColorAttr(15, 1);
  Colors.AttrInput = ColorAttr(0, 7);
  Colors.AttrWhiteBrown = ColorAttr(15, 6);
  Colors.AttrHot = ColorAttr(14, 0);
  Colors.AttrBox = ColorAttr(0, 7);
  Colors.AttrPopup = ColorAttr(15, 4);
  Colors.AttrWhite = ColorAttr(15, 0);
  Colors.AttrPlain = ColorAttr(7, 0);
  Colors.AttrCyan = ColorAttr(3, 0);
  Colors.AttrDim = ColorAttr(7, 1);
  Colors.AttrSkip = ColorAttr(0, 1);
}

void ReportOptionProblems(const std::string& source) {
  if (Opt.Problems.empty()) return;
  std::string text = source + ":|";
  const size_t shown = std::min<size_t>(Opt.Problems.size(), 6);
  for (size_t i = 0; i < shown; ++i) text += Opt.Problems[i] + "|";
  if (Cfg.Unattended == "Y") {
    // Nobody can answer: the problems go to standard error and the run ends unplayed.
    for (const std::string& problem : Opt.Problems)
      std::fprintf(stderr, "corvantis: %s: %s\n", source.c_str(), problem.c_str());
    ConsoleSetup();
    CloseAllAndRestore();
    throw ShellJump{ShellStep::Exit, 2};
  }
  ConsoleSetup();
  MyBeep();
  ErrorBox(text + "These options are left out.");
}
