// SPDX-License-Identifier: MIT
#include "plot/view.h"

namespace graf {

bool View::pan(PanDirection d) {
  switch (d) {
    case PanDirection::Up: panY += kPanPixels; return true;
    case PanDirection::Down: panY -= kPanPixels; return true;
    case PanDirection::Left:
      // The bound is checked before the step, so panX, a multiple of 32, never passes 160 or −160.
      if (panX >= kMaxPanX) return false;
      panX += kPanPixels;
      return true;
    case PanDirection::Right:
      if (panX <= -kMaxPanX) return false;
      panX -= kPanPixels;
      return true;
  }
  return false;
}

void View::zoomStep() {
  // This traces 1→2, 2→4, 4→8, and 8 doubles to 16, which the next line turns back into 1.
  zoomFactor = zoomFactor >= 2 ? zoomFactor * 2 : 2;
  if (zoomFactor > kMaxZoom) zoomFactor = 1;
}

void View::recomputeCentre() {
  // At zoom 2 one pan step is 32/8 = 4 units, so panX = −64 (2 steps) gives viewCentreX = 8.
  const double perStep = static_cast<double>(kPanPixels) / pixelsPerUnit(zoomFactor);
  viewCentreY = panStepsY() * perStep;
  viewCentreX = panStepsX() * perStep;
}

void View::hold(PanDirection d, bool on) {
  switch (d) {
    case PanDirection::Up: panUpHeld = on; break;
    case PanDirection::Down: panDownHeld = on; break;
    case PanDirection::Left: panLeftHeld = on; break;
    case PanDirection::Right: panRightHeld = on; break;
  }
}

bool View::held(PanDirection d) const {
  switch (d) {
    case PanDirection::Up: return panUpHeld;
    case PanDirection::Down: return panDownHeld;
    case PanDirection::Left: return panLeftHeld;
    case PanDirection::Right: return panRightHeld;
  }
  return false;
}

}  // namespace graf
