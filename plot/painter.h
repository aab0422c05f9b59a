// SPDX-License-Identifier: MIT
#pragma once
// The painter: what the drawing code calls to draw the picture. It holds the
// drawing state (pen, brush, current position) and turns each call into one
// primitive (a new picture, a line, a rectangle, a text, the background, a
// curve) that a backend carries out: RasterPainter (plot/raster_painter.h)
// sets the pixels of a Raster, RecordingPainter (plot/picture_drawing.h)
// keeps the calls as a drawing for the vector files. Both get the same calls,
// so the files agree with the pixels by construction.
//
// A primitive is a virtual call; a backend's loops over the pixels of a line
// or of a curve's segments run inside it.
#include <functional>
#include <string>

#include "plot/background.h"
#include "plot/kind.h"
#include "plot/plot_state.h"

namespace graf {

enum class BrushStyle { Solid, Clear };

// A position in pixels, not rounded, which may lie far outside the picture.
struct PicturePoint {
  double column = 0;
  double row = 0;
  friend bool operator==(const PicturePoint&, const PicturePoint&) = default;
};

// The one mapping from plot point to pixel, before rounding: 205 + u·x + PanX
// and 160 − u·y + PanY, worked out in exactly this order.
inline double unroundedColumn(double u, int panX, double x) { return kOriginColumn + u * x + panX; }
inline double unroundedRow(double u, int panY, double y) { return kOriginRow - u * y + panY; }

// How every curve of a view is sampled: x from −80 by repeated addition of
// the step while x < 80, each sample at the column and row of (x, f(x))
// before their rounding to whole pixels.
struct CurveSampling {
  double step = 0;
  double unit = 0;  // pixels per plot unit
  int panX = 0, panY = 0;
  // The left end of the last segment, where a curve leaves the pen; only
  // when the step ends.
  bool ends = false;
  double lastX = 0;

  static CurveSampling of(const PlotState& st);
  PicturePoint point(double x, double y) const { return {unroundedColumn(unit, panX, x), unroundedRow(unit, panY, y)}; }
};

// One curve y = f(x) to draw: a stored function (its kind and
// coefficients), or any function given as `f` (a sum, a traced function).
struct Curve {
  CurveSampling sampling;
  Kind kind = Kind::Linear;
  double a = 0, b = 0, c = 0;
  const std::function<double(double)>* f = nullptr;  // not owned: lives for the call

  static Curve stored(const CurveSampling& sampling, const FunctionTable& table, int i) {
    return {sampling, table.functionKind[i], table.coefA[i], table.coefB[i], table.coefC[i], nullptr};
  }
  static Curve of(const CurveSampling& sampling, const std::function<double(double)>& f) {
    return {sampling, Kind::Linear, 0, 0, 0, &f};
  }
  double at(double x) const { return f ? (*f)(x) : evaluate(kind, a, b, c, x); }
};

class Painter {
 public:
  Painter() = default;
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  virtual ~Painter() = default;

  // --- The drawing state ---
  void setPenColor(Color c) { pen_ = c; }
  Color penColor() const { return pen_; }
  void setBrushColor(Color c) {
    brush_ = c;
    brushStyle_ = BrushStyle::Solid;
  }
  Color brushColor() const { return brush_; }
  void setBrushStyle(BrushStyle s) { brushStyle_ = s; }
  BrushStyle brushStyle() const { return brushStyle_; }
  // Pixel coordinates are whole numbers held in doubles, so that a point far
  // outside any integer range (or not finite at all) can still be passed.
  void moveTo(double x, double y) {
    curX_ = x;
    curY_ = y;
  }
  double currentX() const { return curX_; }
  double currentY() const { return curY_; }

  // --- Drawing with the state ---
  // A new picture, every pixel in the brush colour (made if it does not
  // exist yet).
  void clear() { newPicture(brush_); }
  // Draws from the current position to (x, y), leaving out (x, y) itself, and
  // makes (x, y) the current position.
  void lineTo(double x, double y) {
    line(curX_, curY_, x, y, pen_);
    curX_ = x;
    curY_ = y;
  }
  // Fills columns x1..x2-1 and rows y1..y2-1 with the brush (when solid) and
  // outlines them with the pen.
  void rectangle(int x1, int y1, int x2, int y2) {
    box(x1, y1, x2, y2, pen_, brushStyle_ == BrushStyle::Solid, brush_);
  }
  // Writes text with its top-left corner at (x, y) in black; with a solid
  // brush the text box is filled with the brush colour first.
  void textOut(int x, int y, const std::string& s) { text(x, y, s, 0, brushStyle_ == BrushStyle::Solid, brush_); }
  // The grid, the axes and the ticks, line by line in their order; the pen
  // ends where the last line ends, in its colour.
  void drawBackground(const Background& bg);
  // The curve in the pen's colour, each segment from the sample at x + step
  // to the one at x, that one left out; the pen ends at the pixel of the last
  // segment's left end.
  void drawCurve(const Curve& c);

  // --- The primitives, each with all it needs; a backend carries them out ---
  virtual void newPicture(Color c) = 0;
  virtual void line(double x0, double y0, double x1, double y1, Color pen) = 0;
  virtual void box(int x1, int y1, int x2, int y2, Color pen, bool solid, Color brush) = 0;
  // `background` is the brush, filled behind the text only when `opaque`.
  virtual void text(int x, int y, const std::string& s, Color color, bool opaque, Color background) = 0;
  virtual void background(const Background& bg) = 0;
  virtual void curve(const Curve& c, Color pen) = 0;
  // What follows, up to the next one or the next picture, is drawn over the
  // finished picture by one command (a sum, a traced function, a marked
  // point, the axis numbers).
  virtual void beginOverlay() = 0;

 private:
  Color pen_ = 0;
  Color brush_ = kWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  double curX_ = 0, curY_ = 0;
};

}  // namespace graf
