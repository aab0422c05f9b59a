// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "settings/settings_record.h"
#include "tests/support/fake_ui.h"

namespace graf {
namespace {

using testing::error;
using testing::kBeep;

// An in-memory settings file and main window that record what happens.
class FakeSettingsIo : public SettingsFilePort, public SettingsMainPort {
 public:
  // Replaced by each successful write, so a later read returns what was just written;
  // WrittenSettingsReadBack relies on this.
  SettingsFileContent content;  // what the next read finds
  std::vector<SettingsRecord> written;
  std::string writeError;  // not empty: writes fail with this reason
  // A reference to the fixture's vector, so reads, writes and main-window calls land in one
  // ordered log. The fixture declares the vector before this fake, so the reference stays valid.
  std::vector<std::string>& log;
  explicit FakeSettingsIo(std::vector<std::string>& sharedLog) : log(sharedLog) {}

  // A fixed name that the tests search for inside dialog texts.
  std::string displayName() const override { return "/home/anna/beallit.ini"; }
  SettingsFileContent read() override {
    log.push_back("read");
    return content;
  }
  bool write(const SettingsRecord& record, std::string& reason) override {
    log.push_back("write");
    if (!writeError.empty()) {
      reason = writeError;
      return false;
    }
    written.push_back(record);
    // After a write, the file reads back as opened and full-sized, holding the written record and
    // no reason.
    content = {SettingsFileContent::Outcome::Opened, kSettingsRecordSize, record, ""};
    return true;
  }
  // Colours are logged in decimal; for example, 0x808080 is logged as 8421504.
  void setSwatchColors(Color a, Color b, Color c, Color d) override {
    log.push_back("swatches " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " +
                  std::to_string(d));
  }
  void setFunctionListShown(bool shown) override { log.push_back(shown ? "list shown" : "list hidden"); }
};

class SettingsFileTest : public ::testing::Test {
 protected:
  PlotState st;
  SettingsState ss;
  testing::FakeUi ui;
  Raster pic;
  LoadSession session{ui};
  Commands cmd{st, pic, Ports{ui, session}};
  std::vector<std::string> log;
  FakeSettingsIo io{log};
  // io serves as both the file port and the main-window port, and ui is the notifier.
  SettingsPorts ports{io, io, ui};

  // The size defaults to a full record. A smaller size with no record models a file too short to
  // hold one.
  void opened(const std::optional<SettingsRecord>& record, std::uint64_t size = kSettingsRecordSize) {
    io.content = {SettingsFileContent::Outcome::Opened, size, record, ""};
  }
  // Fills a zeroed record from the settings in values.
  static SettingsRecord recordOf(const PlotState& values) {
    SettingsRecord r{};
    fillRecord(values, r);
    return r;
  }
};

// A missing file sets found to 0 and resets the colours and optimisation to their defaults. The
// step and the function-window switch keep the values they had, no swatch is painted, and no
// dialog appears.
TEST_F(SettingsFileTest, NoFileGivesDefaultsSilently) {
  st.settings.colorLinear = 7;
  st.settings.optimizeOn = false;
  st.settings.sampleStep = 0.5;
  st.settings.functionWindowOn = true;
  io.content = {SettingsFileContent::Outcome::Missing, 0, std::nullopt, ""};
  st.settings = readSettingsFile(st.settings, ss, ports);
  EXPECT_EQ(ss.settingsFileFound, 0);
  EXPECT_EQ(st.settings.colorLinear, kDefaultColorLinear);
  EXPECT_EQ(st.settings.optimizeOn, 1);
  EXPECT_EQ(st.settings.sampleStep, 0.5);            // kept
  EXPECT_EQ(st.settings.functionWindowOn, 1);        // kept
  EXPECT_EQ(log, std::vector<std::string>{"read"});  // the swatches keep their colours
  EXPECT_TRUE(ui.dialogs.empty());
}

// The stored values are assigned and the record is kept in ss.record. The swatches receive the
// linear, quadratic, quadratic2 and absolute colours in decimal: 0x808080 is 8421504, 0xFFFFFF is
// 16777215, 0x00FFFF is 65535, and 0 stays 0.
TEST_F(SettingsFileTest, StoredValuesAreAssignedAndPainted) {
  PlotState stored;
  stored.settings.colorLinear = 0x808080;
  stored.settings.colorQuadratic = 0xFFFFFF;
  stored.settings.colorQuadratic2 = 0x00FFFF;
  stored.settings.colorAbsolute = 0;
  stored.settings.sampleStep = 1.0;
  stored.settings.functionWindowOn = true;
  stored.settings.optimizeOn = false;
  stored.settings.auxLinesOn = true;
  opened(recordOf(stored));
  st.settings = readSettingsFile(st.settings, ss, ports);
  EXPECT_EQ(ss.settingsFileFound, 1);
  EXPECT_EQ(st.settings.sampleStep, 1.0);
  EXPECT_EQ(st.settings.functionWindowOn, 1);
  EXPECT_EQ(st.settings.optimizeOn, 0);
  EXPECT_EQ(st.settings.auxLinesOn, 1);
  EXPECT_EQ(ss.record, recordOf(stored));
  EXPECT_EQ(log, (std::vector<std::string>{"read", "swatches 8421504 16777215 65535 0"}));
  EXPECT_TRUE(ui.dialogs.empty());
}

// A file of 1 to 90 bytes opens but holds no record: the record stays as it
// was, and an empty one gives the defaults, never a step of 0.
TEST_F(SettingsFileTest, ShortFileIsReportedOnceAndGivesDefaults) {
  st.settings.sampleStep = 0.5;
  opened(std::nullopt, 45);
  st.settings = readSettingsFile(st.settings, ss, ports);
  EXPECT_EQ(ss.settingsFileFound, 1);
  EXPECT_EQ(st.settings.sampleStep, 0.5);
  EXPECT_EQ(st.settings.colorGrid, kDefaultColorGrid);
  EXPECT_EQ(st.settings.optimizeOn, 1);
  // A single warning naming the file and its size of 45 bytes.
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].type, MessageType::Warning);
  EXPECT_EQ(ui.dialogs[0].title, "Warning");
  EXPECT_NE(ui.dialogs[0].text.find("/home/anna/beallit.ini"), std::string::npos);
  EXPECT_NE(ui.dialogs[0].text.find("45 bájt"), std::string::npos);

  // The start-up reads again while it waits for the first run: no second box.
  st.settings = readSettingsFile(st.settings, ss, ports);
  EXPECT_EQ(ui.dialogs.size(), 1u);
}

// Step "0", grid "-5" and quick view "7" are out of range and are replaced by fallbacks. Sound "1"
// is valid and turns the beep on, so the beep comes before the warning. The warning lists the bad
// fields in record order: step, grid, quick view.
TEST_F(SettingsFileTest, DamagedFieldsAreNamedAndReplaced) {
  st.settings.soundOn = true;  // the beep sounds only when the file's own setting says so
  SettingsRecord record = recordOf(PlotState{});
  setFieldText(record, Setting::Step, "0");
  setFieldText(record, Setting::Grid, "-5");
  setFieldText(record, Setting::Sound, "1");
  setFieldText(record, Setting::QuickView, "7");
  opened(record);
  st.settings = readSettingsFile(st.settings, ss, ports);
  EXPECT_EQ(st.settings.sampleStep, 0.1);
  EXPECT_EQ(st.settings.colorGrid, kDefaultColorGrid);
  EXPECT_EQ(st.settings.quickViewMode, QuickViewMode::Never);
  ASSERT_EQ(ui.dialogs.size(), 2u);
  EXPECT_EQ(ui.dialogs[0], kBeep);
  EXPECT_EQ(ui.dialogs[1].type, MessageType::Warning);
  EXPECT_NE(ui.dialogs[1].text.find("Hibás érték: pontosság, négyzetháló színe, gyorsnézet."), std::string::npos)
      << ui.dialogs[1].text;
}

// A refused file counts as not found and gives the defaults. The warning quotes the name and puts
// the reason on the next line.
TEST_F(SettingsFileTest, UnreadableFileGivesDefaultsAndNamesTheReason) {
  st.settings.colorSum = 1;
  io.content = {SettingsFileContent::Outcome::Refused, 0, std::nullopt, "nem közönséges fájl"};
  st.settings = readSettingsFile(st.settings, ss, ports);
  EXPECT_EQ(ss.settingsFileFound, 0);
  EXPECT_EQ(st.settings.colorSum, kDefaultColorSum);
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].type, MessageType::Warning);
  EXPECT_NE(ui.dialogs[0].text.find("„/home/anna/beallit.ini”\nnem közönséges fájl"), std::string::npos);
}

// With settingsChanged clear, activation only marks the main window activated and copies the five
// colours into the quick-view preview; io is never called.
TEST_F(SettingsFileTest, ActivationWithoutChangeOnlyCopiesThePreviewColours) {
  st.settings.colorLinear = 1, st.settings.colorQuadratic = 2, st.settings.colorQuadratic2 = 3,
  st.settings.colorAbsolute = 4, st.settings.colorGrid = 5;
  st.flags.plotShown = true;
  mainWindowActivated(cmd, ss, ports);
  EXPECT_EQ(ss.mainWindowActivated, 1);
  EXPECT_EQ(ss.quickView.previewColorLinear, 1u);
  EXPECT_EQ(ss.quickView.previewColorQuadratic, 2u);
  EXPECT_EQ(ss.quickView.previewColorQuadratic2, 3u);
  EXPECT_EQ(ss.quickView.previewColorAbsolute, 4u);
  EXPECT_EQ(ss.quickView.previewColorGrid, 5u);
  EXPECT_TRUE(log.empty());
}

// Both passes start from the same plotted function. Each logs the function-list state, then the
// swatches (quadratic 65280, quadratic2 32768, absolute 255), then the write.
TEST_F(SettingsFileTest, AcceptedChangeIsAppliedReplottedAndWritten) {
  // A function on the picture, drawn in the linear colour in force.
  cmd.plotCommand({"0", "10", ""}, Kind::Linear);
  ASSERT_TRUE(ui.dialogs.empty());
  for (const bool plotShown : {true, false}) {
    SCOPED_TRACE(plotShown);
    log.clear();
    io.written.clear();
    ss.settingsChanged = true;
    ss.settingsFileFound = false;
    st.flags.plotShown = plotShown ? 1 : 0;
    st.settings.functionWindowOn = plotShown ? 1 : 0;
    st.settings.colorAbsolute = 255;
    st.settings.colorLinear = plotShown ? 0x808000 : 0x008080;
    // The picture version before activation; a changed version means the plot was redrawn.
    const auto pictureBefore = cmd.shown().pictureVersion;
    mainWindowActivated(cmd, ss, ports);
    const std::vector<std::string> expected = {
        plotShown ? "list shown" : "list hidden",
        "swatches " + std::to_string(st.settings.colorLinear) + " 65280 32768 255", "write"};
    EXPECT_EQ(log, expected);
    // Shown, the plot is drawn again in the colour in force (y = 10 lies on
    // row 120); hidden, the picture is left as it was.
    EXPECT_EQ(cmd.shown().pictureVersion != pictureBefore, plotShown);
    // Holds in both passes. The hidden pass, with colour 0x008080, does not redraw, so the pixel
    // keeps the 0x808000 drawn by the shown pass.
    EXPECT_EQ(pic.pixel(10, 120), 0x808000u);
    EXPECT_TRUE(ui.dialogs.empty());
    ASSERT_EQ(io.written.size(), 1u);
    EXPECT_EQ(fieldText(io.written[0], Setting::Absolute), "255");
    EXPECT_EQ(ss.settingsChanged, 0);
    EXPECT_EQ(ss.settingsFileFound, 1);
  }
}

// A failed write shows an error with the name and the reason, and leaves settingsChanged at 1 and
// found at 0.
TEST_F(SettingsFileTest, FailedWriteIsReportedAndRetriedLater) {
  ss.settingsChanged = true;
  io.writeError = "Nincs több hely az eszközön";
  mainWindowActivated(cmd, ss, ports);
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0],
            error("A beállítások nem menthetők ide: „/home/anna/beallit.ini”\nNincs több hely az eszközön"));
  EXPECT_EQ(ss.settingsChanged, 1);
  EXPECT_EQ(ss.settingsFileFound, 0);

  // Closing the box activates the main window: no second attempt then.
  log.clear();
  // The log stays empty: neither read nor write happens on this activation.
  mainWindowActivated(cmd, ss, ports);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ui.dialogs.size(), 1u);

  // A later activation tries again.
  io.writeError.clear();
  // With the error cleared, this activation writes the record, clears settingsChanged and sets
  // found.
  mainWindowActivated(cmd, ss, ports);
  EXPECT_EQ(io.written.size(), 1u);
  EXPECT_EQ(ss.settingsChanged, 0);
  EXPECT_EQ(ss.settingsFileFound, 1);
}

// Written and read back: the values and the stored step survive.
TEST_F(SettingsFileTest, WrittenSettingsReadBack) {
  st.settings.sampleStep = 0.5;
  st.settings.colorSum = 0xFFFFFF;
  st.settings.optimizeOn = false;
  st.settings.quickViewMode = QuickViewMode::OnChange;
  ss.settingsChanged = true;
  mainWindowActivated(cmd, ss, ports);
  ASSERT_EQ(io.written.size(), 1u);

  // A fresh state and SettingsState, so found and the step can only come from what was written.
  // The step starts at 0.1 to show that 0.5 is read back.
  PlotState next;
  SettingsState nextSs;
  next.settings.sampleStep = 0.1;
  next.settings = readSettingsFile(next.settings, nextSs, SettingsPorts{io, io, ui});
  EXPECT_EQ(next.settings.sampleStep, 0.5);
  EXPECT_EQ(next.settings.colorSum, 0xFFFFFFu);
  EXPECT_EQ(next.settings.optimizeOn, 0);
  EXPECT_EQ(next.settings.quickViewMode, QuickViewMode::OnChange);
  EXPECT_EQ(nextSs.settingsFileFound, 1);
}

}  // namespace
}  // namespace graf
