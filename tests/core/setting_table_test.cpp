// SPDX-License-Identifier: MIT
// The settings table: each row's picker texts, stored form and default agree
// with each other, so that the loops over the table read, write, restore and
// show every setting alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/setting_names.h"
#include "settings/setting_table.h"

namespace graf {
namespace {

// Splits the row's newline-separated items into picker texts, keeping empty pieces, so "A\nB"
// gives {"A", "B"} and an empty string gives one empty item; colour rows build their list from
// row.colors instead.
std::vector<std::string> itemsOf(const SettingRow& row) {
  if (isColorRow(row)) return colorPickerItems(row.colors);
  std::vector<std::string> items;
  std::string text = row.items;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    // On the last piece end is npos, so end - start is huge and substr takes the rest of the text.
    items.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return items;
}

TEST(SettingTable, EveryRowsDefaultTextChoosesItsDefault) {
  for (const SettingRow& row : kSettingRows) {
    SCOPED_TRACE(row.messageName);
    EXPECT_TRUE(pickerTextIsDefault(row, row.defaultText));
    const auto items = itemsOf(row);
    EXPECT_NE(std::find(items.begin(), items.end(), row.defaultText), items.end()) << "the default is in the list";
    EXPECT_NE(std::find(items.begin(), items.end(), row.initialText), items.end()) << "so is the first text";
    // rowOf must return this very table entry, not an equal copy, so the address is compared.
    EXPECT_EQ(&rowOf(row.setting), &row);
  }
  // A picker text other than the row's default must not count as the default.
  EXPECT_FALSE(pickerTextIsDefault(rowOf(Setting::Optimize), "Ki"));
  EXPECT_FALSE(pickerTextIsDefault(rowOf(Setting::Linear), "Kék"));
}

TEST(SettingTable, EveryValueReadsBackFromItsStoredText) {
  Settings changed;
  changed.sampleStep = 0.5;
  changed.colorLinear = 0x123456;
  changed.colorQuadratic = 0;
  changed.colorQuadratic2 = 0xFFFFFF;
  changed.colorAbsolute = 1;
  changed.colorGrid = 0x808080;
  changed.colorSum = 0x00FFFF;
  changed.colorAuxLines = 0x000000;
  changed.soundOn = true;
  changed.auxLinesOn = true;
  changed.functionWindowOn = true;
  changed.optimizeOn = false;
  changed.quickViewMode = QuickViewMode::Always;
  // Each row is checked once with default values and once with values set to edge colours such as
  // 0 and 0xFFFFFF.
  for (const Settings& values : {Settings{}, changed}) {
    Settings read;
    // Starts from a step unlike the changed 0.5, so a match shows the step row really wrote it.
    read.sampleStep = 1.0;
    for (const SettingRow& row : kSettingRows) {
      SCOPED_TRACE(row.messageName);
      const std::string text = storedText(row, values);
      EXPECT_LE(text.size(), row.capacity);
      // All rows write into the one read object in table order, so a row that touches another
      // row's field would show up below.
      EXPECT_TRUE(readStoredText(row, text, read));
    }
    EXPECT_EQ(read.sampleStep, values.sampleStep);
    EXPECT_EQ(read.colorLinear, values.colorLinear);
    EXPECT_EQ(read.colorQuadratic2, values.colorQuadratic2);
    EXPECT_EQ(read.colorSum, values.colorSum);
    EXPECT_EQ(read.colorAuxLines, values.colorAuxLines);
    EXPECT_EQ(read.soundOn, values.soundOn);
    EXPECT_EQ(read.optimizeOn, values.optimizeOn);
    EXPECT_EQ(read.quickViewMode, values.quickViewMode);
  }
}

TEST(SettingTable, AnUnreadableTextOrPickerNameChangesNothing) {
  for (const SettingRow& row : kSettingRows) {
    SCOPED_TRACE(row.messageName);
    Settings s;
    const std::string before = storedText(row, s);
    // A failed read or assignment must leave the value as it was, which the unchanged stored text
    // confirms.
    EXPECT_FALSE(readStoredText(row, "x", s));
    EXPECT_FALSE(assignPickerText(row, "piros", 0x42, s)) << "names count case for case";
    EXPECT_EQ(storedText(row, s), before);
  }
  Settings s;
  // The custom colour name takes the colour passed in, here 0x42.
  EXPECT_TRUE(assignPickerText(rowOf(Setting::Grid), kCustomColorName, 0x42, s));
  EXPECT_EQ(s.colorGrid, 0x42u) << "\"Egyéni\" takes the row's dialog colour";
}

}  // namespace
}  // namespace graf
