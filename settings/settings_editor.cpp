// SPDX-License-Identifier: MIT
#include "settings/settings_editor.h"

#include "settings/color_clash.h"
#include "settings/setting_names.h"
#include "settings/settings_file.h"
#include "settings/settings_record.h"

namespace graf {

namespace {

// The family and grid colours show in the quick view.
bool inPreview(Setting s) { return rowOf(s).preview != nullptr; }

}  // namespace

void SettingsEditor::activate() {
  // Every label and sample is rebuilt from the settings in force, not from the pickers' texts.
  window_.setLabel(StateLabel::Clock, std::to_string(cpuMhz_) + " MHz");
  window_.setAuxLinesCustomButtonVisible(settings().auxLinesOn);
  // The "I" samples show the colours in force; those of the quick view's
  // rows only after the main window's activation, so that coming back from
  // the quick view keeps a choice on show. The auxiliary lines' sample
  // follows their switch (below).
  for (const SettingRow& row : kSettingRows) {
    if (!isColorRow(row) || row.setting == Setting::AuxColor) continue;
    if (row.preview && !ss_.mainWindowActivated) continue;
    window_.setSampleColor(row.setting, colorOf(row, settings()));
  }
  if (settings().quickViewMode == QuickViewMode::Always) showQuickViewIfHidden();
  window_.focusSettingsWindow();
  // The label reads the record's stored step text. A missing field becomes "", which
  // precisionLabel reports as "Egyéni".
  window_.setLabel(StateLabel::Precision, precisionLabel(fieldText(ss_.record, Setting::Step).value_or(""), false));
  // With optimisation on, the picker is disabled and the label set just above is overwritten.
  if (settings().optimizeOn) {
    window_.setPrecisionPickerEnabled(false);
    window_.setLabel(StateLabel::Precision, precisionLabel("", true));
  }
  for (const SettingRow& row : kSettingRows) {
    const std::string label = inForceLabel(row, settings());
    // This skips the step and the colours, whose labels are empty; the step's label is set above.
    if (!label.empty()) window_.setLabel(row.stateLabel, label);
  }
  window_.setAuxLinesSample(settings().auxLinesOn, settings().colorAuxLines);
  window_.setLabel(StateLabel::Source, settingsSourceLabel(ss_.settingsFileFound));
  // Flags are cleared only after the main window's activation, so returning from the quick view
  // keeps the pending changes.
  if (ss_.mainWindowActivated) changeFlags_.fill(false);
}

void SettingsEditor::pickerChanged(Setting s, const std::string& text) {
  // The text and the flag are stored before reacting, because quickViewActivated, reached through
  // showQuickView, reads both.
  pickerTexts_[static_cast<int>(s)] = text;
  raise(s);
  if (inPreview(s)) {
    showQuickView();
  } else if (s == Setting::AuxLines) {
    // The auxiliary sample and the custom button follow the picker's text at once, before OK.
    const bool on = text == "Be";
    window_.setAuxLinesSample(on, settings().colorAuxLines);
    window_.setAuxLinesCustomButtonVisible(on);
  } else if (s == Setting::Optimize) {
    // This only re-enables the picker; activate disables it from the settings in force.
    if (text == "Ki") window_.setPrecisionPickerEnabled(true);
  }
}

void SettingsEditor::setPickerText(Setting s, const std::string& text) {
  // The window's setPickerText runs no change reaction, so the copy here must be kept in step by
  // hand.
  pickerTexts_[static_cast<int>(s)] = text;
  window_.setPickerText(s, text);
}

void SettingsEditor::customColorConfirmed(Setting s, Color c) {
  customColors_[static_cast<int>(s)] = c;
  raise(s);
  // Setting the text to "Egyéni" together with the flag makes ok assign customColor for this row.
  setPickerText(s, kCustomColorName);
  if (inPreview(s)) showQuickView();
  if (s == Setting::AuxColor)
    window_.setAuxLinesSample(true, c);
  else
    window_.setSampleColor(s, c);
}

void SettingsEditor::showQuickViewIfHidden() {
  if (quickViewShown_) return;
  quickViewShown_ = true;
  window_.showQuickView();
  quickViewActivated();
}

void SettingsEditor::hideQuickView() {
  if (!quickViewShown_) return;
  quickViewShown_ = false;
  window_.hideQuickView();
}

void SettingsEditor::showQuickView() {
  // The mode in force decides whether anything is shown, not the picker's pending text. The
  // settings window takes the focus back in every case.
  if (settings().quickViewMode != QuickViewMode::Never) {
    if (quickViewShown_) {
      window_.focusQuickView();
      quickViewActivated();
    } else {
      showQuickViewIfHidden();
    }
  }
  window_.focusSettingsWindow();
}

void SettingsEditor::ok() {
  Settings chosen = settings();
  for (const SettingRow& row : kSettingRows) {
    if (!changed(row.setting)) continue;
    // Only flagged rows change, so an unflagged picker's text is ignored. A text the picker cannot
    // read leaves that value unchanged.
    assignPickerText(row, pickerText(row.setting), customColor(row.setting), chosen);
  }
  // In force at once, even when the warning keeps the window open; stored
  // only when accepted.
  cmd_.setSettings(chosen);

  // The check reads the state after setSettings, so it sees the chosen colours.
  const std::string clash = colorClashMessage(cmd_.state());
  if (!clash.empty()) {
    window_.showColorClash(clash);
    return;
  }
  accept();
}

void SettingsEditor::accept() {
  settingsAccepted(ss_);
  window_.closeSettingsWindow();
}

void SettingsEditor::cancel() {
  settingsCancelled(ss_);
  window_.closeSettingsWindow();
}

void SettingsEditor::restoreDefaults() {
  // Every row is flagged and given its default text, then OK applies them as a user's choice, and
  // the clash check runs as well.
  changeFlags_.fill(true);
  for (int s = 0; s < kSettingCount; ++s) {
    const SettingRow& row = rowOf(static_cast<Setting>(s));
    setPickerText(row.setting, row.defaultText);
  }
  ok();
}

void SettingsEditor::closed() {
  hideQuickView();
  // The warning belongs to this window's OK; it does not outlive it.
  window_.hideColorClash();
  // Clearing the flags means the next opening starts with no pending changes.
  changeFlags_.fill(false);
}

void SettingsEditor::ignoreClash() {
  window_.hideColorClash();
  accept();
}

void SettingsEditor::revisitClash() {
  window_.hideColorClash();
  window_.focusSettingsWindow();
}

void SettingsEditor::quickViewActivated() {
  // Clearing this keeps the next activation from overwriting the quick view's samples and flags.
  ss_.mainWindowActivated = false;
  for (const SettingRow& row : kSettingRows) {
    // Only flagged preview rows are copied. They are all family or grid rows, which is why the
    // FamilyOrGrid picker is used; an unreadable text keeps the previous colour.
    if (!row.preview || !changed(row.setting)) continue;
    if (auto c = chosenColor(ColorPicker::FamilyOrGrid, pickerText(row.setting), customColor(row.setting)))
      ss_.quickView.*row.preview = *c;
  }
  drawPreview(preview_, ss_.quickView);
  window_.quickViewChanged();
}

}  // namespace graf
