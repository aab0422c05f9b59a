// SPDX-License-Identifier: MIT
#include "startup/startup.h"

#include "startup/clock.h"

namespace graf {

bool applyClockRule(Settings& settings, std::int32_t mhz) {
  // With optimisation off, the step stays as the settings file set it, and the start-up writes no
  // clock note.
  if (!settings.optimizeOn) return false;
  settings.sampleStep = sampleStepForClock(mhz);
  return true;
}

void Startup::splashActivated() {
  if (!completed_) windows_.setMainWindowEnabled(false);
}

bool Startup::tick() {
  if (completed_) return true;
  if (running_) return false;
  windows_.showMainWindow();
  // This flag is held only while the attempt runs, so a tick that re-enters during one of its
  // message boxes returns false at once.
  running_ = true;
  const bool done = attempt();
  running_ = false;
  if (!done) return false;
  // This is set only after a successful attempt. A failed attempt leaves everything for the next
  // tick, which shows the main window again and retries from the settings file.
  completed_ = true;
  windows_.hideFirstRunWindow();
  windows_.finishSplash();
  return true;
}

bool Startup::attempt() {
  if (!settings_.readSettings()) return false;

  clock_.cpuMhz = clockFromStoredText(store_.readText(kClockValueName));
  // The measurement of this run takes over when the store has nothing usable. If it came out 0,
  // cpuMhz stays 0, but the first-run window is not shown again because firstRunMhz is set.
  if (clock_.cpuMhz == 0 && clock_.firstRunMhz) clock_.cpuMhz = *clock_.firstRunMhz;
  if (clock_.cpuMhz == 0 && !clock_.firstRunMhz) {
    // A first run: the clock is still to be measured. The next tick tries again.
    windows_.showFirstRunWindow();
    return false;
  }

  // A copy is changed, and it is handed back only when the rule applied, so the settings are not
  // touched when optimisation is off.
  Settings settings = cmd_.state().settings;
  if (applyClockRule(settings, clock_.cpuMhz)) {
    cmd_.setSettings(settings);
    windows_.setClockNote(optimizationNote(clock_.cpuMhz));
  }
  // The fade runs all 255 steps, down to 0, within this one tick.
  if (clock_.cpuMhz >= kFadeFromMhz) {
    while (splashOpacity_ > 0) windows_.setSplashOpacity(--splashOpacity_);
  }
  // This reads the settings again, so it sees any step setSettings has just stored.
  if (cmd_.state().settings.functionWindowOn) windows_.showFunctionListWindow();
  windows_.setMainWindowEnabled(true);
  windows_.focusMainWindow();
  return true;
}

bool ClockCommands::store(const std::string& name, const std::string& text, const std::string& afterReason) {
  const std::string reason = store_.writeText(name, text);
  if (reason.empty()) return true;
  // The reason always gets a line of its own under the value's name, and afterReason gets another
  // line under it.
  std::string message = "A(z) „" + name + "” érték nem menthető.\n" + reason;
  if (!afterReason.empty()) message += "\n" + afterReason;
  notifier_.message(MessageType::Error, message);
  return false;
}

bool ClockCommands::firstRunMeasure() {
  clock_.cpuMhz = meter_.measure();
  // This is set before anything is stored, so the start-up can go on with the measurement even if
  // both writes fail.
  clock_.firstRunMhz = clock_.cpuMhz;
  const std::string thisRun =
      "A program most a mért órajellel (" + clockLabel(clock_.cpuMhz) + ") indul, a következő indításkor újra mér.";
  // The && stops at the first failure: the info value is written only after the clock has been
  // stored.
  return store(kClockValueName, std::to_string(clock_.cpuMhz), thisRun) && store(kInfoValueName, kInfoText);
}

bool ClockCommands::overrideClock(const std::string& text, bool soundOn) {
  if (!clockOverrideAccepted(text)) {
    if (soundOn) notifier_.beep();
    notifier_.message(MessageType::Error, clockOverrideRefusal(text));
    // A refusal still returns true, so the caller closes the window after the message, with
    // nothing stored.
    return true;
  }
  return store(kClockValueName, text);
}

std::int32_t ClockCommands::remeasure() {
  const std::int32_t mhz = meter_.measure();
  // A failed write is reported to the user but otherwise ignored; the measured clock is returned
  // either way.
  store(kClockValueName, std::to_string(mhz));
  return mhz;
}

}  // namespace graf
