// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "plot/plot_state.h"
#include "settings/settings_record.h"

namespace graf {
namespace {

// Writes a length byte and the text at an offset of an expected record.
void put(SettingsRecord& record, std::size_t at, std::string_view text) {
  // Writes a length byte followed by the characters, one byte each. Bytes past the text are left
  // untouched.
  record[at] = static_cast<std::uint8_t>(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) record[at + 1 + k] = static_cast<std::uint8_t>(text[k]);
}

void expectBytes(const SettingsRecord& actual, const SettingsRecord& expected) {
  // Compares every byte of the record and reports the offset of each mismatch.
  for (std::size_t k = 0; k < kSettingsRecordSize; ++k) EXPECT_EQ(int(actual[k]), int(expected[k])) << "offset " << k;
}

// The layout follows from the offsets: the step has 3 characters at 0, and colours have 10
// characters each every 11 bytes from 4 to 70. One-character switches follow at 81, 83, 85, 87 and
// 89; 81 is sound, as the capacity test shows. Default-on switches read "1".
TEST(SettingsRecord, DefaultsWithFinestStepByteByByte) {
  PlotState st;
  st.settings.sampleStep = 0.1;
  SettingsRecord record{};
  fillRecord(st, record);

  SettingsRecord expected{};
  put(expected, 0, "0.1");
  put(expected, 4, "255");
  put(expected, 15, "65280");
  put(expected, 26, "32768");
  put(expected, 37, "16711680");
  put(expected, 48, "12632256");
  put(expected, 59, "65535");
  put(expected, 70, "16776960");
  put(expected, 81, "0");
  put(expected, 83, "0");
  put(expected, 85, "0");
  put(expected, 87, "1");
  put(expected, 89, "0");
  expectBytes(record, expected);
}

TEST(SettingsRecord, WhiteIsEightCharactersAndHalfStepReadsBack) {
  PlotState st;
  st.settings.colorGrid = 0xFFFFFF;
  st.settings.sampleStep = 0.5;
  st.settings.soundOn = true;
  st.settings.quickViewMode = QuickViewMode::Always;
  SettingsRecord record{};
  fillRecord(st, record);
  // White is 16777215, eight characters, filling 8 of the field's 10 bytes.
  EXPECT_EQ(int(record[48]), 8);
  EXPECT_EQ(std::string(record.begin() + 49, record.begin() + 57), "16777215");
  EXPECT_EQ(fieldText(record, Setting::Step), "0.5");

  PlotState back;
  back.settings.sampleStep = 1.0;
  // applyRecord returns the settings it had to replace; an empty list means every field was read.
  EXPECT_TRUE(applyRecord(record, back.settings).empty());
  EXPECT_EQ(back.settings.sampleStep, 0.5);
  EXPECT_EQ(back.settings.colorGrid, 0xFFFFFFu);
  EXPECT_EQ(back.settings.soundOn, 1);
  EXPECT_EQ(back.settings.quickViewMode, QuickViewMode::Always);
  EXPECT_EQ(back.settings.optimizeOn, 1);
}

// A second fill overwrites only as many bytes as the new text. "255" over "16711680" leaves
// "25511680", and fieldText reads just the first 3 characters.
TEST(SettingsRecord, ShorterTextLeavesOldCharactersBehindItsLength) {
  PlotState st;
  SettingsRecord record{};
  fillRecord(st, record);  // absolute value blue: 16711680
  st.settings.colorAbsolute = 255;
  fillRecord(st, record);
  EXPECT_EQ(int(record[37]), 3);
  EXPECT_EQ(std::string(record.begin() + 38, record.begin() + 46), "25511680");
  EXPECT_EQ(fieldText(record, Setting::Absolute), "255");

  PlotState back;
  EXPECT_TRUE(applyRecord(record, back.settings).empty());
  EXPECT_EQ(back.settings.colorAbsolute, 255u);
}

// The first three characters of the text are kept: 0.25 gives "0.2", and 12.5 gives "12.".
TEST(SettingsRecord, StepTextIsCutToThreeCharacters) {
  EXPECT_EQ(stepText(0.1), "0.1");
  EXPECT_EQ(stepText(1.0), "1.0");
  EXPECT_EQ(stepText(0.25), "0.2");
  EXPECT_EQ(stepText(12.5), "12.");
}

// A record of the default texts with one field replaced.
SettingsRecord recordWith(Setting field, std::string_view text) {
  PlotState st;
  st.settings.sampleStep = 0.5;
  SettingsRecord record{};
  fillRecord(st, record);
  setFieldText(record, field, text);
  return record;
}

// Damaged texts never reach the settings: each is replaced by the default of
// its setting, the step by the step in force. Sound texts with blanks before
// them are read.
TEST(SettingsRecord, DamagedTextsAreReplaced) {
  struct Case {
    Setting field;
    std::string text;
    bool replaced;
  };
  // The cases show what counts as damage. Step: ".05", "2.0", a comma and a minus are damaged,
  // while " .5" and "0.2" are read. Colours: whole numbers from 0 to 16777215, with leading blanks
  // or "+" allowed. Switches: "0" or "1". Quick view: "0" to "2".
  const Case cases[] = {
      {Setting::Step, "", true},           {Setting::Step, "0", true},
      {Setting::Step, "0.0", true},        {Setting::Step, "-.5", true},
      {Setting::Step, ".05", true},        {Setting::Step, "2.0", true},
      {Setting::Step, "abc", true},        {Setting::Step, "0,5", true},
      {Setting::Step, " .5", false},       {Setting::Step, "0.2", false},
      {Setting::Linear, "", true},         {Setting::Linear, "-1", true},
      {Setting::Linear, "16777216", true}, {Setting::Linear, "9999999999", true},
      {Setting::Linear, "12a", true},      {Setting::Linear, "0x10", true},
      {Setting::Linear, "1.5", true},      {Setting::Linear, "  65535", false},
      {Setting::Linear, "0", false},       {Setting::Sum, "-16777215", true},
      {Setting::Grid, "+8", false},        {Setting::Grid, "+-8", true},
      {Setting::Sound, "2", true},         {Setting::Sound, "a", true},
      {Setting::Sound, "", true},          {Setting::Optimize, "", true},
      {Setting::Optimize, "0", false},     {Setting::QuickView, "3", true},
      {Setting::QuickView, "-", true},     {Setting::QuickView, "2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(rowOf(c.field).messageName) + " \"" + c.text + "\"");
    PlotState st;
    st.settings.sampleStep = 1.0;  // the step in force
    const auto replaced = applyRecord(recordWith(c.field, c.text), st.settings);
    if (c.replaced) {
      EXPECT_EQ(replaced, std::vector<Setting>{c.field});
    } else {
      EXPECT_TRUE(replaced.empty());
    }
    switch (c.field) {
      // A replaced step falls back to the step in force, 1.0. Otherwise the step is the text's
      // value: " .5" and the base give 0.5.
      case Setting::Step: EXPECT_EQ(st.settings.sampleStep, c.replaced ? 1.0 : (c.text == "0.2" ? 0.2 : 0.5)); break;
      case Setting::Linear:
        // std::stoi skips the leading blanks of "  65535", matching what applyRecord accepted.
        EXPECT_EQ(st.settings.colorLinear, c.replaced ? kDefaultColorLinear : Color(std::stoi(c.text)));
        break;
      // Every Sum and Sound case is damaged, so only the default can appear.
      case Setting::Sum: EXPECT_EQ(st.settings.colorSum, kDefaultColorSum); break;
      case Setting::Grid: EXPECT_EQ(st.settings.colorGrid, c.replaced ? kDefaultColorGrid : 8u); break;
      case Setting::Sound: EXPECT_EQ(st.settings.soundOn, 0); break;
      case Setting::Optimize: EXPECT_EQ(st.settings.optimizeOn, c.replaced ? 1 : 0); break;
      case Setting::QuickView:
        EXPECT_EQ(st.settings.quickViewMode, c.replaced ? QuickViewMode::Never : QuickViewMode::Always);
        break;
      default: FAIL();
    }
  }
}

TEST(SettingsRecord, LengthByteAboveCapacityIsDamage) {
  SettingsRecord record = recordWith(Setting::AuxColor, "255");
  // A capacity of 10 means a length byte of 11 is damage. Damaged fields are reported in record
  // order, and fieldText gives nullopt for them.
  record[59] = 11;  // would reach into the sum colour
  record[81] = 2;   // sound: capacity 1
  PlotState st;
  EXPECT_EQ(applyRecord(record, st.settings), (std::vector<Setting>{Setting::AuxColor, Setting::Sound}));
  EXPECT_EQ(st.settings.colorAuxLines, kDefaultColorAuxLines);
  EXPECT_EQ(fieldText(record, Setting::AuxColor), std::nullopt);
}

// An empty record (a file too short for one) gives every default and keeps the step.
TEST(SettingsRecord, EmptyRecordGivesTheDefaults) {
  PlotState st;
  st.settings.colorLinear = 1;
  st.settings.colorSum = 2;
  st.settings.soundOn = true;
  st.settings.optimizeOn = false;
  st.settings.quickViewMode = QuickViewMode::Always;
  st.settings.functionWindowOn = true;
  st.settings.sampleStep = 0.5;
  // A zeroed record has every length 0, so all 13 settings are replaced and reported. The
  // function-window switch falls to its default of 0, and the step keeps 0.5.
  EXPECT_EQ(applyRecord(SettingsRecord{}, st.settings).size(), 13u);
  EXPECT_EQ(st.settings.colorLinear, kDefaultColorLinear);
  EXPECT_EQ(st.settings.colorSum, kDefaultColorSum);
  EXPECT_EQ(st.settings.soundOn, 0);
  EXPECT_EQ(st.settings.optimizeOn, 1);
  EXPECT_EQ(st.settings.quickViewMode, QuickViewMode::Never);
  EXPECT_EQ(st.settings.functionWindowOn, 0);
  EXPECT_EQ(st.settings.sampleStep, 0.5);
}

}  // namespace
}  // namespace graf
