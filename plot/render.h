// SPDX-License-Identifier: MIT
#pragma once
// Drawing the picture: clearing it, and rendering grid, axes, ticks and
// curves from the function table, through a painter (plot/painter.h).
#include <functional>

#include "plot/painter.h"
#include "plot/plot_state.h"

namespace graf {

// Pixel column and row of a plot point, rounded to the nearest whole number
// with halves to even: round(205 + u·x + PanX) and round(160 − u·y + PanY),
// u = 4·ZoomFactor.
double pixelColumn(const PlotState& st, double x);
double pixelRow(const PlotState& st, double y);

// Fills the whole picture with the window face colour (PictureCleared 1) or
// white; pen and brush keep that colour. Creates the picture on first use.
void clearPicture(const PlotState& st, Painter& pic, Color faceColor);

// Whether render draws the grid and the curves for the state's zoom: the
// grid's cells must fit the picture's 320 rows exactly.
inline bool rendersGrid(const PlotState& st) {
  const int u = pixelsPerUnit(st.view.zoomFactor);
  return u > 0 && 320 % u == 0;
}

// Grid, axes, ticks, then every stored function in table order: the picture
// is a function of the state alone. `beforeCurve`, when given, runs before
// each stored function is drawn (a load moves its progress bar on there).
void render(const PlotState& st, Painter& pic, const std::function<void()>& beforeCurve = {});

// Round to the nearest whole number, halves to even, in the default rounding
// mode: adding and taking away 2^52 leaves no fraction bits. Values of 2^52
// and more are whole already (and infinities and NaN pass through).
inline double roundHalfEven(double v) {
  constexpr double kBig = 4503599627370496.0;  // 2^52
  if (!(v < kBig && v > -kBig)) return v;
  return v >= 0 ? (v + kBig) - kBig : (v - kBig) + kBig;
}

// The same rounding without a branch, for |v| < 2^51 (NaN and values beyond
// give nonsense): adding and taking away 1.5·2^52 leaves no fraction bits.
inline double roundSmall(double v) {
  constexpr double kShift = 6755399441055744.0;  // 1.5·2^52
  return (v + kShift) - kShift;
}

inline double pixelColumn(const PlotState& st, double x) {
  return roundHalfEven(unroundedColumn(pixelsPerUnit(st.view.zoomFactor), st.view.panX, x));
}

inline double pixelRow(const PlotState& st, double y) {
  return roundHalfEven(unroundedRow(pixelsPerUnit(st.view.zoomFactor), st.view.panY, y));
}

}  // namespace graf
