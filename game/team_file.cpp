// Loading a team file into the team tables: the header (season, league, data flags), the
// batting order, the pitching staff, the staff-end marker, the bench and the option lines; the
// league averages of the season, the park effects, every batter's running speed, the staff
// figures and the name flags. Team files come from users, so every field is read defensively:
// a field without a number reads 0 and a position code outside 1-10 is reported with the file
// name and line. Rates are single precision, as the game computes them.
#include "game/team_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "common/game_state.h"
#include "common/numeric.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "model/model.h"
#include "platform/files.h"
#include "toolkit/format.h"
#include "toolkit/windows.h"

namespace {

// A number as the game prints it: a blank where a positive number's sign would be.
std::string SignedNumber(int32_t value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

constexpr size_t TeamLineWidth = 100;

// The 16 colour names of the team option "COL=", by colour index.
constexpr const char* TeamColorNames[16] = {
    "BLACK", "BLUE",        "GREEN",        "CYAN",        "RED",        "MAGENTA",
    "BROWN", "DONTUSE",     "GRAY",         "BRIGHT BLUE", "BRIGHT GREEN", "BRIGHT CYAN",
    "BRIGHT RED", "BRIGHT MAGENTA", "YELLOW", "WHITE"};

// League figures used when neither the season's record nor the league's default is found.
struct LeagueDefaults {
  float BBRate, SOperOut, SORate, Rate1B, Rate2B, Rate3B, RateHR;
  int32_t IP, H, B2, B3, HR, BB;
};
constexpr LeagueDefaults BuiltInLeague = {0.0815f, 0.23f, 0.14f, 0.1575f, 0.0385f, 0.0053f,
                                          0.019f,  23107,  23624, 4622,   516,    2997, 9847};

// Columns first..last (1-based, inclusive) of a padded line.
std::string Columns(const std::string& line, size_t first, size_t last) {
  if (first > line.size()) return std::string(last - first + 1, ' ');
  std::string part = line.substr(first - 1, last - first + 1);
  part.resize(last - first + 1, ' ');
  return part;
}

// The number at the start of a field: leading blanks skipped, an optional sign, digits and an
// optional decimal part; anything after it is ignored and a field without digits reads 0.
double FieldNumber(const std::string& field) {
  size_t pos = field.find_first_not_of(' ');
  if (pos == std::string::npos) return 0.0;
  double sign = 1.0;
  if (field[pos] == '-' || field[pos] == '+') {
    if (field[pos] == '-') sign = -1.0;
    ++pos;
  }
  double value = 0.0;
  bool anyDigit = false;
  while (pos < field.size() && std::isdigit(static_cast<unsigned char>(field[pos]))) {
    value = value * 10.0 + (field[pos] - '0');
    anyDigit = true;
    ++pos;
  }
  if (pos < field.size() && field[pos] == '.') {
    double scale = 0.1;
    ++pos;
    while (pos < field.size() && std::isdigit(static_cast<unsigned char>(field[pos]))) {
      value += (field[pos] - '0') * scale;
      scale /= 10.0;
      anyDigit = true;
      ++pos;
    }
  }
  return anyDigit ? sign * value : 0.0;
}

int32_t FieldInt(const std::string& line, size_t first, size_t last) {
  return RoundHalfEven(FieldNumber(Columns(line, first, last)));
}

// A listed-position column: "D" the designated hitter, a digit its position, anything else 0.
int32_t ListedPosition(char column) {
  char c = static_cast<char>(std::toupper(static_cast<unsigned char>(column)));
  if (c == 'D') return 10;
  if (c >= '0' && c <= '9') return c - '0';
  return 0;
}

// "Last, First" from the name field, or the last name alone when no first name follows.
std::string PlayerNameField(const std::string& field) {
  size_t comma = field.find(',');
  if (comma == std::string::npos) return RTrim(field);
  std::string last = RTrim(field.substr(0, comma));
  std::string first = Trim(field.substr(comma + 1));
  return first.empty() ? last : last + ", " + first;
}

// Split an option line at commas: blanks before a word skipped, a quoted word taken without
// its quotes (commas inside it kept), every word trimmed.
std::vector<std::string> OptionWords(const std::string& text) {
  std::vector<std::string> words;
  size_t pos = 0;
  while (pos <= text.size()) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    std::string word;
    if (pos < text.size() && text[pos] == '"') {
      size_t close = text.find('"', pos + 1);
      if (close == std::string::npos) close = text.size();
      word = text.substr(pos + 1, close - pos - 1);
      pos = close + 1;
      size_t comma = text.find(',', std::min(pos, text.size()));
      pos = comma == std::string::npos ? text.size() + 1 : comma + 1;
    } else {
      size_t comma = text.find(',', pos);
      if (comma == std::string::npos) comma = text.size();
      word = text.substr(pos, comma - pos);
      pos = comma + 1;
    }
    words.push_back(Trim(word));
  }
  return words;
}

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

// A park effect in percent becomes a factor, pulled a fifth of the way back to neutral and
// kept within 0.2 .. 5.0.
float ParkEffect(double percent) {
  float factor = static_cast<float>(percent / 100.0);
  factor = 0.8f * (factor - 1.0f) + 1.0f;
  return std::clamp(factor, 0.2f, 5.0f);
}

void TeamFileAlert(const std::string& text) {
  MyBeep();
  ErrorBox(text);
}

struct LoadContext {
  int32_t team = 1;
  std::string displayName;           // DataPath + file name, as the alerts show it
  int32_t players = 0;               // n: player lines accepted so far
  bool staffEndSeen = false;
  int32_t staffEndLine = 0;          // the file line of the staff-end marker
  int32_t ninthPlayerLine = 0;       // the file line of the last batting-order player
  std::vector<std::string> speedColumns = std::vector<std::string>(SlotCount);  // columns 66-67
  // The first reason the file cannot field a team, with the file line it was found on.
  int32_t problemLine = 0;
  std::string problem;
};

// Keeps the first thing found wrong with the file; the file is refused after it is read.
void NoteProblem(LoadContext& ctx, int32_t lineNumber, const std::string& text) {
  if (!ctx.problem.empty()) return;
  ctx.problemLine = lineNumber;
  ctx.problem = text;
}

// What keeps the roster read from fielding a team: too few batters, no pitching staff or one
// beyond the pitching tables, a fielding position nobody in the batting order plays.
void CheckRoster(LoadContext& ctx, int32_t lastLine) {
  const int32_t t = ctx.team;
  if (ctx.players < 9) {
    NoteProblem(ctx, lastLine,
                "the file ends after" + SignedNumber(ctx.players) + " player lines;|" +
                    "a team needs nine batters and a pitching staff.");
    return;
  }
  for (int32_t position = 2; position <= 9; ++position) {
    bool manned = false;
    for (int32_t s = 1; s <= 9; ++s)
      if (Teams.PosCode[s][t] == position) manned = true;
    if (!manned) {
      NoteProblem(ctx, ctx.ninthPlayerLine,
                  "nobody in the batting order plays position" + SignedNumber(position) + ".");
      return;
    }
  }
  if (!ctx.staffEndSeen) {
    NoteProblem(ctx, lastLine,
                "no pitching staff: the player lines after the ninth|"
                "are the pitchers, and a '*' line must end them.");
    return;
  }
  if (Teams.StaffEnd[t] > MaxPitcherSlot) {
    NoteProblem(ctx, ctx.staffEndLine,
                "a staff of" + SignedNumber(Teams.StaffEnd[t] - 9) + " pitchers; at most" +
                    SignedNumber(MaxPitcherSlot - 9) + " fit.");
  }
}

void ReadHeader(LoadContext& ctx, const std::string& line) {
  const int32_t t = ctx.team;
  Teams.League[t] = Upper(Columns(line, 2, 2));
  Teams.Division[t] = Upper(Columns(line, 10, 10));
  Teams.TeamCentury[t] = Columns(line, 11, 12);
  Teams.TeamYear[t] = Columns(line, 11, 14);
  Teams.TeamName[t] = Columns(line, 13, 24);

  int32_t index = 0;
  if (FindLeagueAvg(Teams.TeamYear[t] + Teams.League[t], index)) {
    const LeagueAvgRec& rec = LgAvg.LeagueAvgTab[index];
    Teams.LgBBRate[t] = rec.BBRate;
    Teams.LgSOperOut[t] = rec.SOperOut;
    Teams.LgSORate[t] = rec.SORate;
    Teams.Lg1BRate[t] = rec.Rate1B;
    Teams.Lg2BRate[t] = rec.Rate2B;
    Teams.Lg3BRate[t] = rec.Rate3B;
    Teams.LgHRRate[t] = rec.RateHR;
    Teams.LgTeams[t] = rec.Teams;
    Teams.LgLevel[t] = rec.Level;
    Teams.LgIP[t] = rec.IP;
    Teams.LgH[t] = rec.H;
    Teams.Lg2B[t] = rec.B2;
    Teams.Lg3B[t] = rec.B3;
    Teams.LgHR[t] = rec.HR;
    Teams.LgBB[t] = rec.BB;
  } else {
    Teams.LgBBRate[t] = BuiltInLeague.BBRate;
    Teams.LgSOperOut[t] = BuiltInLeague.SOperOut;
    Teams.LgSORate[t] = BuiltInLeague.SORate;
    Teams.Lg1BRate[t] = BuiltInLeague.Rate1B;
    Teams.Lg2BRate[t] = BuiltInLeague.Rate2B;
    Teams.Lg3BRate[t] = BuiltInLeague.Rate3B;
    Teams.LgHRRate[t] = BuiltInLeague.RateHR;
    Teams.LgTeams[t] = 0;
    Teams.LgLevel[t] = 100;
    Teams.LgIP[t] = BuiltInLeague.IP;
    Teams.LgH[t] = BuiltInLeague.H;
    Teams.Lg2B[t] = BuiltInLeague.B2;
    Teams.Lg3B[t] = BuiltInLeague.B3;
    Teams.LgHR[t] = BuiltInLeague.HR;
    Teams.LgBB[t] = BuiltInLeague.BB;
  }
  float hitRates = Teams.Lg1BRate[t] + Teams.Lg2BRate[t] + Teams.Lg3BRate[t] + Teams.LgHRRate[t];
  // A league record with no hits at all would divide by zero; its shares stay 0.
  float scale = hitRates > 0.0f ? 1.0f / hitRates : 0.0f;
  Teams.Lg1BShare[t] = Teams.Lg1BRate[t] * scale;
  Teams.Lg2BShare[t] = Teams.Lg2BRate[t] * scale;
  Teams.Lg3BShare[t] = Teams.Lg3BRate[t] * scale;
  Teams.LgHRShare[t] = Teams.LgHRRate[t] * scale;

  bool stolenBases = Upper(Columns(line, 65, 67)).find("SB") != std::string::npos;
  bool caughtStealing = Upper(Columns(line, 68, 70)).find("CS") != std::string::npos;
  Teams.StealData[t] = (stolenBases && caughtStealing) ? -1 : (stolenBases ? 1 : 0);
  Teams.ErrData[t] = Flag(Upper(Columns(line, 62, 63)) == "ER");
}

void ReadOptions(LoadContext& ctx, const std::string& line) {
  const int32_t t = ctx.team;
  std::string text = RTrim(Upper(line.substr(1)));
  for (const std::string& word : OptionWords(text)) {
    if (StartsWith(word, "WL=")) {
      Teams.TeamWL[t] = word.substr(3);
    } else if (StartsWith(word, "PE=")) {
      std::string values = word.substr(3);
      size_t slash = values.find('/');
      double first = FieldNumber(values.substr(0, slash));
      double second = slash == std::string::npos ? first : FieldNumber(values.substr(slash + 1));
      Teams.ParkPE1[t] = ParkEffect(first);
      Teams.ParkPE2[t] = ParkEffect(second);
    } else if (StartsWith(word, "PH=")) {
      std::string photo = word.substr(3);
      if (t == 2 && !photo.empty() && plat::FileExists(plat::ResolvePath(photo))) Cfg.ParkPhoto = photo;
    } else if (StartsWith(word, "DH=Y")) {
      Teams.TeamDH[t] = -1;
    } else if (StartsWith(word, "DH=N")) {
      Teams.TeamDH[t] = 1;
    } else if (StartsWith(word, "GEN=F")) {
      Teams.Female[t] = TrueVal;
    } else if (StartsWith(word, "COL=")) {
      std::string name = word.substr(4);
      for (int32_t index = 0; index < 16; ++index) {
        if (name != TeamColorNames[index]) continue;
        // The colour as background, with black letters on the light colours.
        bool light = index == 7 || index == 10 || index == 11 || index == 14 || index == 15;
        int32_t foreground = light ? 0 : 15;
        Teams.TeamColor[t] = foreground + 16 * index;
        break;
      }
      if (t == 2 && Teams.TeamColor[2] == Teams.TeamColor[1]) Teams.TeamColor[1] = 0 + 16 * 7;
    } else if (StartsWith(word, "LOGO=")) {
      std::string logo = word.substr(5);
      if (!Cfg.OverrideLogoDir.empty()) {
        size_t lastSep = logo.find_last_of('\\');
        std::string base = lastSep == std::string::npos ? logo : logo.substr(lastSep + 1);
        logo = Cfg.OverrideLogoDir + "\\" + base;
      }
      if (!logo.empty() && plat::FileExists(plat::ResolvePath(logo))) Teams.TeamLogo[t] = logo;
    }
  }
}

void ReadPlayer(LoadContext& ctx, const std::string& line, int32_t lineNumber) {
  const int32_t t = ctx.team;
  const int32_t s = ++ctx.players;
  Teams.PlatoonCode[s][t] = Columns(line, 5, 5);
  int32_t position = FieldInt(line, 7, 8);
  if ((position < 1 || position > 10) && s <= 9) {
    // A batting-order player without a position cannot take the field: the file is refused.
    NoteProblem(ctx, lineNumber, "position code" + SignedNumber(position) + " is not 1 to 10.");
    position = 0;
  } else if (position < 1 || position > 10) {
    // The position code indexes the fielding tables: one outside 1-10 is refused here.
    // The file's own name leads the alert: a long data folder would be cut at the box's edge.
    TeamFileAlert("Team Data-File: " + Teams.TeamFileName[t] + ", line" + SignedNumber(lineNumber) +
                  ":|position code" + SignedNumber(position) + " is not 1 to 10.|" +
                  "The player is loaded without a position.");
    position = 0;
  }
  if (position == 1 && ctx.staffEndSeen) position = 9;  // a pitcher on the bench plays the field
  Teams.PosCode[s][t] = position;
  Teams.PlayerName[s][t] = PlayerNameField(Columns(line, 10, 27));
  Teams.DatAbIp[s][t] = FieldInt(line, 28, 30);
  if (Teams.DatAbIp[s][t] == 0) Teams.DatAbIp[s][t] = 1;
  Teams.DatH[s][t] = FieldInt(line, 32, 34);
  Teams.Dat2B[s][t] = FieldInt(line, 36, 38);
  Teams.Dat3B[s][t] = FieldInt(line, 40, 42);
  Teams.DatHR[s][t] = FieldInt(line, 44, 46);
  Teams.DatBB[s][t] = FieldInt(line, 48, 50);
  Teams.HbpGrade[s][t] = Columns(line, 51, 51);
  Teams.DatSO[s][t] = FieldInt(line, 52, 54);
  Teams.DatRbiEra[s][t] = FieldInt(line, 56, 58);
  Teams.Hand[s][t] = Columns(line, 60, 60);
  Teams.DatFldW[s][t] = FieldInt(line, 62, 64);
  Teams.DatSbL[s][t] = FieldInt(line, 65, 67);
  Teams.DatCsS[s][t] = FieldInt(line, 68, 70);
  Teams.DatG[s][t] = FieldInt(line, 72, 74);
  ctx.speedColumns[s] = Columns(line, 66, 67);

  // Listed positions: games in three columns, the position one column after a blank.
  constexpr size_t gamesColumn[5] = {0, 76, 82, 88, 94};
  for (int32_t k = 1; k <= 4; ++k) {
    int32_t games = FieldInt(line, gamesColumn[k], gamesColumn[k] + 2);
    Teams.PlayPosG[k][s][t] = games;
    Teams.PlayPos[k][s][t] = games < 1 ? 0 : ListedPosition(line[gamesColumn[k] + 3]);
  }
  // Games at pitcher are not a fielding position: the entry is dropped and the rest move up.
  for (int32_t k = 1; k <= 4; ++k) {
    if (Teams.PlayPos[k][s][t] != 1) continue;
    for (int32_t m = k; m < 4; ++m) {
      Teams.PlayPos[m][s][t] = Teams.PlayPos[m + 1][s][t];
      Teams.PlayPosG[m][s][t] = Teams.PlayPosG[m + 1][s][t];
    }
    Teams.PlayPos[4][s][t] = 0;
    Teams.PlayPosG[4][s][t] = 0;
  }

  Teams.PitBatGrade[s][t] = Columns(line, 81, 81);
  if (s >= 10 && s <= MaxPitcherSlot && !ctx.staffEndSeen && position == 1) {
    Teams.PitBatAB[s][t] = FieldInt(line, 83, 85);
    Teams.PitBatH[s][t] = FieldInt(line, 87, 89);
    Teams.PitBatHR[s][t] = FieldInt(line, 91, 92);
    Teams.PitBatBB[s][t] = FieldInt(line, 94, 96);
    Teams.PitBatSO[s][t] = FieldInt(line, 98, 100);
  }
  Teams.OrigName[s][t] = Teams.PlayerName[s][t];
  Teams.OrigPos[s][t] = Teams.PosCode[s][t];
  Teams.OrigHand[s][t] = Teams.Hand[s][t];
  Teams.RefPtr[s][t] = s;
}

void StaffFigures(int32_t t) {
  int32_t games = 0, starts = 0, saves = 0;
  Teams.HasPitHR[t] = FalseVal;
  for (int32_t s = 10; s <= Teams.StaffEnd[t] && s <= MaxPlayerSlot; ++s) {
    if (Teams.DatHR[s][t] != 0) Teams.HasPitHR[t] = TrueVal;
    games += Teams.DatG[s][t];
    starts += Teams.PlayPosG[1][s][t];
    saves += Teams.DatCsS[s][t];
  }
  Teams.StaffGperGS[t] = 2.5f;
  Teams.HasGSData[t] = FalseVal;
  Teams.HasSaveData[t] = FalseVal;
  if (games > 0 && starts > 0) {
    Teams.HasGSData[t] = TrueVal;
    Teams.StaffGperGS[t] = static_cast<float>(games) / static_cast<float>(starts);
    if (saves > 0) Teams.HasSaveData[t] = TrueVal;
  }
}

void RunningSpeeds(const LoadContext& ctx) {
  const int32_t t = ctx.team;
  const int32_t last = ctx.players;
  int32_t caughtSum = 0;
  for (int32_t s = 1; s <= 9 && s <= last; ++s)
    if (Teams.PosCode[s][t] > 1) caughtSum += Teams.DatCsS[s][t];
  float speedSum = 0.0f;
  int32_t runners = 0;
  for (int32_t s = 1; s <= last; ++s) {
    if (Teams.PosCode[s][t] <= 1) continue;
    if (Teams.StealData[t] != 0) {
      float timesOnFirst = static_cast<float>(std::max(
          1, Teams.DatBB[s][t] + Teams.DatH[s][t] - Teams.Dat2B[s][t] - Teams.Dat3B[s][t] -
                 Teams.DatHR[s][t]));
      float steals = static_cast<float>(Teams.DatSbL[s][t]);
      float caught = caughtSum > 0 ? static_cast<float>(Teams.DatCsS[s][t])
                                   : static_cast<float>(RoundHalfEven(steals * 0.27f));
      float successTerm = 20.0f * ((steals + 3.0f) / (steals + caught + 7.0f) - 0.4f);
      float attempts = (steals + caught) / timesOnFirst;
      float attemptTerm = std::sqrt(std::max(attempts, 0.0f)) / 0.07f;
      int32_t ballsInPlay = Teams.DatAbIp[s][t] - Teams.DatHR[s][t] - Teams.DatSO[s][t];
      float tripleTerm = 11.0f;
      if (ballsInPlay != 0) {
        tripleTerm = static_cast<float>(Teams.Dat3B[s][t]) / static_cast<float>(ballsInPlay) /
                     0.02f * 10.0f;
        tripleTerm = std::min(tripleTerm, 11.0f);
      }
      int32_t speed =
          RoundHalfEven((10.0f * successTerm + 10.0f * attemptTerm + 6.0f * tripleTerm) / 26.0f);
      Teams.Speed[s][t] = std::clamp(speed, 1, 9);
    } else {
      Teams.Speed[s][t] = std::max(1, RoundHalfEven(FieldNumber(ctx.speedColumns[s])));
      Teams.DatSbL[s][t] = 0;
      Teams.DatCsS[s][t] = 0;
    }
    speedSum += static_cast<float>(Teams.Speed[s][t]);
    ++runners;
  }
  float mean = runners > 0 ? speedSum / static_cast<float>(runners) : 0.0f;
  Teams.TeamSpeed[t] = std::max(mean, 1.0f);
}

void NameFlags(const LoadContext& ctx) {
  const int32_t t = ctx.team;
  const int32_t last = ctx.players;
  for (int32_t i = 1; i <= last; ++i)
    for (int32_t j = i + 1; j <= last; ++j)
      if (LastName(Teams.OrigName[i][t]) == LastName(Teams.OrigName[j][t])) {
        Teams.SameLastName[i][t] = TrueVal;
        Teams.SameLastName[j][t] = TrueVal;
      }
  Teams.LineupDup[t] = FalseVal;
  for (int32_t s = 10; s <= Teams.StaffEnd[t] && s <= MaxPlayerSlot; ++s) {
    const std::string& name = Teams.PlayerName[s][t];
    if (FindPlayer(1, 9, t, name, 0) != 0 ||
        (Teams.StaffEnd[t] < MaxPlayerSlot &&
         FindPlayer(Teams.StaffEnd[t] + 1, last, t, name, 0) != 0)) {
      Teams.LineupDup[t] = TrueVal;
      break;
    }
  }
}

}  // namespace

void ClearTeams() {
  static const PlayRec blankEntry;
  for (auto& entry : Tally.PlayLog) entry = blankEntry;
  Tally.PlayLogCount = 0;
  // Each slot's history takes room for its starter and a couple of dozen substitutes now, when
  // the teams load, so that the games do not grow it a little at a time.
  for (auto& slotRow : Tally.BatSlotHist)
    for (auto& history : slotRow) {
      history.clear();
      history.reserve(48);
    }
  for (int32_t s = 0; s <= MaxPlayerSlot; ++s) {
    for (int32_t t = 0; t <= 2; ++t) {
      for (int32_t k = 0; k <= 4; ++k) {
        Teams.PlayPos[k][s][t] = 0;
        Teams.PlayPosG[k][s][t] = 0;
      }
      Teams.PlayerName[s][t].clear();
      Teams.PlatoonCode[s][t].clear();
      Teams.Hand[s][t].clear();
      Teams.PitBatGrade[s][t].clear();
      Teams.HbpGrade[s][t].clear();
      Teams.OrigName[s][t].clear();
      Teams.OrigHand[s][t].clear();
      Teams.RefPtr[s][t] = 0;
      Teams.PosCode[s][t] = 0;
      Teams.DatAbIp[s][t] = Teams.DatH[s][t] = Teams.Dat2B[s][t] = Teams.Dat3B[s][t] = 0;
      Teams.DatHR[s][t] = Teams.DatBB[s][t] = Teams.DatSO[s][t] = Teams.DatRbiEra[s][t] = 0;
      Teams.DatFldW[s][t] = Teams.DatSbL[s][t] = Teams.DatCsS[s][t] = Teams.DatG[s][t] = 0;
      Teams.Speed[s][t] = 0;
      Teams.OrigPos[s][t] = 0;
      Teams.PitBatAB[s][t] = Teams.PitBatH[s][t] = Teams.PitBatHR[s][t] = 0;
      Teams.PitBatBB[s][t] = Teams.PitBatSO[s][t] = 0;
    }
  }
  for (int32_t t = 0; t <= 2; ++t) {
    NoteTeamEdit(t);
    Teams.TeamCentury[t].clear();
    Teams.TeamName[t].clear();
    Teams.League[t].clear();
    Teams.TeamLogo[t].clear();
    Teams.TeamWL[t].clear();
    Teams.TeamYear[t].clear();
    Teams.Division[t].clear();
  }
}

bool LoadTeam(int32_t team) {
  const int32_t t = team;
  if (t < 1 || t > 2) return false;
  NoteTeamEdit(t);
  Teams.StaffEnd[t] = 0;
  Teams.TeamDH[t] = 0;
  Teams.Female[t] = 0;
  Teams.TeamColor[t] = 0;
  if (Teams.TeamFileName[t].find('.') == std::string::npos) Teams.TeamFileName[t] += ".DAT";

  LoadContext ctx;
  ctx.team = t;
  ctx.displayName = Cfg.DataPath + Teams.TeamFileName[t];
  std::string path = plat::ResolvePath(ctx.displayName);
  std::optional<std::vector<std::string>> lines;
  if (plat::FileExists(path)) lines = plat::ReadTextLines(path);
  if (!lines) {
    TeamFileAlert("Team Data-File: " + ctx.displayName + " not found!|" + "Hit any key to Abort.");
    return false;
  }

  int32_t lineNumber = 0;
  for (std::string line : *lines) {
    ++lineNumber;
    if (line.rfind("##", 0) == 0) break;
    if (!plat::IsTextLine(line)) NoteProblem(ctx, lineNumber, "it holds bytes that are not text.");
    // A line of blanks carries no data: it is skipped like an empty one rather than read as a
    // nameless player without a position.
    if (line.empty() || line[0] == ';' || line.find_first_not_of(' ') == std::string::npos) continue;
    if (line.size() < TeamLineWidth) line.resize(TeamLineWidth, ' ');
    if (line[0] == '*') {
      if (ctx.players == 0) {
        ReadHeader(ctx, line);
      } else if (ctx.staffEndSeen) {
        ReadOptions(ctx, line);
      } else if (ctx.players >= 10) {
        Teams.StaffEnd[t] = ctx.players;
        ctx.staffEndSeen = true;
        ctx.staffEndLine = lineNumber;
      }
      continue;
    }
    if (ctx.players >= MaxPlayerSlot) continue;  // a roster holds 51 players
    ReadPlayer(ctx, line, lineNumber);
    if (ctx.players == 9) ctx.ninthPlayerLine = lineNumber;
  }

  if (!ctx.staffEndSeen) {
    // Without a staff-end marker the team has no pitching staff, so no pitcher's own batting.
    for (int32_t s = 10; s <= MaxPitcherSlot; ++s)
      Teams.PitBatAB[s][t] = Teams.PitBatH[s][t] = Teams.PitBatHR[s][t] = Teams.PitBatBB[s][t] =
          Teams.PitBatSO[s][t] = 0;
  }
  StaffFigures(t);
  RunningSpeeds(ctx);
  NameFlags(ctx);

  CheckRoster(ctx, lineNumber);
  if (!ctx.problem.empty()) {
    // The team cannot take the field: the games are abandoned before any is played.
    const std::string where = ctx.problemLine > 0 ? ", line" + SignedNumber(ctx.problemLine) : "";
    TeamFileAlert("Team Data-File: " + Teams.TeamFileName[t] + where + ":|" + ctx.problem + "|" +
                  "The team cannot play. Hit any key to Abort.");
    return false;
  }

  bool pitcherOrDH = false;
  for (int32_t s = 1; s <= 9; ++s)
    if (Teams.PosCode[s][t] == 1 || Teams.PosCode[s][t] == 10) pitcherOrDH = true;
  if (!pitcherOrDH) {
    TeamFileAlert("Team Data-File: " + ctx.displayName + "|" + "No pitcher or DH in Lineup|" +
                  "This is a problem. Please correct the .DAT file.|" +
                  "(Make sure a '1' is in column 8 in the pitcher's batting|" +
                  "slot if a DH is not used in your default line-up.)");
  }
  return true;
}

bool FindLeagueAvg(const std::string& key, int32_t& index) {
  index = 0;
  const int32_t count = std::clamp(LgAvg.LeagueAvgCount, 0, MaxLeagueAvg);
  for (int32_t i = 1; i <= count; ++i) {
    const LeagueAvgRec& rec = LgAvg.LeagueAvgTab[i];
    if (rec.Year + rec.League == key) {
      index = i;
      return true;
    }
  }
  std::string fallback = "DEF " + (key.size() >= 5 ? key.substr(4, 1) : std::string());
  for (int32_t i = 1; i <= count; ++i) {
    const LeagueAvgRec& rec = LgAvg.LeagueAvgTab[i];
    if (rec.Year + rec.League == fallback) {
      index = i;
      return true;
    }
  }
  return false;
}

void SetNormLeague() {
  Teams.NormHRRate = 0.0f;
  if (Cfg.NormCode.size() != 5) return;
  int32_t index = 0;
  if (!FindLeagueAvg(Cfg.NormCode, index)) return;
  const LeagueAvgRec& rec = LgAvg.LeagueAvgTab[index];
  Teams.NormHRRate = rec.RateHR;
  Teams.LgIP[3] = rec.IP;
  Teams.LgH[3] = rec.H;
  Teams.Lg2B[3] = rec.B2;
  Teams.Lg3B[3] = rec.B3;
  Teams.LgHR[3] = rec.HR;
  Teams.LgBB[3] = rec.BB;
}

void ParkFactors() {
  // Each team's adjustment is the home park's effect over the average park of its own
  // schedule: half its games at home, half spread over the other parks of its league.
  auto adjust = [](const float (&effect)[TeamCount], float (&result)[TeamCount]) {
    if (!(effect[1] > 0.0f && effect[2] > 0.0f)) return;
    for (int32_t t = 1; t <= 2; ++t) {
      float parks = static_cast<float>(Teams.LgTeams[t]);
      if (Teams.LgTeams[t] <= 1) continue;
      result[t] = 2.0f / (effect[t] + (parks - effect[t]) / (parks - 1.0f)) * effect[2] - 1.0f;
    }
  };
  adjust(Teams.ParkPE1, Teams.ParkBat);
  adjust(Teams.ParkPE2, Teams.ParkPit);
}
