// Framed windows, pop-ups, alert boxes, yes/no keys, the rectangle test and the scroll keys.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/settings.h"
#include "platform/gfx.h"
#include "common/truth.h"
#include "toolkit/windows.h"
#include "toolkit_support.h"

namespace {

using WindowsTest = ToolkitTest;

// Rows first..last of the headless screen as text and attributes, one row a line.
std::string ScreenRows(int first, int last) {
  std::vector<std::string> text = plat::headless::ScreenText();
  std::vector<std::string> attrs = plat::headless::ScreenAttrs();
  std::string out;
  for (int r = first; r <= last; ++r) out += text[static_cast<size_t>(r - 1)] + "\n";
  for (int r = first; r <= last; ++r) out += attrs[static_cast<size_t>(r - 1)] + "\n";
  return out;
}

// A golden screen under tests/fixtures/toolkit; TOOLKIT_RECORD_GOLDEN=1 writes it anew from
// what the test drew (only when a change is meant to alter the screen).
std::string Golden(const std::string& name, const std::string& drawn) {
  const std::string path = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/toolkit/" + name;
  if (std::getenv("TOOLKIT_RECORD_GOLDEN") != nullptr) std::ofstream(path, std::ios::binary) << drawn;
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST_F(WindowsTest, WindowWithTitleFooterShadowAndButtonsMatchesItsGoldenScreen) {
  // A patterned background shows that the shadow keeps the characters it darkens.
  for (int r = 4; r <= 14; ++r) QPrint(r, 1, std::string(80, static_cast<char>('a' + r % 26)), 7);
  DispWindow(5, 10, 12, 50, 31, "TITLE", "END", 1, 0, 2);
  const std::string drawn = ScreenRows(4, 14);
  EXPECT_EQ(drawn, Golden("dispwindow.golden", drawn));

  // The top line: corner, the two-button strip, 34 horizontals, corner over 41 cells.
  std::string top = Cells(5, 10, 41);
  EXPECT_EQ(top.substr(0, 6), std::string("\xda\xb4\xfe\xb3\xf9\xc3"));
  EXPECT_EQ(static_cast<unsigned char>(top[40]), 0xbf);
  EXPECT_EQ(Ch(5, 27), 0xb4);  // the title's left end piece
  EXPECT_EQ(Cells(5, 28, 5), "TITLE");
  EXPECT_EQ(At(6, 51), 8);
  EXPECT_EQ(At(12, 52), 8);
  EXPECT_EQ(At(5, 51), 7);
  EXPECT_EQ(At(13, 12), 8);
  EXPECT_EQ(At(13, 52), 8);
  EXPECT_EQ(At(13, 11), 7);
  EXPECT_EQ(Ch(13, 30), 'a' + 13);
}

TEST_F(WindowsTest, WindowVariantsOfFrameAndStrip) {
  DispWindow(2, 2, 6, 20, 31, "", "", 0, 1, 1);
  EXPECT_EQ(Cells(2, 2, 5), std::string("\xc9\xb5\xfe\xc6\xcd"));
  EXPECT_EQ(Ch(2, 20), 0xbb);
  EXPECT_EQ(Cells(6, 2, 19), "\xc8" + std::string(17, '\xcd') + "\xbc");
  EXPECT_EQ(Ch(4, 2), 0xba);
  EXPECT_EQ(Ch(7, 4), ' ');
  EXPECT_EQ(At(7, 4), 7);  // no shadow
  // A shadow at the right edge does not spill into the next row.
  DispWindow(10, 60, 14, 79, 31, "", "", 1, 0, 0);
  EXPECT_EQ(At(11, 80), 8);
  EXPECT_EQ(At(12, 1), 7);
}

TEST_F(WindowsTest, ErrorBoxSplitsLinesAndSizesItsWindow) {
  struct {
    const char* name;
    std::string text;
    int bottom;  // the frame's bottom row
  } const cases[] = {
      {"30 characters round 1.5 up to two rows", std::string(30, 'x'), 14},
      {"100 characters take three rows", std::string(100, 'y'), 15},
      {"three parts take three rows", "one|two|three", 15},
      {"five short parts take five rows", "a|b|c|d|e", 17},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a key the wait ends the scripted run and leaves the box on the screen.
    plat::StartHeadless(25, 80);
    EXPECT_THROW(ErrorBox(c.text), plat::EndOfInput);
    EXPECT_EQ(Ch(9, 8), 0xda);
    EXPECT_EQ(Ch(9, 71), 0xbf);
    EXPECT_EQ(Ch(c.bottom - 1, 8), 0xb3);
    EXPECT_EQ(Ch(c.bottom, 8), 0xc0);
    EXPECT_EQ(Ch(c.bottom, 71), 0xd9);
    EXPECT_EQ(Ch(c.bottom + 1, 8), ' ');
  }
  plat::StartHeadless(25, 80);
  EXPECT_THROW(ErrorBox("first|second"), plat::EndOfInput);
  EXPECT_EQ(Cells(11, 10, 5), "first");
  EXPECT_EQ(Cells(12, 10, 6), "second");
  EXPECT_EQ(At(11, 10), Colors.AttrWindow);
  // A key closes the box and gives the covered screen back.
  plat::StartHeadless(25, 80);
  QPrint(10, 20, "under", 79);
  plat::headless::PushKey(13);
  ErrorBox("first|second");
  EXPECT_EQ(Ch(9, 8), ' ');
  EXPECT_EQ(At(9, 8), 7);
  EXPECT_EQ(Cells(10, 20, 5), "under");
  EXPECT_EQ(At(10, 20), 79);
}

TEST_F(WindowsTest, ErrorBoxOfAnUnattendedRunGoesToStandardErrorWithoutWaiting) {
  // No key is scripted: a box that waited would end the run with EndOfInput.
  const std::string before = Cfg.Unattended;
  Cfg.Unattended = "Y";
  QPrint(11, 10, "under", 79);
  testing::internal::CaptureStderr();
  ErrorBox("Box score file: /no/such/BOX could not be written.|Second line");
  const std::string said = testing::internal::GetCapturedStderr();
  Cfg.Unattended = before;
  EXPECT_EQ(said, "corvantis: Box score file: /no/such/BOX could not be written. Second line\n");
  EXPECT_EQ(Ch(9, 8), ' ');  // no box was drawn over the screen
  EXPECT_EQ(Cells(11, 10, 5), "under");
}

TEST_F(WindowsTest, ErrorBoxFollowsTheOriginOfALargerConsole) {
  UseConsole(35, 102);
  EXPECT_THROW(ErrorBox("missing file"), plat::EndOfInput);
  EXPECT_EQ(Ch(14, 19), 0xda);  // origin 5, 11
  EXPECT_EQ(Cells(16, 21, 12), "missing file");
}

TEST_F(WindowsTest, PopMsgWaitsForSecondsOrForAKey) {
  plat::headless::PushText("q");
  uint64_t start = plat::NowMs();
  int32_t key = -1;
  PopMsg(3, 5, "abc|defgh", 79, 2, key);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(plat::NowMs() - start, 2000u);
  EXPECT_TRUE(plat::EventPending());  // the typed key is left for the next reader
  PopMsg(3, 5, "abc|defgh", 79, 0, key);
  EXPECT_EQ(key, 'q');
  EXPECT_EQ(Ch(3, 5), ' ');  // the covered area is back

  plat::headless::PushKey(KeyF2);
  PopMsg(3, 5, "x", 79, 0, key);
  EXPECT_EQ(key, 0);  // an extended key gives the code of its first character
  QPrint(20, 20, "Z", 7);
  plat::headless::PushClick(20, 20);
  PopMsg(3, 5, "x", 79, 0, key);
  EXPECT_EQ(key, 'Z');  // a click gives the character under the pointer

  EXPECT_THROW(PopMsg(3, 5, "abc|defgh", 79, 0, key), plat::EndOfInput);
  EXPECT_EQ(Cells(3, 5, 5), "abc  ");  // the shorter part is padded
  EXPECT_EQ(Cells(4, 5, 5), "defgh");
  EXPECT_EQ(At(3, 9), 79);
}

TEST_F(WindowsTest, PopMsgOpensAndClosesItsPictureWindowHole) {
  gfx::UseRecorder(true);
  Geo.GfxOn = true;
  Disp.DisplayOn = true;
  int32_t key = -1;
  // Below the top rows, which the picture window keeps for itself (no hole opens there).
  PopMsg(10, 5, "abc|defgh", 79, 1, key);
  gfx::UseRecorder(false);
  std::vector<std::string> calls;
  for (const std::string& line : plat::headless::Log())
    if (line.rfind("gfx:", 0) == 0) calls.push_back(line);
  EXPECT_EQ(calls, (std::vector<std::string>{"gfx: GfxTextHole 31 5 10 9 11", "gfx: FillHole 31",
                                              "gfx: GfxWindow -3", "gfx: GfxRefresh 0", "gfx: GfxWindow 2"}));
}

TEST_F(WindowsTest, YesNoAnswersByKeyOrClick) {
  QPrint(20, 1, "Y", 31);
  struct {
    const char* name;
    int key;           // 0 = a click on the "Y" at (20, 1)
    const char* dflt;
    const char* answer;
  } const cases[] = {
      {"lower-case y", 'y', "N", "Y"},
      {"Enter takes the default", 13, "N", "N"},
      {"another letter takes the default", 'x', "Y", "Y"},
      {"upper-case N", 'N', "Y", "N"},
      {"an extended key takes the default", KeyDown, "N", "N"},
      {"a click on a Y", 0, "N", "Y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    con::SetCursor(10, 40);
    if (c.key == 0) plat::headless::PushClick(20, 1);
    else plat::headless::PushKey(c.key);
    EXPECT_EQ(YesNo(0, 7, 15, 1, c.dflt), c.answer);
    EXPECT_EQ(Ch(10, 40), c.answer[0]);
    EXPECT_EQ(At(10, 40), 112);
    EXPECT_EQ(con::CursorRow(), 1);
    EXPECT_FALSE(con::CursorVisible());
    EXPECT_EQ(con::Color(), 31);
  }
  EXPECT_EQ(At(20, 1), 31);  // the clicked cell blinked back to its colour
}

TEST_F(WindowsTest, ScrollKeysMoveOffsetsWithinTheirLimits) {
  int32_t key = 0, rowOff = 0, colOff = 70;
  plat::headless::PushKey(KeyRight);
  GetScrollKey(key, rowOff, colOff);
  EXPECT_EQ(colOff, 80);
  EXPECT_EQ(key, KeyRight);
  plat::headless::PushKey(KeyRight);  // at the limit: beeps and waits on
  plat::headless::PushText("s");
  GetScrollKey(key, rowOff, colOff);
  EXPECT_EQ(key, 83);
  EXPECT_EQ(colOff, 80);
  EXPECT_EQ(Beeps(), 1);

  plat::headless::PushKey(KeyUp);  // row offset already 0
  plat::headless::PushKey(KeyDown);
  GetScrollKey(key, rowOff, colOff);
  EXPECT_EQ(rowOff, 1);
  EXPECT_EQ(Beeps(), 2);

  // Clicks on the pointer glyphs and the accept button.
  QPrint(5, 5, Glyph.PtrUp + Glyph.PtrLeft + std::string(1, static_cast<char>(AcceptGlyph)), 31);
  plat::headless::PushClick(5, 5);
  GetScrollKey(key, rowOff, colOff);
  EXPECT_EQ(rowOff, 0);
  plat::headless::PushClick(5, 6);
  GetScrollKey(key, rowOff, colOff);
  EXPECT_EQ(colOff, 70);
  plat::headless::PushClick(5, 7);
  GetScrollKey(key, rowOff, colOff);
  EXPECT_EQ(key, KeyEsc);
  EXPECT_EQ(con::CursorRow(), 1);
  EXPECT_EQ(con::CursorCol(), 1);

  // With the alternate font the down pointer is a lower-case "v".
  Glyph.PtrDown = "v";
  QPrint(6, 5, "v", 31);
  plat::headless::PushClick(6, 5);
  GetScrollKey(key, rowOff, colOff);
  EXPECT_EQ(key, KeyDown);
  EXPECT_EQ(rowOff, 1);
}

TEST_F(WindowsTest, InRectWithAndWithoutItsEdges) {
  EXPECT_EQ(InRect(1, 1, 10, 10, 10, 5, 0), FalseVal);
  EXPECT_EQ(InRect(1, 1, 10, 10, 10, 5, 1), TrueVal);
  EXPECT_EQ(InRect(1, 1, 10, 10, 5, 5, 0), TrueVal);
  EXPECT_EQ(InRect(1, 1, 10, 10, 11, 5, 1), FalseVal);
}

TEST_F(WindowsTest, PauseWaitsForOneEvent) {
  plat::headless::PushText("ab");
  Pause();
  plat::KeyEvent ev;
  ASSERT_TRUE(plat::PollEvent(ev));
  EXPECT_EQ(ev.Code(), 'b');
  MyBeep();
  EXPECT_EQ(Beeps(), 1);
}

}  // namespace
