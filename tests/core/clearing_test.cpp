// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/fake_ui.h"

namespace graf::testing {
namespace {

using Clearing = CoreTest;

// One quadratic is plotted, then the view is panned right twice, zoomed twice and the mouse moved,
// with load mode on. clearAll must reset the count, the view, the flags, the list and every panel
// text, while the coefficient arrays and the kind choice stay.
TEST_F(Clearing, ClearAllResetsTheViewAndKeepsTheOldEntries) {
  plot(Kind::Quadratic, "1", "2", "3");
  cmd.panStep(PanDirection::Right);
  cmd.panStep(PanDirection::Right);
  cmd.zoomStep();
  cmd.zoomStep();
  // Two zoom steps from 1x give 4x.
  ASSERT_EQ(st.view.zoomFactor, 4);
  cmd.mouseMove(10, 10);
  session.progress().loadMode = true;
  ui.loadStatus = "Betöltött függvények: 1";

  cmd.clearAll();
  EXPECT_EQ(st.table.functionCount, 0);
  // The third coefficient of the first plot, 3, is still in slot 1: only the count goes back to 0.
  EXPECT_EQ(st.table.coefC[1], 3);  // the arrays are not erased
  EXPECT_EQ(st.view.zoomFactor, 1);
  EXPECT_EQ(ui.zoomLabel, "1x");
  EXPECT_EQ(st.view.panX, 0);
  EXPECT_EQ(st.view.panY, 0);
  EXPECT_EQ(st.view.panStepsX(), 0);
  EXPECT_EQ(st.view.panStepsY(), 0);
  // With no pan, the origin is at column 205 and row 160.
  EXPECT_EQ(st.view.originX(), 205);
  EXPECT_EQ(st.view.originY(), 160);
  EXPECT_FALSE(st.flags.plotShown);
  EXPECT_TRUE(st.flags.pictureCleared);
  EXPECT_FALSE(session.progress().loadMode);
  EXPECT_EQ(st.flags.listedCount, 0);
  EXPECT_TRUE(ui.rows.empty());
  EXPECT_EQ(ui.fields[0] + ui.fields[1] + ui.fields[2], "");
  EXPECT_EQ(ui.readoutX + ui.readoutY, "");
  EXPECT_EQ(ui.caption, "Függvényválasztás");
  EXPECT_EQ(ui.countPanel, "Függvények száma: 0");
  EXPECT_EQ(ui.selectionLabel, "Kiválasztott függvények: ");
  EXPECT_EQ(ui.loadStatus, "Nincs betöltve semmi");
  EXPECT_FALSE(ui.deleteLastEnabled);
  EXPECT_EQ(ui.kind, Kind::Quadratic);  // the kind choice stays
  // Nine points (the corners, the middles of the edges and the origin) must all be the face
  // colour.
  for (int y : {0, 160, 320})
    for (int x : {0, 205, 392}) EXPECT_EQ(pic.pixel(x, y), kFace);

  // The next plot is centred at 1x, and the next zoom step goes to 2x.
  plot(Kind::Linear, "1", "0");
  EXPECT_EQ(st.table.functionCount, 1);
  cmd.mouseMove(205, 100);
  // Column 205 is the origin at 1x, so the readout shows 0.00.
  EXPECT_EQ(ui.readoutX, "0.00");
  cmd.zoomStep();
  EXPECT_EQ(st.view.zoomFactor, 2);
}

// Unlike clearAll, clearFunctions removes only the functions: the zoom, the pan and the typed
// fields stay.
TEST_F(Clearing, ClearFunctionsKeepsTheViewAndTheFields) {
  plot(Kind::Linear, "1", "0");
  cmd.panStep(PanDirection::Up);
  cmd.zoomStep();
  cmd.clearFunctions();
  EXPECT_EQ(st.table.functionCount, 0);
  EXPECT_FALSE(st.flags.plotShown);
  EXPECT_EQ(st.view.zoomFactor, 2);
  // The one Up step, taken before the zoom, is still 32.
  EXPECT_EQ(st.view.panY, 32);
  EXPECT_EQ(ui.fields[0], "1");
  EXPECT_TRUE(ui.rows.empty());
  EXPECT_FALSE(ui.deleteLastEnabled);
  // Row 192 is where the panned x axis ran (160 + 32), and it is blank after the clear.
  EXPECT_EQ(pic.pixel(205, 192), kFace);
  // The zoom button refuses until the next plot.
  cmd.zoomStep();
  // With nothing plotted, the zoom step only shows this one dialog.
  EXPECT_EQ(ui.dialogs, std::vector<Dialog>{confirmation("Mit nagyítsak?")});
  plot(Kind::Linear, "1", "0");
  // After the next plot, the axes come back where the kept pan puts them.
  EXPECT_EQ(pic.pixel(205, 300), 0u);  // the y axis on a white picture
  EXPECT_EQ(pic.pixel(200, 192), 0u);  // the x axis, still 32 pixels down
  EXPECT_EQ(pic.pixel(0, 0), 0xFFFFFFu);
}

// Deleting the last function refills the kind and the fields from the function that is now last,
// with two decimals, and redraws the picture without the deleted one.
TEST_F(Clearing, DeleteLastRefillsTheFieldsAndRedrawsTheRest) {
  plot(Kind::Linear, "2.5", "-3");
  plot(Kind::Quadratic2, "0.5", "1", "3");
  plot(Kind::AbsoluteValue, "1", "0", "0");
  ASSERT_EQ(ui.rows.size(), 3u);
  // |x| at x = 10.5 lies at pixel (247, 118), off the grid lines.
  ASSERT_EQ(pic.pixel(247, 118), st.settings.colorAbsolute);
  cmd.deleteLastFunction();
  EXPECT_EQ(st.table.functionCount, 2);
  EXPECT_EQ(ui.rows.size(), 2u);
  EXPECT_EQ(st.flags.listedCount, 2);
  EXPECT_EQ(ui.kind, Kind::Quadratic2);
  EXPECT_TRUE(ui.cEnabled);
  EXPECT_EQ(ui.fields[0], "0.50");
  EXPECT_EQ(ui.fields[1], "1.00");
  EXPECT_EQ(ui.fields[2], "3.00");
  EXPECT_EQ(ui.countPanel, "Függvények száma: 2");
  EXPECT_TRUE(ui.deleteLastEnabled);
  // The pixel of |x| checked above is white again after the redraw.
  EXPECT_EQ(pic.pixel(247, 118), 0xFFFFFFu);

  cmd.deleteLastFunction();
  EXPECT_EQ(ui.kind, Kind::Linear);
  EXPECT_FALSE(ui.cEnabled);
  EXPECT_EQ(ui.fields[0], "2.50");
  EXPECT_EQ(ui.fields[1], "-3.00");
  EXPECT_EQ(table(), std::vector<std::string>{"1:2.5:-3:0"});
}

// Deleting the one stored function acts as clearAll: the zoom goes back to 1 and the fields are
// emptied.
TEST_F(Clearing, DeletingTheOnlyFunctionIsClearAll) {
  plot(Kind::Linear, "1", "0");
  cmd.zoomStep();
  cmd.deleteLastFunction();
  EXPECT_EQ(st.table.functionCount, 0);
  EXPECT_EQ(st.view.zoomFactor, 1);
  EXPECT_EQ(ui.fields[0], "");
  EXPECT_FALSE(ui.deleteLastEnabled);
  EXPECT_TRUE(ui.rows.empty());
}

// With no function stored, the delete leaves the count at 0 instead of decrementing it from 0.
TEST_F(Clearing, DeleteWithNothingStoredDoesNotWrapTheCount) {
  cmd.deleteLastFunction();
  EXPECT_EQ(st.table.functionCount, 0);
  EXPECT_FALSE(st.flags.plotShown);
}

// The value is put straight into the table. The refilled field shows all three decimals, and the
// function before it stays as stored.
TEST_F(Clearing, DeleteKeepsTheTableInStepWhenACoefficientHasMoreDecimals) {
  // As a hand-made function-set file can leave it: function 2 has 0.125.
  plot(Kind::Linear, "1", "0");
  plot(Kind::Linear, "2", "0");
  plot(Kind::Linear, "3", "0");
  st.table.coefA[2] = 0.125;
  cmd.deleteLastFunction();
  EXPECT_EQ(ui.fields[0], "0.125");
  EXPECT_EQ(table(), (std::vector<std::string>{"1:1:0:0", "1:0.125:0:0"}));
  EXPECT_EQ(ui.rows.size(), 2u);
}

}  // namespace
}  // namespace graf::testing
