// The picture window on a terminal with the kitty graphics protocol: the bytes sent for the
// picture (image number, placement under the text, cell box, chunks, removal on window code 0),
// the cells it shows through, and picture files that cannot be shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "platform/renderer.h"

namespace {

// Built on the source folder set at compile time, so the tests find the pictures from whichever
// folder they are run.
const std::string kPictures = std::string(CORVANTIS_SOURCE_DIR) + "/tests/fixtures/platform/pictures/";

// The protocol commands in a stretch of bytes, each as its keys and its payload.
struct Command {
  std::string keys, payload;
};

std::vector<Command> Commands(const std::string& bytes) {
  std::vector<Command> out;
  size_t at = 0;
  while ((at = bytes.find("\x1b_G", at)) != std::string::npos) {
    const size_t end = bytes.find("\x1b\\", at);
    if (end == std::string::npos) break;
    const std::string body = bytes.substr(at + 3, end - at - 3);
    const size_t semi = body.find(';');
    // Without a semicolon the whole body is keys and the payload is empty, as in placements and
    // removals.
    out.push_back({body.substr(0, semi), semi == std::string::npos ? "" : body.substr(semi + 1)});
    at = end + 2;
  }
  return out;
}

std::string Unbase64(const std::string& text) {
  static const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=') break;
    // Each digit adds 6 bits, and a byte is taken from the top as soon as 8 are there. T and W are
    // 19 and 22, so acc is 1238 with 12 bits; shifted right by 4 that is 77, the letter M, and 4
    // bits stay for the next byte. The text must hold base64 digits only, up to the first equals
    // sign.
    acc = (acc << 6) | static_cast<uint32_t>(digits.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((acc >> bits) & 0xFF));
    }
  }
  return out;
}

uint32_t BigEndian(const std::string& s, size_t at) {
  // Each char goes through uint8_t first, since a signed char of 0x80 or more would spread its
  // sign over the higher bytes. The string must reach at least to at + 3.
  return (static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24) |
         (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8) | static_cast<uint8_t>(s[at + 3]);
}

// The piece of the picture under one console row of the game screen's picture area (rows 6-43,
// columns 1-102, 38 rows on the 512 units of the canvas), columns first..last.
std::string Piece(int row, int first, int last, int k = 0) {
  // The left edge of a column in canvas units, rounded to the nearest by adding half of 102.
  // Column 1 starts at 0, column 2 at 10, and column 103, just past the area, at 1024.
  auto x = [](int col) { return ((col - 1) * 1024 + 51) / 102; };
  // The same for rows: row 6 starts at 0, row 7 at 13, row 8 at 27. Pieces are therefore 13 or 14
  // units high.
  auto y = [](int r) { return ((r - 6) * 512 + 19) / 38; };
  // Sizes are differences of neighbouring edges, so pieces meet without gap or overlap. The
  // placement number is built from the row and from k, the place of the piece within its row: row
  // 20 has 2561 for its first piece and 2562 for its second.
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(first) + "H\x1b_Ga=p,i=1,p=" +
         std::to_string(row * 128 + k + 1) + ",x=" + std::to_string(x(first)) + ",y=" + std::to_string(y(row)) +
         ",w=" + std::to_string(x(last + 1) - x(first)) + ",h=" + std::to_string(y(row + 1) - y(row)) +
         ",c=" + std::to_string(last - first + 1) + ",r=1,z=-1073741825,C=1,q=2\x1b\\";
}
std::string RemovePiece(int row, int k) {
  return "\x1b_Ga=d,d=i,i=1,p=" + std::to_string(row * 128 + k + 1) + ",q=2\x1b\\";
}
// The cursor is kept around the placements.
std::string Kept(const std::string& pieces) { return "\x1b" "7" + pieces + "\x1b" "8"; }
std::string WholeArea() {
  std::string pieces;
  for (int row = 6; row <= 43; ++row) pieces += Piece(row, 1, 102);
  return Kept(pieces);
}
// With no placement number this takes off all pieces of image 1 at once. The image data stay with
// the terminal, so showing it again needs placements only.
const std::string kRemove = "\x1b_Ga=d,d=i,i=1,q=2\x1b\\";

class PictureProtocol : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::StartHeadless(44, 102);
    gfx::UseProtocol(true);
  }
  // Puts back a 25 by 80 screen for the tests that run after this one in the same process.
  void TearDown() override { plat::StartHeadless(25, 80); }
  // Taking the bytes also marks them as sent: a second call gives nothing until something changes.
  // Pass true for cleared when the screen was wiped and the placements have to be sent again.
  static std::string Take(bool cleared = false) { return plat::detail::PictureBytes(cleared); }
};

TEST_F(PictureProtocol, ShownPictureIsSentOnceInChunksAndPlacedUnderTheText) {
  // The corners are given as column, row, column, row: columns 1-102 and rows 6-43.
  gfx::ConsoleGfx(1, 6, 102, 43);
  EXPECT_EQ(Take(), "") << "nothing is sent before the window is shown";
  gfx::ImageParam(kPictures + "halves.png", 0);
  ASSERT_EQ(gfx::StretchImage(kPictures + "halves.png", 1024, 512), 0);
  gfx::GfxWindow(5);
  const std::string bytes = Take();
  const auto commands = Commands(bytes);
  ASSERT_GE(commands.size(), 3u + 38u) << "a canvas of 1024 x 512 takes several chunks";
  EXPECT_EQ(commands[0].keys, "a=t,f=100,t=d,i=1,q=2,m=1");
  // The last 38 commands are the placements, one for each row; those before them carry the image.
  const size_t chunks = commands.size() - 38;
  std::string png;
  for (size_t i = 0; i < chunks; ++i) {
    if (i > 0) {
      EXPECT_EQ(commands[i].keys, i + 1 < chunks ? "m=1" : "m=0") << "chunk " << i;
    }
    EXPECT_LE(commands[i].payload.size(), 4096u) << "chunk " << i;
    // The chunks are cuts of one base64 text, so they are joined before decoding.
    png += commands[i].payload;
  }
  png = Unbase64(png);
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // A PNG has 8 signature bytes, then the length and name of its first chunk with 4 bytes each, so
  // the width stands at 16 and the height at 20.
  EXPECT_EQ(BigEndian(png, 16), 1024u);
  EXPECT_EQ(BigEndian(png, 20), 512u);
  const std::string placed = WholeArea();
  // Guards the subtraction below, which is unsigned and would wrap if fewer bytes had come.
  ASSERT_GE(bytes.size(), placed.size());
  EXPECT_EQ(bytes.substr(bytes.size() - placed.size()), placed)
      << "placed last, a piece a row over rows 6-43, below the text, the cursor kept";
  EXPECT_EQ(Take(), "") << "an unchanged picture is not sent again";
}

TEST_F(PictureProtocol, HolesWindowCodesAndRepaintsMoveOnlyThePiecesConcerned) {
  struct Step {
    const char* name;
    void (*act)();
    bool cleared;
    std::string bytes;
  };
  gfx::ConsoleGfx(1, 6, 102, 43);
  gfx::GfxWindow(5);
  // Throws away the first sending, so that the steps see only what they cause themselves.
  Take();
  // The steps build on each other and must stay in this order. Hole 21 cuts row 20 into columns
  // 1-49 and 61-102, the second piece with k = 1. Hole 12 leaves rows 41 and 42 one piece each,
  // which replaces the old one under the same number, so no removal is needed. Closing hole 21
  // widens the first piece again and has to remove the second. Hole 12 is closed while hidden, so
  // code 5 places whole rows.
  const Step steps[] = {
      {"a hole splits the pieces of its row", [] { gfx::GfxTextHole(21, 50, 20, 60, 20); }, false,
       Kept(Piece(20, 1, 49) + Piece(20, 61, 102, 1))},
      {"a second hole on other rows", [] { gfx::GfxTextHole(12, 1, 41, 18, 42); }, false,
       Kept(Piece(41, 19, 102) + Piece(42, 19, 102))},
      {"closing a hole puts its row back in one piece", [] { gfx::FillHole(21); }, false,
       Kept(Piece(20, 1, 102) + RemovePiece(20, 1))},
      {"refresh codes change nothing", [] { gfx::GfxWindow(-3); gfx::GfxWindow(2); }, false, ""},
      {"code 0 takes the picture off", [] { gfx::GfxWindow(0); }, false, kRemove},
      {"a hidden picture is not removed twice", [] { gfx::GfxWindow(0); }, false, ""},
      {"a hole closed while hidden", [] { gfx::FillHole(12); }, false, ""},
      {"code 5 places the kept image again", [] { gfx::GfxWindow(5); }, false, WholeArea()},
      {"a repainted screen gets it placed again", [] {}, true, WholeArea()},
      {"a hole over a whole row leaves it no piece", [] { gfx::GfxTextHole(30, 1, 8, 102, 8); }, false,
       Kept(RemovePiece(8, 0))},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(Take(s.cleared), s.bytes) << s.name;
  }
}

TEST_F(PictureProtocol, DrawingOnAShownPictureSendsItAgainOnlyWhenPixelsChange) {
  gfx::ConsoleGfx(1, 1, 102, 44);
  gfx::GfxWindow(5);
  Take();
  gfx::DrawFrom(40, 40);
  ASSERT_EQ(gfx::StretchImage(kPictures + "halves.bmp", 96, 64), 0);
  auto commands = Commands(Take());
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.front().keys.substr(0, 4), "a=t,");
  // The last row is 44, so its number is 44 * 128 + 1 = 5633. Its upper edge is 43 * 512 / 44,
  // rounded to 500, which leaves 12 units to the bottom at 512.
  EXPECT_EQ(commands.back().keys, "a=p,i=1,p=5633,x=0,y=500,w=1024,h=12,c=102,r=1,z=-1073741825,C=1,q=2")
      << "the title picture covers all 44 rows";
  // Set again so that the logo lands on the same pixels. It now comes from the PNG instead of the
  // BMP, so the empty result shows that pixels are compared, not file names or calls.
  gfx::DrawFrom(40, 40);
  ASSERT_EQ(gfx::StretchImage(kPictures + "halves.png", 96, 64), 0);
  EXPECT_EQ(Take(), "") << "the same logo drawn again changes no pixel";
}

TEST_F(PictureProtocol, FilesThatCannotBeShownDrawNothing) {
  struct Case {
    const char* name;
    std::string file;
  };
  const Case cases[] = {
      {"missing", kPictures + "nowhere.png"},
      {"truncated", kPictures + "truncated.png"},
      {"not a picture", kPictures + "notapicture.jpg"},
      {"absurd size, refused before decoding", kPictures + "huge.png"},
      {"a folder", kPictures},
  };
  gfx::ConsoleGfx(1, 6, 102, 43);
  // The window is shown and its bytes are taken first, so a failed load that touched the canvas
  // would show up as new bytes below.
  gfx::GfxWindow(5);
  Take();
  for (const auto& c : cases) {
    EXPECT_NE(gfx::StretchImage(c.file, 1024, 512), 0) << c.name;
    EXPECT_NE(gfx::StretchBitmap(c.file, 1024, 512), 0) << c.name;
    EXPECT_EQ(Take(), "") << c.name;
  }
}

TEST_F(PictureProtocol, PictureShowsThroughOutsideTheOpenHoles) {
  auto through = [] {
    plat::Frame f = plat::CaptureFrame();
    plat::detail::MaskPictureCells(f);
    return f;
  };
  auto at = [](const plat::Frame& f, int row, int col) {
    // -1 stands for a frame without any mask, which keeps it apart from 0 for a text cell and 1
    // for a picture cell.
    return f.through.empty() ? -1 : f.through[static_cast<size_t>((row - 1) * f.cols + (col - 1))];
  };
  gfx::ConsoleGfx(1, 6, 102, 43);
  EXPECT_TRUE(through().through.empty()) << "not shown yet";
  gfx::GfxWindow(5);
  gfx::GfxTextHole(21, 50, 20, 60, 20);
  struct Case {
    int row, col, expected;
  };
  // Both sides of each border: rows 5 and 44 lie just outside the area, and columns 49 and 61 just
  // outside the hole, whose corners 50 and 60 belong to it.
  const Case cases[] = {{5, 10, 0}, {6, 1, 1}, {43, 102, 1}, {44, 1, 0}, {20, 49, 1},
                        {20, 50, 0}, {20, 60, 0}, {20, 61, 1}, {19, 55, 1}};
  plat::Frame f = through();
  for (const auto& c : cases) EXPECT_EQ(at(f, c.row, c.col), c.expected) << c.row << "," << c.col;
  gfx::FillHole(21);
  EXPECT_EQ(at(through(), 20, 55), 1) << "a closed hole shows the picture again";
  gfx::GfxWindow(0);
  EXPECT_TRUE(through().through.empty()) << "hidden: every cell drawn as text";
  gfx::UseProtocol(false);
  gfx::ConsoleGfx(1, 6, 102, 43);
  gfx::GfxWindow(5);
  EXPECT_TRUE(through().through.empty()) << "without the protocol nothing changes";
  // Even a cleared screen brings no bytes when the protocol is off.
  EXPECT_EQ(plat::detail::PictureBytes(true), "");
}

}  // namespace
