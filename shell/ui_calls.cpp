// The shell's menu list and key reader (see ui_calls.h).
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

int32_t PickMenu(const std::vector<std::string>& entries, int32_t top, int32_t left,
                 int32_t bottom, int32_t right, int32_t normalAttr, int32_t highAttr,
                 int32_t width, std::string& keyText, int32_t& mouse) {
  (void)bottom;
  keyText.clear();
  mouse = FalseVal;
  const int count = static_cast<int>(entries.size());
  auto selectable = [&](int k) { return k >= 1 && k <= count && entries[static_cast<size_t>(k - 1)].rfind('%', 0) != 0; };
  auto draw = [&](int sel) {
    for (int k = 1; k <= count; ++k) {
      std::string text = entries[static_cast<size_t>(k - 1)];
      int attr = k == sel ? highAttr : normalAttr;
      if (!selectable(k)) {
        text = text.substr(1);
        attr = Colors.AttrSkip;
      }
      text.resize(static_cast<size_t>(std::max(0, width)), ' ');
      con::WriteAt(top + k, left + 2, text, static_cast<uint8_t>(attr));
    }
  };
  int sel = 1;
  while (sel <= count && !selectable(sel)) ++sel;
  for (;;) {
    draw(sel);
    const plat::KeyEvent ev = NextInput();
    if (ev.kind == plat::KeyEvent::Mouse) {
      const int ch = ClickedChar(ev);
      keyText = std::string(1, static_cast<char>(ch));
      mouse = TrueVal;
      if (ch == AcceptGlyph) return sel;
      if (ch == CloseGlyph) return 0;
      const int k = ev.row - top;
      if (ev.col > left && ev.col < right && selectable(k)) {
        sel = k;
        if (ev.mouseKind == plat::kMouseDouble) return sel;
        draw(sel);
      }
      mouse = FalseVal;
      keyText.clear();
      continue;
    }
    const int code = ev.Code();
    keyText = ev.Text();
    if (code == KeyEnter) return sel;
    if (code == KeyEsc || code == 'q' || code == 'Q' || code == KeyF3 || code == KeyF10 || code == KeyF4)
      return 0;
    if (code == KeyUp || code == KeyDown) {
      int k = sel;
      do k += code == KeyUp ? -1 : 1;
      while (k >= 1 && k <= count && !selectable(k));
      if (selectable(k)) sel = k;
      else ::MyBeep();
    }
  }
}

std::string WaitKeyText() {
  const plat::KeyEvent ev = NextInput();
  if (ev.kind == plat::KeyEvent::Mouse) return std::string(1, static_cast<char>(ClickedChar(ev)));
  return ev.Text();
}

}  // namespace shellui
