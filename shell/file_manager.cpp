// The file manager (see file_manager.h).
#include "shell/file_manager.h"

#include <algorithm>
#include <array>
#include <functional>

#include "common/display.h"
#include "common/settings.h"
#include "common/text.h"
#include "common/truth.h"
#include "platform/console.h"
#include "platform/files.h"
#include "shell/outside_programs.h"
#include "shell/schedule_editor.h"
#include "stats/stat_commit.h"
#include "toolkit/forms.h"
#include "toolkit/pickers.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

namespace {

// Shows lists of files and carries out commands on the entry under the cursor, outside the
// terminal list widget itself. Cfg.ModeLetter selects a FileKind, which supplies the window texts,
// the help panel and the action that PickFile calls with each key the list returns. The shared key
// is the control signal: an action that sets PickResume keeps PickFile in its loop over the list
// already loaded, while any other value ends the loop and reaches the caller. RunFileLists
// alternates between a folder pane and PickFile, and both work from Browse.BrowseDir, which has to
// end in a backslash because names and masks are appended to it directly.
struct FileKind {
  const char* title;
  const char* footer;
  void (*help)();
  void (*action)(const std::vector<std::string>&, int32_t, int32_t&);
};

// The null action returned for other letters does double duty: PickFile takes it as the sign for
// the narrow one-column window, and it keeps keys from being treated as commands.
FileKind KindOf(const std::string& mode) {
  if (mode == "S") return {"Schedule Files", "[E]dit [N]ew  ESC:Menu", PrtSchHelp, FileOpsSch};
  if (mode == "E") return {"Series Files", "[V]iew [E]dit [N]ew  ESC:Menu", PrtSerHelp, FileOps};
  if (mode == "A") return {"Statistics Files", "DEL:Delete  ESC:Menu", PrtStsHelp, FileOpsStats};
  return {"", "", nullptr, nullptr};
}

// Codes outside 1..255 become a blank, which matches no command, so a special key cannot be
// mistaken for a letter. Lower case is folded: 'e' (101) gives 101 - 97 + 65 = 69, 'E'.
int32_t CommandLetter(int32_t key) {
  if (key <= 0 || key > 255) return ' ';
  return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

// The entry's file name, or empty when the list has no such entry.
std::string EntryName(const std::vector<std::string>& list, int32_t index) {
  // Entries count from 1, so index 0 means nothing was chosen and slot 0 is never read.
  if (index <= 0 || static_cast<size_t>(index) >= list.size()) return {};
  return RTrim(list[static_cast<size_t>(index)]);
}

// The prompt for a new file's name; the name up to its first "." (the whole trimmed text
// without one) and the extension.
std::string AskNewName(const std::string& prompt, int32_t inputCol, const std::string& extension) {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  DispWindow(r + 10, c + 10, r + 14, c + 71, Colors.AttrWindow, "", "", 0, 0, 0);
  QPrint(r + 12, c + 12, prompt, Colors.AttrWindow);
  int32_t lastKey = 0, mouseCol = 0, mouseRow = 0;
  // The field starts out holding the data folder, so the user types the name behind it and the
  // result normally carries its folder. That is why callers do not put BrowseDir in front.
  const std::string typed = InputField(FalseVal, 0, 0, 0, lastKey, Colors.InputFg, Colors.InputBg, r + 12, c + inputCol,
                                       20, "XR", 0, 0, Cfg.DataPath + " ", mouseCol, mouseRow);
  // Whatever extension was typed is replaced: "GAMES\MAY.TXT" asked for with ".SCH" gives
  // "GAMES\MAY.SCH".
  const size_t dot = typed.find('.');
  const std::string name = Trim(dot == std::string::npos ? typed : typed.substr(0, dot));
  // A name of blanks alone (or nothing before the ".") names no file.
  if (name.empty()) return {};
  return name + extension;
}

// The text starts one row below the top frame, so r2 must be r1 plus the number of lines plus 1,
// or the text runs over the bottom frame.
void HelpPanel(int32_t r1, int32_t r2, const std::vector<const char*>& lines) {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  DispWindow(r + r1, c + 8, r + r2, c + 71, Colors.AttrWindow, "", "", 1, 0, 0);
  for (size_t i = 0; i < lines.size(); ++i)
    QPrint(r + r1 + 1 + static_cast<int32_t>(i), c + 10, lines[i], Colors.AttrDim);
}

// The scroll mark on a window's right frame line, four rows from the given one.
void ScrollMark(int32_t row, int32_t col, bool doubleFrame) {
  // The two end pieces depend on the frame style so that they join the line they interrupt; the
  // pointers between them are the same for both.
  const std::array<std::string, 4> mark = {doubleFrame ? "\xd0" : "\xc1", Glyph.PtrUp, Glyph.PtrDown,
                                           doubleFrame ? "\xd2" : "\xc2"};
  for (int32_t k = 0; k < 4; ++k) QPrint(row + k, col, mark[static_cast<size_t>(k)], Colors.AttrWindow);
}

// The folder above a browse folder ("A\B\" gives "A\"); the home folder above a relative one.
std::string ParentFolder(std::string folder) {
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  // Trailing separators had to go first, otherwise the last one found would be the folder's own
  // and the same folder would come back. "DATA\" is left as "DATA", has no separator and so leads
  // to the home folder.
  const size_t cut = folder.find_last_of("\\/");
  if (cut == std::string::npos) return Upper(Flow.HomeDir) + "\\";
  return folder.substr(0, cut) + "\\";
}

}  // namespace

// The files are loaded once, before the loop, so changes an action makes on disk show up only when
// the caller calls again.
void PickFile(const std::string& masks, int32_t limit, std::vector<std::string>& list, int32_t& key,
              int32_t& index, int32_t& mouse, int32_t doubleFrame) {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  const int32_t count = LoadPickFiles(masks, limit, list);

  const FileKind kind = KindOf(Cfg.ModeLetter);
  const bool narrow = kind.action == nullptr;
  const int32_t top = narrow ? r + 3 : r + 2, left = narrow ? c + 57 : c + 1;
  const int32_t bottom = narrow ? r + 21 : r + 10, right = narrow ? c + 79 : c + 47;
  // The row counts are the space between the frames: 21 - 3 - 1 = 17 for the narrow window and 10
  // - 2 - 1 = 7 for the wide one. Change them together with top and bottom.
  const int32_t columns = narrow ? 1 : 2, rows = narrow ? 17 : 7;
  if (kind.help != nullptr) kind.help();
  DispWindow(top, left, bottom, right, Colors.AttrWindow, kind.title, kind.footer, 0, doubleFrame != 0 ? 1 : 0, 2);
  ScrollMark(narrow ? r + 10 : r + 4, right, doubleFrame != 0);
  do {
    std::string keyText;
    PickFrList(list, count, rows, columns, 20, top, left, bottom, right, Colors.AttrDim, Colors.AttrInput, index, key,
               "", mouse, keyText);
    // The translation to F3 comes before the action is called, so the action sees a click on the
    // close glyph as F3.
    if (keyText == std::string(1, static_cast<char>(CloseGlyph))) key = KeyF3;
    if (key != 0 && kind.action != nullptr) kind.action(list, index, key);
  } while (key == PickResume);
}

void FileOps(const std::vector<std::string>& list, int32_t index, int32_t& key) {
  const int32_t letter = CommandLetter(key);
  // Any other key goes back unchanged, which ends PickFile's loop and hands the key to its caller.
  if (letter != 'V' && letter != 'E' && letter != 'N' && letter != 'A') return;
  const std::string name = EntryName(list, index);
  // Viewing and editing need a file in the list.
  if (letter != 'N' && name.empty()) {
    key = PickResume;
    return;
  }
  // The early returns lie above this line; everything below must reach PopScreen so that the saved
  // screen is restored.
  PushScreen();
  std::vector<std::string> argv;
  if (letter == 'V') {
    // Viewing happens inside the program, so argv stays empty and no outside program is run below.
    ListFile(Browse.BrowseDir + name);
  } else if (letter == 'E') {
    argv = CommandArgv(Cfg.EditorPath, plat::ResolvePath(Browse.BrowseDir + name));
  } else if (letter == 'A') {
    const std::string file = plat::ResolvePath(Browse.BrowseDir + name);
    argv = CommandArgv(Cfg.AuxProgram, file);
    // Without an auxiliary program the file itself is started.
    if (argv.empty()) argv = {file};
  } else {
    const std::string file = AskNewName("Enter filename of NEW File: ", 40, Cfg.ModeLetter == "E" ? ".SER" : ".DAT");
    // A cancelled or blank name leaves argv empty, and the list simply comes back.
    if (!file.empty()) argv = CommandArgv(Cfg.EditorPath, plat::ResolvePath(file));
  }
  // The editor needs the terminal: it runs in the foreground and the list comes back after it.
  if (!argv.empty()) {
    con::SetCursor(Geo.OriginRow + 10, Geo.OriginCol + 10);
    RunOutsideProgram(argv);
  }
  con::SetColor(ColorAttr(Colors.WindowFg, Colors.WindowBg));
  PopScreen();
  key = PickResume;
}

void FileOpsSch(const std::vector<std::string>& list, int32_t index, int32_t& key) {
  const int32_t letter = CommandLetter(key);
  if (letter != 'E' && letter != 'N') return;
  std::string file;
  PushScreen();
  if (letter == 'N') {
    file = AskNewName("Enter filename of NEW Schedule File: ", 49, ".SCH");
  } else {
    const std::string name = EntryName(list, index);
    if (!name.empty()) file = Browse.BrowseDir + name;
  }
  // An empty name means either a cancelled prompt or "E" with no entry; the editor is skipped in
  // both cases.
  if (!file.empty()) EditSchedule(file);
  con::SetColor(ColorAttr(Colors.WindowFg, Colors.WindowBg));
  PopScreen();
  if (letter == 'E') key = PickResume;
}

void FileOpsStats(const std::vector<std::string>& list, int32_t index, int32_t& key) {
  if (key != KeyDel) return;
  const std::string entry = EntryName(list, index);
  // "LEAGUE.STS" gives the set "LEAGUE"; a name without a dot is taken whole.
  const std::string set = entry.substr(0, entry.find('.'));
  // Without a set name the deletion below would be given the bare folder as its stem.
  if (set.empty()) {
    MyBeep();
    return;
  }
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  // The window names the set whose files go.
  DispWindow(r + 5, c + 12, r + 9, c + 68, Colors.AttrWindow, "", "", 0, 0, 0);
  QPrint(r + 6, c + 14, " Delete statistics set " + set.substr(0, 28) + " and its restart files.", Colors.AttrWindow);
  QPrint(r + 7, c + 26, " Are you sure? ", Colors.AttrWindow);
  // The prompt is 15 characters wide from column 26, so the cursor lands right behind it at 41.
  con::SetCursor(r + 7, c + 41);
  const std::string answer = YesNo(7, 0, Colors.WindowFg, Colors.WindowBg, "N");
  con::SetColor(ColorAttr(Colors.WindowFg, Colors.WindowBg));
  // The key is still Del after a refusal, so PickFile returns here too, and its caller cannot tell
  // from the key whether files were deleted.
  if (answer != "Y") return;
  // The set as listed, in the folder it was listed from: its own extensions, nothing by pattern.
  ClearStatSetFiles(Browse.BrowseDir + set, {".STS", ".STB", ".STF", ".STP", ".STH", ".RES", ".ROT", ".STD"});
}

void PrtSchHelp() {
  // Eleven lines fill rows 13 to 23 between the frames at 12 and 24; adding a line means moving
  // the lower frame.
  HelpPanel(12, 24, {"   SCH files are a database of games played by date. You can ",
                     "interrupt a SCH and the stats and re-start data are saved    ",
                     "so you can continue later (but be sure to specify the same   ",
                     "stat file).                                                  ",
                     "   To manage one or more teams yourself, press E to edit the ",
                     "schedule. Then select the starting date when YOU want to     ",
                     "manage your team(s). In the Options column, type in /vm:+ (to",
                     "indicate you wish to manage the visiting team) or /hm:+ (to  ",
                     "indicate the home team). To remove your team(s) from manual  ",
                     "control type in /vm:- or /hm:- on the date when you want the ",
                     "computer to take over. See documentation for details.        "});
}

void PrtSerHelp() {
  HelpPanel(12, 23, {"   SER files are just a simple text listing of games to be   ",
                     "played. A simulation based on a SER file CANNOT be restarted ",
                     "at the point it was interrupted, so you usually want to let  ",
                     "them finish once you start one. Generally you want ZOV to    ",
                     "manage all the teams and crank through the simulation as     ",
                     "quickly as possible.                                         ",
                     "   Hit [V] or [E] to view or edit. Notice that /H: and /V:   ",
                     "specify home and visitor and /n: specifies the number of     ",
                     "games to run. Those are usually the only options that a SER  ",
                     "file uses. See documentation for details.                    "});
}

void PrtStsHelp() {
  // Seven lines fill rows 15 to 21, between the frames at 14 and 22.
  HelpPanel(14, 22, {"   These are the statistics files that have been specified by",
                     "the user in the [Statistics Recording Options] window. No    ",
                     "matter which simulation type you choose (manual, two-team,   ",
                     "SCH or SER) you have the option of saving the statistics that",
                     "are generated. You can then build a report at any time by    ",
                     "selecting the file. Or hit the [Delete] key to permanently   ",
                     "discard the file.                                            "});
}

bool ChangeBrowseFolder(const std::string& entry) {
  // Returning before BrowseDir is touched keeps the current folder when the entry is blank.
  std::string chosen = RTrim(entry);
  if (chosen.empty()) return false;
  // A sub-folder (behind its tree branch) lies inside the browse folder.
  if (chosen.size() >= 3 && chosen.compare(0, 3, "\xc0\xc4 ") == 0) chosen = Browse.BrowseDir + chosen.substr(3);
  if (chosen == "..") chosen = ParentFolder(Browse.BrowseDir);
  Browse.BrowseDir = Upper(chosen);
  // With "DATA\" as the browse folder, the branch entry "1998" becomes "DATA\1998" and then
  // "DATA\1998\". The text cannot be empty here, so back() is valid.
  if (Browse.BrowseDir.back() != '\\') Browse.BrowseDir += '\\';
  return true;
}

RunFileChoice RunFileLists(const std::string& mask, int32_t limit, const std::string& title,
                           const std::string& footer) {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  std::vector<std::string> files;
  // While this is false the pane is only drawn and the file list takes the keys; while true the
  // pane takes them first.
  bool folderFocus = false;
  for (;;) {
    // The folders are listed again on every pass because the last one may have changed BrowseDir.
    ListFolders();
    DispWindow(r + 2, c + 48, r + 10, c + 78, Colors.AttrWindow, "Dbl-click folder", "F4", 0, folderFocus ? 1 : 0, 0);
    ScrollMark(r + 5, c + 78, folderFocus);
    int32_t index = 0, key = folderFocus ? 0 : PickShow, mouse = FalseVal;
    std::string keyText;
    PickFrList(Browse.PickList, Browse.PickCount, 7, 1, 28, r + 2, c + 48, r + 10, c + 78, Colors.AttrDim,
               Colors.AttrInput, index, key, "", mouse, keyText);
    if (folderFocus) {
      // Focus is dropped before the choice is examined, so leaving the pane without an entry falls
      // through to the file list.
      folderFocus = false;
      if (index > 0) {
        // A folder chosen shows its files; an empty entry shows the pane again.
        if (ChangeBrowseFolder(Browse.PickList[static_cast<size_t>(index)])) continue;
        folderFocus = true;
        continue;
      }
    }
    // Clears the pane's last key so that it is not passed on to the file list.
    key = 0;
    PickFile(Browse.BrowseDir + mask, limit, files, key, index, mouse, 1);
    // Esc together with the mouse flag moves to the folder pane like F4; Esc alone ends the
    // choice.
    if (key == KeyF4 || (key == KeyEsc && mouse != FalseVal)) {
      // Redraws the file window with a single frame, since PickFile left it double, to show that
      // the focus has moved. The title and footer arguments are used only here.
      DispWindow(r + 2, c + 2, r + 10, c + 46, Colors.AttrWindow, title, footer, 0, 0, 0);
      folderFocus = true;
      continue;
    }
    RunFileChoice choice;
    choice.key = key;
    // The name is also filled in for keys such as "N" or Del when an entry is marked, so callers
    // must check key before using chosen.
    if (index > 0 && key != KeyEsc && key != KeyF3) choice.chosen = EntryName(files, index);
    return choice;
  }
}
