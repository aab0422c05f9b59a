// SPDX-License-Identifier: MIT
#pragma once
// The picture's background, described once: the grid, the axes and their
// ticks. The redraw draws it line by line or writes it row by row, and the
// drawing kept for vector files lists its lines; all three read it here.
#include <cstdint>

#include "plot/plot_state.h"

namespace graf {

// Whole pixel positions from `first` up to `end`, the end left out: the
// pixels a straight line sets from one end towards the other.
struct PixelRun {
  std::int64_t first, end;
  bool contains(std::int64_t v) const { return v >= first && v < end; }
};

// A straight line of the background from (column0, row0) towards (column1,
// row1), its end left out as the pen leaves it; the ends may lie far outside
// the picture.
struct BackgroundLine {
  std::int64_t column0, row0, column1, row1;
  Color color;
};

// The grid has a line every `unit` pixels: columns 45 + unit .. 365 over
// rows 0..364, and rows unit .. 320 over columns 45..364, in the grid colour.
// In black over it: the x axis over columns 41..364, the y axis over rows
// 0..319, a tick of three rows across the x axis at every grid column and
// one of three columns across the y axis at every grid row. The axes follow
// the pans; the grid stays. The unit divides 320 (see rendersGrid).
struct Background {
  static constexpr int kGridLeft = 45;      // the grid's columns start one unit right of it
  static constexpr int kGridRight = 365;    // the last grid column; lines across end before it
  static constexpr int kGridBottom = 320;   // the last grid row
  static constexpr int kXAxisLeft = 41;     // where the x axis starts, left of the grid
  static constexpr int kYAxisBottom = 320;  // the y axis ends before it
  static constexpr int kTickReach = 1;      // a tick reaches this far to either side of its axis
  static constexpr int kNumbersLeft = 50;   // the x axis's numbers end with the first at or left of it
  static constexpr Color kAxisColor = 0;

  int unit;
  Color gridColor;
  // Where the axes cross: the origin's row may lie anywhere a 32-bit pan
  // puts it.
  std::int64_t axisRow, axisColumn;

  static Background of(const PlotState& st) {
    return {pixelsPerUnit(st.view.zoomFactor), st.settings.colorGrid, kOriginRow + std::int64_t{st.view.panY},
            kOriginColumn + std::int64_t{st.view.panX}};
  }

  // Grid columns are GridLeft + unit, + 2·unit, .. GridRight; grid rows are
  // unit, 2·unit, .. GridBottom.
  bool isGridRow(std::int64_t row) const { return row >= unit && row <= kGridBottom && row % unit == 0; }

  static constexpr PixelRun gridColumnRows() { return {0, kGridRight}; }
  static constexpr PixelRun gridRowColumns() { return {kGridLeft, kGridRight}; }
  static constexpr PixelRun xAxisColumns() { return {kXAxisLeft, kGridRight}; }
  static constexpr PixelRun yAxisRows() { return {0, kYAxisBottom}; }
  PixelRun xTickRows() const { return {axisRow - kTickReach, axisRow + kTickReach + 1}; }
  PixelRun yTickColumns() const { return {axisColumn - kTickReach, axisColumn + kTickReach + 1}; }

  // Every line in drawing order: the vertical grid lines, the horizontal
  // ones, the x axis, the y axis, the x axis's ticks, the y axis's ticks.
  // The pen ends where the last line ends.
  template <class Visit>
  void forEachLine(Visit visit) const {
    for (int x = kGridLeft + unit; x <= kGridRight; x += unit)
      visit(BackgroundLine{x, gridColumnRows().first, x, gridColumnRows().end, gridColor});
    for (int y = unit; y <= kGridBottom; y += unit)
      visit(BackgroundLine{gridRowColumns().first, y, gridRowColumns().end, y, gridColor});
    visit(BackgroundLine{xAxisColumns().first, axisRow, xAxisColumns().end, axisRow, kAxisColor});
    visit(BackgroundLine{axisColumn, yAxisRows().first, axisColumn, yAxisRows().end, kAxisColor});
    for (int x = kGridLeft + unit; x <= kGridRight; x += unit)
      visit(BackgroundLine{x, xTickRows().first, x, xTickRows().end, kAxisColor});
    for (int y = unit; y <= kGridBottom; y += unit)
      visit(BackgroundLine{yTickColumns().first, y, yTickColumns().end, y, kAxisColor});
  }
};

}  // namespace graf
