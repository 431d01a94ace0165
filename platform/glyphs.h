// The console's 8-bit glyph set (the classic PC code page with box drawing, blocks, arrows and
// the card suits) and its mapping to Unicode for the terminal, to plain ASCII for terminals
// without UTF-8, and back from UTF-8 input to the glyph codes.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace plat {

// Unicode code point shown for a glyph code (glyph 0 shows as a blank).
char32_t GlyphToUnicode(uint8_t glyph);
// The glyph as UTF-8 text.
const std::string& GlyphUtf8(uint8_t glyph);
// The glyph as one ASCII character, for terminals whose locale is not UTF-8.
char GlyphAscii(uint8_t glyph);
// The glyph code of a Unicode character, when the glyph set has it.
std::optional<uint8_t> UnicodeToGlyph(char32_t cp);
// True when the locale in the environment (LC_ALL, LC_CTYPE, LANG) is UTF-8.
bool LocaleIsUtf8();

}  // namespace plat
