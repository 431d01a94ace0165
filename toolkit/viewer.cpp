// The text-file viewer, list dumps and the file helpers of the pickers (see viewer.h). Files
// are reached only through the platform's file calls; outside programs start from an argument
// vector, never through a shell.
#include "toolkit/viewer.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include "common/display.h"
#include "common/settings.h"
#include "common/text.h"
#include "common/truth.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "toolkit/forms.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

LineScoreTextFn LineScoreTextHook = nullptr;
FileBrowse Browse;

namespace {

constexpr int32_t KeyBarAttr = 112;  // black on light grey
constexpr int32_t ListLimitRows = ViewerBlockLines * ViewerMaxBlocks;
constexpr int32_t HeldFirstRepeatMs = 200;  // a held button scrolls again after this ...
constexpr int32_t HeldRepeatMs = 180;       // ... and then at this pace

// Characters from 1-based position from on, cut or blank-padded to width.
std::string Slice(const std::string& line, int32_t from, int32_t width) {
  std::string out;
  if (from >= 1 && static_cast<size_t>(from - 1) < line.size()) out = line.substr(static_cast<size_t>(from - 1), static_cast<size_t>(width));
  out.resize(static_cast<size_t>(std::max(width, 0)), ' ');
  return out;
}

std::string TwoDigits(int value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", value);
  return buf;
}

// The file name without its folder, whichever separator the path uses.
std::string BaseName(const std::string& path) {
  const size_t cut = path.find_last_of("\\/");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Ends the cursor's line the way the console's own writes do.
void NewLine() {
  if (con::CursorRow() < con::Rows()) con::SetCursor(con::CursorRow() + 1, 1);
  else con::Write("\n");
}

// A notice that stands three seconds; keys typed meanwhile stay for the screen they were for.
void OutsideProgramAlert(const std::vector<std::string>& argv, const std::string& what) {
  std::string text = " The program " + (argv.empty() ? std::string("(none is configured)") : argv[0]) + " " + what + " ";
  if (text.size() > 78) text = text.substr(0, 75) + "... ";
  const int32_t col = Geo.OriginCol + 1 + (80 - static_cast<int32_t>(text.size())) / 2;
  int32_t key = 0;
  PopMsg(Geo.OriginRow + 13, col, text, Colors.AttrPopup, 3, key);
}

}  // namespace

int RunOutsideProgram(const std::vector<std::string>& argv) {
  const int status = plat::RunForeground(argv);
  if (status < 0) OutsideProgramAlert(argv, "could not be started.");
  else if (status != 0) OutsideProgramAlert(argv, "ended with status " + std::to_string(status) + ".");
  return status;
}

bool StartOutsideProgram(const std::vector<std::string>& argv) {
  const bool started = plat::StartDetached(argv);
  if (!started) OutsideProgramAlert(argv, "could not be started.");
  return started;
}

namespace {

void LaunchingNotice() {
  int32_t key = 0;
  PopMsg(Geo.OriginRow + 13, Geo.OriginCol + 30, "Launching WORDPAD.", Colors.AttrPopup, 1, key);
}

// Mouse releases are reported while the viewer is open; back to presses on any way out.
struct ReleaseReporting {
  ReleaseReporting() { plat::SetReportReleases(true); }
  ~ReleaseReporting() { plat::SetReportReleases(false); }
  ReleaseReporting(const ReleaseReporting&) = delete;
  ReleaseReporting& operator=(const ReleaseReporting&) = delete;
};

// One open view of a file: its lines (each cut to the viewer's width), the top line and the
// character offset of the left edge.
struct FileView {
  std::string path;
  std::vector<std::string> lines;
  bool cut = false;
  int32_t top = 1;
  int32_t h = 1;

  int32_t Total() const { return static_cast<int32_t>(lines.size()); }

  void Draw() const {
    const int32_t rows = Geo.ConsoleRows, cols = Geo.ConsoleCols;
    const bool batch = Geo.ConsoleRows == 25 && BatchingApplies();
    if (batch) SaveScreen();
    for (int32_t r = 1; r <= rows - 1; ++r) {
      const int32_t n = top + r - 1;
      if (n > Total()) {
        if (cut) {
          QPrint(r, 1, "<File Size Limit Exceeded>", Colors.AttrWindow);
        } else {
          QPrint(r, 1, Slice("<End of File>", 1, cols), Colors.AttrWindow);
          for (int32_t rest = r + 1; rest <= rows - 1; ++rest) QPrint(rest, 1, Slice("", 1, cols), Colors.AttrDim);
        }
        break;
      }
      const std::string& line = lines[static_cast<size_t>(n - 1)];
      if (!line.empty() && line[0] == '\f') QPrint(r, 1, Slice("<New Page>", 1, cols), Colors.AttrWindow);
      else if (!line.empty() && line[0] == '~') QPrint(r, 1, Slice(line, h + 1, cols), Colors.AttrInput);
      else QPrint(r, 1, Slice(line, h, cols), Colors.AttrDim);
    }
    if (batch) RestoreScreen();
  }

  // Applies one scroll or jump key; false when the key cannot move the view.
  bool Scroll(int32_t key) {
    const int32_t page = Geo.ConsoleRows - 1;
    switch (key) {
      case KeyPgDn:
        if (Total() < top + page) return false;
        top += page;
        return true;
      case KeyPgUp:
        if (top == 1) return false;
        top = std::max(top - page, 1);
        return true;
      case KeyDown:
        if (Total() < top + 1) return false;
        ++top;
        return true;
      case KeyUp:
        if (top <= 1) return false;
        --top;
        return true;
      default:
        return false;
    }
  }
};

std::string KeyBar(const std::string& fileName) {
  std::string bar = std::string("[X]:Close [\x1e \x1f]:PageUp/Dn  [< >] [u d] [T]op [B]ot [P]rint [S]aveAs ") +
                    '\xc3' + BaseName(fileName);
  const std::pair<size_t, char> marks[] = {
      {2, static_cast<char>(AcceptGlyph)}, {12, Glyph.PtrUp[0]},   {14, Glyph.PtrDown[0]},
      {29, Glyph.PtrLeft[0]},              {31, Glyph.PtrRight[0]}, {35, Glyph.ArrowUp[0]},
      {37, Glyph.ArrowDown[0]}};
  for (const auto& [pos, glyph] : marks) bar[pos - 1] = glyph;
  return Slice(bar, 1, Geo.ConsoleCols);
}

// "S": a copy of the viewed file under a name the user types.
void SaveAs(const FileView& view, const std::string& fileName) {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  DispWindow(r + 12, c + 22, r + 14, c + 58, Colors.AttrWindow, "Save As...", "ENTER:Save   ESC:Cancel", 1, 0, 0);
  int32_t lastKey = 0, mouseCol = 0, mouseRow = 0;
  const std::string typed = InputField(FalseVal, KeyEsc, 0, KeyEnter, lastKey, Colors.InputFg, Colors.InputBg,
                                       r + 13, c + 24, 32, " E", 0, 0, RTrim(fileName), mouseCol, mouseRow);
  if (lastKey == KeyEsc || typed == "\x1b" || mouseRow != 0) return;
  const std::string newName = RTrim(typed);
  if (newName.empty() || Upper(newName) == Upper(RTrim(fileName))) return;
  plat::SleepMs(500);
  const bool copied = plat::CopyFile(view.path, plat::ResolvePath(newName));
  plat::SleepMs(500);
  if (!copied) ErrorBox("The file could not be saved as: " + newName);
}

// The key a viewer click stands for: the pointer and arrow glyphs scroll, the accept glyph
// closes, any other character is that character's key.
int32_t ClickKey(int32_t ch) {
  const char c = static_cast<char>(ch);
  if (ch == AcceptGlyph) return KeyEsc;
  if (c == Glyph.PtrDown[0]) return KeyPgDn;
  if (c == Glyph.PtrUp[0]) return KeyPgUp;
  if (c == Glyph.ArrowDown[0]) return KeyDown;
  if (c == Glyph.ArrowUp[0]) return KeyUp;
  if (c == Glyph.PtrLeft[0]) return KeyLeft;
  if (c == Glyph.PtrRight[0]) return KeyRight;
  return ch;
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < commandLine.size()) {
    while (i < commandLine.size() && commandLine[i] == ' ') ++i;
    if (i >= commandLine.size()) break;
    std::string word;
    if (commandLine[i] == '"') {
      const size_t close = commandLine.find('"', i + 1);
      const size_t end = close == std::string::npos ? commandLine.size() : close;
      word = commandLine.substr(i + 1, end - i - 1);
      i = end == commandLine.size() ? end : end + 1;
    } else {
      const size_t end = std::min(commandLine.find(' ', i), commandLine.size());
      word = commandLine.substr(i, end - i);
      i = end;
    }
    words.push_back(word);
  }
  return words;
}

std::vector<std::string> WordProcessorArgv(const std::string& file) {
  std::vector<std::string> argv = SplitCommandLine(Cfg.WordPadPath);
  if (argv.empty()) argv.push_back("xdg-open");
  // Commands are stored upper-cased; the program is usually known to the system in lower case.
  if (!plat::ProgramExists(argv[0]) && plat::ProgramExists(Lower(argv[0]))) argv[0] = Lower(argv[0]);
  argv.push_back(file);
  return argv;
}

void ListFile(const std::string& fileName) {
  FileView view;
  view.path = plat::ResolvePath(fileName);
  std::optional<std::vector<std::string>> read;
  if (plat::FileExists(view.path)) read = plat::ReadTextLines(view.path);
  if (!read) {
    con::Write(fileName + " not found in the current directory.");
    NewLine();
    return;
  }
  view.lines = std::move(*read);
  if (static_cast<int32_t>(view.lines.size()) > ListLimitRows) {
    view.lines.resize(static_cast<size_t>(ListLimitRows));
    view.cut = true;
  }
  for (std::string& line : view.lines)
    if (line.size() > static_cast<size_t>(ViewerLineWidth)) line.resize(static_cast<size_t>(ViewerLineWidth));

  con::SetColor(ColorAttr(Colors.DimFg, Colors.DimBg));
  con::SetCursorVisible(false);
  const std::string bar = KeyBar(fileName);
  ReleaseReporting releases;
  int32_t heldKey = 0;  // scroll key of a press that may be held down
  for (;;) {
    QPrint(Geo.ConsoleRows, 1, bar, KeyBarAttr);
    view.Draw();
    plat::KeyEvent ev;
    bool haveEvent = false;
    if (heldKey != 0) {
      // While the button is held the last scroll repeats; any event (the release) stops it.
      int32_t wait = HeldFirstRepeatMs;
      // At the end of the file there is nothing left to repeat, so the viewer just waits.
      while (!(haveEvent = plat::WaitEventFor(ev, wait)) && view.Scroll(heldKey)) {
        view.Draw();
        wait = HeldRepeatMs;
      }
      heldKey = 0;
    }
    if (!haveEvent) ev = plat::WaitEvent();
    int32_t key = 0;
    if (ev.kind == plat::KeyEvent::Mouse) {
      if (ev.mouseKind != plat::kMousePressed && ev.mouseKind != plat::kMouseDouble) continue;
      const int32_t ch = ClickedChar(ev);
      if (ev.row == Geo.ConsoleRows) FlashText(ev.row, ev.col, 1, 2, 100, Colors.AttrInput);
      key = ClickKey(ch);
    } else if (ev.kind == plat::KeyEvent::Key || ev.kind == plat::KeyEvent::Extended) {
      key = ev.Code();
    } else {
      continue;
    }
    if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
    switch (key) {
      case KeyPgDn:
      case KeyPgUp:
      case KeyDown:
      case KeyUp:
        if (!view.Scroll(key)) MyBeep();
        else if (ev.kind == plat::KeyEvent::Mouse) heldKey = key;
        break;
      case KeyLeft:
        if (view.h >= 11) view.h -= 10;
        break;
      case KeyRight:
        if (view.h + 10 < ViewerLineWidth - Geo.ConsoleCols) view.h += 10;
        break;
      case 'T':
        view.top = 1;
        break;
      case 'B':
        view.top = std::max(view.Total() - Geo.ConsoleRows + 2, 1);
        break;
      case 'P':
        LaunchingNotice();
        plat::SleepMs(500);
        RunOutsideProgram(WordProcessorArgv(view.path));
        plat::SleepMs(500);
        break;
      case 'S':
        SaveAs(view, fileName);
        break;
      case KeyEsc:
        return;
      default:
        break;
    }
  }
}

bool DumpList(const std::vector<std::string>& lines, int32_t count, const std::string& destination,
              int32_t append) {
  if (!IsSetText(destination)) return false;
  const bool printer = destination.rfind("LPT", 0) == 0;
  const std::string path = plat::ResolvePath(printer ? std::string("~LIST.TMP") : destination);

  std::vector<std::string> out;
  out.push_back(" ");
  const plat::LocalTime now = plat::Now();
  std::string stamp = TwoDigits(now.month) + "-" + TwoDigits(now.day) + "-" + std::to_string(now.year) + " " +
                      TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second) + "  #" +
                      " " + std::to_string(Sched.GamesPlayed + 1) + std::string(25, '-');
  stamp += Sched.SchDate.empty() ? std::string(10, '-') + " " : " " + Sched.SchDate;
  out.push_back(stamp);
  out.push_back(" ");
  if (LineScoreTextHook != nullptr) {
    const std::string visitor = LineScoreTextHook(1);
    const std::string home = LineScoreTextHook(2);
    // "E" stands above the last character of the line-score lines.
    out.push_back(std::string(static_cast<size_t>(std::max<int64_t>(static_cast<int64_t>(visitor.size()) - 7, 0)), ' ') +
                  "R  H  E");
    out.push_back(visitor);
    out.push_back(home);
  }
  out.push_back(" ");
  const int32_t last = std::min(count, static_cast<int32_t>(lines.size()) - 1);
  for (int32_t i = 1; i <= last; ++i) {
    std::string entry = RTrim(lines[static_cast<size_t>(i)]);
    if (!entry.empty() && entry[0] == '~') entry.erase(0, 1);
    out.push_back(entry);
  }
  if (!plat::WriteTextLines(path, out, !printer && append != 0)) {
    ErrorBox("The list could not be written to: " + path);
    return false;
  }
  if (printer) {
    LaunchingNotice();
    RunOutsideProgram(WordProcessorArgv(path));
  }
  return true;
}

void LoadFileNames(const std::string& mask, std::vector<std::string>& list, int32_t limit, int32_t& count) {
  // A mask ending ". " asks for the names without an extension.
  const bool noExtension = mask.size() >= 2 && mask.compare(mask.size() - 2, 2, ". ") == 0;
  const size_t cut = mask.find_last_of("\\/");
  const std::string folder = cut == std::string::npos ? std::string() : mask.substr(0, cut);
  std::string wildcard = RTrim(cut == std::string::npos ? mask : mask.substr(cut + 1));
  if (noExtension) {
    while (!wildcard.empty() && wildcard.back() == '.') wildcard.pop_back();
    if (wildcard.empty()) wildcard = "*";
  }
  // A mask "\*.X" names the root folder.
  const std::string where = cut != std::string::npos && folder.empty() ? std::string("/") : folder;
  for (const std::string& found : plat::ListFiles(where, wildcard)) {
    const std::string name = Upper(found);
    if (noExtension && name.size() >= 4 && name[name.size() - 4] == '.') continue;
    if (count + 1 > limit) {
      ErrorBox("Exceeded program limits on number of files");
      count = limit;
      return;
    }
    ++count;
    if (list.size() <= static_cast<size_t>(count)) list.resize(static_cast<size_t>(count) + 1);
    list[static_cast<size_t>(count)] = name;
  }
}

int32_t LoadPickFiles(const std::string& masks, int32_t limit, std::vector<std::string>& list) {
  const size_t bar = masks.find('|');
  std::vector<std::string> parts = {masks.substr(0, bar)};
  if (bar != std::string::npos) parts.push_back(masks.substr(bar + 1));
  list.assign(1, std::string());
  int32_t count = 0;
  // One name more than the limit is taken, so that a folder with too many files is told so.
  for (const std::string& mask : parts) LoadFileNames(mask, list, limit + 1, count);
  if (count == 1 && (RTrim(list[1]) == ".." || RTrim(list[1]) == "C:\\")) count = 0;
  if (count > limit) {
    MyBeep();
    ErrorBox("Error: Too Many Files. Limit is " + std::string(limit < 0 ? "" : " ") + std::to_string(limit));
    count = limit;
  }
  list.resize(static_cast<size_t>(std::max(count, 0)) + 1);
  std::sort(list.begin() + 1, list.end(), std::greater<>());
  return count;
}

void SetBrowseFolder() {
  Browse.BrowseDir = IsSetText(Cfg.DataPath) ? Cfg.DataPath : Upper(Flow.HomeDir);
  if (Browse.BrowseDir.empty() || Browse.BrowseDir.back() != '\\') Browse.BrowseDir += '\\';
}

void ListFolders() {
  if (Browse.PickList.size() < 21) Browse.PickList.resize(21);
  for (size_t i = 1; i <= 20; ++i) Browse.PickList[i].clear();
  int32_t n = 0;
  // The current folder is the root when its path ends in a separator ("/" on this system).
  const bool root = !Flow.HomeDir.empty() && (Flow.HomeDir.back() == '\\' || Flow.HomeDir.back() == '/');
  if (!root) Browse.PickList[static_cast<size_t>(++n)] = "..";
  Browse.PickList[static_cast<size_t>(++n)] = Browse.BrowseDir;
  // The sub-folders, upper-cased and sorted, each behind a tree branch.
  std::vector<std::string> subFolders;
  for (const std::string& name : plat::ListFolders(Browse.BrowseDir))
    subFolders.push_back(Upper(name));
  std::sort(subFolders.begin(), subFolders.end());
  for (const std::string& name : subFolders) {
    if (static_cast<size_t>(n + 1) >= Browse.PickList.size()) Browse.PickList.resize(static_cast<size_t>(n) + 2);
    Browse.PickList[static_cast<size_t>(++n)] = std::string{static_cast<char>(192), static_cast<char>(196), ' '} + name;
  }
  Browse.PickCount = n;
}

void KillFile(const std::string& name) {
  const std::string path = plat::ResolvePath(Cfg.WritePath + name);
  if (plat::FileExists(path)) plat::DeleteFile(path);
}

int32_t RunProgram(std::string commandLine, int32_t showState) {
  (void)showState;  // a terminal program has no window show state
  const std::vector<std::string> argv = SplitCommandLine(commandLine);
  if (argv.empty()) return 0;
  return plat::StartDetached(argv) ? 1 : 0;
}

std::string QuoteFix(std::string text) {
  std::replace(text.begin(), text.end(), '\'', '"');
  return text;
}
