// SPDX-License-Identifier: MIT
#include "settings/preview.h"

#include <cmath>
#include <cstdlib>

#include "plot/raster.h"

namespace graf {

namespace {

constexpr int kOrigin = 100;
constexpr int kUnit = 4;

// Maps x to a pixel column around the origin, 4 pixels per unit, rounded with the current rounding
// mode. For example, x = 1 gives column 104.
double column(double x) { return std::nearbyint(kOrigin + kUnit * x); }
// Rows grow downwards, so y is subtracted: y = 1 gives row 96.
double row(double y) { return std::nearbyint(kOrigin - kUnit * y); }

double linearSample(double x) { return x + 1; }
double quadraticSample(double x) { return x * x + x + 1; }
double quadratic2Sample(double x) { return (x - 1) * (x - 1) + 1; }
double absoluteSample(double x) { return std::fabs(x - 1) + 1; }

}  // namespace

// The buffer is kSize pixels wide and kSize high, and drawLine clips to it.
void PreviewPicture::line(double x0, double y0, double x1, double y1, Color pen) {
  drawLine(pixels_.data(), kSize, kSize, x0, y0, x1, y1, pen);
}

void drawPreview(PreviewPicture& picture, const QuickViewColors& colors) {
  constexpr int kLast = 204;  // the last grid line and tick lie outside the picture
  constexpr Color kBlack = 0;
  // Grid lines lie every 4 pixels, from 4 to 204. Lines past 200 fall outside the picture and draw
  // nothing.
  for (int c = kUnit; c <= kLast; c += kUnit) picture.line(c, 0, c, PreviewPicture::kSize, colors.previewColorGrid);
  for (int r = kUnit; r <= kLast; r += kUnit) picture.line(0, r, PreviewPicture::kSize, r, colors.previewColorGrid);

  // The axes come after the grid, so their black covers the grid line that falls on 100, which is
  // a multiple of 4.
  picture.line(0, kOrigin, PreviewPicture::kSize, kOrigin, kBlack);
  picture.line(kOrigin, 0, kOrigin, PreviewPicture::kSize, kBlack);

  // Each tick runs from 99 up to, not including, 102, so it covers rows (or columns) 99 to 101
  // across the axis.
  for (int c = kUnit; c <= kLast; c += kUnit) picture.line(c, kOrigin - 1, c, kOrigin + 2, kBlack);
  for (int r = kUnit; r <= kLast; r += kUnit) picture.line(kOrigin - 1, r, kOrigin + 2, r, kBlack);

  const struct {
    double (*f)(double);
    Color pen;
  } samples[] = {
      {linearSample, colors.previewColorLinear},
      {quadraticSample, colors.previewColorQuadratic},
      {quadratic2Sample, colors.previewColorQuadratic2},
      {absoluteSample, colors.previewColorAbsolute},
  };
  for (const auto& s : samples) {
    // There are 500 segments of 0.1 each: k = 0 runs from −25 to −24.9, and k = 499 runs from 24.9
    // to 25.
    for (int k = 0; k < 500; ++k) {
      // Exact multiples of 0.1 from k, so each segment starts where the next
      // one ends and the curve runs exactly from −25 to 25.
      const double x0 = (k - 250) / 10.0;
      const double x1 = (k - 249) / 10.0;
      // Each segment runs from x1 back towards x0 and stops before x0, whose pixel the previous
      // segment's start paints.
      picture.line(column(x1), row(s.f(x1)), column(x0), row(s.f(x0)), s.pen);
    }
  }
}

}  // namespace graf
