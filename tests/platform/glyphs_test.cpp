// The glyph table: every code has its own Unicode character, typed characters map back, and
// the ASCII fallback keeps frames and buttons readable.
#include "platform/glyphs.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The loop starts at 1 because glyph 0 is drawn as a blank, the same character as code 32, and so
// cannot map back to itself. If two codes in the range shared a character, it could map back to
// just one of them and the other would fail.
TEST(Glyphs, EveryGlyphMapsBackToItself) {
  for (int g = 1; g <= 254; ++g) {
    auto back = plat::UnicodeToGlyph(plat::GlyphToUnicode(static_cast<uint8_t>(g)));
    ASSERT_TRUE(back.has_value()) << g;
    EXPECT_EQ(*back, g) << "two glyphs share a character at " << g;
  }
}

TEST(Glyphs, KnownGlyphs) {
  struct Case {
    const char* name;
    uint8_t glyph;
    const char* utf8;
    char ascii;
  };
  const Case cases[] = {
      {"blank for glyph 0", 0, " ", ' '},
      {"letter", 'A', "A", 'A'},
      {"pointer right", 16, "\u25BA", '>'},
      {"pointer left", 17, "\u25C4", '<'},
      {"pointer up", 30, "\u25B2", '^'},
      {"pointer down", 31, "\u25BC", 'v'},
      {"single corner", 218, "\u250C", '+'},
      {"single horizontal", 196, "\u2500", '-'},
      {"single vertical", 179, "\u2502", '|'},
      {"double corner", 188, "\u255D", '+'},
      {"double horizontal", 205, "\u2550", '-'},
      {"double vertical", 186, "\u2551", '|'},
      {"title end piece", 180, "\u2524", '|'},
      {"full block", 219, "\u2588", '#'},
      {"light shade", 176, "\u2591", '#'},
      {"close button", 249, "\u2219", '.'},
      {"accept button", 254, "\u25A0", '*'},
      {"accented letter", 130, "\u00E9", 'e'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::GlyphUtf8(c.glyph), c.utf8) << c.name;
    EXPECT_EQ(plat::GlyphAscii(c.glyph), c.ascii) << c.name;
  }
  // All 256 codes are tried, control codes included, since a fallback outside 32 to 126 could move
  // the terminal's cursor instead of filling one cell.
  for (int g = 0; g < 256; ++g) {
    char a = plat::GlyphAscii(static_cast<uint8_t>(g));
    EXPECT_TRUE(a >= 32 && a < 127) << "fallback for " << g << " is not printable";
  }
}

TEST(Glyphs, LocaleDecidesUtf8Output) {
  struct Case {
    const char* lcAll;
    const char* lang;
    bool utf8;
  };
  const Case cases[] = {
      {"", "en_US.UTF-8", true},
      {"", "de_DE.utf8", true},
      {"C", "en_US.UTF-8", false},  // LC_ALL wins
      {"", "C", false},
      {"", "", false},
  };
  // The values are copied into strings before setenv is called, as it may change what these
  // pointers point at. Afterwards the pointers tell just whether a variable was set.
  const char* savedAll = std::getenv("LC_ALL");
  const char* savedType = std::getenv("LC_CTYPE");
  const char* savedLang = std::getenv("LANG");
  std::string all = savedAll ? savedAll : "", type = savedType ? savedType : "", lang = savedLang ? savedLang : "";
  // LC_CTYPE ranks between LC_ALL and LANG, so a value from the tester's own environment would
  // hide the LANG of the cases. An empty LC_ALL counts as not set, which lets LANG decide.
  unsetenv("LC_CTYPE");
  for (const auto& c : cases) {
    setenv("LC_ALL", c.lcAll, 1);
    setenv("LANG", c.lang, 1);
    EXPECT_EQ(plat::LocaleIsUtf8(), c.utf8) << c.lcAll << " / " << c.lang;
  }
  // A variable that was not set is removed again and not left empty.
  savedAll ? setenv("LC_ALL", all.c_str(), 1) : unsetenv("LC_ALL");
  savedType ? setenv("LC_CTYPE", type.c_str(), 1) : unsetenv("LC_CTYPE");
  savedLang ? setenv("LANG", lang.c_str(), 1) : unsetenv("LANG");
}

}  // namespace
