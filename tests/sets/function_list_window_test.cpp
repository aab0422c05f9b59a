// SPDX-License-Identifier: MIT
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>

#include "functionlist/function_row.h"
#include "functionlist/sum.h"
#include "tests/sets/windows_fixture.h"

namespace graf::testing {
namespace {

// Fixture for the list window tests; it shows the window and adds helpers that click rows in the
// list's viewport.
class FunctionListWindowTest : public WindowsTest {
 protected:
  // The window is shown for every test so that the list is laid out and the item rectangles used
  // for mouse clicks have real coordinates.
  FunctionListWindowTest() { listWindow.show(); }

  // Gives the centre of a row in viewport coordinates, which is where the mouse helpers click; row
  // must be an existing item index.
  QPoint rowCentre(int row) { return list()->visualItemRect(list()->item(row)).center(); }
  // Clicks rows the way the user does: the first plainly, the others with Ctrl.
  void selectRows(const std::vector<int>& selected) {
    // Clearing first means an empty vector leaves nothing selected, since no click follows; with
    // rows given, the plain first click starts a fresh selection and each Ctrl click adds one more
    // row.
    list()->clearSelection();
    for (std::size_t k = 0; k < selected.size(); ++k)
      QTest::mouseClick(list()->viewport(), Qt::LeftButton, k == 0 ? Qt::NoModifier : Qt::ControlModifier,
                        rowCentre(selected[k]));
  }
};

TEST_F(FunctionListWindowTest, LayoutAndStartingTexts) {
  EXPECT_EQ(listWindow.windowTitle(), QStringLiteral("Függvények"));
  EXPECT_TRUE(listWindow.windowFlags() & Qt::Tool);
  // Size and position are exact pixel values, so any change to the window's layout shows up here.
  EXPECT_EQ(listWindow.size(), QSize(241, 305));
  EXPECT_EQ(listWindow.pos(), QPoint(552, 118));
  struct Text {
    const char* text;
    QPoint at;
  };
  const Text texts[] = {{"Függvények listája", {8, 8}}, {"Kiválasztott függvények:", {8, 288}}};
  const auto labels = listWindow.findChildren<QLabel*>();
  // Finds a label by its exact text among all of the window's labels, returning the first match or
  // nullptr when no label matches.
  const auto find = [&labels](const char* text) {
    const auto found =
        std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == QString::fromUtf8(text); });
    return found == labels.end() ? nullptr : *found;
  };
  for (const Text& t : texts) {
    QLabel* label = find(t.text);
    ASSERT_NE(label, nullptr) << t.text;
    EXPECT_EQ(label->pos(), t.at) << t.text;
  }
  // The column headers on row 24, left to right over the list; each stands
  // over its column (FunctionListColumns).
  int left = list()->x();
  // Starting from the list's left edge, each header must lie strictly right of the one before it,
  // so the order Típusa, A, B, C is enforced; after the loop the last header must still start left
  // of the list's right edge.
  for (const char* text : {"Típusa", "A", "B", "C"}) {
    QLabel* label = find(text);
    ASSERT_NE(label, nullptr) << text;
    EXPECT_EQ(label->y(), 24) << text;
    EXPECT_GT(label->x(), left) << text;
    left = label->x();
  }
  EXPECT_LT(left, list()->geometry().right());
  EXPECT_EQ(listWindow.selectionLabel(), QStringLiteral("Kiválasztott függvények:"));
  EXPECT_EQ(list()->geometry(), QRect(8, 40, 225, 209));
  // Extended selection is what lets the Ctrl clicks in selectRows add rows instead of replacing
  // the selection.
  EXPECT_EQ(list()->selectionMode(), QAbstractItemView::ExtendedSelection);
  auto* sum = child<QPushButton>(listWindow, "Button1");
  EXPECT_EQ(sum->text(), QStringLiteral("Összegük"));
  EXPECT_EQ(sum->geometry(), QRect(48, 256, 145, 25));
}

// The columns line up only if every character a row can hold has the same
// advance in the list's font (whether or not the font calls itself fixed
// pitch): the digits, the point, the minus sign, the blank and the letters of
// the kind names.
TEST_F(FunctionListWindowTest, EveryCharacterOfARowHasTheSameAdvance) {
  // The checked set is the digits, the point, the minus sign, the blank and every kind's list name
  // from kKinds, so a new kind name with a letter of another width fails here.
  QString characters = QStringLiteral("0123456789.- ");
  for (const KindInfo& info : kKinds) characters += QString::fromUtf8(info.listName);
  const QFontMetrics metrics(list()->font());
  // The advance of '0' is the reference for every other character; the assertion stops the test if
  // that reference is zero.
  const int advance = metrics.horizontalAdvance(QLatin1Char('0'));
  ASSERT_GT(advance, 0);
  for (const QChar ch : characters)
    EXPECT_EQ(metrics.horizontalAdvance(ch), advance) << "«" << QString(ch).toStdString() << "»";
}

TEST_F(FunctionListWindowTest, RowsFollowThePlotAndClearingCommands) {
  plot(Kind::Quadratic, "1.5", "-12", "100");
  plot(Kind::Linear, "25", "0");
  plot(Kind::AbsoluteValue, "0.5", "3", "-1");
  // Rows carry a two-digit number, the kind's list name and coefficients with two decimals; the
  // linear function has no C, so its third column shows "-".
  EXPECT_EQ(rows(), (QStringList{QString::fromUtf8("01. Másodfokú       1.50   -12.00   100.00"),
                                 QString::fromUtf8("02. Elsőfokú        25.00  0.00   -"),
                                 QString::fromUtf8("03. Absz. értékes   0.50   3.00   -1.00")}));
  EXPECT_EQ(listWindow.rowCount(), 3);
  EXPECT_EQ(listWindow.rowText(1), rows()[1]);
  // Deleting the last function removes its row, and the selection label is rewritten as the
  // caption followed by a single blank, with no row numbers.
  cmd.deleteLastFunction();
  EXPECT_EQ(rows().size(), 2);
  EXPECT_EQ(listWindow.selectionLabel(), QStringLiteral("Kiválasztott függvények: "));
  cmd.clearAll();
  EXPECT_TRUE(rows().isEmpty());
}

TEST_F(FunctionListWindowTest, TheSumButtonDrawsExactlyTwoSelectedFunctions) {
  plot(Kind::Linear, "1", "0");
  plot(Kind::Quadratic, "1", "0", "0");
  plot(Kind::Linear, "-1", "2");
  // With sound on, each refusal gives a beep before the information box, so both appear in the
  // expected dialogs.
  st.settings.soundOn = true;
  const auto pictureBefore = pixels();
  // No rows, one row and three rows are each refused the same way: beep and message, the picture
  // unchanged, and the selection label back to its bare caption.
  for (const std::vector<int>& selected : {std::vector<int>{}, {1}, {0, 1, 2}}) {
    selectRows(selected);
    ASSERT_EQ(list()->selectedItems().size(), static_cast<qsizetype>(selected.size()));
    ui.dialogs.clear();
    child<QPushButton>(listWindow, "Button1")->click();
    EXPECT_EQ(ui.dialogs,
              (std::vector<Dialog>{kBeep, information("Sajnos csak 2 függvény összegét tudom kiszámolni!")}))
        << selected.size() << " rows";
    EXPECT_EQ(pixels(), pictureBefore);
    EXPECT_EQ(listWindow.selectionLabel(), QStringLiteral("Kiválasztott függvények:"));
  }

  // Rows 2 and 0 are clicked in that order, yet the label lists 1 and then 3.
  selectRows({2, 0});
  ui.dialogs.clear();
  child<QPushButton>(listWindow, "Button1")->click();
  EXPECT_TRUE(ui.dialogs.empty());
  EXPECT_EQ(listWindow.selectionLabel(), QStringLiteral("Kiválasztott függvények:  1  3 "));
  // x + (−x + 2) = 2: pixel row 152 across the whole picture.
  for (int x = 0; x < Raster::kWidth; ++x) ASSERT_EQ(pic.pixel(x, 152), st.settings.colorSum) << x;
  // The summed functions keep their own colour after the sum is drawn over the picture.
  EXPECT_EQ(pic.pixel(225, 140), st.settings.colorLinear) << "the summed curves stay";
}

TEST_F(FunctionListWindowTest, DoubleClickRedrawsAndTracesTheRowsFunction) {
  plot(Kind::Linear, "1", "0");
  plot(Kind::Linear, "0", "5");
  // The sum is drawn first so that the redraw triggered by the double click can be seen to remove
  // it.
  sumOfRows(cmd, {0, 1});
  ASSERT_EQ(pic.pixel(246, 99), st.settings.colorSum);
  // The single click makes row 1 current before it is double-clicked.
  QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(1));
  QTest::mouseDClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(1));
  // The double click traces the row's function in black and redraws the picture from the table,
  // which removes the sum; the table still holds only the two functions.
  EXPECT_EQ(pic.pixel(300, 140), 0u) << "y = 5 traced in black";
  EXPECT_EQ(pic.pixel(246, 99), 0xFFFFFFu) << "the redraw removed the sum";
  EXPECT_EQ(pic.pixel(265, 100), st.settings.colorLinear) << "y = x keeps its colour";
  EXPECT_EQ(st.table.functionCount, 2);
}

TEST_F(FunctionListWindowTest, ReturnOrEnterOnTheCurrentRowTracesItAsADoubleClickDoes) {
  plot(Kind::Linear, "1", "0");
  plot(Kind::Linear, "0", "5");
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    // The sum is drawn again on each pass because the previous key's redraw removed it.
    sumOfRows(cmd, {0, 1});
    ASSERT_EQ(pic.pixel(246, 99), st.settings.colorSum);
    // A single click only selects.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(0));
    EXPECT_EQ(pic.pixel(246, 99), st.settings.colorSum) << "a click traced";
    list()->setFocus();
    // Home and then Down make row 1 current from the keyboard, and the next check shows that
    // changing the current row alone does not trace it.
    QTest::keyClick(list(), Qt::Key_Home);
    QTest::keyClick(list(), Qt::Key_Down);
    ASSERT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(pic.pixel(246, 99), st.settings.colorSum) << "moving the current row traced";
    // Enter is sent with the keypad modifier, as the numeric keypad sends it, and Return without;
    // both must trace like a double click.
    QTest::keyClick(list(), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(pic.pixel(300, 140), 0u) << "y = 5 traced in black, key " << key;
    EXPECT_EQ(pic.pixel(246, 99), 0xFFFFFFu) << "the redraw removed the sum";
    EXPECT_EQ(pic.pixel(265, 100), st.settings.colorLinear) << "y = x keeps its colour";
    EXPECT_EQ(st.table.functionCount, 2);
  }
}

TEST_F(FunctionListWindowTest, ShowingAndClosingAreReportedAndKeepTheRows) {
  // The window is hidden first so that the following show is a real change of visibility and emits
  // the signal.
  listWindow.hide();
  plot(Kind::Linear, "1", "0");
  list()->item(0)->setSelected(true);
  QSignalSpy spy(&listWindow, &FunctionListWindow::visibilityChanged);
  listWindow.show();
  listWindow.close();
  listWindow.show();
  // One signal each for show, close and show, carrying true, false and true; closing keeps both
  // the row and its selection.
  ASSERT_EQ(spy.size(), 3);
  EXPECT_EQ(spy[0][0].toBool(), true);
  EXPECT_EQ(spy[1][0].toBool(), false);
  EXPECT_EQ(spy[2][0].toBool(), true);
  EXPECT_EQ(rows().size(), 1);
  EXPECT_TRUE(list()->item(0)->isSelected());
}

}  // namespace
}  // namespace graf::testing
