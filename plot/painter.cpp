// SPDX-License-Identifier: MIT
#include "plot/painter.h"

#include "plot/render.h"

namespace graf {

CurveSampling CurveSampling::of(const PlotState& st) {
  CurveSampling s{st.settings.sampleStep, double(pixelsPerUnit(st.view.zoomFactor)), st.view.panX, st.view.panY};
  s.ends = sampleStepEnds(s.step);
  if (s.ends) {
    double x = kSampleFrom;
    // The same repeated addition as the sampling, so lastX equals its last segment start exactly;
    // −80 is always taken.
    do {
      s.lastX = x;
      x = x + s.step;
    } while (x < kSampleTo);
  }
  return s;
}

void Painter::drawBackground(const Background& bg) {
  background(bg);
  BackgroundLine last{};
  // Only the last line counts: its colour becomes the pen and its end the position.
  bg.forEachLine([&last](const BackgroundLine& l) { last = l; });
  pen_ = last.color;
  moveTo(double(last.column1), double(last.row1));
}

void Painter::drawCurve(const Curve& c) {
  curve(c, pen_);
  if (!c.sampling.ends) return;
  const PicturePoint end = c.sampling.point(c.sampling.lastX, c.at(c.sampling.lastX));
  // Rounded half to even to whole pixels.
  moveTo(roundHalfEven(end.column), roundHalfEven(end.row));
}

}  // namespace graf
