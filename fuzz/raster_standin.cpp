// SPDX-License-Identifier: MIT
// The picture's pixels, as the set_load and commands targets need them: no
// check of theirs looks at a pixel, and painting the whole 393 × 321 picture
// several times per input took nearly all of their time. Everything around
// the pixels stays: the drawing code calls the painter as in the program
// (the pen takes each function's colour, `beforeCurve` runs once per stored
// function in table order, the recording beside the raster gets every
// call), the raster exists after a new picture, and lines and texts are
// drawn. The background and the curves are left out; they are fuzzed by the
// line target and checked pixel for pixel by the render tests.
#include "plot/raster_painter.h"

namespace graf {

void RasterPainter::newPicture(Color) { raster_.create(); }

void RasterPainter::line(double x0, double y0, double x1, double y1, Color pen) {
  if (raster_.exists()) drawLine(raster_.data(), Raster::kWidth, Raster::kHeight, x0, y0, x1, y1, pen);
}

void RasterPainter::box(int, int, int, int, Color, bool, Color) {}

void RasterPainter::text(int x, int y, const std::string& s, Color color, bool opaque, Color background) {
  if (writesText()) raster_.textRenderer()->drawText(raster_, x, y, s, color, opaque, background);
}

void RasterPainter::background(const Background&) {}

void RasterPainter::curve(const Curve&, Color) {}

}  // namespace graf
