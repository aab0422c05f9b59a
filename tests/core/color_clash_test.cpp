// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "settings/color_clash.h"

namespace graf {
namespace {

// Setting any plot colour to this value makes it clash with the background in these tests.
constexpr Color kWhite = 0xFFFFFF;

TEST(ColorClash, DefaultsPass) { EXPECT_EQ(colorClashMessage(PlotState{}), ""); }

// Colours equal to white are named in one list, joined by ", " and ended with a semicolon. The
// clash of the two second-degree colours follows after a blank, so with that clash alone the
// message starts with the blank.
TEST(ColorClash, Examples) {
  PlotState grid;
  grid.settings.colorGrid = kWhite;
  EXPECT_EQ(colorClashMessage(grid), "négyzetháló színe egyezik a háttér színével;");

  PlotState both;
  both.settings.colorLinear = kWhite;
  both.settings.colorSum = kWhite;
  both.settings.colorQuadratic2 = both.settings.colorQuadratic;
  EXPECT_EQ(colorClashMessage(both),
            "elsőfokú, összegfüggvény színe egyezik a háttér színével; másodfokú és másodfokú 2 színe megegyezik");

  PlotState second;
  second.settings.colorQuadratic = second.settings.colorQuadratic2 = 0x808080;
  EXPECT_EQ(colorClashMessage(second), " másodfokú és másodfokú 2 színe megegyezik");
}

// Every colour alone; white auxiliary lines count also while they are off.
TEST(ColorClash, EachWhiteColourAlone) {
  // Member pointers let one loop set each colour field in turn on a fresh default state.
  const struct {
    Color Settings::*color;
    const char* name;
  } cases[] = {
      {&Settings::colorLinear, "elsőfokú"},       {&Settings::colorQuadratic, "másodfokú"},
      {&Settings::colorQuadratic2, "másodfokú2"}, {&Settings::colorAbsolute, "abszolútértékes"},
      {&Settings::colorAuxLines, "segédvonal"},   {&Settings::colorGrid, "négyzetháló"},
      {&Settings::colorSum, "összegfüggvény"},
  };
  for (const auto& c : cases) {
    PlotState st;
    // Turned off to show that a white auxiliary colour is still reported.
    st.settings.auxLinesOn = false;
    st.settings.*c.color = kWhite;
    EXPECT_EQ(colorClashMessage(st), std::string(c.name) + " színe egyezik a háttér színével;");
  }
}

// The names come in the fixed order of the colour fields, not in the order they were set.
TEST(ColorClash, AllWhiteInTableOrder) {
  PlotState st;
  st.settings.colorLinear = st.settings.colorQuadratic = st.settings.colorQuadratic2 = st.settings.colorAbsolute =
      kWhite;
  st.settings.colorAuxLines = st.settings.colorGrid = st.settings.colorSum = kWhite;
  EXPECT_EQ(colorClashMessage(st),
            "elsőfokú, másodfokú, másodfokú2, abszolútértékes, segédvonal, négyzetháló, összegfüggvény színe "
            "egyezik a háttér színével; másodfokú és másodfokú 2 színe megegyezik");
}

// Only the two second-degree families are compared with each other.
TEST(ColorClash, OtherEqualPairsPass) {
  // Equal colours that are not white pass unless they are the two second-degree ones. Here
  // colorQuadratic2 keeps its default, so that pair differs.
  PlotState st;
  st.settings.colorLinear = st.settings.colorAbsolute = st.settings.colorSum = st.settings.colorGrid = 0x808080;
  st.settings.colorQuadratic = 0x808080;
  EXPECT_EQ(colorClashMessage(st), "");
}

}  // namespace
}  // namespace graf
