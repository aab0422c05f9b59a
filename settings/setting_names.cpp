// SPDX-License-Identifier: MIT
#include "settings/setting_names.h"

namespace graf {

namespace {

// A picker's item text paired with the colour it chooses.
struct NamedColor {
  const char* name;
  Color color;
};

// The drop-down list of the family and grid pickers, in order.
constexpr NamedColor kFamilyColors[] = {
    {"Kék", 0xFF0000},  {"Piros", 0x0000FF},     {"Szürke", 0x808080}, {"Ezüst", 0xC0C0C0},
    {"Zöld", 0x00FF00}, {"Sötétzöld", 0x008000}, {"Sárga", 0x00FFFF},
};
// Turquoise is kept apart because only the sum picker lists it, after the seven family colours.
constexpr NamedColor kTurquoise = {"Türkiz", 0xFFFF00};
constexpr NamedColor kAuxColors[] = {{"Kék", 0xFF0000}, {"Fekete", 0x000000}, {"Sárga", 0x00FFFF}};

// Returns a fresh list so that the sum case can append to it. A value outside the three pickers
// gives an empty list, so every lookup on it finds nothing.
std::vector<NamedColor> namesOf(ColorPicker picker) {
  switch (picker) {
    case ColorPicker::FamilyOrGrid: return {std::begin(kFamilyColors), std::end(kFamilyColors)};
    case ColorPicker::Sum: {
      std::vector<NamedColor> names(std::begin(kFamilyColors), std::end(kFamilyColors));
      names.push_back(kTurquoise);
      return names;
    }
    case ColorPicker::AuxLines: return {std::begin(kAuxColors), std::end(kAuxColors)};
  }
  return {};
}

}  // namespace

// A linear search with exact comparison, where the first match wins. "Egyéni" is in no list, so it
// gives none here.
std::optional<Color> namedColor(ColorPicker picker, std::string_view name) {
  for (const NamedColor& c : namesOf(picker))
    if (name == c.name) return c.color;
  return std::nullopt;
}

std::optional<Color> chosenColor(ColorPicker picker, std::string_view text, Color custom) {
  // "Egyéni" is checked first, so it chooses `custom` whatever the picker.
  if (text == kCustomColorName) return custom;
  return namedColor(picker, text);
}

std::vector<std::string> colorPickerItems(ColorPicker picker) {
  std::vector<std::string> items;
  for (const NamedColor& c : namesOf(picker)) items.emplace_back(c.name);
  return items;
}

// Only the three fixed precisions map to a step. "Optimalizált" and "Egyéni" give none.
std::optional<double> precisionStep(std::string_view name) {
  if (name == "Pontatlan") return 1.0;
  if (name == "Normál") return 0.5;
  if (name == "Pontos") return 0.1;
  return std::nullopt;
}

std::optional<bool> switchValue(std::string_view name) {
  if (name == "Be") return true;
  if (name == "Ki") return false;
  return std::nullopt;
}

// Parses by way of quickViewModeName, so names and values cannot drift apart.
std::optional<QuickViewMode> quickViewModeValue(std::string_view name) {
  for (QuickViewMode mode : {QuickViewMode::Never, QuickViewMode::OnChange, QuickViewMode::Always})
    if (name == quickViewModeName(mode)) return mode;
  return std::nullopt;
}

// Optimisation overrides the stored step. The comparison is exact, so "0.10" or "1" gives
// "Egyéni".
std::string precisionLabel(std::string_view storedStepText, bool optimizeOn) {
  if (optimizeOn) return "Optimalizált";
  if (storedStepText == "0.1") return "Pontos";
  if (storedStepText == "0.5") return "Normál";
  if (storedStepText == "1.0") return "Pontatlan";
  return "Egyéni";
}

std::string switchLabel(bool on) { return on ? "Be" : "Ki"; }

std::string quickViewModeName(QuickViewMode mode) {
  switch (mode) {
    case QuickViewMode::OnChange: return "Módosításkor";
    case QuickViewMode::Always: return "Mindig";
    // Never leaves the switch and falls to "Soha", as any value outside the enum does.
    case QuickViewMode::Never: break;
  }
  return "Soha";
}

std::string settingsSourceLabel(bool fromFile) { return fromFile ? "Fájlból" : "Programból (alapértelmezett)"; }

std::string colorWords(Color c) {
  // The sum list already holds every family colour and turquoise; the auxiliary list adds black.
  // Blue and yellow appear in both lists under the same names, so the order does not change the
  // result.
  for (ColorPicker picker : {ColorPicker::Sum, ColorPicker::AuxLines})
    for (const NamedColor& named : namesOf(picker))
      if (named.color == c) return named.name;
  if (c == kWhite) return "Fehér";
  // Red is the low byte, green the middle byte and blue the third byte. For example, 0x563412
  // gives piros 18, zöld 52, kék 86.
  return std::string(kCustomColorName) + " szín: piros " + std::to_string(c & 0xFF) + ", zöld " +
         std::to_string((c >> 8) & 0xFF) + ", kék " + std::to_string((c >> 16) & 0xFF);
}

}  // namespace graf
