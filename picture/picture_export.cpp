// SPDX-License-Identifier: MIT
#include "picture/picture_export.h"

namespace graf {

namespace {
// Lowers only the ASCII letters A to Z; any other byte stays as it is.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Little-endian, as the bitmap headers store numbers; only the low 16 bits of v are written.
void put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<std::uint8_t>(v);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  put16(out, at, v & 0xFFFF);
  put16(out, at + 2, v >> 16);
}
}  // namespace

std::vector<std::uint8_t> encodeBitmap24(const Raster& picture, int scale) {
  // A scale below 1 counts as 1; scale 2 gives a 786 × 642 bitmap.
  const std::uint32_t n = static_cast<std::uint32_t>(scale < 1 ? 1 : scale);
  const std::uint32_t w = Raster::kWidth * n, h = Raster::kHeight * n;
  // Each row is padded to a multiple of 4 bytes: 393 pixels take 1179 bytes, which rounds up to
  // 1180.
  const std::uint32_t rowBytes = (w * 3 + 3) / 4 * 4;
  // The 14-byte file header and the 40-byte info header come first. The pixel data starts right
  // after them, at the offset written at byte 10.
  constexpr std::uint32_t kHeaderBytes = 14 + 40;
  const std::uint32_t imageBytes = rowBytes * h;
  std::vector<std::uint8_t> out(kHeaderBytes + imageBytes, 0);
  out[0] = 'B';
  out[1] = 'M';
  put32(out, 2, kHeaderBytes + imageBytes);
  put32(out, 10, kHeaderBytes);
  put32(out, 14, 40);
  put32(out, 18, w);
  put32(out, 22, h);  // positive: rows stored bottom-up
  put16(out, 26, 1);  // planes
  put16(out, 28, 24);
  put32(out, 30, 0);  // no compression
  put32(out, 34, imageBytes);
  put32(out, 38, 3780);  // 96 dots per inch
  put32(out, 42, 3780);
  for (std::uint32_t y = 0; y < h; ++y) {
    // Picture row y is written to file row h − 1 − y, because the rows are stored bottom-up.
    std::size_t at = kHeaderBytes + static_cast<std::size_t>(h - 1 - y) * rowBytes;
    for (std::uint32_t x = 0; x < w; ++x) {
      // Output pixel (x, y) takes source pixel (x / n, y / n), so each source pixel fills an n × n
      // block. Red is the colour's low byte and blue is bits 16 to 23.
      const Color c = picture.pixel(static_cast<int>(x / n), static_cast<int>(y / n));
      out[at++] = static_cast<std::uint8_t>(c >> 16);  // blue
      out[at++] = static_cast<std::uint8_t>(c >> 8);   // green
      out[at++] = static_cast<std::uint8_t>(c);        // red
    }
  }
  return out;
}

// Only the name's letters are lowered, so lowerSuffix must already be in small letters, or it
// never matches.
bool endsWithNoCase(std::string_view name, std::string_view lowerSuffix) {
  if (name.size() < lowerSuffix.size()) return false;
  const std::string_view tail = name.substr(name.size() - lowerSuffix.size());
  for (std::size_t i = 0; i < lowerSuffix.size(); ++i)
    if (lower(tail[i]) != lowerSuffix[i]) return false;
  return true;
}

// A name with no extension, or any other extension, yields nullopt.
std::optional<PictureFormat> pictureFormatFor(std::string_view path) {
  if (endsWithNoCase(path, ".bmp")) return PictureFormat::Bitmap;
  if (endsWithNoCase(path, ".png")) return PictureFormat::Png;
  if (endsWithNoCase(path, ".svg")) return PictureFormat::Svg;
  if (endsWithNoCase(path, ".pdf")) return PictureFormat::Pdf;
  return std::nullopt;
}

}  // namespace graf
