// The shell's key reader (see ui_calls.h).
#include "shell/ui_calls.h"

#include <algorithm>

#include "common/display.h"
#include "common/truth.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace shellui {

namespace {

bool IsClick(const plat::KeyEvent& ev) {
  return ev.kind == plat::KeyEvent::Mouse &&
         (ev.mouseKind == plat::kMousePressed || ev.mouseKind == plat::kMouseDouble);
}

// The next key or click (mouse moves and releases are passed over).
plat::KeyEvent NextInput() {
  for (;;) {
    plat::KeyEvent ev = plat::WaitEvent();
    if (ev.kind == plat::KeyEvent::Key || ev.kind == plat::KeyEvent::Extended || IsClick(ev))
      return ev;
  }
}

}  // namespace

std::string WaitKeyText() {
  const plat::KeyEvent ev = NextInput();
  if (ev.kind == plat::KeyEvent::Mouse) return std::string(1, static_cast<char>(ClickedChar(ev)));
  return ev.Text();
}

}  // namespace shellui
