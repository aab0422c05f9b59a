// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "settings/settings_editor.h"
#include "settings/settings_record.h"
#include "tests/support/fake_ui.h"

namespace graf {
namespace {

// The settings window, the quick view and the warning, as the editor sees them.
class FakeSettingsWindow : public SettingsWindowPort {
 public:
  // The text each picker shows before any test changes it. pick() and setPickerText both write
  // here, so after restoreDefaults the map holds the texts the editor wrote back.
  std::map<Setting, std::string> pickers = {
      {Setting::Step, "Pontos"},    {Setting::Linear, "Piros"},
      {Setting::Quadratic, "Zöld"}, {Setting::Quadratic2, "Sötétzöld"},
      {Setting::Absolute, "Kék"},   {Setting::Grid, "Ezüst"},
      {Setting::Sound, "Ki"},       {Setting::AuxColor, "Sárga"},
      {Setting::AuxLines, "Ki"},    {Setting::FunctionWindow, "Ki"},
      {Setting::Sum, "Türkiz"},     {Setting::Optimize, "Ki"},
      {Setting::QuickView, "Soha"},
  };
  // The last colour sent to each sample swatch. A setting the editor never painted reads as 0
  // through operator[].
  std::map<Setting, Color> samples;
  // The last text given to each state label. A label never set reads as an empty string through
  // operator[].
  std::map<StateLabel, std::string> labels;
  // These two fields record the most recent setAuxLinesSample call.
  bool auxActive = false;
  Color auxSample = 0;
  // This starts true, so a test can see activation hide the button.
  bool auxButton = true;
  // This starts true; the tests that expect it false need the editor to disable it.
  bool precisionEnabled = true;
  bool quickView = false;
  std::string clash;  // the warning's message while it is shown
  // Stands for the settings window being up. Tests set it back to true to model reopening the
  // window after a close.
  bool open = true;
  // Records the order of quick-view and focus calls. The tests mostly check the last entry.
  std::vector<std::string> log;

  void setPickerText(Setting s, const std::string& t) override { pickers[s] = t; }
  void setSampleColor(Setting s, Color c) override { samples[s] = c; }
  // The comma operator sets both fields in one statement.
  void setAuxLinesSample(bool active, Color c) override { auxActive = active, auxSample = c; }
  void setAuxLinesCustomButtonVisible(bool v) override { auxButton = v; }
  void setPrecisionPickerEnabled(bool e) override { precisionEnabled = e; }
  void setLabel(StateLabel l, const std::string& t) override { labels[l] = t; }
  void showQuickView() override {
    quickView = true;
    log.push_back("show quick view");
  }
  void focusQuickView() override { log.push_back("focus quick view"); }
  void hideQuickView() override {
    quickView = false;
    log.push_back("hide quick view");
  }
  void quickViewChanged() override { log.push_back("quick view drawn"); }
  void focusSettingsWindow() override { log.push_back("focus settings"); }
  void showColorClash(const std::string& m) override { clash = m; }
  void hideColorClash() override { clash.clear(); }
  void closeSettingsWindow() override;
  // Back pointer set by the fixture's constructor. closeSettingsWindow dereferences it, so it must
  // be set before the editor can close the window.
  SettingsEditor* editor = nullptr;
};

// The guard makes a second close a no-op. Clearing open before calling closed() means a close
// triggered again from inside closed() returns early and does not notify the editor twice.
void FakeSettingsWindow::closeSettingsWindow() {
  if (!open) return;
  open = false;
  editor->closed();
}

// Members are constructed in declaration order. cmd needs st, pic, ui and session, and editor
// needs cmd, ss and window, so reordering these fields would pass references to objects not yet
// built.
class SettingsEditorTest : public ::testing::Test {
 protected:
  PlotState st;
  Raster pic;
  testing::FakeUi ui;
  LoadSession session{ui};
  Commands cmd{st, pic, Ports{ui, session}};
  FakeSettingsWindow window;
  SettingsState ss;
  SettingsEditor editor{cmd, ss, window};
  // Links the fake window to the editor. mainWindowActivated starts true so the first activate()
  // clears any changed flags, as FlagsSurviveTheQuickViewOnly shows.
  SettingsEditorTest() {
    window.editor = &editor;
    ss.mainWindowActivated = true;
  }
  // The user types or picks a text in a picker.
  void pick(Setting s, const std::string& text) {
    // The fake's text is updated before the editor is notified, so the editor finds the same text
    // if it reads the picker back.
    window.pickers[s] = text;
    editor.pickerChanged(s, text);
  }
  // Writes the step field of ss.record. activate() reads that field to choose the precision label.
  void storeStepText(const std::string& text) { setFieldText(ss.record, Setting::Step, text); }
};

// With settingsFileFound set, the source label reads "Fájlból". The stored step text "0.5" gives
// "Normál". Aux lines are off by default, so the sample is inactive and the custom button is
// hidden. OnChange does not show the quick view at activation; only Always does.
TEST_F(SettingsEditorTest, ActivationLabels) {
  ss.settingsFileFound = true;
  st.settings.optimizeOn = false;
  st.settings.soundOn = true;
  st.settings.functionWindowOn = true;
  st.settings.quickViewMode = QuickViewMode::OnChange;
  st.settings.colorLinear = 0x808080;
  st.settings.colorSum = 0x123456;
  storeStepText("0.5");
  editor.setCpuMhz(2400);
  editor.activate();
  EXPECT_EQ(window.labels[StateLabel::Clock], "2400 MHz");
  EXPECT_EQ(window.labels[StateLabel::Precision], "Normál");
  EXPECT_EQ(window.labels[StateLabel::Source], "Fájlból");
  EXPECT_EQ(window.labels[StateLabel::Sound], "Be");
  EXPECT_EQ(window.labels[StateLabel::AuxLines], "Ki");
  EXPECT_EQ(window.labels[StateLabel::Optimize], "Ki");
  EXPECT_EQ(window.labels[StateLabel::FunctionWindow], "Be");
  EXPECT_EQ(window.labels[StateLabel::QuickView], "Módosításkor");
  EXPECT_EQ(window.samples[Setting::Linear], 0x808080u);
  EXPECT_EQ(window.samples[Setting::Sum], 0x123456u);
  EXPECT_FALSE(window.auxActive);  // "Inaktív"
  EXPECT_FALSE(window.auxButton);
  EXPECT_TRUE(window.precisionEnabled);
  EXPECT_FALSE(window.quickView);
}

// Maps stored step texts to labels. An empty text or "0.2" matches no named step and gives
// "Egyéni". With optimisation on, the label is "Optimalizált" whatever the step, and the precision
// picker is disabled.
TEST_F(SettingsEditorTest, PrecisionLabel) {
  const struct {
    const char* stored;
    std::uint8_t optimize;
    const char* label;
  } cases[] = {{"0.1", 0, "Pontos"}, {"0.5", 0, "Normál"}, {"1.0", 0, "Pontatlan"},
               {"", 0, "Egyéni"},    {"0.2", 0, "Egyéni"}, {"0.1", 1, "Optimalizált"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    storeStepText(c.stored);
    st.settings.optimizeOn = c.optimize;
    // Re-enabled before each case, so the check below sees what this activation did rather than
    // the previous case.
    window.precisionEnabled = true;
    editor.activate();
    EXPECT_EQ(window.labels[StateLabel::Precision], c.label);
    EXPECT_EQ(window.precisionEnabled, c.optimize == 0);
  }
  // The comma expression runs activate() first and then reads the label. settingsFileFound was
  // never set, so the source label is the default-program one.
  EXPECT_EQ((editor.activate(), window.labels[StateLabel::Source]), "Programból (alapértelmezett)");
}

// With no picker flagged, ok() leaves every value as it was. It still sets settingsChanged to 1
// and closes the window.
TEST_F(SettingsEditorTest, OkWithNothingTouchedAssignsNothingAndMarksForWriting) {
  st.settings.colorLinear = 0x808080;
  st.settings.sampleStep = 0.5;
  editor.activate();
  editor.ok();
  EXPECT_EQ(st.settings.colorLinear, 0x808080u);
  EXPECT_EQ(st.settings.sampleStep, 0.5);
  EXPECT_EQ(ss.settingsChanged, 1);
  EXPECT_FALSE(window.open);
}

// Only pickers changed after activation are read. A name a picker does not know leaves its setting
// at the default. Matching is case-sensitive and per picker: "Türkiz" works only for Sum, and
// "Fekete" only for AuxColor, where it gives 0. "Pontatlan" gives a step of 1.0.
TEST_F(SettingsEditorTest, OkAssignsWhatTheChangedPickersName) {
  pick(Setting::Absolute, "Sárga");  // changed before the activation cleared its flag: not read
  editor.activate();
  pick(Setting::Step, "Pontatlan");
  pick(Setting::Linear, "Szürke");
  pick(Setting::Quadratic, "piros");    // not a name: case matters
  pick(Setting::Quadratic2, "Türkiz");  // only the sum picker knows it
  pick(Setting::Grid, "Fekete");        // only the auxiliary-lines picker knows it
  pick(Setting::AuxColor, "Fekete");
  pick(Setting::Sum, "Türkiz");
  pick(Setting::Sound, "Be");
  pick(Setting::AuxLines, "Be");
  pick(Setting::FunctionWindow, "Be");
  pick(Setting::Optimize, "Ki");
  pick(Setting::QuickView, "Mindig");
  // Zeroed so the assertion on colorSum proves the Sum picker's "Türkiz" assigned 0xFFFF00.
  st.settings.colorSum = 0;
  editor.ok();
  EXPECT_EQ(st.settings.sampleStep, 1.0);
  EXPECT_EQ(st.settings.colorLinear, 0x808080u);
  EXPECT_EQ(st.settings.colorQuadratic, kDefaultColorQuadratic);
  EXPECT_EQ(st.settings.colorQuadratic2, kDefaultColorQuadratic2);
  EXPECT_EQ(st.settings.colorAbsolute, kDefaultColorAbsolute);
  EXPECT_EQ(st.settings.colorGrid, kDefaultColorGrid);
  EXPECT_EQ(st.settings.colorAuxLines, 0u);
  EXPECT_EQ(st.settings.colorSum, 0xFFFF00u);
  EXPECT_EQ(st.settings.soundOn, 1);
  EXPECT_EQ(st.settings.auxLinesOn, 1);
  EXPECT_EQ(st.settings.functionWindowOn, 1);
  EXPECT_EQ(st.settings.optimizeOn, 0);
  EXPECT_EQ(st.settings.quickViewMode, QuickViewMode::Always);
  EXPECT_EQ(ss.settingsChanged, 1);
}

// settingsChanged starts true to show that cancel() resets it to 0, besides discarding the picked
// colour and clearing the changed flags.
TEST_F(SettingsEditorTest, CancelAssignsNothing) {
  ss.settingsChanged = true;
  editor.activate();
  pick(Setting::Linear, "Kék");
  editor.cancel();
  EXPECT_EQ(st.settings.colorLinear, kDefaultColorLinear);
  EXPECT_EQ(ss.settingsChanged, 0);
  EXPECT_FALSE(window.open);
  EXPECT_FALSE(editor.changed(Setting::Linear));
}

// Every setting is moved off its default, and every picker is flagged before activation
// (activation clears those flags). restoreDefaults assigns all defaults regardless of flags,
// writes default texts back to the pickers, and closes the window.
TEST_F(SettingsEditorTest, DefaultsRestoreEverythingAndClose) {
  st.settings.colorLinear = st.settings.colorQuadratic = st.settings.colorQuadratic2 = st.settings.colorAbsolute = 1;
  st.settings.colorGrid = st.settings.colorSum = st.settings.colorAuxLines = 2;
  st.settings.soundOn = st.settings.auxLinesOn = st.settings.functionWindowOn = true;
  st.settings.optimizeOn = false;
  st.settings.quickViewMode = QuickViewMode::Always;
  st.settings.sampleStep = 1.0;
  // Relies on the Setting values being 0 to kSettingCount-1 with no gaps.
  for (int s = 0; s < kSettingCount; ++s) pick(static_cast<Setting>(s), "x");
  editor.activate();
  editor.restoreDefaults();
  PlotState defaults;
  applyDefaults(defaults.settings);
  EXPECT_EQ(st.settings.colorLinear, kDefaultColorLinear);
  EXPECT_EQ(st.settings.colorQuadratic, kDefaultColorQuadratic);
  EXPECT_EQ(st.settings.colorQuadratic2, kDefaultColorQuadratic2);
  EXPECT_EQ(st.settings.colorAbsolute, kDefaultColorAbsolute);
  EXPECT_EQ(st.settings.colorGrid, kDefaultColorGrid);
  EXPECT_EQ(st.settings.colorSum, kDefaultColorSum);
  EXPECT_EQ(st.settings.colorAuxLines, kDefaultColorAuxLines);
  EXPECT_EQ(st.settings.soundOn, 0);
  EXPECT_EQ(st.settings.auxLinesOn, 0);
  EXPECT_EQ(st.settings.functionWindowOn, 0);
  EXPECT_EQ(st.settings.optimizeOn, 1);
  EXPECT_EQ(st.settings.quickViewMode, QuickViewMode::Never);
  EXPECT_EQ(st.settings.sampleStep, 0.1);
  EXPECT_EQ(ss.settingsChanged, 1);
  EXPECT_FALSE(window.open);
  EXPECT_EQ(window.pickers[Setting::Sum], "Türkiz");
  EXPECT_EQ(window.pickers[Setting::Optimize], "Be");
}

// customColorConfirmed writes "Egyéni" and the chosen colour to the picker and its sample. Sum is
// outside the quick view, so OnChange mode keeps the quick view hidden. Grid is inside it, so the
// grid change shows the quick view and updates its preview colour.
TEST_F(SettingsEditorTest, CustomColourThroughTheRowsDialog) {
  st.settings.quickViewMode = QuickViewMode::OnChange;
  editor.activate();
  editor.customColorConfirmed(Setting::Sum, 0x010203);
  EXPECT_EQ(window.pickers[Setting::Sum], "Egyéni");
  EXPECT_EQ(window.samples[Setting::Sum], 0x010203u);
  EXPECT_FALSE(window.quickView);  // the sum is not in the quick view

  editor.customColorConfirmed(Setting::Grid, 0x0A0B0C);
  EXPECT_TRUE(window.quickView);
  EXPECT_EQ(ss.quickView.previewColorGrid, 0x0A0B0Cu);
  editor.ok();
  EXPECT_EQ(st.settings.colorSum, 0x010203u);
  EXPECT_EQ(st.settings.colorGrid, 0x0A0B0Cu);
}

// Switching aux lines on shows the custom button and paints an active sample in the stored colour
// 0xFF0000. Switching them off hides the button and deactivates the sample.
TEST_F(SettingsEditorTest, AuxLinesSwitchShowsItsCustomButton) {
  st.settings.colorAuxLines = 0xFF0000;
  editor.activate();
  EXPECT_FALSE(window.auxButton);
  pick(Setting::AuxLines, "Be");
  EXPECT_TRUE(window.auxButton);
  EXPECT_TRUE(window.auxActive);
  EXPECT_EQ(window.auxSample, 0xFF0000u);
  pick(Setting::AuxLines, "Ki");
  EXPECT_FALSE(window.auxButton);
  EXPECT_FALSE(window.auxActive);
}

// Precision stays disabled while optimisation is "Be" and is enabled once it is "Ki".
TEST_F(SettingsEditorTest, OptimisationOffEnablesThePrecisionPicker) {
  st.settings.optimizeOn = true;
  editor.activate();
  EXPECT_FALSE(window.precisionEnabled);
  pick(Setting::Optimize, "Be");
  EXPECT_FALSE(window.precisionEnabled);
  pick(Setting::Optimize, "Ki");
  EXPECT_TRUE(window.precisionEnabled);
}

// White linear colour clashes with the background. ok() has already assigned it, but it shows the
// warning, keeps the window open and leaves settingsChanged at 0. ignoreClash hides the warning,
// closes the window and marks the settings for writing.
TEST_F(SettingsEditorTest, ClashKeepsTheWindowOpenUntilIgnored) {
  editor.activate();
  editor.customColorConfirmed(Setting::Linear, 0xFFFFFF);
  editor.ok();
  EXPECT_EQ(window.clash, "elsőfokú színe egyezik a háttér színével;");
  EXPECT_EQ(st.settings.colorLinear, 0xFFFFFFu);  // assigned, not yet accepted
  EXPECT_TRUE(window.open);
  EXPECT_EQ(ss.settingsChanged, 0);

  editor.ignoreClash();
  EXPECT_EQ(window.clash, "");
  EXPECT_FALSE(window.open);
  EXPECT_EQ(ss.settingsChanged, 1);
}

// Choosing "Zöld" for Quadratic2 matches the quadratic default and clashes. revisitClash hides the
// warning and keeps the window open. After cancel the assigned colour stays in st, but
// settingsChanged remains 0, so it is not marked for writing.
TEST_F(SettingsEditorTest, RevisitAndCancelKeepTheClashInMemoryOnly) {
  editor.activate();
  pick(Setting::Quadratic2, "Zöld");
  editor.ok();
  EXPECT_EQ(window.clash, " másodfokú és másodfokú 2 színe megegyezik");
  editor.revisitClash();
  EXPECT_EQ(window.clash, "");
  EXPECT_TRUE(window.open);
  editor.cancel();
  EXPECT_EQ(st.settings.colorQuadratic2, kDefaultColorQuadratic);
  EXPECT_EQ(ss.settingsChanged, 0);
}

// A second OK that passes closes the window and its warning together.
TEST_F(SettingsEditorTest, PassingOkHidesAnOpenWarning) {
  editor.activate();
  pick(Setting::Quadratic2, "Zöld");
  editor.ok();
  ASSERT_NE(window.clash, "");
  pick(Setting::Quadratic2, "Sötétzöld");
  editor.ok();
  EXPECT_EQ(window.clash, "");
  EXPECT_FALSE(window.open);
}

// For each mode, activation shows the quick view only under Always, and a picker change shows it
// under OnChange and Always. Focus always ends on the settings window. The preview takes "Kék",
// 0xFF0000, unless the mode is Never.
TEST_F(SettingsEditorTest, QuickViewFollowsItsMode) {
  for (const QuickViewMode mode : {QuickViewMode::Never, QuickViewMode::OnChange, QuickViewMode::Always}) {
    SCOPED_TRACE(static_cast<int>(mode));
    window.open = true;  // opened again
    window.log.clear();
    st.settings.quickViewMode = mode;
    // Set again because the previous pass leaves it cleared, and activation uses it to decide
    // whether to clear the changed flags.
    ss.mainWindowActivated = true;
    editor.activate();
    EXPECT_EQ(window.quickView, mode == QuickViewMode::Always);
    pick(Setting::Linear, "Kék");
    EXPECT_EQ(window.quickView, mode != QuickViewMode::Never);
    EXPECT_EQ(window.log.back(), "focus settings");
    EXPECT_EQ(ss.quickView.previewColorLinear, mode != QuickViewMode::Never ? 0xFF0000u : kDefaultColorLinear);
    // Reset so the next pass compares the preview against the default again.
    ss.quickView.previewColorLinear = kDefaultColorLinear;
    editor.cancel();  // closing puts the quick view away
    EXPECT_FALSE(window.quickView);
  }
}

// The settings window activated again after the quick view keeps its flags;
// after an activation of the main window it clears them.
TEST_F(SettingsEditorTest, FlagsSurviveTheQuickViewOnly) {
  // A pick that shows the quick view leaves mainWindowActivated at 0. The next activate()
  // therefore keeps Grid's flag; once the flag is set back to 1, activation clears it.
  st.settings.quickViewMode = QuickViewMode::OnChange;
  editor.activate();
  pick(Setting::Grid, "Sárga");
  EXPECT_EQ(ss.mainWindowActivated, 0);
  editor.activate();
  EXPECT_TRUE(editor.changed(Setting::Grid));
  ss.mainWindowActivated = true;
  editor.activate();
  EXPECT_FALSE(editor.changed(Setting::Grid));
}

// "Sárga" gives the grid preview 0x00FFFF, and the preview raster shows it at (4, 198). "Fekete"
// is unknown to the grid picker, so the preview keeps its colour. "Egyéni" with no confirmed
// dialog gives 0. cancel() ends by hiding the quick view.
TEST_F(SettingsEditorTest, QuickViewColoursFromThePickers) {
  st.settings.quickViewMode = QuickViewMode::OnChange;
  editor.activate();
  pick(Setting::Grid, "Sárga");
  EXPECT_EQ(ss.quickView.previewColorGrid, 0x00FFFFu);
  EXPECT_EQ(editor.preview().pixel(4, 198), 0x00FFFFu);
  pick(Setting::Grid, "Fekete");  // unknown here: the preview keeps its colour
  EXPECT_EQ(ss.quickView.previewColorGrid, 0x00FFFFu);
  pick(Setting::Absolute, "Egyéni");  // a dialog never confirmed gives black
  EXPECT_EQ(ss.quickView.previewColorAbsolute, 0u);
  EXPECT_EQ(ss.quickView.previewColorLinear, kDefaultColorLinear);  // no flag, no change
  editor.cancel();
  EXPECT_EQ(window.log.back(), "hide quick view");
}

}  // namespace
}  // namespace graf
