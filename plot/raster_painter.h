// SPDX-License-Identifier: MIT
#pragma once
// The painter that sets the pixels of a Raster: each primitive with the
// raster's line rule, every point rounded to the nearest whole pixel. A
// curve's segments, the background's lines and a rectangle's rows are drawn
// in loops of their own, one virtual call for the whole of each.
#include <cstddef>
#include <string>
#include <vector>

#include "plot/painter.h"
#include "plot/raster.h"

namespace graf {

class RasterPainter final : public Painter {
 public:
  explicit RasterPainter(Raster& raster) : raster_(raster) {}

  Raster& raster() { return raster_; }
  const Raster& raster() const { return raster_; }
  // Whether a text drawn now would show: the raster exists and has a text
  // renderer.
  bool writesText() const { return raster_.exists() && raster_.textRenderer() != nullptr; }

  void newPicture(Color c) override;
  void line(double x0, double y0, double x1, double y1, Color pen) override;
  void box(int x1, int y1, int x2, int y2, Color pen, bool solid, Color brush) override;
  void text(int x, int y, const std::string& s, Color color, bool opaque, Color background) override;
  // Over a pending fill of the whole raster every pixel is written once with
  // its final value; otherwise line by line.
  void background(const Background& bg) override;
  // A stored function through the sample columns that the curves of one
  // picture share (worked out at its first curve), with the samples that
  // can set no pixel skipped; any other function sample by sample.
  void curve(const Curve& c, Color pen) override;
  void beginOverlay() override {}

  // What the curves of one picture share: the sample points x, their pixel
  // columns, and the segments first..last whose columns are not both beside
  // the picture (the columns never decrease, so these are one run).
  struct SampleColumns {
    double step = 0, unit = 0;
    int panX = 0;
    bool known = false;   // worked out for the step, unit and pan above
    bool shared = false;  // usable: false when the step is too fine or a column too far out
    std::vector<double> x;
    std::vector<int> column;
    std::size_t first = 1, last = 0;  // no segment
  };

 private:
  const SampleColumns& columnsFor(const CurveSampling& s);

  Raster& raster_;
  SampleColumns columns_;
  std::vector<int> rows_;  // a curve's rows, kept for the next curve
};

}  // namespace graf
