// SPDX-License-Identifier: MIT
// Zoom and pan: the zoom button, the held pan buttons with their repeat
// timer, the mouse wheel, the centre button and the wheel direction switch.
#include <algorithm>
#include <string>

#include "plot/commands.h"

namespace graf {

std::string zoomText(int zoom) { return std::to_string(zoom) + "x"; }

void Commands::redraw() {
  clearPicture();
  plotRoutine();
}

void Commands::panStep(PanDirection d) {
  if (!st_.view.pan(d)) return;
  clearPicture();
  setCaption(kPlotCaption);
  plotRoutine();
}

void Commands::setPanHeld(PanDirection d, bool held) { st_.view.hold(d, held); }

void Commands::releasePanButtons() { st_.view.releaseAll(); }

void Commands::repeatTick() {
  // A tick that arrives while a redraw is still running (its message box is
  // open) is dropped: redraws never nest.
  if (busy()) return;
  if (st_.table.functionCount == 0) return;
  if (!repeatSlowed_) {
    shown_.repeatInterval = 200;
    shownChanged(ShownRepeat);
    repeatSlowed_ = true;
  }
  for (PanDirection d : {PanDirection::Up, PanDirection::Down, PanDirection::Left, PanDirection::Right})
    if (st_.view.held(d)) panStep(d);
}

void Commands::zoomStep() {
  if (!st_.flags.plotShown) {
    showMessage(MessageType::Confirmation, "Mit nagyítsak?");
    return;
  }
  clearPicture();
  st_.view.zoomStep();
  zoomChanged();
  plotRoutine();
}

void Commands::wheelTurn(bool up, WheelModifiers mods) {
  if (busy()) return;
  // The turn operation, then the wheel-up or wheel-down operation.
  st_.view.wheelScrolls = !mods.exactlyCtrl();
  if (st_.table.functionCount == 0) return;
  if (mods.exactlyCtrl()) {
    st_.view.wheelScrolls = false;
    if (up)
      st_.view.zoomIn();
    else
      st_.view.zoomOut();
    zoomChanged();
    redraw();
  }
  if (st_.view.wheelScrolls) {
    if (st_.view.wheelVertical)
      panStep(up ? PanDirection::Up : PanDirection::Down);
    else
      panStep(up ? PanDirection::Left : PanDirection::Right);
  }
}

void Commands::centre() {
  if (st_.table.functionCount == 0) return;
  clearPicture();
  st_.view.centre();
  plotRoutine();
}

void Commands::showView(int zoom, int stepsRight, int stepsUp) {
  if (!st_.flags.plotShown) return;
  if (zoom != 1 && zoom != 2 && zoom != 4 && zoom != View::kMaxZoom) return;
  const int panX =
      -View::kPanPixels * std::clamp(stepsRight, -View::kMaxPanX / View::kPanPixels, View::kMaxPanX / View::kPanPixels);
  // Far enough for any picture and still far from the 32-bit bound.
  constexpr int kMaxSteps = 1 << 24;
  const int panY = View::kPanPixels * std::clamp(stepsUp, -kMaxSteps, kMaxSteps);
  View& v = st_.view;
  if (v.zoomFactor == zoom && v.panX == panX && v.panY == panY) return;
  clearPicture();
  v.zoomFactor = zoom;
  v.panX = panX;
  v.panY = panY;
  zoomChanged();
  setCaption(kPlotCaption);
  plotRoutine();
}

void Commands::directionSwitch() {
  st_.view.wheelVertical = !st_.view.wheelVertical;
  shownChanged(ShownWheel);
}

}  // namespace graf
