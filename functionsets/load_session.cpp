// SPDX-License-Identifier: MIT
#include "functionsets/load_session.h"

#include <cstdint>

namespace graf {

// Only the bar goes back to 0 here; load mode and the plot-run count stay as they are until start
// sets them.
void LoadSession::beginAttempt() {
  p_.progressStep = 0;
  p_.progressPosition = 0;
}

void LoadSession::openProgressWindow() {
  if (!port_) return;
  port_->showProgressWindow();
  port_->setProgressCaption("Betöltés...");
}

void LoadSession::start(int count, const std::string& countText) {
  p_.loadMode = true;
  if (port_) port_->setLoadStatus("Betöltött függvények: " + countText);
  // The step is an equal, truncated share of the first half of the bar for each function. For
  // example, 7 functions give 50 / 7 = 7, so reading them leaves the bar at 49. A count of 0 keeps
  // the old step, which beginAttempt set to 0.
  if (count > 0) p_.progressStep = static_cast<std::uint8_t>(50 / count);
  p_.loadPlotCount = 0;
}

void LoadSession::advance() {
  p_.progressPosition = static_cast<std::uint8_t>(p_.progressPosition + p_.progressStep);
  if (port_) port_->setProgressPosition(p_.progressPosition);
}

void LoadSession::functionRead() { advance(); }

void LoadSession::plotRunStarted(int functionCount) {
  if (!p_.loadMode) return;
  if (port_) port_->setProgressCaption("Számolás...");
  // The functions being drawn share out what is left of 100. For example, at 49 with 7 functions
  // the step is 51 / 7 = 7, and the bar ends at 98.
  if (functionCount > 0) p_.progressStep = static_cast<std::uint8_t>((100 - p_.progressPosition) / functionCount);
  if (p_.loadPlotCount < 2) ++p_.loadPlotCount;
}

void LoadSession::functionDrawn() {
  if (p_.loadMode) advance();
}

void LoadSession::plotRunEnded() {
  // The first plot run after a load leaves load mode on, and only the second one ends it, because
  // loadPlotCount stops at 2.
  if (p_.loadPlotCount > 1) p_.loadMode = false;
}

void LoadSession::closeProgressWindow() {
  if (port_) port_->closeProgressWindow();
}

void LoadSession::cleared() {
  p_.loadMode = false;
  if (port_) port_->setLoadStatus(kNothingLoadedText);
}

}  // namespace graf
