// Decoding of terminal input bytes into key and mouse events: plain and control keys, the CSI
// and SS3 forms of the cursor, page and function keys (modifiers ignored), UTF-8 text mapped
// onto the glyph set, and xterm SGR mouse reports with synthesised double clicks.
#include "platform/key_decoder.h"

#include <optional>

#include "platform/glyphs.h"

namespace plat {
namespace {

// Scan codes of the extended keys the readers know.
constexpr int kScanF1 = 59;
constexpr int kScanHome = 71, kScanUp = 72, kScanPgUp = 73, kScanLeft = 75, kScanRight = 77;
constexpr int kScanEnd = 79, kScanDown = 80, kScanPgDn = 81, kScanIns = 82, kScanDel = 83;
constexpr int kScanShiftTab = 15;
// Longest escape sequence worth waiting for; anything longer is line noise.
constexpr size_t kMaxSequence = 32;
// Longest answer of the terminal to a graphics command worth waiting for.
constexpr size_t kMaxReply = 4096;

KeyEvent Plain(int ch) {
  KeyEvent ev;
  ev.kind = KeyEvent::Key;
  ev.ch = ch & 0xFF;
  return ev;
}

KeyEvent Extended(int scan, unsigned ctrl = 0) {
  KeyEvent ev;
  ev.kind = KeyEvent::Extended;
  ev.scan = scan;
  ev.ctrl = ctrl;
  return ev;
}

// Final letter of a cursor or function key (CSI letter or SS3 letter form).
std::optional<KeyEvent> LetterKey(char f) {
  switch (f) {
    case 'A': return Extended(kScanUp);
    case 'B': return Extended(kScanDown);
    case 'C': return Extended(kScanRight);
    case 'D': return Extended(kScanLeft);
    case 'H': return Extended(kScanHome);
    case 'F': return Extended(kScanEnd);
    case 'P': return Extended(kScanF1);
    case 'Q': return Extended(kScanF1 + 1);
    case 'R': return Extended(kScanF1 + 2);
    case 'S': return Extended(kScanF1 + 3);
    case 'Z': return Extended(kScanShiftTab, kShift);
    default: return std::nullopt;
  }
}

// The "CSI n ~" keys of the VT220 family.
std::optional<KeyEvent> TildeKey(int n) {
  switch (n) {
    case 1: case 7: return Extended(kScanHome);
    case 2: return Extended(kScanIns);
    case 3: return Extended(kScanDel);
    case 4: case 8: return Extended(kScanEnd);
    case 5: return Extended(kScanPgUp);
    case 6: return Extended(kScanPgDn);
    case 11: case 12: case 13: case 14: case 15: return Extended(kScanF1 + (n - 11));
    case 17: case 18: case 19: case 20: case 21: return Extended(kScanF1 + 5 + (n - 17));
    default: return std::nullopt;
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, uint64_t nowMs) {
  if (bytes.empty()) return;
  buf_.append(bytes);
  lastByteMs_ = nowMs;
  finished_ = false;
}

void KeyDecoder::Reset() { *this = KeyDecoder(); }

int KeyDecoder::MsUntilTimeout(uint64_t nowMs) const {
  if (buf_.empty()) return -1;
  uint64_t waited = nowMs > lastByteMs_ ? nowMs - lastByteMs_ : 0;
  return waited >= kEscTimeoutMs ? 0 : static_cast<int>(kEscTimeoutMs - waited);
}

bool KeyDecoder::Next(KeyEvent& ev, uint64_t nowMs) {
  while (!buf_.empty()) {
    bool final = finished_ || (nowMs >= lastByteMs_ && nowMs - lastByteMs_ >= kEscTimeoutMs);
    size_t used = 0;
    bool produced = false;
    KeyEvent out;
    Parse r = ParseOne(final, out, used, produced);
    if (r == Parse::NeedMore) return false;
    if (r == Parse::Invalid) {
      // Not a sequence after all: the ESC is a key of its own and what follows is read anew.
      out = Plain(27);
      used = 1;
      produced = true;
    }
    buf_.erase(0, used);
    if (produced) {
      ev = out;
      return true;
    }
  }
  return false;
}

KeyDecoder::Parse KeyDecoder::ParseOne(bool final, KeyEvent& ev, size_t& used, bool& produced) {
  unsigned char b = static_cast<unsigned char>(buf_[0]);
  bool afterCR = lastWasCR_;
  lastWasCR_ = false;
  if (b == 0x1B) return ParseEscape(final, ev, used, produced);
  if (b >= 0x80) return ParseUtf8(final, ev, used, produced);
  used = 1;
  if (b == '\n' && afterCR) return Parse::Done;  // CR LF is one Enter
  produced = true;
  if (b == '\r' || b == '\n') {
    lastWasCR_ = b == '\r';
    ev = Plain(13);
  } else if (b == 0x7F) {
    ev = Plain(8);
  } else {
    ev = Plain(b);
  }
  return Parse::Done;
}

KeyDecoder::Parse KeyDecoder::ParseEscape(bool final, KeyEvent& ev, size_t& used, bool& produced) {
  if (buf_.size() < 2) {
    if (!final) return Parse::NeedMore;
    used = 1;
    produced = true;
    ev = Plain(27);
    return Parse::Done;
  }
  char intro = buf_[1];
  if (intro == 'O') {
    // SS3: ESC O, optional modifier digits, one letter.
    size_t i = 2;
    while (i < buf_.size() && i < kMaxSequence && (IsDigit(buf_[i]) || buf_[i] == ';')) ++i;
    if (i >= buf_.size()) return final || i >= kMaxSequence ? Parse::Invalid : Parse::NeedMore;
    char f = buf_[i];
    if (f < 0x40 || f > 0x7E) return Parse::Invalid;
    used = i + 1;
    if (f == 'M') {  // keypad Enter
      ev = Plain(13);
      produced = true;
    } else if (auto k = LetterKey(f); k && f != 'Z') {
      ev = *k;
      produced = true;
    }
    return Parse::Done;
  }
  if (intro == '_') return ParseReply(final, used);
  if (intro != '[') {
    // ESC before an ordinary byte: Esc pressed, then that key.
    used = 1;
    produced = true;
    ev = Plain(27);
    return Parse::Done;
  }
  // CSI. The Linux console sends F1..F5 as ESC [ [ A..E.
  if (buf_.size() >= 3 && buf_[2] == '[') {
    if (buf_.size() < 4) return final ? Parse::Invalid : Parse::NeedMore;
    char f = buf_[3];
    if (f < 'A' || f > 'E') return Parse::Invalid;
    used = 4;
    produced = true;
    ev = Extended(kScanF1 + (f - 'A'));
    return Parse::Done;
  }
  bool sgrMouse = buf_.size() >= 3 && buf_[2] == '<';
  size_t i = sgrMouse ? 3 : 2;
  bool privateMarker = false;
  std::string params;
  while (true) {
    if (i >= buf_.size()) return final ? Parse::Invalid : Parse::NeedMore;
    if (i >= kMaxSequence) return Parse::Invalid;
    char c = buf_[i];
    if (c >= 0x30 && c <= 0x3F) {
      if (!IsDigit(c) && c != ';') privateMarker = true;
      params.push_back(c);
    } else if (c >= 0x20 && c <= 0x2F) {
      privateMarker = true;  // intermediates belong to replies, not keys
    } else if (c >= 0x40 && c <= 0x7E) {
      break;
    } else {
      return Parse::Invalid;
    }
    ++i;
  }
  char f = buf_[i];
  used = i + 1;
  if (privateMarker) {
    // A well-formed sequence that is no key is dropped; the device attributes answer ends the
    // start-up question whether the terminal shows pictures.
    if (f == 'c' && !params.empty() && params[0] == '?' && graphicsAnswer_ < 0)
      graphicsAnswer_ = graphicsReply_ ? 1 : 0;
    return Parse::Done;
  }
  if (f == 'M' && params.empty() && !sgrMouse) {
    // A terminal without SGR reports sends the older form: three bytes of button, column and
    // row, each offset by 32. Read as a mouse event so they never turn into typed keys.
    if (buf_.size() < i + 4) {
      if (!final) return Parse::NeedMore;
      used = buf_.size();
      return Parse::Done;
    }
    int code = static_cast<unsigned char>(buf_[i + 1]) - 32;
    int col = static_cast<unsigned char>(buf_[i + 2]) - 32;
    int row = static_cast<unsigned char>(buf_[i + 3]) - 32;
    used = i + 4;
    bool press = (code & 3) != 3;
    if (!press) code = (code & ~3) | (lastPressButton_ == 2 ? 2 : 0);  // release names no button
    produced = MouseEvent(code, col, row, press, ev);
    return Parse::Done;
  }
  // Numeric parameters, each capped so a flood of digits cannot overflow.
  int nums[4] = {0, 0, 0, 0};
  int count = 0;
  bool any = false;
  for (char c : params) {
    if (c == ';') {
      if (count < 3) ++count; else return Parse::Done;
      continue;
    }
    any = true;
    if (nums[count] < 100000) nums[count] = nums[count] * 10 + (c - '0');
  }
  int paramCount = any || count > 0 ? count + 1 : 0;
  if (sgrMouse) {
    if ((f != 'M' && f != 'm') || paramCount != 3) return Parse::Done;
    produced = MouseEvent(nums[0], nums[1], nums[2], f == 'M', ev);
    return Parse::Done;
  }
  if (f == '~') {
    if (auto k = TildeKey(nums[0])) {
      ev = *k;
      produced = true;
    }
    return Parse::Done;
  }
  if (auto k = LetterKey(f)) {
    ev = *k;
    produced = true;
  }
  return Parse::Done;
}

KeyDecoder::Parse KeyDecoder::ParseReply(bool final, size_t& used) {
  // An application programming command, ESC _ ... ESC \ (or BEL): the terminal's answer to a
  // graphics command. Never a key; an unended one is dropped once it is plainly too long or no
  // more bytes come.
  for (size_t i = 2; i < buf_.size(); ++i) {
    const bool bel = buf_[i] == '\x07';
    if (!bel && !(buf_[i] == 0x1B && i + 1 < buf_.size() && buf_[i + 1] == '\\')) continue;
    if (buf_[2] == 'G') graphicsReply_ = true;
    used = bel ? i + 1 : i + 2;
    return Parse::Done;
  }
  if (!final && buf_.size() < kMaxReply) return Parse::NeedMore;
  used = buf_.size();
  return Parse::Done;
}

bool KeyDecoder::MouseEvent(int code, int col, int row, bool press, KeyEvent& ev) {
  if (code & (32 | 64 | 128)) return false;  // motion and wheel are not reported to readers
  int b = code & 3;
  int button = b == 0 ? 1 : b == 2 ? 2 : 0;
  if (button == 0) return false;  // middle button
  ev = KeyEvent{};
  ev.kind = KeyEvent::Mouse;
  ev.button = button;
  ev.row = row;
  ev.col = col;
  if (!press) {
    if (!reportReleases_) return false;
    ev.mouseKind = kMouseReleased;
    return true;
  }
  bool isDouble = lastPressValid_ && lastPressButton_ == button && lastPressRow_ == row &&
                  lastPressCol_ == col && lastByteMs_ >= lastPressMs_ &&
                  lastByteMs_ - lastPressMs_ <= kDoubleClickMs;
  if (isDouble) {
    ev.mouseKind = kMouseDouble;
    lastPressValid_ = false;  // a third click starts a new pair
  } else {
    ev.mouseKind = kMousePressed;
    lastPressValid_ = true;
    lastPressButton_ = button;
    lastPressRow_ = row;
    lastPressCol_ = col;
    lastPressMs_ = lastByteMs_;
  }
  return true;
}

KeyDecoder::Parse KeyDecoder::ParseUtf8(bool final, KeyEvent& ev, size_t& used, bool& produced) {
  unsigned char b = static_cast<unsigned char>(buf_[0]);
  size_t len = b >= 0xF0 && b <= 0xF7 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b <= 0xDF ? 2 : 0;
  used = 1;
  if (len == 0 || (b > 0xF7)) return Parse::Done;  // not a lead byte: dropped
  if (buf_.size() < len) {
    // Wait for the rest of the character, unless it will never come.
    for (size_t k = 1; k < buf_.size(); ++k)
      if ((static_cast<unsigned char>(buf_[k]) & 0xC0) != 0x80) return Parse::Done;
    return final ? Parse::Done : Parse::NeedMore;
  }
  char32_t cp = b & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
  for (size_t k = 1; k < len; ++k) {
    unsigned char c = static_cast<unsigned char>(buf_[k]);
    if ((c & 0xC0) != 0x80) return Parse::Done;  // broken character: its lead byte is dropped
    cp = (cp << 6) | (c & 0x3F);
  }
  used = len;
  if (auto g = UnicodeToGlyph(cp)) {
    ev = Plain(*g);
    produced = true;
  }
  return Parse::Done;
}

}  // namespace plat
