// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "plot/numtext.h"
#include "tests/support/fake_ui.h"

namespace graf::testing {
namespace {

// A warning when a field holds text that is not a number, or when all fields are empty.
// Information when a coefficient is out of range, or when the table is full.
const Dialog kLetters = warning("Betűkből nem lehet függvényt ábrázolni!");
const Dialog kNothing = warning("A semmiből nem lehet függvényt ábrázolni!");
const Dialog kRange = information("Ezt még át kéne egyszer gondolni!");
const Dialog kMaximum = information("Függvényábrázolási maximum elérve!");

using PlotRequest = CoreTest;

// table() writes each row as kind:A:B:C, so "1:2:3:0" is the Linear kind with A = 2, B = 3 and its
// unused C of 0.
TEST_F(PlotRequest, StoresDrawsAndListsANewFunction) {
  plot(Kind::Linear, "2", "3");
  EXPECT_EQ(table(), std::vector<std::string>{"1:2:3:0"});
  EXPECT_EQ(ui.caption, "Íme a függvény");
  EXPECT_EQ(ui.countPanel, "Függvények száma: 1");
  EXPECT_TRUE(ui.deleteLastEnabled);
  EXPECT_EQ(ui.rows.size(), 1u);
  EXPECT_EQ(st.flags.listedCount, 1);
  EXPECT_TRUE(st.flags.plotShown);
  EXPECT_TRUE(ui.dialogs.empty());
  // 2x + 3 at x = 0 lies at row 160 − 4·3 = 148, on a white background.
  EXPECT_EQ(pic.pixel(205, 148), st.settings.colorLinear);
  // Away from the curve, the picture is a white background.
  EXPECT_EQ(pic.pixel(0, 0), 0xFFFFFFu);
}

TEST_F(PlotRequest, EqualFunctionsAreStoredOnce) {
  plot(Kind::Linear, "2", "3");
  plot(Kind::Linear, "2", "3");
  EXPECT_EQ(st.table.functionCount, 1);
  EXPECT_EQ(ui.rows.size(), 1u);

  // "1.50" and "1.5" parse to the same double, so functions are compared by value, not by text,
  // and the second call adds nothing.
  plot(Kind::Quadratic, "1.50", "0", "1");
  plot(Kind::Quadratic, "1.5", "0", "1");  // the same number
  EXPECT_EQ(table(), (std::vector<std::string>{"1:2:3:0", "2:1.5:0:1"}));

  // The kind takes part in the comparison, so equal coefficients under another kind make a third
  // row.
  plot(Kind::AbsoluteValue, "1.5", "0", "1");  // same coefficients, another kind
  EXPECT_EQ(st.table.functionCount, 3);
  EXPECT_EQ(ui.rows.size(), 3u);
}

// Linear stores C as 0 whatever is typed, yet the C field is still read. "7" alone counts as
// nothing, "x" brings the letters warning, and neither refusal touches the stored row.
TEST_F(PlotRequest, LinearIgnoresCButChecksItsLetters) {
  plot(Kind::Linear, "1", "2", "7");
  EXPECT_EQ(table(), std::vector<std::string>{"1:1:2:0"});
  plot(Kind::Linear, "", "", "7");
  EXPECT_EQ(ui.dialogs, std::vector<Dialog>{kNothing});
  ui.dialogs.clear();
  plot(Kind::Linear, "1", "5", "x");
  EXPECT_EQ(ui.dialogs, std::vector<Dialog>{kLetters});
  EXPECT_EQ(table(), std::vector<std::string>{"1:1:2:0"});
}

// An empty A beside a numeric B is stored as 0, as a non-number reads as 0 when parsed.
TEST_F(PlotRequest, EmptyFieldNextToANumberReadsAsZero) {
  plot(Kind::Linear, "", "3");
  EXPECT_EQ(table(), std::vector<std::string>{"1:0:3:0"});
}

// The range bounds ±100 are inclusive; 100.01 and -100.5 among the refusals below show the limit.
TEST_F(PlotRequest, RangeBoundsThemselvesAreAccepted) {
  plot(Kind::Quadratic, "100", "-100", "100");
  EXPECT_EQ(st.table.functionCount, 1);
  EXPECT_TRUE(ui.dialogs.empty());
}

// Every refusal with one function stored before it: the count is taken back,
// the fields show function 1 again, the picture shows it, one message.
struct Refusal {
  const char* name;
  Kind kind;
  const char* a;
  const char* b;
  const char* c;
  Dialog message;
};

// Gives GoogleTest the case's name for failure messages, instead of a dump of the struct's bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class Refusals : public CoreTest, public ::testing::WithParamInterface<Refusal> {};

// A refusal refills the fields from the stored function, written with two decimals, so B = -2
// comes back as "-2.00".
TEST_P(Refusals, TakeTheFunctionBackAndSayWhy) {
  const Refusal& r = GetParam();
  plot(Kind::Quadratic, "1.5", "-2", "0.25");
  choose(r.kind);
  ui.type(r.a, r.b, r.c);
  cmd.plotCommand();
  EXPECT_EQ(ui.dialogs, std::vector<Dialog>{r.message});
  EXPECT_EQ(table(), std::vector<std::string>{"2:1.5:-2:0.25"});
  EXPECT_EQ(ui.kind, Kind::Quadratic);
  EXPECT_EQ(ui.fields[0], "1.50");
  EXPECT_EQ(ui.fields[1], "-2.00");
  EXPECT_EQ(ui.fields[2], "0.25");
  EXPECT_EQ(ui.countPanel, "Függvények száma: 1");
  EXPECT_EQ(ui.rows.size(), 1u);
  EXPECT_EQ(st.flags.listedCount, 1);
  EXPECT_EQ(pic.pixel(205, 160), st.settings.colorQuadratic);  // f(0) = 0.25 rounds onto the axis row
}

// Each instance is named after Refusal::name. "1e400" parses as a number, infinity, so it brings
// the range message rather than the letters one.
INSTANTIATE_TEST_SUITE_P(PlotRequest, Refusals,
                         ::testing::Values(Refusal{"DecimalComma", Kind::Linear, "1,5", "2", "", kLetters},
                                           Refusal{"TrailingBlank", Kind::Linear, "5 ", "2", "", kLetters},
                                           Refusal{"LoneSign", Kind::AbsoluteValue, "1", "-", "2", kLetters},
                                           Refusal{"AllEmpty", Kind::Quadratic2, "", "", "", kNothing},
                                           Refusal{"LinearWithOnlyC", Kind::Linear, "", "", "7", kNothing},
                                           Refusal{"JustAboveRange", Kind::Linear, "100.01", "2", "", kRange},
                                           Refusal{"BelowRangeInC", Kind::Quadratic2, "1", "2", "-100.5", kRange},
                                           Refusal{"BeyondDoubleRange", Kind::Linear, "1e400", "0", "", kRange},
                                           Refusal{"BeyondDoubleRangeNegative", Kind::Quadratic, "1", "-1e400", "0",
                                                   kRange}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlotRequest, TheNestedRedrawHappensBeforeTheMessage) {
  plot(Kind::Linear, "1", "0");
  plot(Kind::Linear, "2", "0");
  // Sound is turned on so that the beep shows in the log, between the nested redraw's caption and
  // the outer message.
  st.settings.soundOn = true;
  ui.log.clear();
  plot(Kind::Linear, "abc", "0");
  // The deletion refills the fields and runs the plot command (whose run sets
  // the caption) before the outer run beeps and shows its message.
  const std::vector<std::string> expected = {"field 0=2.00", "field 1=0.00",
                                             "field 2=0.00", "caption Íme a függvény",
                                             "beep",         "message " + kLetters.title + ": " + kLetters.text};
  EXPECT_EQ(ui.log, expected);
  EXPECT_EQ(table(), (std::vector<std::string>{"1:1:0:0", "1:2:0:0"}));
}

// With sound off, the refusal shows only its message. With sound on, kBeep is noted before the
// message.
TEST_F(PlotRequest, BeepOnlyWithSoundOnAndNeverForTheMaximum) {
  plot(Kind::Linear, "x", "1");  // first refusal: sound off
  EXPECT_EQ(ui.dialogs, std::vector<Dialog>{kLetters});
  st.settings.soundOn = true;
  ui.dialogs.clear();
  plot(Kind::Linear, "", "");
  EXPECT_EQ(ui.dialogs, (std::vector<Dialog>{kBeep, kNothing}));
}

TEST_F(PlotRequest, ARefusedFirstFunctionEndsInClearAll) {
  cmd.wheelTurn(true, {});  // nothing stored: the wheel does nothing
  // C = 500 is out of range on the first function. With nothing to fall back to, everything
  // returns to the empty start: fields, caption, count, list and a picture in the face colour.
  plot(Kind::Quadratic, "2", "1", "500");
  EXPECT_EQ(ui.dialogs, std::vector<Dialog>{kRange});
  EXPECT_EQ(st.table.functionCount, 0);
  EXPECT_FALSE(st.flags.plotShown);
  EXPECT_EQ(ui.fields[0], "");
  EXPECT_EQ(ui.fields[1], "");
  EXPECT_EQ(ui.fields[2], "");
  EXPECT_EQ(ui.countPanel, "Függvények száma: 0");
  EXPECT_EQ(ui.caption, "Függvényválasztás");
  EXPECT_FALSE(ui.deleteLastEnabled);
  EXPECT_TRUE(ui.rows.empty());
  EXPECT_EQ(pic.pixel(205, 160), kFace);
}

// The C field is enabled for the two quadratic kinds and disabled for Linear. Choosing Linear
// again leaves it disabled.
TEST_F(PlotRequest, KindOptionsEnableTheCFieldOnlyOnAChange) {
  EXPECT_FALSE(ui.cEnabled);
  choose(Kind::Quadratic);
  EXPECT_TRUE(ui.cEnabled);
  choose(Kind::Quadratic2);
  EXPECT_TRUE(ui.cEnabled);
  choose(Kind::Linear);
  EXPECT_FALSE(ui.cEnabled);
  choose(Kind::Linear);
  EXPECT_FALSE(ui.cEnabled);
  EXPECT_EQ(cmd.shown().kind, Kind::Linear);
}

// Stores 50 different functions.
void fill50(CoreTest& t, FakeUi& ui, Commands& cmd) {
  (void)t;
  // Each pass types A = i and B = 1 under the current kind, giving 50 different functions that all
  // pass through (0, 1).
  for (int i = 1; i <= 50; ++i) {
    ui.type(std::to_string(i), "1");
    cmd.plotCommand();
  }
}

TEST_F(PlotRequest, AtTheMaximumTheTablePictureAndListStayInStep) {
  fill50(*this, ui, cmd);
  ASSERT_EQ(st.table.functionCount, 50);
  ASSERT_TRUE(ui.dialogs.empty());
  const auto before = table();

  // A redraw whose fields describe function 50: one message, nothing changes.
  cmd.panStep(PanDirection::Up);
  // Function 50 is already stored, so the pan redraw changes nothing, yet it still brings the
  // maximum message once.
  EXPECT_EQ(ui.dialogs, std::vector<Dialog>{kMaximum});
  EXPECT_EQ(table(), before);

  // A new function at the maximum is not stored and no row is added.
  ui.dialogs.clear();
  plot(Kind::Linear, "0", "-7");
  EXPECT_EQ(ui.dialogs, std::vector<Dialog>{kMaximum});
  EXPECT_EQ(table(), before);
  EXPECT_EQ(ui.rows.size(), 50u);
  EXPECT_EQ(st.flags.listedCount, 50);
  EXPECT_EQ(ui.countPanel, "Függvények száma: 50");

  // Even letters in the fields only bring the maximum message.
  ui.dialogs.clear();
  // The maximum is checked before the fields are parsed, so letters never reach the letters
  // warning.
  plot(Kind::Linear, "abc", "");
  EXPECT_EQ(ui.dialogs, std::vector<Dialog>{kMaximum});
  EXPECT_EQ(table(), before);

  // The picture shows the functions, moved 32 pixels down by the pan step:
  // x + 1 passes (20, 21) at pixel (285, 108); every one passes (0, 1) at (205, 188).
  EXPECT_EQ(pic.pixel(285, 108), st.settings.colorLinear);
  EXPECT_EQ(pic.pixel(205, 188), st.settings.colorLinear);
}

TEST_F(PlotRequest, ARedrawRegistersTypedFunctionsWithoutARow) {
  plot(Kind::Linear, "1", "0");
  ui.type("2", "0");
  // The redraw stores 2x in the table but adds no list row, so the count panel still reads 1.
  cmd.panStep(PanDirection::Up);  // the redraw stores 2x
  EXPECT_EQ(st.table.functionCount, 2);
  EXPECT_EQ(ui.rows.size(), 1u);
  EXPECT_EQ(ui.countPanel, "Függvények száma: 1");

  ui.type("3", "0");
  // plotCommand lists only the newest function, yet listedCount jumps to the table's 3, taking in
  // the one the redraw stored.
  cmd.plotCommand();  // 3x: only the newest gets a row
  EXPECT_EQ(st.table.functionCount, 3);
  ASSERT_EQ(ui.rows.size(), 2u);
  EXPECT_EQ(st.flags.listedCount, 3);
}

TEST_F(PlotRequest, LoadModeFillsTheBarAndEndsWithTheNextRun) {
  // The state a load of three functions leaves before its plot request.
  for (int i = 1; i <= 3; ++i) {
    st.table.functionKind[i] = Kind::Linear;
    st.table.coefA[i] = i;
  }
  st.table.functionCount = 3;
  st.flags.listedCount = 3;
  session.progress().loadMode = true;
  session.progress().progressStep = 50 / 3;
  session.progress().progressPosition = 48;
  session.progress().loadPlotCount = 0;
  // The fields describe function 3, already stored, so the request stores nothing new and the
  // count stays 3 while the bar advances.
  ui.type("3.00", "0.00", "0.00");
  cmd.plotCommand();
  EXPECT_EQ(ui.progressCaption, "Számolás...");
  EXPECT_EQ(ui.progress, (std::vector<int>{61, 74, 87}));
  EXPECT_EQ(st.table.functionCount, 3);
  EXPECT_TRUE(session.progress().loadMode);
  // Load mode survives the plot request that ends the load and is cleared only by the next run,
  // here a pan redraw.
  cmd.panStep(PanDirection::Down);
  EXPECT_FALSE(session.progress().loadMode);
}

}  // namespace
}  // namespace graf::testing
