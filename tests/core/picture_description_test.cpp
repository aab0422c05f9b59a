// SPDX-License-Identifier: MIT
#include "picture/picture_description.h"

#include <gtest/gtest.h>

namespace graf {
namespace {

// Appends one function as the next table row. The count is raised before the row is written, so
// rows are filled from 1 upwards and row 0 stays untouched.
void add(PlotState& st, Kind kind, double a, double b, double c) {
  const int n = ++st.table.functionCount;
  st.table.functionKind[n] = kind;
  st.table.coefA[n] = a;
  st.table.coefB[n] = b;
  st.table.coefC[n] = c;
}

TEST(PictureDescription, SaysThePictureIsEmptyAtItsZoom) {
  PlotState st;
  EXPECT_EQ(pictureDescription(st), "Nagyítás: 1x. Nincs ábrázolt függvény.");
  st.view.zoomFactor = 8;
  EXPECT_EQ(pictureDescription(st), "Nagyítás: 8x. Nincs ábrázolt függvény.");
}

TEST(PictureDescription, ReadsEveryFunctionAsItsListRow) {
  PlotState st;
  st.view.zoomFactor = 2;
  add(st, Kind::Linear, 1, -2, 0);
  add(st, Kind::AbsoluteValue, -0.5, 100, 3);
  // The Linear row shows "-" for C even though coefC was set to 0, while every other coefficient
  // is written with two decimals, so -0.5 reads as -0.50.
  EXPECT_EQ(pictureDescription(st),
            "Nagyítás: 2x. 2 függvény: 01. Elsőfokú 1.00 -2.00 -; 02. Absz. értékes -0.50 100.00 3.00.");
}

TEST(PictureDescription, NamesAllFiftyFunctions) {
  PlotState st;
  // Fills the table with kMaxFunctions rows whose A is the loop index, so the first row shows 0.00
  // and the fiftieth 49.00. Both ends of the list are checked, each with its separator.
  for (int i = 0; i < kMaxFunctions; ++i) add(st, Kind::Quadratic, i, 0, 0);
  const std::string text = pictureDescription(st);
  EXPECT_NE(text.find("50 függvény: 01. Másodfokú 0.00 0.00 0.00;"), std::string::npos) << text;
  EXPECT_NE(text.find("; 50. Másodfokú 49.00 0.00 0.00."), std::string::npos) << text;
}

}  // namespace
}  // namespace graf
