// The main menu's statistics reports: the statistics sets of the write path in a list, and the
// report options form for the one chosen.
#include "shell/report_choice.h"

#include <vector>

#include "common/text.h"
#include "common/display.h"
#include "common/settings.h"
#include "common/truth.h"
#include "platform/files.h"
#include "shell/program_entry.h"
#include "shell/text_util.h"
#include "stats/stat_report.h"
#include "toolkit/forms.h"
#include "toolkit/pickers.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

constexpr int32_t MaxStatSets = 500;  // entries of the statistics set list

// The statistics sets (their ".STS" game logs) of the write path, or of the home folder when
// no write path is set; the chosen file name, or empty when the list was left without one.
std::string PickStatSetFile() {
  const int32_t r = Geo.OriginRow, c = Geo.OriginCol;
  std::vector<std::string> files(1);
  for (const std::string& name : plat::ListFiles(Cfg.WritePath, "*.STS")) {
    if (static_cast<int32_t>(files.size()) > MaxStatSets) break;
    files.push_back(Upper(name));
  }
  DispWindow(r + 2, c + 2, r + 10, c + 46, Colors.AttrWindow, "Statistics Files", "DEL:Delete  ESC:Menu", 0, 1, 0);
  int32_t key = 0;
  for (;;) {
    int32_t index = 0, mouse = FalseVal;
    std::string keyText;
    PickFrList(files, static_cast<int32_t>(files.size()) - 1, 7, 3, 12, r + 2, c + 2, r + 10, c + 46, Colors.AttrDim,
               Colors.AttrInput, index, key, "", mouse, keyText);
    // Deleting a set belongs to the file manager; the list goes on.
    if (key == KeyDel) {
      key = PickResume;
      continue;
    }
    if (index == 0 || key == KeyEsc || key == KeyF3) return {};
    return RTrim(files[static_cast<size_t>(index)]);
  }
}

}  // namespace

ShellStep StatReportChoice() {
  ClearVisibleScreen();
  const std::string chosen = PickStatSetFile();
  if (chosen.empty()) return ShellStep::MenuLoop;
  // The form starts from the set's name; the report cuts the ".STS" off.
  Cfg.StatSetName = chosen;
  int32_t count = 0;
  FormField& f = Form;
  StatOptions(count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
  Cfg.StatSetName.clear();
  return ShellStep::MenuLoop;
}
