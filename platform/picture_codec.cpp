// The picture codecs, through the stb single-file libraries of the system: image decoding with
// the size checked first, PNG writing, and a TrueType font for the photo credit.
#include "platform/picture_codec.h"

#include <cstdio>
#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
// Matches kMaxPictureSide, so the library refuses oversized sides by itself too. It takes effect
// only when defined before the include below.
#define STBI_MAX_DIMENSIONS 8192
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace plat::detail {
namespace {

// Shared by pictures and fonts, so the picture size limit applies to both. After a short read it
// returns false with bytes already resized, so callers must not use the contents then.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) return false;
  if (std::fseek(f.get(), 0, SEEK_END) != 0) return false;
  long size = std::ftell(f.get());
  // Also catches ftell's -1 on error. The upper limit keeps the length within int for the cast in
  // DecodePictureFile.
  if (size <= 0 || size > kMaxPictureFileBytes) return false;
  std::rewind(f.get());
  bytes.resize(static_cast<size_t>(size));
  return std::fread(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
}

// Fonts tried for the credit line, the first found is kept for the run.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// info points into data rather than copying it, so data must stay unchanged once the font is
// initialised.
struct Font {
  bool tried = false, ok = false;
  std::string data;
  stbtt_fontinfo info{};
};

Font& TheFont() {
  static Font font;
  if (font.tried) return font;
  // Set before the attempt, so a failed search is remembered and the files are not read again for
  // each line of text.
  font.tried = true;
  for (const char* file : kFontFiles) {
    if (!ReadWholeFile(file, font.data)) continue;
    const auto* bytes = reinterpret_cast<const unsigned char*>(font.data.data());
    if (stbtt_InitFont(&font.info, bytes, stbtt_GetFontOffsetForIndex(bytes, 0))) {
      font.ok = true;
      break;
    }
  }
  return font;
}

// Mixes one pixel towards the colour by alpha, 0 to 255. Pixels outside the image are skipped,
// which clips text at the edges. Example: 200 under black at alpha 64 gives 200 * 191 / 255 = 149.
void Blend(RgbImage& image, int x, int y, int alpha, uint8_t r, uint8_t g, uint8_t b) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height || alpha <= 0) return;
  uint8_t* p = &image.px[(static_cast<size_t>(y) * image.width + x) * 3];
  const uint8_t c[3] = {r, g, b};
  for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>((p[k] * (255 - alpha) + c[k] * alpha) / 255);
}

}  // namespace

bool DecodePictureFile(const std::string& path, RgbImage& out) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return false;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int len = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  // The header alone first: an absurd size is refused before any pixel is decoded.
  if (!stbi_info_from_memory(data, len, &w, &h, &channels)) return false;
  // The product is taken in 64 bits. The pixel count is the tighter limit: 8192 x 2048 just
  // passes, 8192 x 8192 does not.
  if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide ||
      static_cast<int64_t>(w) * h > kMaxPicturePixels)
    return false;
  // The final 3 forces RGB output whatever the file holds; channels receives the file's own count
  // and must not be used to size the copy.
  stbi_uc* px = stbi_load_from_memory(data, len, &w, &h, &channels, 3);
  if (px == nullptr) return false;
  out.width = w;
  out.height = h;
  out.px.assign(px, px + static_cast<size_t>(w) * h * 3);
  stbi_image_free(px);
  return true;
}

std::string EncodePng(const RgbImage& image) {
  std::string out;
  stbi_write_png_compression_level = 6;
  // The library hands the encoded bytes to the callback, which appends them to out through the
  // context pointer. The stride of width * 3 means rows are packed without padding.
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
      },
      &out, image.width, image.height, 3, image.px.data(), image.width * 3);
  return out;
}

// Moves a pen along the baseline one byte at a time. Bytes outside printable ASCII become '?', so
// a two-byte UTF-8 character shows as two.
bool DrawTextLine(RgbImage& image, int x, int y, int pixelHeight, const std::string& text,
                  uint8_t r, uint8_t g, uint8_t b) {
  Font& font = TheFont();
  if (!font.ok || pixelHeight <= 0) return false;
  const float scale = stbtt_ScaleForPixelHeight(&font.info, static_cast<float>(pixelHeight));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font.info, &ascent, &descent, &gap);
  // Glyph boxes are measured from the baseline, so the top edge y is moved down by the scaled
  // ascent: y 10 with 18.6 pixels gives 28.
  const int baseline = y + static_cast<int>(static_cast<float>(ascent) * scale);
  float pen = static_cast<float>(x);
  for (size_t i = 0; i < text.size(); ++i) {
    auto ch = static_cast<unsigned char>(text[i]);
    const int cp = ch >= 32 && ch < 127 ? ch : '?';
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&font.info, cp, &advance, &bearing);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&font.info, cp, scale, scale, &x0, &y0, &x1, &y1);
    const int gw = x1 - x0, gh = y1 - y0;
    // A space has an empty box: nothing is drawn, but the pen still advances.
    if (gw > 0 && gh > 0) {
      std::vector<unsigned char> glyph(static_cast<size_t>(gw) * gh);
      stbtt_MakeCodepointBitmap(&font.info, glyph.data(), gw, gh, gw, scale, scale, cp);
      // The pen is cut to whole pixels only here; keeping its fraction stops rounding errors from
      // adding up along the line.
      const int gx = static_cast<int>(pen) + x0, gy = baseline + y0;
      for (int pass = 0; pass < 2; ++pass) {
        // The shadow one pixel down and right, then the letters.
        const int off = pass == 0 ? 1 : 0;
        for (int j = 0; j < gh; ++j)
          for (int k = 0; k < gw; ++k) {
            const int a = glyph[static_cast<size_t>(j) * gw + k];
            if (pass == 0)
              Blend(image, gx + k + off, gy + j + off, a, 0, 0, 0);
            else
              Blend(image, gx + k, gy + j, a, r, g, b);
          }
      }
    }
    pen += static_cast<float>(advance) * scale;
    if (i + 1 < text.size()) {
      auto next = static_cast<unsigned char>(text[i + 1]);
      // Kerning looks up the next character with the same '?' replacement, so the spacing fits
      // what is drawn.
      pen += scale * static_cast<float>(stbtt_GetCodepointKernAdvance(&font.info, cp, next >= 32 && next < 127 ? next : '?'));
    }
  }
  return true;
}

}  // namespace plat::detail
