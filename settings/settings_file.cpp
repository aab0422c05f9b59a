// SPDX-License-Identifier: MIT
#include "settings/settings_file.h"

#include "settings/settings_record.h"

namespace graf {

namespace {

// Gives the main window's four swatches the colours of the linear, quadratic, second quadratic and
// absolute families. It runs after a read of the file and after accepted settings are applied, so
// the swatches follow the colours in force.
void paintSwatches(const Settings& settings, SettingsMainPort& main) {
  main.setSwatchColors(settings.colorLinear, settings.colorQuadratic, settings.colorQuadratic2, settings.colorAbsolute);
}

// Shows a warning about the settings file, with sound only when soundOn is set in the settings
// just read.
void report(const Settings& settings, SettingsState& ss, SettingsPorts ports, MessageType type,
            const std::string& text) {
  // Set first: a start-up attempt that runs again while the box is open
  // finds it set.
  ss.settingsProblemReported = true;
  alert(ports.notifier, settings.soundOn, type, text);
}

std::string quoted(const std::string& name) { return "„" + name + "”"; }

}  // namespace

// Takes `settings` by value and returns the changed copy. A file that was not opened gives the
// defaults. An opened file is read field by field from ss.record. The record is replaced only when
// the file holds a whole record; otherwise ss.record keeps what it already held, and applyRecord
// reads that.
Settings readSettingsFile(Settings settings, SettingsState& ss, SettingsPorts ports,
                          const std::function<void(const Settings&)>& takeEffect) {
  const SettingsFileContent content = ports.file.read();
  if (content.outcome != SettingsFileContent::Outcome::Opened) {
    ss.settingsFileFound = false;
    applyDefaults(settings);
    // The settings take effect before any warning box opens, so the program already runs on them
    // while the box waits.
    if (takeEffect) takeEffect(settings);
    if (content.outcome == SettingsFileContent::Outcome::Refused && !ss.settingsProblemReported)
      report(settings, ss, ports, MessageType::Warning,
             "A beállításokat tartalmazó fájl nem olvasható: " + quoted(ports.file.displayName()) + "\n" +
                 content.reason + "\nA program az alapértelmezett beállításokkal indul.");
    return settings;
  }

  ss.settingsFileFound = true;
  if (content.lastRecord) ss.record = *content.lastRecord;
  const std::vector<Setting> replaced = applyRecord(ss.record, settings);
  if (takeEffect) takeEffect(settings);
  paintSwatches(settings, ports.main);
  // After the first warning of the run, later reads still apply the file but stay silent.
  if (ss.settingsProblemReported) return settings;

  const std::string head = "A beállításokat tartalmazó fájl hibás: " + quoted(ports.file.displayName()) + "\n";
  if (!content.lastRecord) {
    report(settings, ss, ports, MessageType::Warning,
           head + "Rövidebb egy teljes rekordnál (" + std::to_string(content.size) + " bájt a " +
               std::to_string(kSettingsRecordSize) +
               " helyett).\nA beállítások helyett az alapértelmezettek érvényesek.");
  } else if (!replaced.empty()) {
    std::string names;
    // The names come in record order, because applyRecord sorts them. If the step and the sound
    // were both damaged, the message lists the step's name, then ", ", then the sound's name.
    for (Setting f : replaced) names += (names.empty() ? "" : ", ") + std::string(rowOf(f).messageName);
    report(settings, ss, ports, MessageType::Warning,
           head + "Hibás érték: " + names + ".\nEzek helyett az alapértelmezett értékek érvényesek.");
  }
  return settings;
}

void readSettingsFile(Commands& cmd, SettingsState& ss, SettingsPorts ports) {
  // The read starts from the settings in force, and cmd.setSettings puts the result in force.
  readSettingsFile(cmd.state().settings, ss, ports, [&cmd](const Settings& read) { cmd.setSettings(read); });
}

// The quick view's colours are refreshed at every activation, even when nothing was accepted.
void mainWindowActivated(Commands& cmd, SettingsState& ss, SettingsPorts ports) {
  const PlotState& st = cmd.state();
  ss.mainWindowActivated = true;
  for (const SettingRow& row : kSettingRows)
    if (row.preview) ss.quickView.*row.preview = colorOf(row, st.settings);
  if (!ss.settingsChanged) return;
  // This activation is the one that closing the error box brings, so it is skipped once.
  // settingsChanged stays true, so the next activation writes again.
  if (ss.settingsWriteHeld) {
    ss.settingsWriteHeld = false;
    return;
  }

  ports.main.setFunctionListShown(st.settings.functionWindowOn);
  paintSwatches(st.settings, ports.main);
  // fillRecord rewrites ss.record in place. Bytes past a shorter new text keep what the record
  // held.
  fillRecord(st, ss.record);
  // The replot is the plot command itself, as a click on "Mutasd a függvényt!" runs it.
  if (st.flags.plotShown) cmd.plotCommand();

  std::string reason;
  // On failure settingsChanged stays true, so the accepted settings are stored by a later
  // activation.
  if (!ports.file.write(ss.record, reason)) {
    ss.settingsWriteHeld = true;
    ports.notifier.message(MessageType::Error,
                           "A beállítások nem menthetők ide: " + quoted(ports.file.displayName()) + "\n" + reason);
    return;
  }
  ss.settingsFileFound = true;
  ss.settingsChanged = false;
}

}  // namespace graf
