// SPDX-License-Identifier: MIT
#pragma once
// The picture as a drawing rather than as pixels: the same grid, axes, ticks,
// curves and texts that the raster receives, as lines, polylines and texts in
// the picture's own coordinates (column, row), for files that keep them as
// vectors. RecordingPainter makes it from the very calls the raster painter
// gets. A curve's points are its sample points before they are rounded to
// pixels: the raster draws between the rounded points, so a drawing and the
// raster agree wherever the raster has a pixel, and a file can draw the
// curve through where it really lies.
#include <optional>
#include <string>
#include <vector>

#include "plot/painter.h"
#include "plot/plot_state.h"
#include "plot/raster.h"
#include "plot/raster_painter.h"

namespace graf {

// A straight run of pixels, both ends included, clipped to the picture.
struct PictureLine {
  int column0, row0, column1, row1;
  Color color;
  friend bool operator==(const PictureLine&, const PictureLine&) = default;
};

// Consecutive sample points of one curve, joined in order: the points of a
// run of segments each of which can set a pixel of the picture.
using CurvePiece = std::vector<PicturePoint>;

struct PictureCurve {
  Color color;
  std::vector<CurvePiece> pieces;
};

// A text with its top-left corner at (column, row); an opaque one has its
// box filled with `background` first.
struct PictureText {
  int column, row;
  std::string text;
  Color color;
  bool opaque = false;
  Color background = 0;
  friend bool operator==(const PictureText&, const PictureText&) = default;
};

// Something drawn over the picture after it was plotted (a sum, a traced
// curve, a marked point's helper lines with its coordinates, the axis
// numbers): its curve, then its texts.
struct PictureOverlay {
  PictureCurve curve;
  std::vector<PictureText> texts;
};

// The whole picture, in drawing order: the background, the lines (grid,
// axes, ticks), the curves in table order, then the overlays in the order
// they were drawn.
struct PictureDrawing {
  Color background = kWhite;
  std::vector<PictureLine> lines;
  std::vector<PictureCurve> curves;
  std::vector<PictureOverlay> overlays;
};

// Every text of a drawing, in drawing order.
std::vector<PictureText> allTexts(const PictureDrawing& drawing);

// The pieces of the curve y = f(x), sampled as the renderer samples it: x
// from −80 by repeated addition of SampleStep until x ≥ 80, each point at
// the column and row of (x, f(x)) before their rounding to whole pixels. A
// segment between two consecutive points belongs to a piece when it can set
// a pixel: both ends finite and its ends not both beside the picture, across
// or down. A step that would never end gives no pieces.
template <class F>
std::vector<CurvePiece> curvePieces(const CurveSampling& s, F f);

// The pieces of a curve as a painter receives it.
std::vector<CurvePiece> curvePieces(const Curve& c);

// The pieces cut to the picture and the pixel around it: the part of each
// segment that lies within columns −1..393 and rows −1..321 (pixel centres),
// which covers every pixel a line through the segment can touch. Points
// inside stay exactly as they are; a piece whose segments leave the picture
// and come back becomes two. What a file that keeps the exact points writes.
std::vector<CurvePiece> clippedToPicture(const std::vector<CurvePiece>& pieces);

// The painter that keeps its calls as a drawing: the background colour of
// the last new picture, the background's lines clipped to the picture, the
// curves' pieces (a stored function's are made only when the drawing is
// asked for) and the overlays. Calls that a drawing cannot hold in its order
// (a second background or a plot curve over a finished picture, a line or a
// text not in an overlay, a rectangle short of a whole one-colour fill) leave
// no drawing until the next new picture.
class RecordingPainter final : public Painter {
 public:
  // What has been drawn since the last new picture; nothing before the
  // first one, or when it cannot be held.
  std::optional<PictureDrawing> drawing() const;

  void newPicture(Color c) override;
  void line(double x0, double y0, double x1, double y1, Color pen) override;
  void box(int x1, int y1, int x2, int y2, Color pen, bool solid, Color brush) override;
  void text(int x, int y, const std::string& s, Color color, bool opaque, Color background) override;
  void background(const Background& bg) override;
  void curve(const Curve& c, Color pen) override;
  void beginOverlay() override;

 private:
  // Whether a call may add to the picture's overlay; a call that comes
  // outside one makes the drawing not hold.
  PictureOverlay* overlay();

  PictureDrawing drawing_;
  // The stored functions of the plot, beside drawing_.curves: their pieces
  // are made when the drawing is asked for.
  std::vector<std::optional<Curve>> later_;
  bool pictureBegun_ = false, holds_ = true, backgroundDrawn_ = false, inOverlay_ = false;
};

// Draws on a raster through RasterPainter and records every call beside it
// through RecordingPainter: the drawing of the picture, as the pixels show
// it. A text that the raster does not write (it has no font) is not
// recorded either.
class RecordedRasterPainter final : public Painter {
 public:
  explicit RecordedRasterPainter(Raster& raster) : raster_(raster) {}
  std::optional<PictureDrawing> drawing() const { return recording_.drawing(); }

  void newPicture(Color c) override {
    raster_.newPicture(c);
    recording_.newPicture(c);
  }
  void line(double x0, double y0, double x1, double y1, Color pen) override {
    raster_.line(x0, y0, x1, y1, pen);
    recording_.line(x0, y0, x1, y1, pen);
  }
  void box(int x1, int y1, int x2, int y2, Color pen, bool solid, Color brush) override {
    raster_.box(x1, y1, x2, y2, pen, solid, brush);
    recording_.box(x1, y1, x2, y2, pen, solid, brush);
  }
  void text(int x, int y, const std::string& s, Color color, bool opaque, Color background) override {
    if (!raster_.writesText()) return;
    raster_.text(x, y, s, color, opaque, background);
    recording_.text(x, y, s, color, opaque, background);
  }
  void background(const Background& bg) override {
    raster_.background(bg);
    recording_.background(bg);
  }
  void curve(const Curve& c, Color pen) override {
    raster_.curve(c, pen);
    recording_.curve(c, pen);
  }
  void beginOverlay() override {
    raster_.beginOverlay();
    recording_.beginOverlay();
  }

 private:
  RasterPainter raster_;
  RecordingPainter recording_;
};

// What the picture shows right after a plot run of the state: a white
// background, the grid, axes and ticks, and every stored function in table
// order in its kind's colour. No texts.
PictureDrawing renderedDrawing(const PlotState& st);

// Paints a drawing onto a raster with the raster's own line rule, each
// curve segment drawn as the renderer draws it (from its right point to its
// left one, both rounded to whole pixels, that point left out) and the texts through `text` (none when
// null): the raster of a drawing made from a state is the rendered picture.
void paintDrawing(const PictureDrawing& drawing, Raster& picture, TextRenderer* text);

// --- implementation ---

// Whether the segment between two points can set a pixel of the picture.
bool segmentCanShow(const PicturePoint& a, const PicturePoint& b);

template <class F>
std::vector<CurvePiece> curvePieces(const CurveSampling& s, F f) {
  std::vector<CurvePiece> pieces;
  if (!s.ends) return pieces;
  double x = kSampleFrom;
  PicturePoint here = s.point(x, f(x));
  bool open = false;
  do {
    const double xn = x + s.step;
    const PicturePoint next = s.point(xn, f(xn));
    if (segmentCanShow(here, next)) {
      if (!open) pieces.push_back({here});
      pieces.back().push_back(next);
      open = true;
    } else {
      open = false;
    }
    here = next;
    x = xn;
  } while (x < kSampleTo);
  return pieces;
}

}  // namespace graf
