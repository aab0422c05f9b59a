// SPDX-License-Identifier: MIT
// The view and the function table keep their own rules: the origin and the
// pan steps follow from the pans, the pans stay in bounds, the zoom runs
// through 1, 2, 4, 8, and the table stores a first-degree function with C 0.
#include <gtest/gtest.h>

#include <vector>

#include "plot/function_table.h"
#include "plot/view.h"

namespace graf {
namespace {

TEST(ViewTest, PansMoveTheOriginAndCountSteps) {
  using D = PanDirection;
  // Each pan moves the origin 32 pixels against its direction and counts a signed step. One up
  // gives 160 + 32 = 192 with stepsY 1, and one left gives 205 + 32 = 237 with stepsX −1.
  // Sideways, only five steps count each way, so six lefts stop at 205 + 5 × 32 = 365.
  const struct {
    const char* name;
    std::vector<PanDirection> pans;
    int originX, originY, stepsX, stepsY;
  } cases[] = {
      {"at rest", {}, 205, 160, 0, 0},
      {"one up moves the origin down", {D::Up}, 205, 192, 0, 1},
      {"two down", {D::Down, D::Down}, 205, 96, 0, -2},
      {"one left moves the origin right", {D::Left}, 237, 160, -1, 0},
      {"one right", {D::Right}, 173, 160, 1, 0},
      {"six left stop at five", {D::Left, D::Left, D::Left, D::Left, D::Left, D::Left}, 365, 160, -5, 0},
      {"six right stop at five", {D::Right, D::Right, D::Right, D::Right, D::Right, D::Right}, 45, 160, 5, 0},
      {"up and back", {D::Up, D::Right, D::Down}, 173, 160, 1, 0},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh View, so the pans of one case never carry into the next.
    View v;
    for (PanDirection d : c.pans) v.pan(d);
    EXPECT_EQ(v.originX(), c.originX) << c.name;
    EXPECT_EQ(v.originY(), c.originY) << c.name;
    EXPECT_EQ(v.panStepsX(), c.stepsX) << c.name;
    EXPECT_EQ(v.panStepsY(), c.stepsY) << c.name;
  }
}

TEST(ViewTest, APanAtTheSidewaysBoundChangesNothing) {
  View v;
  for (int k = 0; k < 5; ++k) ASSERT_TRUE(v.pan(PanDirection::Left));
  EXPECT_FALSE(v.pan(PanDirection::Left));
  // panX grows by 32 for each left step, so its bound is 5 × 32 = 160, and the refused sixth step
  // leaves it there.
  EXPECT_EQ(v.panX, 160);
  for (int k = 0; k < 10; ++k) ASSERT_TRUE(v.pan(PanDirection::Right));
  EXPECT_FALSE(v.pan(PanDirection::Right));
  // Ten right steps take panX from 160 through 0 to the opposite bound, where the eleventh is
  // refused.
  EXPECT_EQ(v.panX, -160);
  for (int k = 0; k < 20; ++k) EXPECT_TRUE(v.pan(PanDirection::Up)) << "up and down have no bound";
}

TEST(ViewTest, ZoomStepsAndTheCentreFollowTheZoom) {
  View v;
  std::vector<int> seen;
  // zoomStep wraps from 8 back to 1, while zoomIn and zoomOut below stop at the ends instead.
  for (int k = 0; k < 5; ++k) {
    v.zoomStep();
    seen.push_back(v.zoomFactor);
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 4, 8, 1, 2}));
  v.zoomIn();
  v.zoomIn();
  v.zoomIn();
  EXPECT_EQ(v.zoomFactor, 8) << "the wheel stops at 8";
  v.pan(PanDirection::Right);
  v.pan(PanDirection::Up);
  v.recomputeCentre();
  EXPECT_EQ(v.viewCentreX, 1.0);  // one step of 8 units at zoom 8
  EXPECT_EQ(v.viewCentreY, 1.0);
  for (int k = 0; k < 4; ++k) v.zoomOut();
  EXPECT_EQ(v.zoomFactor, 1) << "and at 1";
  v.recomputeCentre();
  // A 32-pixel step is 32 / (4 × zoom) units: 1 at zoom 8 and 8 at zoom 1, so the same pan puts
  // the centre eight times as far out.
  EXPECT_EQ(v.viewCentreX, 8.0);
  v.centre();
  EXPECT_EQ(v.originX(), 205);
  EXPECT_EQ(v.originY(), 160);
  v.zoomStep();
  v.pan(PanDirection::Left);
  v.reset();
  EXPECT_EQ(v.zoomFactor, 1);
  EXPECT_EQ(v.panX, 0);
  EXPECT_EQ(v.panY, 0);
}

TEST(FunctionTableTest, StoresAFirstDegreeFunctionWithoutC) {
  FunctionTable t;
  // Slots come from countNew and are filled by put. As the coefC checks show, the first function
  // sits in slot 1 and the second in slot 2, and a Linear entry keeps C 0 even though 7 is passed.
  const int s = t.countNew();
  t.put(s, Kind::Linear, 2, -1, 7);
  const int q = t.countNew();
  t.put(q, Kind::Quadratic, 1, 0, 7);
  EXPECT_EQ(t.count(), 2);
  EXPECT_EQ(t.coefC[1], 0.0);
  EXPECT_EQ(t.coefC[2], 7.0);
  // The linear entry is found only when its C is given as 0, the value that was stored.
  EXPECT_TRUE(t.contains(Kind::Linear, 2, -1, 0, 2));
  EXPECT_FALSE(t.contains(Kind::Quadratic, 1, 0, 7, 2)) << "only entries below the given one count";
  EXPECT_TRUE(t.contains(Kind::Quadratic, 1, 0, 7, 3));
  EXPECT_FALSE(t.contains(Kind::AbsoluteValue, 2, -1, 0, 3)) << "the kind counts";
}

TEST(FunctionTableTest, CountsUpToFiftyAndBackToNothing) {
  FunctionTable t;
  for (int k = 0; k < 60; ++k) t.countNew();
  // countNew stops at kMaxFunctions. The 49 left after one removal shows that the limit is 50, and
  // assignCount clamps 70 to the same limit.
  EXPECT_EQ(t.count(), kMaxFunctions);
  EXPECT_TRUE(t.full());
  t.removeLast();
  EXPECT_EQ(t.count(), 49);
  t.clear();
  t.removeLast();
  EXPECT_EQ(t.count(), 0) << "taking back with nothing stored leaves nothing";
  t.assignCount(70);
  EXPECT_EQ(t.count(), kMaxFunctions);
}

}  // namespace
}  // namespace graf
