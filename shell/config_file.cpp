// The configuration file "BASEBALL.CFG": each line upper-cased, matched against the keys in a
// fixed order (the first match wins), the highlight line and the league-average lines.
#include "shell/config_file.h"

#include <array>
#include <cctype>
#include <string_view>

#include "common/display.h"
#include "common/numeric.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "platform/files.h"
#include "shell/program_entry.h"
#include "shell/text_util.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

using shelltext::Mid;

namespace {

constexpr const char* ConfigFileName = "BASEBALL.CFG";
// The line score keeps the runs of 30 innings: a longer regulation game could not be shown.
constexpr int32_t MaxRegulationInnings = MaxKeptInning;

// Every warning sizes the console first, beeps and waits in an alert box.
void Warn(const std::string& text) {
  ConsoleSetup();
  MyBeep();
  ErrorBox(text);
}

// Columns count from 1, so a key of 13 characters ending in "=" has its value at column 14.
std::string Letter(const std::string& line, int col) { return Mid(line, col, 1); }
std::string Rest(const std::string& line, int col) { return RTrim(Mid(line, col)); }
int32_t Number(const std::string& line, int col, int len = -1) { return ReadInteger(Mid(line, col, len)); }
// The flag is only ever switched on here: a bare key or any letter but N sets it, while N leaves
// it as it stood and does not clear it.
void SetFlag(const std::string& line, int col, int32_t& flag) {
  if (Letter(line, col) != "N") flag = TrueVal;
}
// The blank is added even to an empty value, so the result is never an empty string.
std::string Command(const std::string& line, int col) { return Rest(line, col) + " "; }

// A configured folder: "\" appended; a folder that does not exist is named in a warning (the
// value is kept, so the file that needs it names the problem again).
void SetFolder(const std::string& line, int col, std::string& folder, const char* key, int32_t lineNo) {
  // The setting is replaced before any check, so a key with nothing after it clears the folder
  // without a warning.
  folder = Rest(line, col);
  if (folder.empty()) return;
  // The early return for an empty value is what makes back() valid here. "DATA" becomes "DATA\",
  // while "DATA\" stays as it is.
  if (folder.back() != '\\') folder += "\\";
  if (!plat::FolderExists(plat::ResolvePath(folder)))
    Warn("Warning: the folder " + folder + " of " + key + " in|line " + std::to_string(lineNo) +
         " of BASEBALL.CFG was not found.");
}

// A value that cannot be used keeps the setting as it was and is named with its line.
void WarnValue(const char* key, const std::string& rule, int32_t lineNo) {
  Warn(std::string("Warning: ") + key + " must be " + rule + ";|line " + std::to_string(lineNo) +
       " of BASEBALL.CFG is ignored.");
}

// Exactly one character is required, so an empty text or a blank fails as well as a letter.
bool IsDigitText(const std::string& text) { return text.size() == 1 && text[0] >= '0' && text[0] <= '9'; }

enum class Key {
  Editor, MModeSound, MModeDelay, ConsoleRows, ConsoleCols, TextMode, RetroMode, WordPad,
  Fireworks, DisplayFatigue, FieldPhoto, Aux, HomeRunWav, StatTeamLimit, DataPath, WritePath,
  OverrideLogoDir, RegulationInnings, ColorScheme, RefreshStandings, ParkEffects, AlternateFont,
  DeadballAdj, ProtectSch, ForceLineup, StrictCloserRule, DaysOffRule, WarmupRule, BatterOveruse,
  HomeFieldFactor, AutoCoach, AutoDefense, OutOfPositionMsg, NoDoubleSwitch, StartersMayRelieve,
  IbbRemoved, Hilite,
};

// The text is a prefix of the line. Keys listed without "=" also match when they stand alone or
// are followed by something else, and the case in ConfigLine decides which column holds the value.
struct KeyRow {
  std::string_view text;
  Key key;
};

// The keys in the order every line is tested.
constexpr std::array<KeyRow, 37> KeyOrder = {{
    {"EDITOR=", Key::Editor},
    {"M-MODE-SOUND=", Key::MModeSound},
    {"M-MODE-DELAY=", Key::MModeDelay},
    {"CONSOLE-ROWS=", Key::ConsoleRows},
    {"CONSOLE-COLS=", Key::ConsoleCols},
    {"TEXT-MODE", Key::TextMode},
    {"RETRO-MODE", Key::RetroMode},
    {"WORDPAD=", Key::WordPad},
    {"FIREWORKS=", Key::Fireworks},
    {"DISPLAY-FATIGUE=", Key::DisplayFatigue},
    {"FIELD-PHOTO=", Key::FieldPhoto},
    {"AUX=", Key::Aux},
    {"HOME-RUN-WAV=", Key::HomeRunWav},
    {"STAT-TEAM-LIMIT=", Key::StatTeamLimit},
    {"DATA-PATH=", Key::DataPath},
    {"WRITE-PATH=", Key::WritePath},
    {"OVERRIDE-LOGO-DIR=", Key::OverrideLogoDir},
    {"REGULATION-INNINGS=", Key::RegulationInnings},
    {"COLOR-SCHEME=", Key::ColorScheme},
    {"REFRESH-STANDINGS=", Key::RefreshStandings},
    {"PARK-EFFECTS=", Key::ParkEffects},
    {"ALTERNATE-FONT=", Key::AlternateFont},
    {"DEADBALL-ADJ=", Key::DeadballAdj},
    {"PROTECT-SCH", Key::ProtectSch},
    {"FORCE-LINEUP", Key::ForceLineup},
    {"STRICT-CLOSER-RULE", Key::StrictCloserRule},
    {"DAYS-OFF-RULE", Key::DaysOffRule},
    {"WARMUP-RULE", Key::WarmupRule},
    {"BATTER-OVERUSE", Key::BatterOveruse},
    {"HOME-FIELD-FACTOR", Key::HomeFieldFactor},
    {"AUTOCOACH", Key::AutoCoach},
    {"AUTODEFENSE", Key::AutoDefense},
    {"OUT-OF-POSITION-MSG", Key::OutOfPositionMsg},
    {"NO-DOUBLE-SWITCH", Key::NoDoubleSwitch},
    {"STARTERS-MAY-RELIEVE", Key::StartersMayRelieve},
    {"IBB-REMOVED-FROM-PIT-DAT", Key::IbbRemoved},
    {"HILITE", Key::Hilite},
}};

// Start columns of the seven 6-character fields of the highlight and league-average lines,
// then the teams, the spare real and the level of a league-average line.
constexpr std::array<int, 10> FieldCol = {11, 18, 25, 32, 39, 46, 53, 60, 67, 74};

// Each field is 6 wide with one column between fields, so the values sit in columns 11-16, 18-23
// and so on. They are stored as read, even when the warning at the end appears.
void HiliteLine(const std::string& line) {
  Cfg.HiliteHits = Number(line, FieldCol[0], 6);
  Cfg.HiliteHR = Number(line, FieldCol[1], 6);
  Cfg.HiliteRBI = Number(line, FieldCol[2], 6);
  Cfg.HiliteSB = Number(line, FieldCol[3], 6);
  Cfg.HiliteFewHits = Number(line, FieldCol[4], 6);
  Cfg.HiliteK = Number(line, FieldCol[5], 6);
  Cfg.HiliteStreak = Number(line, FieldCol[6], 6);
  // A blank field also reads as 0, so leaving the streak out gives 20.
  if (Cfg.HiliteStreak == 0) Cfg.HiliteStreak = 20;
  // HiliteFewHits is left out of this test and may be 0 without a warning; the streak can no
  // longer be 0 at this point.
  if (Cfg.HiliteHits == 0 || Cfg.HiliteHR == 0 || Cfg.HiliteRBI == 0 || Cfg.HiliteSB == 0 ||
      Cfg.HiliteK == 0)
    Warn("Warning: Problem with HILITE line of BASEBALL.CFG!");
}

// Reached only for lines that matched no key. Such a line starts with DEF or with digits in its
// first four columns; a shorter line of digits only passes too.
bool IsLeagueAvgLine(const std::string& line) {
  if (line.substr(0, 3) == "DEF") return true;
  const std::string year = line.substr(0, 4);
  for (char c : year)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  // An empty text would pass the loop above without a single test, so it is turned down here.
  return !year.empty();
}

void LeagueAvgLine(const std::string& line) {
  // From the 301st line on, every further line overwrites the last entry.
  if (LgAvg.LeagueAvgCount < MaxLeagueAvg) ++LgAvg.LeagueAvgCount;
  // The count was raised first, so the first line fills entry 1 and entry 0 is not written here.
  // The reference points into the table, so the assignments below store directly.
  LeagueAvgRec& rec = LgAvg.LeagueAvgTab[LgAvg.LeagueAvgCount];
  // The year and the league letter, which name the line in the warnings.
  const std::string key5 = shelltext::PadTo(line.substr(0, 5), 5);

  const int32_t ip = Number(line, FieldCol[0], 6);
  const int32_t h = Number(line, FieldCol[1], 6);
  const int32_t b2 = Number(line, FieldCol[2], 6);
  const int32_t b3 = Number(line, FieldCol[3], 6);
  const int32_t hr = Number(line, FieldCol[4], 6);
  const int32_t bb = Number(line, FieldCol[5], 6);
  const int32_t so = Number(line, FieldCol[6], 6);
  const int32_t teams = Number(line, FieldCol[7], 6);
  int32_t level = Number(line, FieldCol[9], 3);
  if (level == 0) level = 100;
  // The line gives no singles, so they are what remains of the hits: 1400 hits with 250 doubles,
  // 30 triples and 140 home runs leave 980.
  const int32_t singles = h - b2 - b3 - hr;

  // A blank field reads as 0 and is caught here. The warnings in this function do not reject the
  // line; its figures are stored all the same.
  if (h == 0 || b2 == 0 || b3 == 0 || hr == 0 || bb == 0)
    Warn("Warning: Problem with League Average data in|Line " + key5 + " of BASEBALL.CFG!");
  // Keeps the division below away from 0 hits. With 1440 innings, 1400 hits give about 1.03 and
  // pass, while 900 hits give 1.6 and bring the warning; exactly 0.5 and 1.5 pass.
  if (h > 0) {
    const float ratio = static_cast<float>(ip) / static_cast<float>(h);
    if (ratio > 1.5f || ratio < 0.5f)
      Warn("Warning: Possible problem with League Average data|Line " + key5 +
           " of BASEBALL.CFG! Please check.");
  }

  // Batters faced of the league, in single precision as the game computes it. A line whose
  // hits, walks and innings are all 0 has no batters: its rates are left at 0.
  const float bf = static_cast<float>(h) + static_cast<float>(bb) + 3.0f * static_cast<float>(ip) +
                   (0.024f - 0.065f) * static_cast<float>(ip);
  // A rate is a count over its divisor, or 0 when the divisor is 0. For 1440 innings, 1400 hits
  // and 500 walks, bf is 1400 + 500 + 4320 - 59.04 = 6160.96, so the walk rate is about 0.081.
  auto per = [](int32_t n, float d) { return d > 0.0f || d < 0.0f ? static_cast<float>(n) / d : 0.0f; };
  // Clears what an earlier reading or an overwritten last entry left behind. The new figures are
  // already in locals, so nothing read from the line is lost.
  rec = LeagueAvgRec{};
  rec.Year = shelltext::PadTo(line.substr(0, 4), 4);
  rec.League = shelltext::PadTo(Mid(line, 5, 1), 1);
  rec.BBRate = per(bb, bf);
  // Three outs an inning: 1080 strikeouts in 1440 innings give 1080 / 4320 = 0.25. The next rate
  // divides the same strikeouts by batters faced instead.
  rec.SOperOut = per(so, 3.0f * static_cast<float>(ip));
  rec.SORate = per(so, bf);
  rec.Rate1B = per(singles, bf);
  rec.Rate2B = per(b2, bf);
  rec.Rate3B = per(b3, bf);
  rec.RateHR = per(hr, bf);
  // Read with ReadNumber, not Number, so that a fraction survives.
  rec.Spare = static_cast<float>(ReadNumber(Mid(line, FieldCol[8], 6)));
  // Teams, doubles, triples, home runs, walks and the level are kept in 32 bits, so totals
  // above 32767 stay whole.
  rec.Teams = teams;
  rec.IP = ip;
  rec.H = h;
  rec.B2 = b2;
  rec.B3 = b3;
  rec.HR = hr;
  rec.BB = bb;
  rec.Level = level;
}

}  // namespace

// Reads the number at the start of the text and ignores what follows: " 12AB" gives 12, "1.5E2X"
// gives 150 and "ABC" gives 0. Only blanks are skipped in front, and a sign must stand directly
// before the number.
double ReadNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // A second point ends the number, so "1.2.3" reads as 1.2.
  bool digits = false, point = false;
  while (i < text.size()) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++i;
  }
  // A lone sign or point stops here, so stod is not called on text without a digit.
  if (!digits) return 0.0;
  // An exponent continues the number only when digits follow it.
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    // Looks ahead with its own index; i moves on only once a digit is found, so "12E" and "12E+"
    // both read as 12.
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      i = j;
    }
  }
  std::string number = text.substr(start, i - start);
  // stod does not know D as an exponent letter and would stop before it, reading "1D2" as 1
  // instead of 100.
  for (char& c : number)
    if (c == 'D' || c == 'd') c = 'E';
  try {
    return std::stod(number);
  } catch (...) {
    return 0.0;  // out of range of a double: read as 0 like any other malformed value
  }
}

// The fraction and exponent are parsed before the conversion, so "1E2" gives 100 and not 1.
int32_t ReadInteger(const std::string& text) { return RoundHalfEven(ReadNumber(text)); }

// Applies one line to the settings. When a key occurs twice, the later line generally wins; a line
// that is neither a key nor a league average is passed over silently.
void ConfigLine(const std::string& rawLine, bool reread, int32_t lineNo) {
  if (rawLine.empty()) return;
  // The values are upper-cased along with the keys, which is why the cases below test only for "Y"
  // and "N".
  const std::string line = Upper(rawLine);
  for (const KeyRow& row : KeyOrder) {
    // The key must begin in the first column; a line indented by a blank matches none.
    if (!line.starts_with(row.text)) continue;
    switch (row.key) {
      case Key::Editor: Cfg.EditorPath = Command(line, 8); break;
      case Key::MModeSound: {
        const std::string s = Letter(line, 14);
        Cfg.MModeSound = s == " " ? std::string() : s;
        break;
      }
      case Key::MModeDelay:
        // Only the one column after "=" counts, both in the test and in the value.
        if (IsDigitText(Letter(line, 14))) Cfg.MModeDelay = Number(line, 14, 1);
        else WarnValue("M-MODE-DELAY", "a digit 0 to 9", lineNo);
        break;
      case Key::ConsoleRows:
        // The console size is taken from the first reading only. On a rereading the line still
        // counts as matched but changes nothing.
        if (!reread) Geo.ConsoleRows = Number(line, 14, 2);
        break;
      case Key::ConsoleCols:
        if (!reread) Geo.ConsoleCols = Number(line, 14);
        break;
      case Key::TextMode:
        // Column 10 is the separator and column 11 the value, so a bare TEXT-MODE also turns it
        // on. The 25 x 80 size replaces that of earlier CONSOLE lines, and later ones replace it
        // in turn.
        if (!reread && Letter(line, 11) != "N") {
          Geo.ConsoleRows = 25;
          Geo.ConsoleCols = 80;
        }
        break;
      case Key::RetroMode:
        if (!reread && Letter(line, 12) != "N") {
          Geo.ConsoleRows = 25;
          Geo.ConsoleCols = 80;
          Cfg.RetroMode = "Y";
        }
        break;
      case Key::WordPad: Cfg.WordPadPath = Command(line, 9); break;
      case Key::Fireworks: Cfg.FireworksOpt = Letter(line, 11); break;
      case Key::DisplayFatigue: Cfg.DisplayFatigue = Letter(line, 17); break;
      case Key::FieldPhoto: Cfg.FieldPhoto = Rest(line, 13); break;
      case Key::Aux: Cfg.AuxProgram = Command(line, 5); break;
      case Key::HomeRunWav: Cfg.HomeRunWav = Mid(line, 14); break;
      case Key::StatTeamLimit: Cfg.StatTeamLimit = Number(line, 17); break;
      case Key::DataPath: SetFolder(line, 11, Cfg.DataPath, "DATA-PATH", lineNo); break;
      case Key::WritePath: SetFolder(line, 12, Cfg.WritePath, "WRITE-PATH", lineNo); break;
      case Key::OverrideLogoDir: Cfg.OverrideLogoDir = Rest(line, 19); break;
      case Key::RegulationInnings: {
        // A game needs at least one inning; a game of hundreds of innings would never end.
        const int32_t innings = Number(line, 20);
        // A blank or unreadable value arrives as 0 and is refused like any other value out of
        // range.
        if (innings >= 1 && innings <= MaxRegulationInnings) {
          Cfg.RegulationInnings = innings;
        } else {
          WarnValue("REGULATION-INNINGS", "1 to " + std::to_string(MaxRegulationInnings), lineNo);
        }
        break;
      }
      case Key::ColorScheme: {
        const std::string scheme = Letter(line, 14);
        // Comparing the strings works as comparing digits because the text is known to be a single
        // digit; 0, 7, 8 and 9 go to the warning.
        if (IsDigitText(scheme) && scheme >= "1" && scheme <= "6") Cfg.ColorScheme = Number(line, 14, 1);
        else WarnValue("COLOR-SCHEME", "1 to 6", lineNo);
        break;
      }
      case Key::RefreshStandings: Cfg.RefreshStandings = Number(line, 19); break;
      case Key::ParkEffects: Cfg.ParkEffects = Letter(line, 14); break;
      case Key::AlternateFont: Cfg.AlternateFont = Letter(line, 16); break;
      case Key::DeadballAdj: Cfg.DeadballAdj = Letter(line, 14); break;
      case Key::ProtectSch: SetFlag(line, 13, Cfg.ProtectSch); break;
      case Key::ForceLineup: SetFlag(line, 14, Cfg.ForceLineup); break;
      case Key::StrictCloserRule: SetFlag(line, 20, Cfg.StrictCloserRule); break;
      case Key::DaysOffRule: SetFlag(line, 15, Cfg.DaysOffRule); break;
      case Key::WarmupRule: SetFlag(line, 13, Cfg.WarmupRule); break;
      case Key::BatterOveruse: SetFlag(line, 16, Cfg.BatterOveruse); break;
      case Key::HomeFieldFactor: {
        const std::string v = Letter(line, 19);
        // Only the first character is tested: "-" is let through for negative numbers, while "+2"
        // is refused.
        if (v != "Y" && v != "N" && !IsDigitText(v) && v != "-") {
          WarnValue("HOME-FIELD-FACTOR", "Y, N or a number", lineNo);
          break;
        }
        // Y stands for 3 and N for 0; otherwise the whole number is read, so "-2" gives -2.
        Cfg.HomeFieldFactor = v == "Y" ? 3 : v == "N" ? 0 : Number(line, 19);
        break;
      }
      case Key::AutoCoach: SetFlag(line, 11, Cfg.AutoCoach); break;
      case Key::AutoDefense: SetFlag(line, 13, Cfg.AutoDefense); break;
      case Key::OutOfPositionMsg:
        // The reverse of SetFlag: this flag can only be switched off here, and anything but N
        // leaves it alone.
        if (Letter(line, 21) == "N") Cfg.OutOfPositionMsg = FalseVal;
        break;
      case Key::NoDoubleSwitch: SetFlag(line, 18, Cfg.NoDoubleSwitch); break;
      case Key::StartersMayRelieve: SetFlag(line, 22, Cfg.StartersMayRelieve); break;
      // The key alone sets the flag; nothing after it is looked at.
      case Key::IbbRemoved: Cfg.IbbRemoved = TrueVal; break;
      case Key::Hilite: HiliteLine(line); break;
    }
    // A line with a known key ends here even if its value was refused, so it is never tried as a
    // league average.
    return;
  }
  if (IsLeagueAvgLine(line)) LeagueAvgLine(line);
}

bool ReadConfigFile(bool reread) {
  const std::string path = plat::ResolvePath(ConfigFileName);
  if (!plat::FileExists(path)) return false;
  const auto lines = plat::ReadTextLines(path);
  if (!lines) return false;
  // Reset only once the lines are in hand, so a failed reading keeps the averages already loaded
  // and a rereading fills the table from entry 1 again. The other settings are not reset: a key
  // taken out of the file keeps its earlier value.
  LgAvg.LeagueAvgCount = 0;
  int32_t lineNo = 0;
  // Raised before the call, so numbering starts at 1; empty and unmatched lines count too, which
  // keeps the numbers in the warnings in step with the file.
  for (const std::string& line : *lines) ConfigLine(line, reread, ++lineNo);
  return true;
}
