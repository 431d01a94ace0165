// The input decoder: terminal byte sequences to the key codes the readers see.
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/truth.h"

namespace {

using plat::KeyDecoder;
using plat::KeyEvent;

// Feeds the bytes at once, as the end of the input, and returns the codes decoded.
std::vector<int> Codes(const std::string& bytes) {
  KeyDecoder d;
  d.Feed(bytes, 1000);
  // Finish marks the end of the input, so a lone ESC or a sequence cut short is settled at once.
  // Without it Next at 1000, the time of the Feed, would go on waiting for the Esc timeout.
  d.Finish();
  std::vector<int> codes;
  KeyEvent ev;
  while (d.Next(ev, 1000)) codes.push_back(ev.Code());
  return codes;
}

struct KeyCase {
  const char* name;
  // Filled from string literals, so a case cannot hold a NUL byte: the string would end there.
  std::string bytes;
  std::vector<int> codes;
};

TEST(KeyDecoder, SequencesGiveTheConsoleKeyCodes) {
  // Function keys without a named constant are given as minus their scan code. The CSI numbers
  // skip 16 while the codes run on: 15~ is F5 and -63, 17~ is F6 and -64. Characters outside ASCII
  // come out as code page 437 values: e2 95 94 is U+2554, the double top left corner, which has
  // code 201. The euro sign e2 82 ac has no place in that page and gives no key, so just the z
  // after it is left.
  const KeyCase cases[] = {
      {"plain letters", "aZ5 ", {'a', 'Z', '5', ' '}},
      {"enter as CR", "\r", {KeyEnter}},
      {"enter as LF", "\n", {KeyEnter}},
      {"CR LF is one enter", "\r\nx", {KeyEnter, 'x'}},
      {"two CRs are two enters", "\r\r", {KeyEnter, KeyEnter}},
      {"backspace as DEL", "\x7f", {KeyBackspace}},
      {"backspace as BS", "\b", {KeyBackspace}},
      {"tab", "\t", {KeyTab}},
      {"control key keeps its code", "\x01", {1}},
      {"esc alone at the end", "\x1b", {KeyEsc}},
      {"esc before a letter", "\x1bY", {KeyEsc, 'Y'}},
      {"esc esc", "\x1b\x1b", {KeyEsc, KeyEsc}},
      {"csi arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {KeyUp, KeyDown, KeyRight, KeyLeft}},
      {"ss3 arrows", "\x1bOA\x1bOB\x1bOC\x1bOD", {KeyUp, KeyDown, KeyRight, KeyLeft}},
      {"csi home end", "\x1b[H\x1b[F", {KeyHome, KeyEnd}},
      {"ss3 home end", "\x1bOH\x1bOF", {KeyHome, KeyEnd}},
      {"vt220 home end", "\x1b[1~\x1b[4~\x1b[7~\x1b[8~", {KeyHome, KeyEnd, KeyHome, KeyEnd}},
      {"ins del pgup pgdn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {KeyIns, KeyDel, KeyPgUp, KeyPgDn}},
      {"ss3 F1-F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {KeyF1, KeyF2, KeyF3, KeyF4}},
      {"csi F1-F5", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", {-59, -60, -61, -62, -63}},
      {"csi F6-F10", "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", {-64, -65, -66, -67, KeyF10}},
      {"linux console F1 F5", "\x1b[[A\x1b[[E", {KeyF1, -63}},
      {"ctrl arrow ignores the modifier", "\x1b[1;5A", {KeyUp}},
      {"shift F3 ignores the modifier", "\x1b[1;2R\x1b[13;2~", {KeyF3, KeyF3}},
      {"alt pgdn ignores the modifier", "\x1b[6;3~", {KeyPgDn}},
      {"ss3 with modifier digits", "\x1bO5C", {KeyRight}},
      {"shift tab", "\x1b[Z", {KeyShiftTab}},
      {"unknown csi key is dropped", "\x1b[24~x", {'x'}},
      {"reply with private marker is dropped", "\x1b[?1;2cx", {'x'}},
      {"broken csi gives esc and the rest", "\x1b[\x01", {KeyEsc, '[', 1}},
      {"csi cut off at the end", "\x1b[1;", {KeyEsc, '[', '1', ';'}},
      {"utf-8 box corner", "\xe2\x95\x94", {201}},
      {"utf-8 accept glyph", "\xe2\x96\xa0", {AcceptGlyph}},
      {"utf-8 latin letter", "\xc3\xa9", {130}},
      {"utf-8 without glyph is dropped", "\xe2\x82\xacz", {'z'}},
      {"stray continuation byte dropped", "\x80z", {'z'}},
      {"broken utf-8 keeps the next key", "\xe2z", {'z'}},
  };
  for (const auto& c : cases) EXPECT_EQ(Codes(c.bytes), c.codes) << c.name;
}

TEST(KeyDecoder, EscWaitsForTheRestOfASequence) {
  KeyDecoder d;
  KeyEvent ev;
  // The timeout is 50 ms from the arrival of the ESC. Fed at 100 and asked at 120, it leaves 30
  // ms, which tells a caller how long it may sleep before asking again.
  d.Feed("\x1b", 100);
  EXPECT_FALSE(d.Next(ev, 120)) << "too early to call it the Esc key";
  EXPECT_EQ(d.MsUntilTimeout(120), 30);
  d.Feed("[", 130);
  EXPECT_FALSE(d.Next(ev, 140));
  d.Feed("B", 150);
  ASSERT_TRUE(d.Next(ev, 150));
  EXPECT_EQ(ev.Code(), KeyDown);
  // With the sequence used up nothing is pending, and -1 says there is no timeout to wait for.
  EXPECT_EQ(d.MsUntilTimeout(150), -1);

  d.Feed("\x1b", 200);
  // 249 is 49 ms after the ESC and still too early; 250 is exactly 50 ms and already counts as the
  // Esc key.
  EXPECT_FALSE(d.Next(ev, 249));
  ASSERT_TRUE(d.Next(ev, 250)) << "nothing followed within the timeout";
  EXPECT_EQ(ev.Code(), KeyEsc);
  EXPECT_FALSE(d.Next(ev, 1000));
}

TEST(KeyDecoder, SplitUtf8WaitsForItsLastByte) {
  KeyDecoder d;
  KeyEvent ev;
  // The first two bytes of a three-byte character. Followed by 9d they make U+255D, the double
  // bottom right corner, code 188 in code page 437.
  d.Feed("\xe2\x95", 10);
  EXPECT_FALSE(d.Next(ev, 11));
  d.Feed("\x9d", 12);
  ASSERT_TRUE(d.Next(ev, 12));
  EXPECT_EQ(ev.Code(), 188);
}

struct MouseCase {
  const char* name;
  std::string bytes;
  // Row comes before column here, while the reports carry the column first: 12;5 is row 5, column
  // 12.
  int kind, button, row, col;
};

TEST(KeyDecoder, SgrMouseReportsGiveTheCellUnderThePointer) {
  // In the button number 0 is left and 2 is right, and Ctrl adds 16, which must not change the
  // button found. The older form sends button, column and row as one byte each with 32 added: 22
  // 70 39 in hex are 34, 112 and 57, so button 2, column 80, row 25.
  const MouseCase cases[] = {
      {"left press", "\x1b[<0;12;5M", plat::kMousePressed, 1, 5, 12},
      {"right press", "\x1b[<2;80;25M", plat::kMousePressed, 2, 25, 80},
      {"left press with ctrl", "\x1b[<16;3;4M", plat::kMousePressed, 1, 4, 3},
      {"older form, left press", "\x1b[M !%", plat::kMousePressed, 1, 5, 1},
      {"older form, right press", "\x1b[M\x22\x70\x39", plat::kMousePressed, 2, 25, 80},
  };
  for (const auto& c : cases) {
    // A new decoder for each case, so that no press is paired with the one before it as a double
    // click.
    KeyDecoder d;
    d.Feed(c.bytes, 0);
    KeyEvent ev;
    ASSERT_TRUE(d.Next(ev, 0)) << c.name;
    EXPECT_EQ(ev.kind, KeyEvent::Mouse) << c.name;
    EXPECT_EQ(ev.mouseKind, c.kind) << c.name;
    EXPECT_EQ(ev.button, c.button) << c.name;
    EXPECT_EQ(ev.row, c.row) << c.name;
    EXPECT_EQ(ev.col, c.col) << c.name;
    // A mouse event has key code 0 and a text of four bytes, the third of them the kind, so
    // readers can tell it from a key.
    EXPECT_EQ(ev.Code(), 0) << c.name;
    EXPECT_EQ(ev.Text().size(), 4u) << c.name;
    EXPECT_EQ(ev.Text()[2], static_cast<char>(c.kind)) << c.name;
  }
  // Middle button, wheel, motion and older-form releases are no events of the readers, and
  // the report bytes never leak out as keys.
  EXPECT_TRUE(Codes("\x1b[<1;1;1M\x1b[<64;1;1M\x1b[<32;1;1M\x1b[M#!!").empty());
  // Two of the three bytes of the older form have arrived. Unlike a key sequence cut off at the
  // end, which comes back as Esc and its letters, the rest of a mouse report is dropped.
  EXPECT_EQ(Codes("\x1b[M !"), std::vector<int>{}) << "cut-off report";
}

TEST(KeyDecoder, ReleasesOnlyWhileAsked) {
  KeyDecoder d;
  KeyEvent ev;
  // The small m at the end marks a release, a capital M a press. Until SetReportReleases is called
  // a release gives no event.
  d.Feed("\x1b[<0;7;3m", 0);
  EXPECT_FALSE(d.Next(ev, 0));
  d.SetReportReleases(true);
  d.Feed("\x1b[<0;7;3m", 0);
  ASSERT_TRUE(d.Next(ev, 0));
  EXPECT_EQ(ev.mouseKind, plat::kMouseReleased);
  EXPECT_EQ(ev.row, 3);
  EXPECT_EQ(ev.col, 7);
}

TEST(KeyDecoder, DoubleClickIsASecondPressOnTheSameCellInTime) {
  struct Second {
    const char* name;
    std::string bytes;
    uint64_t atMs;
    int kind;
  };
  const std::string first = "\x1b[<0;10;4M";
  // The second click may come up to 500 ms after the first, the limit included: 1000 to 1500 is a
  // double click, 1501 a new press. Button and cell must both match. The release in the last case
  // gives no event of its own, so the one Next call already returns the second press.
  const Second cases[] = {
      {"same cell in time", "\x1b[<0;10;4M", 1400, plat::kMouseDouble},
      {"exactly at the limit", "\x1b[<0;10;4M", 1500, plat::kMouseDouble},
      {"too late", "\x1b[<0;10;4M", 1501, plat::kMousePressed},
      {"other cell", "\x1b[<0;11;4M", 1100, plat::kMousePressed},
      {"other button", "\x1b[<2;10;4M", 1100, plat::kMousePressed},
      {"release between", "\x1b[<0;10;4m\x1b[<0;10;4M", 1100, plat::kMouseDouble},
  };
  for (const auto& c : cases) {
    KeyDecoder d;
    KeyEvent ev;
    d.Feed(first, 1000);
    ASSERT_TRUE(d.Next(ev, 1000));
    EXPECT_EQ(ev.mouseKind, plat::kMousePressed);
    d.Feed(c.bytes, c.atMs);
    ASSERT_TRUE(d.Next(ev, c.atMs)) << c.name;
    EXPECT_EQ(ev.mouseKind, c.kind) << c.name;
  }
  // A third quick click starts a new pair.
  KeyDecoder d;
  KeyEvent ev;
  std::vector<int> kinds;
  // Each click is 100 ms after the last, well within the limit, so only the forgetting of a
  // finished pair can make the click at 200 a plain press again.
  for (uint64_t t : {0, 100, 200, 300}) {
    d.Feed(first, t);
    ASSERT_TRUE(d.Next(ev, t));
    kinds.push_back(ev.mouseKind);
  }
  EXPECT_EQ(kinds, (std::vector<int>{plat::kMousePressed, plat::kMouseDouble, plat::kMousePressed,
                                     plat::kMouseDouble}));
}

TEST(KeyDecoder, KeyTextsAsTheReadersSeeThem) {
  KeyDecoder d;
  d.Feed("x\x1b[D", 0);
  d.Finish();
  KeyEvent ev;
  ASSERT_TRUE(d.Next(ev, 0));
  EXPECT_EQ(ev.Text(), "x");
  ASSERT_TRUE(d.Next(ev, 0));
  // The length must be given, as a string made from the literal alone would end at the leading NUL
  // and be empty.
  EXPECT_EQ(ev.Text(), std::string("\0K", 2));  // NUL and scan code 75
}

}  // namespace

namespace {

TEST(KeyDecoder, TerminalAnswersToThePictureQuestionAreNoKeys) {
  struct Case {
    const char* name;
    std::vector<std::string> feeds;  // arriving one after another
    // 1 when a graphics answer came first, 0 when the device attributes came without one before
    // them, -1 while neither has arrived.
    int answer;
    std::vector<int> codes;
  };
  // The device attributes work as the end mark of the question: once they are in, a later graphics
  // answer no longer changes the result, though its bytes are still kept away from the keys.
  const std::string ok = "\x1b_Gi=31;OK\x1b\\", attrs = "\x1b[?62;22;52c";
  const Case cases[] = {
      {"graphics answer first: pictures", {ok + attrs}, 1, {}},
      {"device attributes alone: no pictures", {attrs}, 0, {}},
      {"an error answer still shows the protocol", {"\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\" + attrs}, 1, {}},
      {"graphics answer after the attributes is too late", {attrs + ok}, 0, {}},
      {"answer split over reads", {"\x1b_Gi=3", "1;OK\x1b", "\\" + attrs}, 1, {}},
      {"keys typed around the answers stay keys", {"a" + ok + "b" + attrs + "c"}, 1, {'a', 'b', 'c'}},
      {"a BEL also ends an answer", {"\x1b_Gi=31;OK\x07" + attrs}, 1, {}},
      {"no answer yet", {"x"}, -1, {'x'}},
      {"an answer never ended is dropped at the end of input", {"\x1b_Gi=31;OK"}, -1, {}},
  };
  for (const auto& c : cases) {
    KeyDecoder d;
    std::vector<int> codes;
    KeyEvent ev;
    uint64_t now = 1000;
    for (const auto& bytes : c.feeds) {
      d.Feed(bytes, now);
      while (d.Next(ev, now)) codes.push_back(ev.Code());
      // The steps of 5 ms stay below the Esc timeout, so the ESC that ends the second piece of the
      // split answer is held until its backslash comes and is not taken for the Esc key.
      now += 5;
    }
    // Finish settles what is still held, so the events are drained once more after it. The unended
    // answer must vanish here without leaving its letters as keys.
    d.Finish();
    while (d.Next(ev, now)) codes.push_back(ev.Code());
    EXPECT_EQ(d.GraphicsAnswer(), c.answer) << c.name;
    EXPECT_EQ(codes, c.codes) << c.name;
  }
}

}  // namespace
