// SPDX-License-Identifier: MIT
#include "settings/setting_table.h"

#include "settings/settings_record.h"

namespace graf {

namespace {

// Runs f with the row's member pointer, whatever its type.
template <class F>
decltype(auto) withMember(const SettingRow& row, F&& f) {
  // std::visit calls f with whichever member pointer the variant holds, so one generic lambda
  // serves all four value types, and its return type must agree across them.
  return std::visit(std::forward<F>(f), row.member);
}

// The stored form and the picker names of each type of value.
std::string textOf(double v) { return stepText(v); }
// The overload is chosen by the type of settings.*m inside the visiting lambda.
std::string textOf(Color v) { return colorText(v); }
std::string textOf(bool v) { return switchText(v); }
std::string textOf(QuickViewMode v) { return modeText(v); }

// The step and the colours have no in-force label; an empty text tells activate to skip the row.
std::string labelOf(double) { return {}; }
std::string labelOf(Color) { return {}; }
std::string labelOf(bool v) { return switchLabel(v); }
std::string labelOf(QuickViewMode v) { return quickViewModeName(v); }

// The pointer argument only selects the overload by the member's type; it is never dereferenced.
std::optional<double> parseStored(std::string_view t, double*) { return parseStep(t); }
std::optional<Color> parseStored(std::string_view t, Color*) { return parseColor(t); }
std::optional<bool> parseStored(std::string_view t, bool*) { return parseSwitch(t); }
std::optional<QuickViewMode> parseStored(std::string_view t, QuickViewMode*) { return parseMode(t); }

std::optional<double> pickerValue(const SettingRow&, std::string_view t, Color, double*) { return precisionStep(t); }
// Only colours use the row's picker and `custom`; the other overloads ignore them.
std::optional<Color> pickerValue(const SettingRow& row, std::string_view t, Color custom, Color*) {
  return chosenColor(row.colors, t, custom);
}
std::optional<bool> pickerValue(const SettingRow&, std::string_view t, Color, bool*) { return switchValue(t); }
std::optional<QuickViewMode> pickerValue(const SettingRow&, std::string_view t, Color, QuickViewMode*) {
  return quickViewModeValue(t);
}

}  // namespace

const SettingRow& rowOf(Setting s) {
  for (const SettingRow& row : kSettingRows)
    if (row.setting == s) return row;
  return kSettingRows[0];  // every setting has a row (checked at compile time)
}

std::array<std::string, kSettingCount> initialPickerTexts() {
  std::array<std::string, kSettingCount> texts;
  // Indexed by the enum value, not by the row's position, because the table follows the window's
  // order. Sum is the seventh row but has index 10.
  for (const SettingRow& row : kSettingRows) texts[static_cast<std::size_t>(row.setting)] = row.initialText;
  return texts;
}

bool isColorRow(const SettingRow& row) { return std::holds_alternative<Color Settings::*>(row.member); }

std::string storedText(const SettingRow& row, const Settings& settings) {
  return withMember(row, [&](auto m) { return textOf(settings.*m); });
}

std::string inForceLabel(const SettingRow& row, const Settings& settings) {
  return withMember(row, [&](auto m) { return labelOf(settings.*m); });
}

Color colorOf(const SettingRow& row, const Settings& settings) {
  // Only for colour rows: std::get throws std::bad_variant_access for any other member type.
  return settings.*std::get<Color Settings::*>(row.member);
}

bool readStoredText(const SettingRow& row, std::string_view text, Settings& settings) {
  return withMember(row, [&](auto m) {
    auto& target = settings.*m;
    // The value is parsed into a local first, and the target changes only on success, so a bad
    // text leaves the settings as they were.
    const auto value = parseStored(text, &target);
    if (value) target = *value;
    return value.has_value();
  });
}

void assignDefault(const SettingRow& row, Settings& settings) {
  // The default is the member's value in a fresh Settings. keptByDefaults is not consulted here.
  withMember(row, [&](auto m) { settings.*m = Settings{}.*m; });
}

bool assignPickerText(const SettingRow& row, std::string_view text, Color custom, Settings& settings) {
  return withMember(row, [&](auto m) {
    auto& target = settings.*m;
    // Follows the same pattern as readStoredText, but for picker names.
    const auto value = pickerValue(row, text, custom, &target);
    if (value) target = *value;
    return value.has_value();
  });
}

bool pickerTextIsDefault(const SettingRow& row, std::string_view text) {
  return withMember(row, [&](auto m) {
    // A null pointer of the member's type exists only to select the pickerValue overload. Because
    // `custom` is 0, "Egyéni" counts as the default only when the default colour is 0.
    auto* none = static_cast<std::remove_reference_t<decltype(Settings{}.*m)>*>(nullptr);
    const auto value = pickerValue(row, text, Color{0}, none);
    return value && *value == Settings{}.*m;
  });
}

}  // namespace graf
