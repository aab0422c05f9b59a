// SPDX-License-Identifier: MIT
#include "settings/settings_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "plot/numtext.h"

namespace graf {

// The length byte sits at the field's offset and the text follows it. For the step field, a length
// byte of 3 followed by "0.5" gives "0.5". A length byte above the capacity gives none, so the
// caller treats the field as damaged.
std::optional<std::string> fieldText(const SettingsRecord& record, Setting field) {
  const SettingRow& f = rowOf(field);
  const std::size_t length = record[f.offset];
  if (length > f.capacity) return std::nullopt;
  return std::string(record.begin() + static_cast<std::ptrdiff_t>(f.offset + 1),
                     record.begin() + static_cast<std::ptrdiff_t>(f.offset + 1 + length));
}

// A text longer than the capacity is cut. A four-character text in the step field, whose capacity
// is 3, is stored with length 3.
void setFieldText(SettingsRecord& record, Setting field, std::string_view text) {
  const SettingRow& f = rowOf(field);
  const std::size_t length = std::min(text.size(), f.capacity);
  record[f.offset] = static_cast<std::uint8_t>(length);
  std::copy_n(text.begin(), length, record.begin() + static_cast<std::ptrdiff_t>(f.offset + 1));
}

// Fixed notation with one decimal turns 1.0 into "1.0". The cut to three characters keeps the text
// within the step field, so 10.0 becomes "10.". A conversion error gives an empty text, which a
// later read rejects, and the step in force is kept.
std::string stepText(double step) {
  // Always "0.5", never "0,5": the file is read back in every locale.
  char buf[512];
  const auto res = std::to_chars(buf, buf + sizeof buf, step, std::chars_format::fixed, 1);
  if (res.ec != std::errc{}) return {};
  return std::string(buf, res.ptr).substr(0, 3);
}

std::string colorText(Color color) { return std::to_string(static_cast<std::int32_t>(color)); }

std::string switchText(bool on) { return on ? "1" : "0"; }

std::string modeText(QuickViewMode mode) { return std::to_string(static_cast<int>(mode)); }

std::optional<double> parseStep(std::string_view text) {
  double value = 0;
  if (!parseNumber(text, value)) return std::nullopt;
  // The sampling advances by the step until it reaches 80: the finest
  // precision the program offers bounds the work, the coarsest keeps a curve.
  if (!(value >= 0.1 && value <= 1.0)) return std::nullopt;
  return value;
}

std::optional<Color> parseColor(std::string_view text) {
  const auto value = parseWholeNumber(text);
  if (!value || *value < 0 || *value > 0xFFFFFF) return std::nullopt;
  return static_cast<Color>(*value);
}

std::optional<bool> parseSwitch(std::string_view text) {
  const auto value = parseWholeNumber(text);
  if (!value || (*value != 0 && *value != 1)) return std::nullopt;
  return *value == 1;
}

std::optional<QuickViewMode> parseMode(std::string_view text) {
  const auto value = parseWholeNumber(text);
  // The highest mode accepted is QuickViewMode::Always, so any number above it is rejected.
  if (!value || *value < 0 || *value > static_cast<int>(QuickViewMode::Always)) return std::nullopt;
  return static_cast<QuickViewMode>(*value);
}

void fillRecord(const PlotState& st, SettingsRecord& record) {
  for (const SettingRow& row : kSettingRows) setFieldText(record, row.setting, storedText(row, st.settings));
}

// Each row is read on its own. A damaged field takes its default while the sound fields are still
// applied, except the step, which keeps its current value.
std::vector<Setting> applyRecord(const SettingsRecord& record, Settings& settings) {
  std::vector<Setting> replaced;
  for (const SettingRow& row : kSettingRows) {
    const auto text = fieldText(record, row.setting);
    if (text && readStoredText(row, *text, settings)) continue;
    // The step has no default of its own: the step in force stays.
    if (!std::holds_alternative<double Settings::*>(row.member)) assignDefault(row, settings);
    replaced.push_back(row.setting);
  }
  // The rows are sorted by record offset, so the order of the names in the warning follows the
  // record, not the order of the settings table.
  std::sort(replaced.begin(), replaced.end(), [](Setting a, Setting b) { return rowOf(a).offset < rowOf(b).offset; });
  return replaced;
}

void applyDefaults(Settings& settings) {
  // Rows marked keptByDefaults are left as they are.
  for (const SettingRow& row : kSettingRows)
    if (!row.keptByDefaults) assignDefault(row, settings);
}

}  // namespace graf
