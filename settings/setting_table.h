// SPDX-License-Identifier: MIT
#pragma once
// Every setting, declared once. A row holds all that the program knows of a
// setting: the member of Settings that holds its value (whose initial value
// in a fresh Settings is its default), its field in the settings file (offset
// and capacity in the 91-byte record), the name a message gives it, and its
// row in the settings window (tab, caption, the names its picker
// understands, the picker's first text and the text that restores the
// default, the quick view's colour it sets and the label of the value in
// force). Reading, writing, the defaults, "Alapbeállítások visszaállítása",
// the quick view's colours and the settings window's rows all loop over this
// table; the window names its own controls.
//
// To add a setting: a member in Settings (plot/settings.h) with its default,
// an enumerator in Setting, and one row below; the record grows by the field.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "plot/settings.h"
#include "settings/setting_names.h"
#include "settings/settings_state.h"

namespace graf {

// The settings, named for the window's pickers; the order is the order of
// the change flags, not of the record.
enum class Setting {
  Step,
  Linear,
  Quadratic,
  Quadratic2,
  Absolute,
  Grid,
  Sound,
  AuxColor,
  AuxLines,
  FunctionWindow,
  Sum,
  Optimize,
  QuickView,  // the last: the count below follows from it
};

// The labels of the settings window that show the settings in force.
enum class StateLabel { Clock, Precision, Source, Sound, AuxLines, FunctionWindow, Optimize, QuickView };
inline constexpr int kStateLabelCount = static_cast<int>(StateLabel::QuickView) + 1;

// The four tabs of the settings window.
enum class SettingsTab { General, Colors, Switches, Appearance };

// The member of Settings that holds a setting; its type says how the value
// is written and read: the step, a colour, a switch or the quick-view mode.
using SettingMember = std::variant<double Settings::*, Color Settings::*, bool Settings::*, QuickViewMode Settings::*>;

struct SettingRow {
  Setting setting;
  SettingMember member;
  // The settings file: the field's offset and capacity in the record.
  std::size_t offset;
  std::size_t capacity;
  // The setting as a message about a damaged settings file names it.
  const char* messageName;
  // The defaults leave it as it is (the step comes from the processor clock,
  // the function window from the run).
  bool keptByDefaults;

  // The settings window's row (the window names its own controls).
  SettingsTab tab;
  const char* caption;      // "Elsőfokú:"
  ColorPicker colors;       // the names a colour picker understands
  const char* items;        // the other pickers' drop-down items, "\n" between them
  const char* initialText;  // the picker's text when the window is made
  const char* defaultText;  // the picker's text that chooses the default
  const char* hint;         // the picker's status tip; colour rows: the "Egyéni" button's
  // The family and grid colours: the quick view's colour the row's choice sets.
  Color QuickViewColors::*preview;
  // Switch, mode and precision rows: the label of the value in force.
  StateLabel stateLabel;
};

inline constexpr std::size_t kColorCapacity = 10;

// The rows in the order of the settings window, tab by tab and top to
// bottom; the record orders them by offset.
inline constexpr auto kSettingRows = std::to_array<SettingRow>({
    {Setting::Step, &Settings::sampleStep, 0, 3, "pontosság", true, SettingsTab::General,
     "Pontosság:", ColorPicker::FamilyOrGrid, "Pontatlan\nNormál\nPontos", "Pontos", "Pontos",
     "A függvény ábrázolásának pontossága", nullptr, StateLabel::Precision},
    {Setting::Linear, &Settings::colorLinear, 4, kColorCapacity, "elsőfokú függvény színe", false, SettingsTab::Colors,
     "Elsőfokú:", ColorPicker::FamilyOrGrid, nullptr, "Piros", "Piros",
     "Egyéni szín beállítása az aktuális függvényhez", &QuickViewColors::previewColorLinear, StateLabel::Clock},
    {Setting::Quadratic, &Settings::colorQuadratic, 15, kColorCapacity, "másodfokú függvény színe", false,
     SettingsTab::Colors, "Másodfokú:", ColorPicker::FamilyOrGrid, nullptr, "Zöld", "Zöld",
     "Egyéni szín beállítása az aktuális függvényhez", &QuickViewColors::previewColorQuadratic, StateLabel::Clock},
    {Setting::Quadratic2, &Settings::colorQuadratic2, 26, kColorCapacity, "másodfokú függvény 2. fajtájának színe",
     false, SettingsTab::Colors, "Másodfokú 2:", ColorPicker::FamilyOrGrid, nullptr, "Sötétzöld", "Sötétzöld",
     "Egyéni szín beállítása az aktuális függvényhez", &QuickViewColors::previewColorQuadratic2, StateLabel::Clock},
    {Setting::Absolute, &Settings::colorAbsolute, 37, kColorCapacity, "abszolútértékes függvény színe", false,
     SettingsTab::Colors, "Abszolútértékes:", ColorPicker::FamilyOrGrid, nullptr, "Kék", "Kék",
     "Egyéni szín beállítása az aktuális függvényhez", &QuickViewColors::previewColorAbsolute, StateLabel::Clock},
    {Setting::Grid, &Settings::colorGrid, 48, kColorCapacity, "négyzetháló színe", false, SettingsTab::Colors,
     "Négyzetháló:", ColorPicker::FamilyOrGrid, nullptr, "Ezüst", "Ezüst", "Egyéni szín beállítása a négyzethálóhoz",
     &QuickViewColors::previewColorGrid, StateLabel::Clock},
    {Setting::Sum, &Settings::colorSum, 70, kColorCapacity, "összegfüggvény színe", false, SettingsTab::Colors,
     "Összegfüggvény:", ColorPicker::Sum, nullptr, "Türkiz", "Türkiz", "Egyéni szín beállítása az aktuális függvényhez",
     nullptr, StateLabel::Clock},
    {Setting::AuxColor, &Settings::colorAuxLines, 59, kColorCapacity, "segédvonalak színe", false, SettingsTab::Colors,
     "Segédvonalak:", ColorPicker::AuxLines, nullptr, "Sárga", "Sárga", "Egyéni szín beállítása a segédvonalakhoz",
     nullptr, StateLabel::Clock},
    {Setting::Sound, &Settings::soundOn, 81, 1, "hang", false, SettingsTab::Switches,
     "Hang:", ColorPicker::FamilyOrGrid, "Be\nKi", "Ki", "Ki", "Hibaüzenetek hangjelzéseinek be- és kikapcsolása",
     nullptr, StateLabel::Sound},
    {Setting::AuxLines, &Settings::auxLinesOn, 83, 1, "segédvonalak", false, SettingsTab::Switches,
     "Segédvonalak:", ColorPicker::FamilyOrGrid, "Be\nKi", "Ki", "Ki", "Segédvonalak be- és kikapcsolása", nullptr,
     StateLabel::AuxLines},
    {Setting::FunctionWindow, &Settings::functionWindowOn, 85, 1, "függvényablak", true, SettingsTab::Switches,
     "Függvényablak:", ColorPicker::FamilyOrGrid, "Ki\nBe", "Ki", "Ki", "Függvényablak elrejtése vagy mutatása",
     nullptr, StateLabel::FunctionWindow},
    {Setting::Optimize, &Settings::optimizeOn, 87, 1, "optimalizálás", false, SettingsTab::Switches,
     "Optimalizálás:", ColorPicker::FamilyOrGrid, "Ki\nBe", "Ki", "Be",
     "Teljesítményre való optimalizálás be- és kikapcsolása", nullptr, StateLabel::Optimize},
    {Setting::QuickView, &Settings::quickViewMode, 89, 1, "gyorsnézet", false, SettingsTab::Appearance, "Gyorsnézet:",
     ColorPicker::FamilyOrGrid, "Mindig\nSoha\nMódosításkor", "Soha", "Soha", "", nullptr, StateLabel::QuickView},
});
// One row per setting: the count of the settings is the count of the rows.
inline constexpr int kSettingCount = static_cast<int>(kSettingRows.size());
static_assert(static_cast<int>(Setting::QuickView) + 1 == kSettingCount, "every setting has a row");

// Each field is a length byte and its capacity; together they fill the
// record, none overlapping another.
constexpr bool fieldsFillTheRecord() {
  std::size_t total = 0;
  for (const SettingRow& a : kSettingRows) {
    total += 1 + a.capacity;
    if (a.offset + 1 + a.capacity > kSettingsRecordSize) return false;
    for (const SettingRow& b : kSettingRows)
      if (&a != &b && a.offset < b.offset + 1 + b.capacity && b.offset < a.offset + 1 + a.capacity) return false;
  }
  return total == kSettingsRecordSize;
}
static_assert(fieldsFillTheRecord(), "the fields fill the record without gaps");

constexpr bool everySettingOnce() {
  for (int s = 0; s < kSettingCount; ++s) {
    int found = 0;
    for (const SettingRow& row : kSettingRows) found += static_cast<int>(row.setting) == s;
    if (found != 1) return false;
  }
  return true;
}
static_assert(everySettingOnce(), "every setting has exactly one row");

// The row of a setting.
const SettingRow& rowOf(Setting s);

// Every picker's text when the settings window is made, by setting.
std::array<std::string, kSettingCount> initialPickerTexts();

// Colour rows have a sample and their own colour dialog.
bool isColorRow(const SettingRow& row);

// The setting's value in force as the record holds it.
std::string storedText(const SettingRow& row, const Settings& settings);
// Reads a stored text into the setting; false, and nothing changes, when the
// text is not a sound value of the setting.
bool readStoredText(const SettingRow& row, std::string_view text, Settings& settings);
// Gives the setting its default.
void assignDefault(const SettingRow& row, Settings& settings);
// Assigns the value a picker's text chooses; `custom` is the colour of the
// row's own colour dialog, for "Egyéni". False, and nothing changes, when the
// picker does not understand the text.
bool assignPickerText(const SettingRow& row, std::string_view text, Color custom, Settings& settings);
// The value in force as its label in the settings window tells it: "Be" or
// "Ki" for a switch, the quick-view mode's name; empty for the step (whose
// label reads the record) and the colours (shown by their samples).
std::string inForceLabel(const SettingRow& row, const Settings& settings);
// A colour row's colour in force.
Color colorOf(const SettingRow& row, const Settings& settings);
// Whether a picker's text chooses the setting's default value.
bool pickerTextIsDefault(const SettingRow& row, std::string_view text);

}  // namespace graf
