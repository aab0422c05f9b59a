// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "settings/preview.h"

namespace graf {
namespace {

constexpr Color kBlack = 0, kWhite = 0xFFFFFF;
constexpr Color kGrid = 0x111111, kLin = 0x222222, kQuad = 0x333333, kQuad2 = 0x444444, kAbs = 0x555555;

class PreviewTest : public ::testing::Test {
 protected:
  QuickViewColors colors;
  PreviewPicture pic;
  void SetUp() override {
    colors.previewColorGrid = kGrid;
    colors.previewColorLinear = kLin;
    colors.previewColorQuadratic = kQuad;
    colors.previewColorQuadratic2 = kQuad2;
    colors.previewColorAbsolute = kAbs;
    drawPreview(pic, colors);
  }
};

// Rows 197..200 lie below every sample: only grid and axes cross them.
TEST_F(PreviewTest, GridLinesEveryFourPixelsFromFour) {
  for (int x = 0; x < PreviewPicture::kSize; ++x) {
    SCOPED_TRACE(x);
    const Color expected = x == 100 ? kBlack : (x % 4 == 0 && x > 0) ? kGrid : kWhite;
    EXPECT_EQ(pic.pixel(x, 198), expected);
    // Row 200 is a grid row; the tick at 200 covers columns 99..101.
    EXPECT_EQ(pic.pixel(x, 200), (x >= 99 && x <= 101) ? kBlack : kGrid);
  }
  // Column 0 and row 0 get no grid line.
  EXPECT_EQ(pic.pixel(0, 198), kWhite);
  EXPECT_EQ(pic.pixel(2, 0), kWhite);
}

TEST_F(PreviewTest, AxesAndTicksAreBlack) {
  // The x axis; the linear sample crosses it at x = -1 (column 96).
  for (int x = 0; x < PreviewPicture::kSize; ++x) EXPECT_EQ(pic.pixel(x, 100), x == 96 ? kLin : kBlack) << x;
  // A tick covers the axis and one pixel on either side.
  EXPECT_EQ(pic.pixel(8, 99), kBlack);
  EXPECT_EQ(pic.pixel(8, 101), kBlack);
  EXPECT_EQ(pic.pixel(8, 102), kGrid);
  EXPECT_EQ(pic.pixel(99, 180), kBlack);
  EXPECT_EQ(pic.pixel(101, 180), kBlack);
  EXPECT_EQ(pic.pixel(102, 180), kGrid);
  EXPECT_EQ(pic.pixel(98, 180), kGrid);
  EXPECT_EQ(pic.pixel(100, 150), kBlack);
}

TEST_F(PreviewTest, SamplePoints) {
  EXPECT_EQ(pic.pixel(20, 176), kLin);    // x = -20, y = -19
  EXPECT_EQ(pic.pixel(1, 195), kLin);     // the first segment's start, x = -24.8
  EXPECT_EQ(pic.pixel(196, 0), kLin);     // x = 24, y = 25
  EXPECT_EQ(pic.pixel(100, 96), kQuad);   // x = 0, y = 1, over the linear sample
  EXPECT_EQ(pic.pixel(112, 80), kQuad2);  // x = 3, y = 5
  EXPECT_EQ(pic.pixel(112, 88), kAbs);    // x = 3, y = 3
  EXPECT_EQ(pic.pixel(104, 96), kAbs);    // the vertex x = 1, y = 1
  EXPECT_EQ(pic.pixel(56, 48), kAbs);     // x = -11, y = 13
}

// The quadratic sample is inside only where y <= 25, for x between about
// -5.4 and 4.4.
TEST_F(PreviewTest, QuadraticSampleIsClipped) {
  int seen = 0;
  for (int y = 0; y < PreviewPicture::kSize; ++y)
    for (int x = 0; x < PreviewPicture::kSize; ++x)
      if (pic.pixel(x, y) == kQuad) {
        ++seen;
        EXPECT_GE(x, 78);
        EXPECT_LE(x, 118);
      }
  EXPECT_GT(seen, 0);
}

TEST_F(PreviewTest, YellowGridAndRepeatedDrawing) {
  const std::vector<Color> before(pic.data(), pic.data() + PreviewPicture::kSize * PreviewPicture::kSize);
  drawPreview(pic, colors);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), pic.data()));

  colors.previewColorGrid = 0x00FFFF;  // Sárga
  drawPreview(pic, colors);
  for (int x = 0; x < PreviewPicture::kSize; ++x) {
    const Color expected = x == 100 ? kBlack : (x % 4 == 0 && x > 0) ? 0x00FFFF : kWhite;
    EXPECT_EQ(pic.pixel(x, 198), expected) << x;
  }
  EXPECT_EQ(pic.pixel(99, 4), kBlack);
  EXPECT_EQ(pic.pixel(103, 4), 0x00FFFFu);
}

}  // namespace
}  // namespace graf
