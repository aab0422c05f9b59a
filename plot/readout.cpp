// SPDX-License-Identifier: MIT
// The coordinate read-out, point marking and axis numbering.
#include <string>

#include "plot/background.h"
#include "plot/commands.h"
#include "plot/numtext.h"

namespace graf {

// The read-out converts the pixel to plot units around the view centre; rows grow downwards, hence
// the division by −u. For example, at zoom 1 (u = 4) with the centre at 0, the pixel (209, 156)
// reads x = (209 − 205)/4 = 1 and y = (156 − 160)/−4 = 1.
void Commands::mouseMove(int x, int y) {
  if (!st_.flags.plotShown) {
    setPictureCursor(PictureCursor::Arrow);
    return;
  }
  st_.view.cursorX = x;
  st_.view.cursorY = y;
  setPictureCursor(PictureCursor::Cross);
  const double u = pixelsPerUnit(st_.view.zoomFactor);
  const double px = (x - kOriginColumn) / u + st_.view.viewCentreX;
  const double py = (y - kOriginRow) / -u + st_.view.viewCentreY;
  st_.view.cursorYText = twoDecimals(py);
  st_.view.cursorXText = twoDecimals(px);
  showReadout(true);
}

void Commands::pictureClick() {
  // A point is marked only when helper lines are switched on and at least one function is stored.
  if (!st_.settings.auxLinesOn || st_.table.functionCount == 0) return;
  // This uses the last position mouseMove stored, not the click's own coordinates.
  const double cx = st_.view.cursorX, cy = st_.view.cursorY;
  // The helper lines run from the point to the axes, wherever the pans put them.
  const Background axes = Background::of(st_);
  const double axisRow = double(axes.axisRow), axisColumn = double(axes.axisColumn);
  painter_.beginOverlay();
  painter_.setPenColor(st_.settings.colorAuxLines);
  painter_.moveTo(cx, axisRow);
  painter_.lineTo(cx, cy);
  painter_.moveTo(axisColumn, cy);
  painter_.lineTo(cx, cy);
  painter_.setPenColor(0);
  painter_.textOut(st_.view.cursorX + 1, st_.view.cursorY + 1,
                   "(" + st_.view.cursorXText + ";" + st_.view.cursorYText + ")");
  pictureChanged();
}

void Commands::numberAxes() {
  if (!st_.flags.plotShown) return;
  // A number stands at every pan step along each axis, so that a pan moves
  // them by whole numbers.
  const int spacing = View::kPanPixels;
  // Whole-number division: 32 / (4·zoom) gives 8, 4, 2 or 1 units per number for zoom 1, 2, 4 or
  // 8.
  const int step = spacing / pixelsPerUnit(st_.view.zoomFactor);
  painter_.beginOverlay();
  painter_.setPenColor(0);
  painter_.setBrushStyle(BrushStyle::Clear);
  const auto write = [&](int k, int x, int y) { painter_.textOut(x, y, std::to_string(k * step)); };
  // Each do-while writes its first number before testing the bound, so every direction gets at
  // least one number even when the origin lies at or past that edge.
  int v = st_.view.originY(), k = 0;
  do {
    v -= spacing;
    k += 1;
    write(k, st_.view.originX() + 6, v - 6);
  } while (v > 0);
  v = st_.view.originY();
  k = 0;
  do {
    v += spacing;
    k -= 1;
    write(k, st_.view.originX() + 6, v - 6);
  } while (v < Background::kGridBottom);
  // Leftwards along the x axis the numbers count down from −step.
  v = st_.view.originX();
  k = 0;
  do {
    v -= spacing;
    k -= 1;
    write(k, v - 3, st_.view.originY() + 2);
  } while (v > Background::kNumbersLeft);
  v = st_.view.originX();
  k = 0;
  do {
    v += spacing;
    k += 1;
    write(k, v - 3, st_.view.originY() + 2);
  } while (v < Background::kGridRight);
  pictureChanged();
}

}  // namespace graf
