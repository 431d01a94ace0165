// The documentation launcher: the word processor opens "BASEBALL.RTF", else "BASEBALL.DOC", of
// the current folder, without waiting; without either a notice is shown.
#include "shell/documentation.h"

#include "common/display.h"
#include "common/settings.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/outside_programs.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

void SpawnDoc() {
  for (const char* name : {"BASEBALL.RTF", "BASEBALL.DOC"}) {
    const std::string path = plat::ResolvePath(name);
    if (plat::FileExists(path)) {
      StartOutsideProgram(CommandArgv(Cfg.WordPadPath, path));
      return;
    }
  }
  int32_t key = 0;
  PopMsg(Geo.OriginRow + 18, Geo.OriginCol + 12, " BASEBALL.RTF or BASEBALL.DOC not found in current directory",
         Colors.AttrPopup, 2, key);
  plat::SleepMs(2000);
}
