// SPDX-License-Identifier: MIT
// Every number the program stores or shows is written and read with "." as
// the decimal point, whatever the user's locale: a Hungarian or German desktop
// writes "0,5" through printf and reads "0.5" as 0 through strtod.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "functionlist/function_row.h"
#include "functionsets/function_set.h"
#include "plot/numtext.h"
#include "plot/plot_state.h"
#include "settings/settings_record.h"
#include "startup/clock.h"

namespace graf {
namespace {

// Switches both the C locale and the global C++ locale to one whose decimal point is a comma, and
// skips the test when no such locale can be set.
class DecimalCommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name that setlocale returns is copied into a string, since a later setlocale call may
    // overwrite it.
    saved_ = std::setlocale(LC_ALL, nullptr);
    // The names are tried in order, and the first whose decimal point is a comma is kept.
    for (const char* name : {"hu_HU.UTF-8", "hu_HU.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
      if (std::setlocale(LC_ALL, name)) {
        try {
          // The std::locale constructor throws on a name the C++ library cannot build, and the
          // loop then goes on to the next name.
          std::locale::global(std::locale(name));
        } catch (const std::runtime_error&) {
          continue;
        }
        // A locale that sets but keeps the point falls through to the next name.
        if (std::string(std::localeconv()->decimal_point) == ",") return;
      }
    }
    // The locale is put back before skipping, so a skipped test leaves no comma locale behind.
    restore();
    GTEST_SKIP() << "no locale with a decimal comma is installed (tools/setup.sh generates hu_HU.UTF-8)";
  }
  void TearDown() override { restore(); }

 private:
  void restore() {
    std::setlocale(LC_ALL, saved_.c_str());
    // The C++ global goes back to the classic locale whatever it was before.
    std::locale::global(std::locale::classic());
  }
  std::string saved_;
};

// Reads a length-prefixed text: the byte at `at` gives the length, and the characters follow it,
// so a length of 4 at 204 gives bytes 205 to 208.
std::string textAt(const std::vector<std::uint8_t>& record, std::size_t at) {
  return std::string(record.begin() + static_cast<std::ptrdiff_t>(at + 1),
                     record.begin() + static_cast<std::ptrdiff_t>(at + 1 + record[at]));
}

// Each step must be stored as pointed text and read back to the same double. The read starts from
// 0.7, so a read that leaves the step untouched still fails.
TEST_F(DecimalCommaLocale, TheSettingsRecordHoldsPointedStepsAndReadsThemBack) {
  for (const auto& [step, text] : {std::pair{0.1, "0.1"}, {0.5, "0.5"}, {1.0, "1.0"}}) {
    PlotState st;
    st.settings.sampleStep = step;
    SettingsRecord record{};
    fillRecord(st, record);
    EXPECT_EQ(fieldText(record, Setting::Step), std::optional<std::string>(text));
    PlotState back;
    back.settings.sampleStep = 0.7;
    EXPECT_TRUE(applyRecord(record, back.settings).empty()) << text << " was reported as damaged";
    EXPECT_EQ(back.settings.sampleStep, step);
  }
}

TEST_F(DecimalCommaLocale, TheSetRecordHoldsPointedCoefficientsAndReadsThemBack) {
  FunctionTable table;
  table.functionCount = 1;
  table.functionKind[1] = Kind::Quadratic;
  table.coefA[1] = 1.5;
  table.coefB[1] = -12.25;
  table.coefC[1] = 0.05;
  const auto record = encodeFunctionSet(table, "vessző");
  // The three coefficients of function 1 sit 550 bytes apart and are written with two decimals.
  EXPECT_EQ(textAt(record, 204), "1.50");
  EXPECT_EQ(textAt(record, 754), "-12.25");
  EXPECT_EQ(textAt(record, 1304), "0.05");
  FunctionSet set;
  ASSERT_TRUE(decodeFunctionSet(record, set).ok());
  EXPECT_EQ(set.a[1], 1.5);
  EXPECT_EQ(set.b[1], -12.25);
  EXPECT_EQ(set.c[1], 0.05);
}

TEST_F(DecimalCommaLocale, ShownNumbersUseThePoint) {
  EXPECT_EQ(twoDecimals(-2.5), "-2.50");
  EXPECT_EQ(twoDecimals(1234.567), "1234.57");
  EXPECT_EQ(functionRow(3, Kind::Quadratic, 1.5, -12, 100), "03. Másodfokú       1.50   -12.00   100.00");
  EXPECT_EQ(clockLabel(2400), "2400 MHz");
  EXPECT_EQ(optimizationNote(2400), "Optimalizálás (2400 MHz)");
  double value = 0;
  ASSERT_TRUE(parseNumber("0.75", value));
  EXPECT_EQ(value, 0.75);
  // A comma must be refused, not read as a decimal point or cut short at it.
  EXPECT_FALSE(parseNumber("0,75", value)) << "the comma is not a decimal point in a coefficient field";
}

}  // namespace
}  // namespace graf
