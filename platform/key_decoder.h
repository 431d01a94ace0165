// The terminal input decoder: bytes as they arrive (with their arrival time) in, key and mouse
// events out, in the codes the console readers expect. It knows nothing of the terminal itself,
// so the terminal backend, the headless script and standard-input runs all share it.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/input.h"

namespace plat {

class KeyDecoder {
 public:
  // An ESC with nothing after it for this long is the Esc key itself.
  static constexpr uint64_t kEscTimeoutMs = 50;
  // A second press of the same button on the same cell within this time is a double click.
  static constexpr uint64_t kDoubleClickMs = 500;

  void Feed(std::string_view bytes, uint64_t nowMs);
  // Next decoded event, when one is complete at nowMs.
  bool Next(KeyEvent& ev, uint64_t nowMs);
  // No more bytes will come (end of a script or of standard input): an incomplete sequence
  // left in the buffer is decoded as far as it goes.
  void Finish() { finished_ = true; }
  // Milliseconds until a pending incomplete sequence times out, or -1 when none is pending.
  int MsUntilTimeout(uint64_t nowMs) const;
  bool HasPendingBytes() const { return !buf_.empty(); }
  void SetReportReleases(bool on) { reportReleases_ = on; }
  // The answer to the start-up question whether the terminal shows pictures: -1 while the
  // device attributes have not come back, 1 when a graphics answer came before them, else 0.
  int GraphicsAnswer() const { return graphicsAnswer_; }
  void Reset();

 private:
  enum class Parse { Done, NeedMore, Invalid };
  Parse ParseOne(bool final, KeyEvent& ev, size_t& used, bool& produced);
  Parse ParseEscape(bool final, KeyEvent& ev, size_t& used, bool& produced);
  Parse ParseUtf8(bool final, KeyEvent& ev, size_t& used, bool& produced);
  Parse ParseReply(bool final, size_t& used);
  bool MouseEvent(int code, int col, int row, bool press, KeyEvent& ev);

  std::string buf_;
  uint64_t lastByteMs_ = 0;
  bool finished_ = false;
  bool lastWasCR_ = false;
  bool reportReleases_ = false;
  bool graphicsReply_ = false;
  int graphicsAnswer_ = -1;
  // The last press, for double clicks.
  int lastPressButton_ = 0, lastPressRow_ = 0, lastPressCol_ = 0;
  uint64_t lastPressMs_ = 0;
  bool lastPressValid_ = false;
};

}  // namespace plat
