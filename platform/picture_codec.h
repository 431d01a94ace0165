// Internal to platform/: decoding picture files, encoding the picture canvas as PNG for the
// terminal, and drawing a line of text into it. Nothing outside platform/ includes this file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat::detail {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<uint8_t> px;  // width x height x 3 bytes, rows top to bottom
};

// Largest picture file read, and the largest picture decoded (each side and the pixel count);
// a bigger one is refused before its pixels are decoded.
constexpr int64_t kMaxPictureFileBytes = 32ll * 1024 * 1024;
constexpr int kMaxPictureSide = 8192;
constexpr int64_t kMaxPicturePixels = 16ll * 1024 * 1024;

// Decodes a BMP, JPEG, PNG or GIF file into RGB. False (out untouched) when the file cannot be
// read, is not a picture, is truncated or is larger than the limits above.
bool DecodePictureFile(const std::string& path, RgbImage& out);
// The image as a PNG file's bytes.
std::string EncodePng(const RgbImage& image);
// Draws text into the image with its top-left corner at (x, y), glyphs pixelHeight pixels
// high, in the colour given, over a dark shadow so it reads on any photograph. False when no
// font could be loaded (nothing is drawn).
bool DrawTextLine(RgbImage& image, int x, int y, int pixelHeight, const std::string& text,
                  uint8_t r, uint8_t g, uint8_t b);

}  // namespace plat::detail
