// The main menu's file viewer (see file_viewer.h): the list of output and documentation files,
// viewing, opening in the word processor and deleting them.
#include "shell/file_viewer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/display.h"
#include "common/settings.h"
#include "common/truth.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/text_util.h"
#include "toolkit/pickers.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

namespace {

constexpr int32_t FileListLimit = 1500;

// The documentation and the ballpark file: never deleted from the viewer.
constexpr std::array<const char*, 5> ProtectedNames = {"BASEBALL.DOC", "BASEBALL.RTF", "STADIUM.TXT",
                                                       "READ_ME.TXT", "WHATSNEW.TXT"};

// The output files of WritePath, then the documentation of the current folder, later names first.
int32_t LoadViewerList(std::vector<std::string>& list) {
  list.assign(FileListLimit + 1, std::string());
  int32_t count = 0;
  for (const char* mask : {"*.PRN", "*.LOG", "*.TXT", "*. "})
    LoadFileNames(Cfg.WritePath + mask, list, FileListLimit, count);
  LoadFileNames("*.RTF", list, FileListLimit, count);
  LoadFileNames("*.DOC", list, FileListLimit, count);
  std::stable_sort(list.begin() + 1, list.begin() + 1 + count,
                   [](const std::string& a, const std::string& b) { return a.substr(0, 20) > b.substr(0, 20); });
  return count;
}

bool EndsWithDocument(const std::string& name) {
  const std::string upper = Upper(name);
  return upper.size() >= 4 && (upper.compare(upper.size() - 4, 4, ".DOC") == 0 ||
                               upper.compare(upper.size() - 4, 4, ".RTF") == 0);
}

// Del on an entry: a confirmation, then the file of WritePath is removed.
void DeleteEntry(const std::string& name) {
  if (IsProtectedFile(name)) return;
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  DispWindow(r + 19, c + 32, r + 21, c + 50, Colors.AttrWindow, "", "", 0, 0, 0);
  QPrint(r + 20, c + 33, " Are you sure? ", Colors.AttrWindow);
  con::SetCursor(r + 20, c + 48);
  if (YesNo(7, 0, Colors.WindowFg, Colors.WindowBg, "N") == "Y") KillFile(RTrim(name));
}

// Enter on an entry: documents open in the word processor, anything else in the viewer.
void OpenEntry(const std::string& entry) {
  const std::string name = RTrim(entry);
  PushScreen();
  if (EndsWithDocument(name)) {
    // The file is one argument of its own, whatever blanks its name holds.
    StartOutsideProgram(WordProcessorArgv(plat::ResolvePath(name)));
  } else {
    ListFile(Cfg.WritePath + name);
  }
  PopScreen();
}

}  // namespace

bool IsProtectedFile(const std::string& name) {
  const std::string upper = Upper(RTrim(name));
  return std::any_of(ProtectedNames.begin(), ProtectedNames.end(), [&](const char* p) { return upper == p; });
}

void FileViewer() {
  const int32_t top = 2, bottom = Geo.ConsoleRows - 3;
  const int32_t left = 4, right = Geo.ConsoleCols - 5;
  std::vector<std::string> list;
  for (;;) {
    QPrint(Geo.CenterRow, Geo.CenterCol - 10, " Loading file names... ", Colors.AttrWindow);
    const int32_t count = LoadViewerList(list);
    DispWindow(top, left, bottom, right, Colors.AttrWindow, "View Misc. Files", "ENTER:View  Del:Delete  ESC:Menu",
               1, 0, 2);
    int32_t key = 0;
    bool rebuild = false;
    while (!rebuild) {
      int32_t index = 0, mouse = FalseVal;
      std::string keyText;
      PickFrList(list, count, bottom - top - 1, (right - left - 1) / 22, 20, top, left, bottom, right,
                 Colors.AttrDim, Colors.AttrInput, index, key, "", mouse, keyText);
      if (key == KeyEsc || key == KeyF3) return;
      if (key == KeyDel && index != 0) {
        DeleteEntry(list[static_cast<size_t>(index)]);
        rebuild = true;
      } else if (index != 0) {
        OpenEntry(list[static_cast<size_t>(index)]);
      }
      key = PickResume;
    }
  }
}
