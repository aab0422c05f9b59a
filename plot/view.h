// SPDX-License-Identifier: MIT
#pragma once
// Zoom and pan, the held pan buttons, the wheel and the coordinate read-out.
// The origin on the picture and the pan steps follow from the pans, so they
// are worked out when asked, never stored beside them. Only the commands
// change the view, through the operations below, which keep its bounds: the
// zoom is 1, 2, 4 or 8, the pans are multiples of 32, and PanX stays within
// −160..160. Turning points into pixels is the redraw's business.
#include <cstdint>
#include <string>

namespace graf {

// Curves are sampled from x = −80 to 80, a sample step apart.
inline constexpr double kSampleFrom = -80.0;
inline constexpr double kSampleTo = 80.0;
// Whether sampling with the step `s` moves on and ends: a step that is not
// positive, or too small to move x, would never end.
inline bool sampleStepEnds(double s) { return s > 0.0 && kSampleFrom + s > kSampleFrom; }

// The picture's geometry: the origin at rest lies at column 205, row 160 of
// the 393 × 321 picture, and one plot unit is 4·ZoomFactor pixels on both axes.
inline constexpr int kOriginColumn = 205;
inline constexpr int kOriginRow = 160;
constexpr int pixelsPerUnit(int zoomFactor) { return 4 * zoomFactor; }

enum class PanDirection { Up, Down, Left, Right };

struct View {
  static constexpr int kPanPixels = 32;  // one pan step
  static constexpr int kMaxPanX = 160;   // the origin stays on the picture sideways
  static constexpr int kMaxZoom = 8;
  // 1, 2, 4 or 8: the zoom button's steps.
  static constexpr bool isZoomFactor(int z) { return z >= 1 && z <= kMaxZoom && (z & (z - 1)) == 0; }

  std::int32_t zoomFactor = 1;  // 1, 2, 4 or 8
  std::int32_t panX = 0;        // a multiple of 32 within −160..160
  std::int32_t panY = 0;        // a multiple of 32; positive moves the origin down
  // The plot x at column 205 and y at row 160, worked out at every plot run.
  double viewCentreX = 0;
  double viewCentreY = 0;

  bool panUpHeld = false;
  bool panDownHeld = false;
  bool panLeftHeld = false;
  bool panRightHeld = false;
  bool wheelVertical = true;  // the wheel pans up and down, else left and right
  bool wheelScrolls = true;   // the last turn pans rather than zooms

  // The last mouse position over the picture and its read-out texts.
  int cursorX = 0;
  int cursorY = 0;
  std::string cursorXText;
  std::string cursorYText;

  // Where the origin lies on the picture.
  int originX() const { return kOriginColumn + panX; }
  int originY() const { return kOriginRow + panY; }
  // The pans in steps: rightwards and upwards count up.
  int panStepsX() const { return -panX / kPanPixels; }
  int panStepsY() const { return panY / kPanPixels; }

  // One pan step; false, and nothing changes, at the sideways bound.
  bool pan(PanDirection d);
  // The origin back at rest; the zoom stays.
  void centre() { panX = panY = 0; }
  // Zoom 1 and the origin at rest.
  void reset() {
    zoomFactor = 1;
    centre();
  }
  // The zoom button: 1, 2, 4, 8, then 1 again.
  void zoomStep();
  // The wheel with Ctrl: one zoom step in or out, up to 8 and down to 1.
  void zoomIn() {
    if (zoomFactor < kMaxZoom) zoomFactor *= 2;
  }
  void zoomOut() {
    if (zoomFactor > 1) zoomFactor /= 2;
  }
  // ViewCentreX and ViewCentreY from the pan steps and the zoom.
  void recomputeCentre();

  void hold(PanDirection d, bool held);
  bool held(PanDirection d) const;
  void releaseAll() { panUpHeld = panDownHeld = panLeftHeld = panRightHeld = false; }
};

}  // namespace graf
