// SPDX-License-Identifier: MIT
#include "picture/ui/picture_file.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include <zlib.h>
#include <QBuffer>
#include <QDir>
#include <QImageWriter>

#include "common/ui/ui_support.h"
#include "picture/picture_export.h"
#include "picture/ui/vector_picture.h"
#include "platform/files.h"

namespace graf::ui {

QImage toQImage(const Raster& picture) {
  QImage image(Raster::kWidth, Raster::kHeight, QImage::Format_RGB32);
  const Color* src = picture.data();
  for (int y = 0; y < Raster::kHeight; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < Raster::kWidth; ++x) line[x] = toQRgb(*src++);
  }
  return image;
}

namespace {

// The picture's colour indices, row by row, and its palette: the colours in
// the order they first appear. A picture holds a handful of them, so a short
// search beats any map. count is 0 when there are more than 256.
struct PaletteIndices {
  std::vector<std::uint8_t> indices;
  std::array<Color, 256> colors{};
  int count = 0;
};

// Fills `p` (its buffer kept from an earlier picture); false when there are
// more than 256 colours.
bool findPaletteIndices(const Raster& picture, PaletteIndices& p) {
  constexpr std::size_t kPixels = static_cast<std::size_t>(Raster::kWidth) * Raster::kHeight;
  p.indices.resize(kPixels);
  // Locals, not the members: a byte stored may be any object to the
  // compiler, which would read the members again for every pixel.
  std::uint8_t* out = p.indices.data();
  Color* colors = p.colors.data();
  const Color* src = picture.data();
  int count = 1;
  colors[0] = src[0];
  Color last = src[0];
  std::uint8_t lastIndex = 0;
  for (std::size_t i = 0; i < kPixels; ++i) {
    const Color c = src[i];
    if (c != last) {
      int k = 0;
      while (k < count && colors[k] != c) ++k;
      if (k == count) {
        if (count == 256) {
          p.count = 0;
          return false;
        }
        colors[count++] = c;
      }
      last = c;
      lastIndex = static_cast<std::uint8_t>(k);
    }
    out[i] = lastIndex;
  }
  p.count = count;
  return true;
}

PaletteIndices paletteIndices(const Raster& picture) {
  PaletteIndices p;
  if (!findPaletteIndices(picture, p)) return {};
  return p;
}

}  // namespace

QImage toIndexedImage(const Raster& picture, int scale) {
  const int n = scale < 1 ? 1 : scale;
  const PaletteIndices p = paletteIndices(picture);
  if (p.count == 0) return {};
  QImage image(Raster::kWidth * n, Raster::kHeight * n, QImage::Format_Indexed8);
  if (image.isNull()) return {};
  for (int y = 0; y < Raster::kHeight; ++y) {
    uchar* line = image.scanLine(y * n);
    const std::uint8_t* row = p.indices.data() + static_cast<std::size_t>(y) * Raster::kWidth;
    for (int x = 0; x < Raster::kWidth; ++x)
      for (int k = 0; k < n; ++k) *line++ = row[x];
    for (int k = 1; k < n; ++k)
      std::memcpy(image.scanLine(y * n + k), image.constScanLine(y * n),
                  static_cast<std::size_t>(image.bytesPerLine()));
  }
  QList<QRgb> palette;
  palette.reserve(p.count);
  for (int i = 0; i < p.count; ++i) palette.append(toQRgb(p.colors[static_cast<std::size_t>(i)]));
  image.setColorTable(palette);
  return image;
}

namespace {

// CRC-32 as PNG chunks carry it (polynomial 0xEDB88320, bytes least bit first).
constexpr std::array<std::uint32_t, 256> crcTable() {
  std::array<std::uint32_t, 256> t{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = crcTable();

std::uint32_t crc32(const char* data, qsizetype size, std::uint32_t crc = 0) {
  crc = ~crc;
  for (qsizetype i = 0; i < size; ++i) crc = kCrcTable[(crc ^ static_cast<std::uint8_t>(data[i])) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void appendBigEndian(QByteArray& out, std::uint32_t v) {
  const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  out.append(bytes, 4);
}

void appendChunk(QByteArray& out, const char type[4], const char* data, qsizetype size) {
  appendBigEndian(out, static_cast<std::uint32_t>(size));
  const qsizetype start = out.size();
  out.append(type, 4);
  out.append(data, size);
  appendBigEndian(out, crc32(out.constData() + start, size + 4));
}

// What writing a PNG needs beside the picture, kept by each thread from one
// picture to the next: a folder of pictures then asks the memory allocator
// for nothing large, which would hand the memory back to the system after
// each picture and fault it in again for the next (a third of the time of a
// folder). The compressor is zlib's stream as qCompress and compress2 set it
// up, reset for each picture, so the bytes are the same.
struct PngScratch {
  PaletteIndices used;
  std::vector<std::uint8_t> rows, above, row;
  z_stream zlib{};
  bool zlibReady = false;
  PngScratch() { zlibReady = deflateInit(&zlib, kPngZlibLevel) == Z_OK; }
  ~PngScratch() {
    if (zlibReady) deflateEnd(&zlib);
  }
  PngScratch(const PngScratch&) = delete;
  PngScratch& operator=(const PngScratch&) = delete;
};

PngScratch& pngScratch() {
  thread_local PngScratch scratch;
  return scratch;
}

// Appends the zlib stream of `data` to `out`; false when zlib fails.
bool appendCompressed(PngScratch& s, const std::vector<std::uint8_t>& data, QByteArray& out) {
  if (!s.zlibReady || deflateReset(&s.zlib) != Z_OK) return false;
  const qsizetype start = out.size();
  const uLong bound = deflateBound(&s.zlib, static_cast<uLong>(data.size()));
  out.resize(start + static_cast<qsizetype>(bound));
  s.zlib.next_in = const_cast<Bytef*>(data.data());
  s.zlib.avail_in = static_cast<uInt>(data.size());
  s.zlib.next_out = reinterpret_cast<Bytef*>(out.data() + start);
  s.zlib.avail_out = static_cast<uInt>(bound);
  const int result = deflate(&s.zlib, Z_FINISH);
  if (result != Z_STREAM_END) {
    out.resize(start);
    return false;
  }
  out.resize(start + static_cast<qsizetype>(s.zlib.total_out));
  return true;
}

}  // namespace

// The picture as a palette PNG: the colours in the order they first appear,
// four bits a pixel when there are at most 16 of them (as in every picture
// the program draws), eight up to 256. Measured on a 50-function picture at
// 4x with axis numbers: filtered "up" and compressed at zlib's level 1 it
// takes an eighth of the time of the unfiltered 8-bit image at level 6 and
// is 3 % larger; unfiltered at level 1 it is 15 % larger, "sub" larger
// still, and level 2 saves 4 % for 10 % more time, level 6 17 % for four
// times the time. Empty when the picture has more than 256 colours.
QByteArray encodePalettePng(const Raster& picture, int scale) {
  const int n = scale < 1 ? 1 : scale;
  const qsizetype width = static_cast<qsizetype>(Raster::kWidth) * n;
  const qsizetype height = static_cast<qsizetype>(Raster::kHeight) * n;

  PngScratch& scratch = pngScratch();
  PaletteIndices& used = scratch.used;
  if (!findPaletteIndices(picture, used)) return {};
  const std::vector<std::uint8_t>& indices = used.indices;
  const auto& colors = used.colors;
  const int count = used.count;
  const int depth = count <= 16 ? 4 : 8;

  // The rows as PNG stores them: each row's indices packed high bits first,
  // then filtered "up" (each byte less the byte above it, filter byte 2). An
  // enlarged row is repeated n times, and a repeat filters to zeros.
  const qsizetype packed = (width * depth + 7) / 8;
  const qsizetype rowBytes = 1 + packed;
  std::vector<std::uint8_t>& rows = scratch.rows;
  std::vector<std::uint8_t>& above = scratch.above;
  std::vector<std::uint8_t>& row = scratch.row;
  rows.resize(static_cast<std::size_t>(rowBytes * height));
  above.assign(static_cast<std::size_t>(packed), 0);
  row.assign(static_cast<std::size_t>(packed), 0);
  std::uint8_t* out = rows.data();
  for (int y = 0; y < Raster::kHeight; ++y) {
    const std::uint8_t* in = indices.data() + static_cast<std::size_t>(y) * Raster::kWidth;
    std::uint8_t* p = row.data();
    const std::uint8_t* up = above.data();
    if (depth == 8) {
      for (int x = 0; x < Raster::kWidth; ++x)
        for (int k = 0; k < n; ++k) *p++ = in[x];
    } else if (n == 1) {
      int x = 0;
      for (; x + 1 < Raster::kWidth; x += 2) *p++ = static_cast<std::uint8_t>((in[x] << 4) | in[x + 1]);
      if (x < Raster::kWidth) *p++ = static_cast<std::uint8_t>(in[x] << 4);
    } else {
      int half = -1;  // a high nibble waiting for its low one
      for (int x = 0; x < Raster::kWidth; ++x)
        for (int k = 0; k < n; ++k) {
          if (half < 0) {
            half = in[x];
          } else {
            *p++ = static_cast<std::uint8_t>((half << 4) | in[x]);
            half = -1;
          }
        }
      if (half >= 0) *p++ = static_cast<std::uint8_t>(half << 4);
    }
    *out++ = 2;
    p = row.data();
    for (qsizetype i = 0; i < packed; ++i) out[i] = static_cast<std::uint8_t>(p[i] - up[i]);
    out += packed;
    for (int k = 1; k < n; ++k, out += rowBytes) {
      out[0] = 2;
      std::memset(out + 1, 0, static_cast<std::size_t>(packed));
    }
    row.swap(above);
  }

  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray header;
  appendBigEndian(header, static_cast<std::uint32_t>(width));
  appendBigEndian(header, static_cast<std::uint32_t>(height));
  header.append(static_cast<char>(depth));
  header.append('\x03');   // colour type: palette
  header.append(3, '\0');  // deflate, the standard filters, not interlaced
  appendChunk(png, "IHDR", header.constData(), header.size());
  QByteArray palette;
  palette.reserve(3 * count);
  for (int k = 0; k < count; ++k) {
    const Color c = colors[static_cast<std::size_t>(k)];
    palette.append(static_cast<char>(c & 0xFF));
    palette.append(static_cast<char>((c >> 8) & 0xFF));
    palette.append(static_cast<char>((c >> 16) & 0xFF));
  }
  appendChunk(png, "PLTE", palette.constData(), palette.size());
  // The IDAT chunk is compressed in place: its length goes in front once
  // known, and its CRC covers its type and data.
  const qsizetype lengthAt = png.size();
  appendBigEndian(png, 0);
  png.append("IDAT", 4);
  if (!appendCompressed(scratch, rows, png)) return {};
  const qsizetype dataSize = png.size() - lengthAt - 8;
  for (int i = 0; i < 4; ++i)
    png[lengthAt + i] = static_cast<char>(static_cast<std::uint32_t>(dataSize) >> (24 - 8 * i));
  appendBigEndian(png, crc32(png.constData() + lengthAt + 4, dataSize + 4));
  appendChunk(png, "IEND", nullptr, 0);
  return png;
}

QByteArray encodePicture(const Raster& picture, PictureFormat format, int scale) {
  if (format == PictureFormat::Bitmap) {
    const std::vector<std::uint8_t> bitmap = encodeBitmap24(picture, scale);
    return QByteArray(reinterpret_cast<const char*>(bitmap.data()), static_cast<qsizetype>(bitmap.size()));
  }
  QByteArray png = encodePalettePng(picture, scale);
  if (!png.isEmpty()) return png;
  // More colours than a palette holds: a true-colour image.
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  const int n = scale < 1 ? 1 : scale;
  const QImage image =
      toQImage(picture).scaled(Raster::kWidth * n, Raster::kHeight * n, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!writer.write(image)) return {};
  return png;
}

bool writePictureFile(const QString& path, PictureFormat format, const Raster& picture, QString* reason, int scale) {
  const QByteArray data = encodePicture(picture, format, scale);
  if (data.isEmpty()) {
    if (reason) *reason = QStringLiteral("a képet nem sikerült elkészíteni");
    return false;
  }
  return platform::writeWholeFile(path, data, reason);
}

bool writeDrawingFile(const QString& path, PictureFormat format, const PictureDrawing& drawing, QString* reason) {
  const QByteArray data = encodeDrawing(drawing, format);
  if (data.isEmpty()) {
    if (reason) *reason = QStringLiteral("a rajzot nem sikerült elkészíteni");
    return false;
  }
  return platform::writeWholeFile(path, data, reason);
}

bool savePictureAs(const QString& path, const Raster& picture, QString* message, int scale,
                   const std::optional<PictureDrawing>& drawing) {
  if (!picture.exists()) return true;
  const PictureFormat format = pictureFormatFor(path.toStdString()).value_or(PictureFormat::Bitmap);
  QString reason;
  if (isDrawingFormat(format)) {
    if (!drawing)
      reason = QStringLiteral("ez a kép csak bitképként vagy PNG-képként menthető");
    else if (writeDrawingFile(path, format, *drawing, &reason))
      return true;
  } else if (writePictureFile(path, format, picture, &reason, scale)) {
    return true;
  }
  if (message)
    *message = QStringLiteral("A kép nem menthető ide: „%1”\n%2").arg(QDir::toNativeSeparators(path), reason);
  return false;
}

}  // namespace graf::ui
