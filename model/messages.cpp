// Play-by-play lines: the catalogue loader (code lists expanded into keyed records, variants
// numbered after the sort), the key look-up that draws a variant and fills in the names, and
// the comment lines of the current play with the pronoun turns of a women's team. The game's
// play-by-play panel (game/play_by_play.cpp) shows them.
#include "model/messages.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "toolkit/format.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

constexpr const char* MessageFile = "baseball.msg";
constexpr int32_t MaxCodes = 10;      // codes a C, P or S list holds
constexpr int32_t MaxDCodes = 20;     // codes the D list holds
constexpr size_t TextFirstCol = 7;    // a message line's text runs from column 7 ...
constexpr size_t TextLastCol = 77;    // ... to column 77 (71 characters)
constexpr size_t CommentWidth = CommentLineWidth;

// Pronouns turned for a women's team, applied in this order to every occurrence.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> PronounTurns = {{
    {"He ", "She "},
    {"He'", "She'"},
    {" he ", " she "},
    {" he's ", " she's "},
    {" him", " her"},
    {" HIM", " HER"},
    {" guy", " gal"},
    {" his ", " her "},
    {" fellow", " gal"},
    {" himself", " herself"},
}};

std::string Pad(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// The codes of a list line: from column 3, separated by commas; blanks before a code are
// skipped, a blank after one ends the list (room for a remark), quotes around a code dropped.
std::vector<std::string> ParseCodeList(const std::string& line, int32_t maxCodes) {
  std::vector<std::string> codes;
  size_t i = 2;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string code;
    if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string::npos) close = line.size();
      code = line.substr(i + 1, close - i - 1);
      i = std::min(close + 1, line.size());
    } else {
      while (i < line.size() && line[i] != ',' && line[i] != ' ' && line[i] != '\t') code += line[i++];
    }
    while (!code.empty() && code.back() == ' ') code.pop_back();
    while (!code.empty() && code.front() == ' ') code.erase(code.begin());
    if (static_cast<int32_t>(codes.size()) < maxCodes) codes.push_back(code);
    if (i < line.size() && line[i] == ',') {
      ++i;
      continue;
    }
    break;  // a blank (or the end) after a code closes the list
  }
  return codes;
}

// The six-character key of four codes, as the file's lists store them and the callers name
// them: C and D two characters zero-filled on the left ("5" -> "05", "123" -> "23"), P and S
// their first character, "0" for an empty one.
std::string MessageKeyOf(const std::string& c, const std::string& p, const std::string& s,
                         const std::string& d) {
  return PadZero(c, 2) + (p.empty() ? "0" : p.substr(0, 1)) + (s.empty() ? "0" : s.substr(0, 1)) +
         PadZero(d, 2);
}

}  // namespace

bool QuickPlay() {
  return Disp.DelayLevel == 0 && Sit.AutoManager[1] != FalseVal && Sit.AutoManager[2] != FalseVal;
}

namespace {

bool ValidPlayer(int32_t slot, int32_t team) {
  return slot >= 1 && slot <= MaxPlayerSlot && team >= 1 && team <= 2;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

// Where the ball went, by the fielder's position 1-9, as "#" tells it ("a drive to left").
constexpr std::array<const char*, 10> FieldWords = {"",      "the mound", "the catcher", "first", "second",
                                                    "third", "short",     "left",        "center", "right"};
std::string LocationWord(int32_t pos) {
  return pos >= 1 && pos <= 9 ? FieldWords[static_cast<size_t>(pos)] : "";
}

}  // namespace

void LoadPlayByPlay() {
  auto lines = plat::ReadTextLines(plat::ResolvePath(MessageFile));
  if (!lines) {
    // The shell checks for the file at start-up; a file that cannot be read still must not
    // stop the game: every look-up then shows the not-found line.
    QPrint(10, 30, "LPP_Error 53", Colors.AttrPlain);
    plat::WaitEvent();
    return;
  }
  std::vector<std::string> cList, pList, sList, dList;
  std::vector<MessageRec> records(1);
  int32_t count = 0;
  int32_t lineNo = 0, firstNonText = 0;
  for (const std::string& line : *lines) {
    ++lineNo;
    // A line of control bytes is no message: it would be spoken and shown as garbage.
    if (!plat::IsTextLine(line)) {
      if (firstNonText == 0) firstNonText = lineNo;
      continue;
    }
    // Empty lines (blank-only ones too, as editors leave them) carry nothing.
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    switch (line[0]) {
      case ';':
        break;
      case 'C':
        cList = ParseCodeList(line, MaxCodes);
        pList.clear();
        sList.clear();
        dList.clear();
        break;
      case 'P':
        pList = ParseCodeList(line, MaxCodes);
        sList.clear();
        dList.clear();
        break;
      case 'S':
        sList = ParseCodeList(line, MaxCodes);
        dList.clear();
        break;
      case 'D':
        dList = ParseCodeList(line, MaxDCodes);
        break;
      case ' ': {
        std::string text = line.size() >= TextFirstCol
                               ? line.substr(TextFirstCol - 1, TextLastCol - TextFirstCol + 1)
                               : std::string();
        text = Pad(text, MessageRec::TextWidth);
        // An empty list counts as the one code "00" (C, D) or "0" (P, S).
        const std::vector<std::string> cs = cList.empty() ? std::vector<std::string>{"00"} : cList;
        const std::vector<std::string> ps = pList.empty() ? std::vector<std::string>{"0"} : pList;
        const std::vector<std::string> ss = sList.empty() ? std::vector<std::string>{"0"} : sList;
        const std::vector<std::string> ds = dList.empty() ? std::vector<std::string>{"00"} : dList;
        for (const auto& c : cs)
          for (const auto& p : ps)
            for (const auto& s : ss)
              for (const auto& d : ds) {
                ++count;
                if (count > MessageCatalogue::MaxRecords) {
                  QPrint(con::CursorRow(), con::CursorCol(), "Too many Play-by-Play lines!",
                         Colors.AttrPlain);
                  plat::SleepMs(1000);
                  return;  // the catalogue stays as it was
                }
                MessageRec rec;
                rec.Rec = MessageKeyOf(c, p, s, d) + "   " + text;
                records.push_back(std::move(rec));
              }
        break;
      }
      default:
        break;  // any other line is not part of the catalogue
    }
  }
  std::stable_sort(records.begin() + 1, records.end(), [](const MessageRec& a, const MessageRec& b) {
    return a.MessageKey() < b.MessageKey();
  });
  int32_t variant = 0;
  for (size_t i = 1; i < records.size(); ++i) {
    variant = (i > 1 && records[i].MessageKey() == records[i - 1].MessageKey()) ? variant + 1 : 1;
    records[i].Rec.replace(MessageRec::KeyWidth, 3, PadZero(std::to_string(variant), 3));
  }
  Catalogue.MessageTab = std::move(records);
  Catalogue.MsgCount = count;
  // The games can be played without play-by-play, but the user should know why it is missing.
  if (count == 0 || firstNonText != 0) {
    MyBeep();
    ErrorBox(std::string("Warning: ") + MessageFile +
             (count == 0 ? " holds no play-by-play lines;|the games are played without play-by-play."
                         : ", line " + std::to_string(firstNonText) +
                               ": bytes that are not text;|the lines that hold them are left out."));
  }
}

void SearchMsg(const std::vector<MessageRec>& table, int32_t start, int32_t length, int32_t low,
               int32_t high, std::string_view key, int32_t& index, int32_t& work) {
  index = 0;
  const int32_t last = static_cast<int32_t>(table.size()) - 1;
  int32_t lo = std::max(low, 1);
  int32_t hi = std::min(high, last);
  if (start < 1 || length < 1) {
    work = lo;
    return;
  }
  const size_t from = static_cast<size_t>(start - 1), width = static_cast<size_t>(length);
  // The key cut or blank-padded to the compared length; a key long enough is used in place.
  std::string paddedKey;
  std::string_view wanted = key.substr(0, width);
  if (wanted.size() < width) {
    paddedKey = Pad(std::string(wanted), width);
    wanted = paddedKey;
  }
  std::string padded;
  while (lo <= hi) {
    const int32_t mid = (lo + hi) / 2;
    const std::string& rec = table[static_cast<size_t>(mid)].Rec;
    // A record long enough is compared in place; a short one as its blank-padded field.
    std::string_view field;
    if (from + width <= rec.size()) {
      field = std::string_view(rec).substr(from, width);
    } else {
      padded = from < rec.size() ? Pad(rec.substr(from, width), width) : std::string(width, ' ');
      field = padded;
    }
    if (field == wanted) {
      index = mid;
      break;
    }
    if (field < wanted)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  work = lo;
}

namespace {

// The search key of four codes and variant "001", written as MessageKeyOf writes the key.
void SearchKeyOf(std::string_view c, std::string_view p, std::string_view s, std::string_view d,
                 char (&key)[MessageRec::SearchWidth]) {
  const auto two = [](std::string_view code, char* out) {
    if (code.size() >= 2) {
      std::memcpy(out, code.data() + code.size() - 2, 2);  // the last two, as one piece
    } else {
      out[0] = '0';
      out[1] = code.empty() ? '0' : code[0];
    }
  };
  two(c, key);
  key[2] = p.empty() ? '0' : p[0];
  key[3] = s.empty() ? '0' : s[0];
  two(d, key + 4);
  key[6] = '0';
  key[7] = '0';
  key[8] = '1';
}

bool WomensTeam(int32_t team) { return team >= 1 && team <= 2 && Teams.Female[team] != FalseVal; }

// A comment line put in place: the pronouns of a women's team, then the panel's width.
void FinishComment(int32_t team, std::string& line) {
  if (WomensTeam(team))
    for (const auto& [from, to] : PronounTurns) ReplaceAll(line, from, to);
  line.resize(CommentWidth, ' ');
}

// A play-by-play line cut to the width the console leaves it and put in place. A line without
// pronouns to turn that holds the panel's width already is cut and blanked where it stands.
void FinishCut(int32_t team, std::string& line, size_t width) {
  if (line.size() >= CommentWidth && !WomensTeam(team)) {
    line.resize(CommentWidth);
    if (width < CommentWidth) std::memset(line.data() + width, ' ', CommentWidth - width);
    return;
  }
  if (line.size() > width) line.resize(width);
  FinishComment(team, line);
}

// The line of a key the catalogue lacks, which names the key instead: "Not found in
// baseball.msg:" and the search key, cut to the width the console leaves it and blank padded to
// the panel's width.
constexpr std::string_view Missing = "Not found in baseball.msg:";
constexpr size_t MissingNamed = Missing.size() + MessageRec::SearchWidth;
static_assert(MissingNamed <= CommentWidth);

// That line with pronouns to turn, on a console too narrow to show the key whole, or in a text
// not yet of the panel's width.
[[gnu::noinline]] void MissingKeyCut(std::string& text, std::string_view key, int32_t subjectTeam, size_t width) {
  text.assign(Missing).append(key);
  FinishCut(subjectTeam, text, width);
}

// Otherwise it is written where the line is kept, in its own room.
[[gnu::always_inline]] inline void MissingKeyLine(std::string_view key, int32_t subjectTeam) {
  if (Sit.CommentCount >= MaxCommentLines) return;
  std::string& text = Sit.CommentLines[Sit.CommentCount + 1];
  const size_t width = static_cast<size_t>(std::max(Geo.OriginCol + 38, 0));
  ++Sit.CommentCount;
  if (WomensTeam(subjectTeam) || width < MissingNamed || text.size() != CommentWidth) {
    MissingKeyCut(text, key, subjectTeam, width);
    return;
  }
  char* const line = text.data();
  std::memset(line, ' ', CommentWidth);
  std::memcpy(line, Missing.data(), Missing.size());
  std::memcpy(line + Missing.size(), key.data(), MessageRec::SearchWidth);
}

// The line of a key the catalogue holds from entry found on: one variant drawn, the names
// filled in.
[[gnu::noinline]] void VariantLine(std::string_view key, int32_t found, int32_t subjectSlot, int32_t subjectTeam,
                                   int32_t secondSlot, int32_t secondTeam) {
  // The variants of the key follow the one found (the search key names the first); only the
  // first fifteen can be drawn, so the count stops there.
  const std::string_view messageKey = key.substr(0, MessageRec::KeyWidth);
  int32_t n = 0;
  for (int32_t i = found; i <= Catalogue.MsgCount && n < MessageCatalogue::MaxVariants; ++i) {
    if (Catalogue.MessageTab[static_cast<size_t>(i)].MessageKey() != messageKey) break;
    ++n;
  }
  // One die per line found.
  const int32_t pick = RandInt(n);
  // The line is built where it is kept, the next comment slot, which is taken only when the
  // variant is not a silent one; a thirteenth line of one play is dropped.
  if (Sit.CommentCount >= MaxCommentLines) return;
  std::string& text = Sit.CommentLines[Sit.CommentCount + 1];
  text.assign(Catalogue.MessageTab[static_cast<size_t>(found + pick - 1)].Text());
  text.resize(MessageRec::TextWidth, ' ');
  if (!QuickPlay()) {
    // Exactly one marker is filled: the location "#" before "*" before "@".
    const size_t a = text.find('@');
    const size_t b = text.find('*');
    const size_t h = text.find('#');
    size_t at = std::string::npos;
    std::string name;
    if ((a != std::string::npos || b != std::string::npos) && subjectSlot > 0 &&
        ValidPlayer(subjectSlot, subjectTeam)) {
      const std::string& full = Teams.PlayerName[subjectSlot][subjectTeam];
      name = (a != std::string::npos && full.find(',') != std::string::npos) ? FullName(full)
                                                                             : LastName(full);
      at = (b != std::string::npos) ? b : a;
    }
    if (h != std::string::npos) {
      name = LocationWord(Sit.WhoAtPos);
      at = h;
    }
    if (at != std::string::npos) text.replace(at, 1, name);
    const size_t pct = text.find('%');
    if (pct != std::string::npos && secondSlot > 0 && ValidPlayer(secondSlot, secondTeam))
      text.replace(pct, 1, LastName(Teams.PlayerName[secondSlot][secondTeam]));
  }
  if (!text.empty() && text[0] == '~') return;  // a silent variant
  ++Sit.CommentCount;
  FinishCut(subjectTeam, text, static_cast<size_t>(std::max(Geo.OriginCol + 38, 0)));
}

// The line of a key looked up in the catalogue: a variant of it, or the line of a missing key.
[[gnu::noinline]] void CatalogueLine(std::string_view key, int32_t subjectSlot, int32_t subjectTeam,
                                     int32_t secondSlot, int32_t secondTeam) {
  int32_t found = 0;
  int32_t work = 0;
  SearchMsg(Catalogue.MessageTab, 1, 9, 1, Catalogue.MsgCount, key, found, work);
  if (found == 0)
    MissingKeyLine(key, subjectTeam);
  else
    VariantLine(key, found, subjectSlot, subjectTeam, secondSlot, secondTeam);
}

}  // namespace

void MsgLine(std::string_view cCode, std::string_view pCode, std::string_view sCode,
             std::string_view dCode, int32_t subjectSlot, int32_t subjectTeam,
             int32_t secondSlot, int32_t secondTeam) {
  char keyChars[MessageRec::SearchWidth];
  SearchKeyOf(cCode, pCode, sCode, dCode, keyChars);
  const std::string_view key(keyChars, sizeof keyChars);
  // Without a catalogue (no message file) every key is missing: nothing to search.
  if (Catalogue.MsgCount > 0)
    CatalogueLine(key, subjectSlot, subjectTeam, secondSlot, secondTeam);
  else
    MissingKeyLine(key, subjectTeam);
}

void AddComment(int32_t team, std::string& text) {
  if (Sit.CommentCount >= MaxCommentLines) return;  // a thirteenth line of one play is dropped
  ++Sit.CommentCount;
  if (team >= 1 && team <= 2 && Teams.Female[team] != FalseVal)
    for (const auto& [from, to] : PronounTurns) ReplaceAll(text, from, to);
  Sit.CommentLines[Sit.CommentCount].assign(text);
  Sit.CommentLines[Sit.CommentCount].resize(CommentWidth, ' ');
}

void AddComment(int32_t team, const std::string& text) {
  if (team >= 1 && team <= 2 && Teams.Female[team] != FalseVal) {
    std::string copy = text;
    AddComment(team, copy);
    return;
  }
  if (Sit.CommentCount >= MaxCommentLines) return;
  ++Sit.CommentCount;
  Sit.CommentLines[Sit.CommentCount].assign(text);
  Sit.CommentLines[Sit.CommentCount].resize(CommentWidth, ' ');
}

std::string AnnouncerProgram() {
  // The announcer programs live in the home folder under either name, with or without the
  // ".exe" they carried elsewhere; the first one found speaks.
  for (const char* name : {"narrvox", "narrvox.exe", "chattrel", "chattrel.exe"}) {
    const std::string path = plat::ResolvePath(name);
    if (plat::FileExists(path)) return path.find('/') == std::string::npos ? "./" + path : path;
  }
  return "";
}

std::string AnnouncerText(const std::string& line, int32_t& spokenLength) {
  // The panel line is blank-padded; the dots that end a line are the text's own.
  std::string s = line;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  if (s.size() >= 3 && s.compare(s.size() - 3, 3, "...") == 0) s.resize(s.size() - 3);
  spokenLength = static_cast<int32_t>(s.size());
  std::replace(s.begin(), s.end(), '-', ' ');
  ReplaceAll(s, "0 for ", "oh for ");
  return s;
}
