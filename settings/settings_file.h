// SPDX-License-Identifier: MIT
#pragma once
// Reading the settings file at start-up and writing it when the main window
// is activated after the settings window has accepted new values. The file
// system and the main window are reached through small ports.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "plot/commands.h"
#include "plot/ports.h"
#include "settings/settings_state.h"

namespace graf {

// The name of the settings file, in the process's current folder.
inline constexpr const char* kSettingsFileName = "beallit.ini";

// What reading the settings file found.
struct SettingsFileContent {
  enum class Outcome {
    Missing,  // there is no such file
    Refused,  // it is there but cannot be read as a file (no access, a folder, a pipe, ...)
    Opened,   // it was read
  };
  Outcome outcome = Outcome::Missing;
  std::uint64_t size = 0;                    // Opened: the file's size in bytes
  std::optional<SettingsRecord> lastRecord;  // Opened: its last whole record, if any
  std::string reason;                        // Refused: why, in Hungarian
};

class SettingsFilePort {
 public:
  virtual ~SettingsFilePort() = default;
  // The file as messages name it.
  virtual std::string displayName() const = 0;
  // Makes the file writable, reads its last whole record (nothing else) and
  // makes it read-only again.
  virtual SettingsFileContent read() = 0;
  // Replaces the file by one that holds only this record and leaves it
  // read-only. On failure the old file is kept whole and the reason is given.
  virtual bool write(const SettingsRecord& record, std::string& reason) = 0;
};

// What the settings need of the main window.
class SettingsMainPort {
 public:
  virtual ~SettingsMainPort() = default;
  // The four colour swatches beside the kind options.
  virtual void setSwatchColors(Color linear, Color quadratic, Color quadratic2, Color absolute) = 0;
  // Shows or hides the function list window; hiding also unchecks
  // "Függvényablak mutatása".
  virtual void setFunctionListShown(bool shown) = 0;
};

struct SettingsPorts {
  SettingsFilePort& file;
  SettingsMainPort& main;
  Notifier& notifier;
};

// Reads "beallit.ini": returns `settings` with what the file holds, and
// hands them to `takeEffect` (when given) before any warning is shown. A
// missing file gives the defaults silently; a file that cannot be read gives
// the defaults and a warning; a damaged record gives, field by field, the
// default of each damaged setting (the step in force for the step) and a
// warning. Warnings come once per run, since the start-up may read the file
// several times.
Settings readSettingsFile(Settings settings, SettingsState& ss, SettingsPorts ports,
                          const std::function<void(const Settings&)>& takeEffect = {});
// The same for the running program: the commands put what was read in force.
void readSettingsFile(Commands& cmd, SettingsState& ss, SettingsPorts ports);

// The settings window accepted the settings in force (OK, or "Nem érdekel"
// over the matching-colours warning): the main window's next activation
// applies and stores them.
inline void settingsAccepted(SettingsState& ss) { ss.settingsChanged = true; }
// "Mégse": nothing is stored.
inline void settingsCancelled(SettingsState& ss) { ss.settingsChanged = false; }

// The main window was activated: copies the colours in force into the quick
// view's colours and, after accepted settings, applies them, replots when a
// plot is shown and writes the file. A failed write is reported with the file
// and the reason; the settings stay accepted, and a later activation (not the
// one that closing the error box brings) tries again.
void mainWindowActivated(Commands& cmd, SettingsState& ss, SettingsPorts ports);

}  // namespace graf
