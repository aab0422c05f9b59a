// SPDX-License-Identifier: MIT
#pragma once
// The settings as the program uses them: the sampling step, the seven colours
// and the switches. The settings window changes them; the main window applies
// and stores them at its next activation (the settings' own bookkeeping is
// settings/settings_state.h).
#include <array>
#include <cstddef>
#include <cstdint>

namespace graf {

using Color = std::uint32_t;  // 0x00BBGGRR, red in the low byte

// White: the picture's background, which the settings' colours may not be.
inline constexpr Color kWhite = 0xFFFFFF;

// Default colours of the settings.
inline constexpr Color kDefaultColorLinear = 0x0000FF;      // Piros
inline constexpr Color kDefaultColorQuadratic = 0x00FF00;   // Zöld
inline constexpr Color kDefaultColorQuadratic2 = 0x008000;  // Sötétzöld
inline constexpr Color kDefaultColorAbsolute = 0xFF0000;    // Kék
inline constexpr Color kDefaultColorGrid = 0xC0C0C0;        // Ezüst
inline constexpr Color kDefaultColorSum = 0xFFFF00;         // Türkiz
inline constexpr Color kDefaultColorAuxLines = 0x00FFFF;    // Sárga

// The stored form of the settings: one record of 91 bytes, read from and
// written to "beallit.ini". Its fields are described in settings/settings_record.h.
inline constexpr std::size_t kSettingsRecordSize = 91;
using SettingsRecord = std::array<std::uint8_t, kSettingsRecordSize>;

// When the settings window shows its quick view. The record stores the
// number of the mode: 0, 1 or 2.
enum class QuickViewMode : std::uint8_t {
  Never = 0,     // "Soha"
  OnChange = 1,  // "Módosításkor": when a family or grid colour is chosen
  Always = 2,    // "Mindig": also whenever the settings window becomes active
};

struct Settings {
  // Sampling step of every curve; the start-up replaces it from the settings
  // file or the processor clock. Always above 0.
  double sampleStep = 0.1;

  Color colorLinear = kDefaultColorLinear;
  Color colorQuadratic = kDefaultColorQuadratic;
  Color colorQuadratic2 = kDefaultColorQuadratic2;
  Color colorAbsolute = kDefaultColorAbsolute;
  Color colorGrid = kDefaultColorGrid;
  Color colorSum = kDefaultColorSum;
  Color colorAuxLines = kDefaultColorAuxLines;

  bool soundOn = false;           // the beep before error and refusal messages
  bool auxLinesOn = false;        // a click on the picture marks the point
  bool functionWindowOn = false;  // the function list opens at start
  bool optimizeOn = true;         // the processor clock chooses SampleStep
  QuickViewMode quickViewMode = QuickViewMode::Never;
};

}  // namespace graf
