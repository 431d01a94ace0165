// The main menu's statistics reports: the statistics sets of the write path (or of a folder the
// user moves to) in the file manager's lists, and the report options form for the one chosen.
#include "shell/report_choice.h"

#include "common/display.h"
#include "common/scoped_value.h"
#include "common/settings.h"
#include "common/text.h"
#include "common/truth.h"
#include "shell/file_manager.h"
#include "shell/program_entry.h"
#include "shell/text_util.h"
#include "stats/stat_report.h"
#include "toolkit/forms.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"

namespace {

constexpr int32_t MaxStatSets = 500;  // entries of the statistics set list

}  // namespace

ShellStep StatReportChoice() {
  ClearVisibleScreen();
  std::string start = IsSetText(Cfg.WritePath) ? Cfg.WritePath : Flow.HomeDir;
  if (start.empty() || (start.back() != '\\' && start.back() != '/')) start += '\\';
  Browse.BrowseDir = start;
  std::string chosen;
  for (;;) {
    const RunFileChoice choice = RunFileLists("*.STS", MaxStatSets, "Statistics Files", "DEL:Delete  ESC:Menu");
    // A set was deleted: the folder is listed again.
    if (choice.key == KeyDel) continue;
    chosen = choice.chosen;
    break;
  }
  if (chosen.empty()) return ShellStep::MenuLoop;
  // A set picked in another folder is read there, and its report written beside it.
  const bool elsewhere = Browse.BrowseDir != start;
  const ScopedValue<std::string> writePath(Cfg.WritePath, elsewhere ? Browse.BrowseDir : Cfg.WritePath);
  // The form starts from the set's name; the report cuts the ".STS" off.
  Cfg.StatSetName = chosen;
  int32_t count = 0;
  FormField& f = Form;
  StatOptions(count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
  Cfg.StatSetName.clear();
  return ShellStep::MenuLoop;
}
