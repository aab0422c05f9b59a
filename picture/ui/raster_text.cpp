// SPDX-License-Identifier: MIT
#include "picture/ui/raster_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "common/ui/ui_support.h"

namespace graf::ui {

// Antialiasing is switched off so that each glyph pixel comes out either fully covered or not at
// all, matching the picture's few exact colours.
RasterTextRenderer::RasterTextRenderer() : font_(programFont()) { font_.setStyleStrategy(QFont::NoAntialias); }

void RasterTextRenderer::drawText(Raster& raster, int x, int y, const std::string& text, Color color, bool opaque,
                                  Color background) {
  const QString s = QString::fromStdString(text);
  const QFontMetrics metrics(font_);
  const int w = metrics.horizontalAdvance(s);
  const int h = metrics.height();
  // An empty text has no advance width, so nothing is drawn, not even the opaque background.
  if (w <= 0 || h <= 0) return;

  if (opaque)
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col) raster.setPixel(x + col, y + row, background);

  // The glyphs are drawn onto a transparent image; every pixel they cover is
  // then set in the picture.
  QImage glyphs(w, h, QImage::Format_ARGB32);
  glyphs.fill(Qt::transparent);
  {
    QPainter painter(&glyphs);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    // The baseline sits at the ascent, so the top of the text box is the image's row 0 and lines
    // up with row y of the picture.
    painter.drawText(0, metrics.ascent(), s);
  }
  for (int row = 0; row < h; ++row) {
    const QRgb* line = reinterpret_cast<const QRgb*>(glyphs.constScanLine(row));
    // Alpha of 128 or more counts as covered; the others are left untouched.
    for (int col = 0; col < w; ++col)
      if (qAlpha(line[col]) >= 128) raster.setPixel(x + col, y + row, color);
  }
}

}  // namespace graf::ui
