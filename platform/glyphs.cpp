// The 256-entry glyph table of the console and its reverse map for UTF-8 input.
#include "platform/glyphs.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

namespace plat {
namespace {

// Code point of every glyph code, 0..255. The control range 1..31 and 127 hold the pictures
// the PC character set shows there (faces, suits, arrows), which the screens use as pointers.
constexpr std::array<char32_t, 256> kGlyphUnicode = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ',  U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0',  U'1', U'2', U'3', U'4', U'5', U'6', U'7',  U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@',  U'A', U'B', U'C', U'D', U'E', U'F', U'G',  U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P',  U'Q', U'R', U'S', U'T', U'U', U'V', U'W',  U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`',  U'a', U'b', U'c', U'd', U'e', U'f', U'g',  U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p',  U'q', U'r', U's', U't', U'u', U'v', U'w',  U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'\u2302',
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

// ASCII stand-ins for the codes above 127 and the pictures below 32: frames become + - |,
// shades and blocks #, the pointers < > ^ v, accented letters their plain letter.
constexpr std::string_view kAsciiLow =
    " @@******o*o*mm*><|!PS_|^v><L-^v";  // 0..31
constexpr std::string_view kAsciiHigh =
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"   // 128..159
    "aiounNao?++24!<>###||||++||+++++"   // 160..191
    "+--|-+||++--|-+----++++++++#####"   // 192..223
    "aBGpSsmtPOTd8pEn=+><||/~o...n2* ";  // 224..255

std::string Utf8Of(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    s.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    s.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  return s;
}

struct Tables {
  std::array<std::string, 256> utf8;
  std::unordered_map<char32_t, uint8_t> reverse;
  Tables() {
    for (int g = 0; g < 256; ++g) {
      utf8[g] = Utf8Of(kGlyphUnicode[g]);
      // Glyph 0 and 255 show as blanks; typed blanks stay glyph 32.
      if (g != 0 && g != 255) reverse.emplace(kGlyphUnicode[g], static_cast<uint8_t>(g));
    }
    // Typed text from non-PC keyboards: the common look-alikes map onto the set's own glyphs.
    reverse.emplace(U'\u00A0', 255);
  }
};

// Built on first use and never destroyed: the exit handlers that restore the terminal and print
// the last screen still draw through it after static objects are gone.
const Tables& TheTables() {
  static const Tables* t = new Tables;
  return *t;
}

}  // namespace

char32_t GlyphToUnicode(uint8_t glyph) { return kGlyphUnicode[glyph]; }

const std::string& GlyphUtf8(uint8_t glyph) { return TheTables().utf8[glyph]; }

char GlyphAscii(uint8_t glyph) {
  if (glyph < 32) return kAsciiLow[glyph];
  if (glyph < 127) return static_cast<char>(glyph);
  if (glyph == 127) return '^';
  return kAsciiHigh[glyph - 128];
}

std::optional<uint8_t> UnicodeToGlyph(char32_t cp) {
  const auto& rev = TheTables().reverse;
  auto it = rev.find(cp);
  if (it == rev.end()) return std::nullopt;
  return it->second;
}

bool LocaleIsUtf8() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') continue;
    std::string s;
    for (const char* p = v; *p; ++p) s.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*p))));
    return s.find("utf-8") != std::string::npos || s.find("utf8") != std::string::npos;
  }
  return false;
}

}  // namespace plat
