// SPDX-License-Identifier: MIT
#include "plot/picture_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "plot/background.h"
#include "plot/raster_painter.h"
#include "plot/render.h"

namespace graf {

bool segmentCanShow(const PicturePoint& a, const PicturePoint& b) {
  if (!std::isfinite(a.column) || !std::isfinite(a.row) || !std::isfinite(b.column) || !std::isfinite(b.row))
    return false;
  return !bothBeside<double>(a.column, b.column, Raster::kWidth) && !bothBeside<double>(a.row, b.row, Raster::kHeight);
}

std::vector<CurvePiece> curvePieces(const Curve& c) {
  if (c.f) return curvePieces(c.sampling, *c.f);
  return curvePieces(c.sampling, [&c](double t) { return evaluate(c.kind, c.a, c.b, c.c, t); });
}

namespace {

// The pixels a background line sets, as a run with both ends included,
// clipped to the picture; nothing when it misses the picture.
void addLine(std::vector<PictureLine>& out, const BackgroundLine& l) {
  // The last pixel is the one before the end.
  std::int64_t x1 = l.column1, y1 = l.row1;
  if (l.column0 == l.column1)
    y1 += y1 > l.row0 ? -1 : 1;
  else
    x1 += x1 > l.column0 ? -1 : 1;
  const std::int64_t left = std::max<std::int64_t>(std::min(l.column0, x1), 0);
  const std::int64_t top = std::max<std::int64_t>(std::min(l.row0, y1), 0);
  const std::int64_t right = std::min<std::int64_t>(std::max(l.column0, x1), Raster::kWidth - 1);
  const std::int64_t bottom = std::min<std::int64_t>(std::max(l.row0, y1), Raster::kHeight - 1);
  if (left > right || top > bottom) return;
  out.push_back({int(left), int(top), int(right), int(bottom), l.color});
}

void paintCurve(const PictureCurve& curve, Painter& picture) {
  picture.setPenColor(curve.color);
  for (const CurvePiece& piece : curve.pieces)
    for (std::size_t k = 1; k < piece.size(); ++k) {
      picture.moveTo(piece[k].column, piece[k].row);
      picture.lineTo(piece[k - 1].column, piece[k - 1].row);
    }
}

}  // namespace

std::vector<CurvePiece> clippedToPicture(const std::vector<CurvePiece>& pieces) {
  constexpr double kLeft = -1, kTop = -1, kRight = Raster::kWidth, kBottom = Raster::kHeight;
  // Where a segment enters or leaves the box: its parameter t (0 at its
  // start, 1 at its end) and the edge's coordinate, which the point takes
  // exactly (worked out from t, a row a hundred digits long would lose it).
  struct Cut {
    long double t;
    bool onColumn = false, onRow = false;
    double edge = 0;
  };
  std::vector<CurvePiece> out;
  for (const CurvePiece& piece : pieces) {
    bool open = false;  // the last point of out.back() is where this segment starts
    for (std::size_t k = 1; k < piece.size(); ++k) {
      const PicturePoint a = piece[k - 1], b = piece[k];
      if (!std::isfinite(a.column) || !std::isfinite(a.row) || !std::isfinite(b.column) || !std::isfinite(b.row)) {
        open = false;
        continue;
      }
      // The segment a + t·(b − a), 0 ≤ t ≤ 1, cut to the box one edge at a
      // time (Liang and Barsky). Long double keeps b − a finite for any
      // two finite ends.
      const long double dx = static_cast<long double>(b.column) - a.column;
      const long double dy = static_cast<long double>(b.row) - a.row;
      Cut from{0}, to{1};
      // Keeps the part where p·t ≤ q; false when nothing is left.
      const auto edge = [&](long double p, long double q, bool column, double at) {
        if (p == 0) return q >= 0;
        const long double t = q / p;
        if (p < 0) {
          if (t > from.t) from = {t, column, !column, at};
        } else {
          if (t < to.t) to = {t, column, !column, at};
        }
        return from.t <= to.t;
      };
      if (!(edge(-dx, a.column - kLeft, true, kLeft) && edge(dx, kRight - a.column, true, kRight) &&
            edge(-dy, a.row - kTop, false, kTop) && edge(dy, kBottom - a.row, false, kBottom))) {
        open = false;
        continue;
      }
      const auto at = [&](const Cut& c, const PicturePoint& end) {
        if (!c.onColumn && !c.onRow) return end;  // not cut: the end itself
        return PicturePoint{c.onColumn ? c.edge : static_cast<double>(a.column + c.t * dx),
                            c.onRow ? c.edge : static_cast<double>(a.row + c.t * dy)};
      };
      const bool cutAtStart = from.onColumn || from.onRow;
      if (!open || cutAtStart) out.push_back({at(from, a)});
      out.back().push_back(at(to, b));
      open = !(to.onColumn || to.onRow);
    }
  }
  return out;
}

PictureDrawing renderedDrawing(const PlotState& st) {
  RecordingPainter recording;
  recording.setBrushColor(kWhite);
  recording.clear();
  render(st, recording);
  return *recording.drawing();
}

void paintDrawing(const PictureDrawing& drawing, Raster& picture, TextRenderer* text) {
  picture.create();
  Color* pixels = picture.data();
  std::fill(pixels, pixels + static_cast<std::size_t>(Raster::kWidth) * Raster::kHeight, drawing.background);
  for (const PictureLine& l : drawing.lines)
    for (int y = l.row0; y <= l.row1; ++y)
      for (int x = l.column0; x <= l.column1; ++x) pixels[static_cast<std::size_t>(y) * Raster::kWidth + x] = l.color;
  RasterPainter painter(picture);
  for (const PictureCurve& curve : drawing.curves) paintCurve(curve, painter);
  const auto write = [&](const std::vector<PictureText>& texts) {
    if (!text) return;
    for (const PictureText& t : texts)
      text->drawText(picture, t.column, t.row, t.text, t.color, t.opaque, t.background);
  };
  for (const PictureOverlay& overlay : drawing.overlays) {
    paintCurve(overlay.curve, painter);
    write(overlay.texts);
  }
}

std::vector<PictureText> allTexts(const PictureDrawing& drawing) {
  std::vector<PictureText> texts;
  for (const PictureOverlay& overlay : drawing.overlays)
    texts.insert(texts.end(), overlay.texts.begin(), overlay.texts.end());
  return texts;
}

std::optional<PictureDrawing> RecordingPainter::drawing() const {
  if (!pictureBegun_ || !holds_) return std::nullopt;
  PictureDrawing d = drawing_;
  for (std::size_t i = 0; i < later_.size(); ++i)
    if (later_[i]) d.curves[i].pieces = curvePieces(*later_[i]);
  return d;
}

void RecordingPainter::newPicture(Color c) {
  drawing_ = {};
  drawing_.background = c;
  later_.clear();
  pictureBegun_ = true;
  holds_ = true;
  backgroundDrawn_ = false;
  inOverlay_ = false;
}

PictureOverlay* RecordingPainter::overlay() {
  if (!pictureBegun_) return nullptr;
  if (!inOverlay_) {
    holds_ = false;
    return nullptr;
  }
  return &drawing_.overlays.back();
}

void RecordingPainter::line(double x0, double y0, double x1, double y1, Color pen) {
  PictureOverlay* o = overlay();
  if (!o) return;
  // The overlay's curve has one colour and comes before its texts.
  if (!o->texts.empty() || (!o->curve.pieces.empty() && o->curve.color != pen)) holds_ = false;
  o->curve.color = pen;
  // A piece is drawn from its second point to its first.
  o->curve.pieces.push_back({{x1, y1}, {x0, y0}});
}

void RecordingPainter::box(int x1, int y1, int x2, int y2, Color pen, bool solid, Color brush) {
  if (!pictureBegun_) return;
  if (solid && pen == brush && x1 <= 0 && y1 <= 0 && x2 >= Raster::kWidth && y2 >= Raster::kHeight)
    newPicture(brush);
  else if (x2 > x1 && y2 > y1)
    holds_ = false;
}

void RecordingPainter::text(int x, int y, const std::string& s, Color color, bool opaque, Color background) {
  PictureOverlay* o = overlay();
  if (o) o->texts.push_back({x, y, s, color, opaque, opaque ? background : 0});
}

void RecordingPainter::background(const Background& bg) {
  if (!pictureBegun_) return;
  // A plot run draws onto a new picture; over anything else its drawing
  // would not say what the pixels show.
  if (backgroundDrawn_ || !drawing_.curves.empty() || inOverlay_) holds_ = false;
  backgroundDrawn_ = true;
  bg.forEachLine([this](const BackgroundLine& l) { addLine(drawing_.lines, l); });
}

void RecordingPainter::curve(const Curve& c, Color pen) {
  if (!pictureBegun_) return;
  if (inOverlay_) {
    PictureOverlay& o = drawing_.overlays.back();
    if (!o.curve.pieces.empty() || !o.texts.empty()) holds_ = false;
    o.curve = {pen, curvePieces(c)};
    return;
  }
  // A function given as f may not outlive the call: its pieces are made now.
  if (c.f) {
    drawing_.curves.push_back({pen, curvePieces(c)});
    later_.emplace_back();
  } else {
    drawing_.curves.push_back({pen, {}});
    later_.emplace_back(c);
  }
}

void RecordingPainter::beginOverlay() {
  if (!pictureBegun_) return;
  inOverlay_ = true;
  drawing_.overlays.emplace_back();
}

}  // namespace graf
