// SPDX-License-Identifier: MIT
// The start-up sequence at each tick of the splash's timer, and the clock
// commands of the first-run, override and settings windows, against
// recording fakes: no window and no waiting.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "settings/settings_record.h"
#include "startup/clock.h"
#include "startup/startup.h"
#include "tests/support/fake_startup.h"
#include "tests/support/fake_ui.h"

namespace graf::testing {
namespace {

using Log = std::vector<std::string>;
using Dialogs = std::vector<Dialog>;

class StartupTest : public ::testing::Test {
 protected:
  PlotState st;
  ClockState clock;
  FakeClockStore store;
  FakeClockMeter meter;
  FakeSettingsReader settings;
  FakeStartupWindows windows;
  FakeUi ui;
  Raster pic;
  LoadSession session{ui};
  Commands cmd{st, pic, Ports{ui, session}};
  Startup startup{cmd, clock, store, settings, windows};
  ClockCommands clockCommands{clock, store, meter, ui};

  StartupTest() {
    // Puts the settings read into the windows' log, so the tests see where it falls in the
    // sequence.
    settings.onRead = [this] { windows.log.push_back("read settings"); };
    // The splash is up: the main window is disabled, its step is the stored one.
    startup.splashActivated();
    windows.log.clear();
    st.settings.sampleStep = 0.5;
  }
  void storeClock(const std::string& text) { store.values[kClockValueName] = text; }
  // iota through reverse iterators fills from the back: the last element gets 0 and the first 254,
  // giving 255 steps.
  static std::vector<int> fullFade() {
    std::vector<int> steps(255);
    std::iota(steps.rbegin(), steps.rend(), 0);  // 254, 253, ..., 0
    return steps;
  }
};

// A fresh windows fake, because the fixture's own startup has already run splashActivated and its
// log was cleared.
TEST_F(StartupTest, SplashDisablesTheMainWindow) {
  FakeStartupWindows fresh;
  Startup s{cmd, clock, store, settings, fresh};
  s.splashActivated();
  EXPECT_FALSE(fresh.mainEnabled);
  EXPECT_EQ(fresh.log, Log({"disable main"}));
}

// A stored clock of 2400 with optimisation on (the default) finishes within one tick: step 0.1, a
// full fade, and then the main window is enabled and focused.
TEST_F(StartupTest, KnownClockCompletesInOrderAtTheFirstTick) {
  storeClock("2400");
  EXPECT_TRUE(startup.tick());
  EXPECT_TRUE(startup.completed());
  EXPECT_EQ(windows.log, Log({"show main", "read settings", "note Optimalizálás (2400 MHz)", "fade", "enable main",
                              "focus main", "hide first run", "finish splash"}));
  EXPECT_EQ(clock.cpuMhz, 2400);
  EXPECT_EQ(st.settings.sampleStep, 0.1);
  EXPECT_EQ(windows.opacities, fullFade());
  EXPECT_TRUE(windows.mainEnabled);
  EXPECT_EQ(ui.dialogs, Dialogs());
}

struct ClockRuleCase {
  const char* stored;
  std::uint8_t optimize;
  std::int32_t mhz;
  double step;       // the step after the start-up; the stored one is 0.5
  const char* note;  // the third status panel; empty: left alone
  bool fades;
};

TEST_F(StartupTest, StoredClockChoosesStepNoteAndFade) {
  // With optimisation on, the clock picks the step: below 500 gives 1.0, 500 to 1499 gives 0.5,
  // and 1500 and up gives 0.1. The fade depends only on a clock of 1500 or more, as the 2000 case
  // without optimisation shows.
  const ClockRuleCase cases[] = {
      {"499", 1, 499, 1.0, "Optimalizálás (499 MHz)", false},
      {"500", 1, 500, 0.5, "Optimalizálás (500 MHz)", false},
      {"1499", 1, 1499, 0.5, "Optimalizálás (1499 MHz)", false},
      {"1500", 1, 1500, 0.1, "Optimalizálás (1500 MHz)", true},
      {"-5", 1, -5, 1.0, "Optimalizálás (-5 MHz)", false},  // a clock edited below 0 counts as known
      {" 800", 1, 800, 0.5, "Optimalizálás (800 MHz)", false},
      {"2000", 0, 2000, 0.5, "", true},  // no optimisation: the step and the panel stay
      {"300", 0, 300, 0.5, "", false},
  };
  for (const ClockRuleCase& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.stored + "\", OptimizeOn " + std::to_string(c.optimize));
    // Each case builds its own state, store, windows and Startup, so no case starts from an
    // already completed start-up.
    PlotState s;
    s.settings.sampleStep = 0.5;
    s.settings.optimizeOn = c.optimize;
    ClockState k;
    FakeClockStore kstore;
    kstore.values[kClockValueName] = c.stored;
    FakeStartupWindows w;
    Raster p;
    LoadSession ls{ui};
    Commands commands{s, p, Ports{ui, ls}};
    Startup run{commands, k, kstore, settings, w};
    run.splashActivated();
    ASSERT_TRUE(run.tick());
    EXPECT_EQ(k.cpuMhz, c.mhz);
    EXPECT_EQ(s.settings.sampleStep, c.step);
    EXPECT_EQ(w.clockNote, c.note);
    EXPECT_EQ(w.opacities, c.fades ? fullFade() : std::vector<int>());
    EXPECT_TRUE(w.mainEnabled);
    EXPECT_FALSE(w.splashVisible);
  }
}

// The splash starts at kSplashOpaque, and after the fade the splash and the window both report
// opacity 0.
TEST_F(StartupTest, FadeTakesTheOpaqueSplashToInvisible) {
  storeClock("3000");
  EXPECT_EQ(startup.splashOpacity(), kSplashOpaque);
  ASSERT_TRUE(startup.tick());
  EXPECT_EQ(startup.splashOpacity(), 0);
  EXPECT_EQ(windows.opacity, 0);
}

// A clock of 1000 gives no fade, so showing the function list takes the fade's place, before the
// main window is enabled.
TEST_F(StartupTest, FunctionListWindowOpensBeforeTheMainWindowTakesTheFocus) {
  storeClock("1000");
  st.settings.functionWindowOn = true;
  ASSERT_TRUE(startup.tick());
  EXPECT_EQ(windows.log, Log({"show main", "read settings", "note Optimalizálás (1000 MHz)", "show function list",
                              "enable main", "focus main", "hide first run", "finish splash"}));
}

// With no stored clock, each tick shows the main window, reads the settings, shows the first-run
// window and returns false. The main window stays disabled, the splash stays up, and the meter is
// never used.
TEST_F(StartupTest, FirstRunWaitsSilentlyAndRetriesEveryTick) {
  for (int attempt = 1; attempt <= 3; ++attempt) {
    SCOPED_TRACE(attempt);
    windows.log.clear();
    EXPECT_FALSE(startup.tick());
    EXPECT_EQ(windows.log, Log({"show main", "read settings", "show first run"}));
    EXPECT_FALSE(windows.mainEnabled);
    EXPECT_TRUE(windows.splashVisible);
    EXPECT_EQ(settings.reads, attempt);
    EXPECT_EQ(store.reads, attempt);
  }
  EXPECT_EQ(st.settings.sampleStep, 0.5);
  EXPECT_EQ(windows.clockNote, "");
  EXPECT_EQ(ui.dialogs, Dialogs());
  EXPECT_EQ(meter.measurements, 0);
}

TEST_F(StartupTest, ClockThatIsNoWholeNumberIsAFirstRun) {
  // An empty text, 0, a trailing blank, a decimal and a value too large for the clock all count as
  // no clock.
  for (const char* text : {"", "0", "abc", "2400 ", "2400.0", "99999999999"}) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    storeClock(text);
    windows.log.clear();
    EXPECT_FALSE(startup.tick());
    EXPECT_EQ(windows.log.back(), "show first run");
  }
}

// firstRunMeasure sets this run's clock and stores both the clock text and the info text. The next
// tick then completes with 2400: step 0.1 and the note shown.
TEST_F(StartupTest, FirstRunOkMeasuresStoresAndTheNextTickCompletes) {
  ASSERT_FALSE(startup.tick());
  meter.clocks = {2400};
  EXPECT_TRUE(clockCommands.firstRunMeasure());
  EXPECT_EQ(clock.cpuMhz, 2400);
  EXPECT_EQ(store.values[kClockValueName], "2400");
  EXPECT_EQ(store.values[kInfoValueName], kInfoText);
  EXPECT_EQ(ui.dialogs, Dialogs());

  windows.log.clear();
  EXPECT_TRUE(startup.tick());
  EXPECT_EQ(windows.log.front(), "show main");
  EXPECT_EQ(windows.clockNote, "Optimalizálás (2400 MHz)");
  EXPECT_EQ(st.settings.sampleStep, 0.1);
  EXPECT_TRUE(windows.mainEnabled);
  EXPECT_FALSE(windows.firstRunVisible);
}

// The store fails, so firstRunMeasure reports an error and returns false. The next tick still
// completes with the measured 1200, which keeps the step at 0.5, and measures only once.
TEST_F(StartupTest, UnwritableStoreStillLetsThisRunStartWithTheMeasuredClock) {
  ASSERT_FALSE(startup.tick());
  store.failure = "„/home/u/.config/Velmora/Grafolin.conf”: a fájl írásvédett.";
  meter.clocks = {1200};
  EXPECT_FALSE(clockCommands.firstRunMeasure());  // the window stays open
  EXPECT_EQ(ui.dialogs,
            Dialogs({error("A(z) „Proci sebessége (MHz)” érték nem menthető.\n"
                           "„/home/u/.config/Velmora/Grafolin.conf”: a fájl írásvédett.\n"
                           "A program most a mért órajellel (1200 MHz) indul, a következő indításkor újra mér.")}));
  EXPECT_TRUE(store.values.empty());

  EXPECT_TRUE(startup.tick());
  EXPECT_EQ(clock.cpuMhz, 1200);
  EXPECT_EQ(st.settings.sampleStep, 0.5);
  EXPECT_TRUE(windows.mainEnabled);
  EXPECT_FALSE(windows.firstRunVisible);
  EXPECT_EQ(meter.measurements, 1);
}

// A measured 0 is stored, and this run treats it as below 500: step 1.0, no fade, and no first-run
// window.
TEST_F(StartupTest, ClockMeasuringZeroIsStoredAndThisRunStartsAsBelow500Mhz) {
  ASSERT_FALSE(startup.tick());
  meter.clocks = {0};
  EXPECT_TRUE(clockCommands.firstRunMeasure());
  EXPECT_EQ(store.values[kClockValueName], "0");  // the next start asks again
  windows.log.clear();
  EXPECT_TRUE(startup.tick());
  EXPECT_EQ(windows.clockNote, "Optimalizálás (0 MHz)");
  EXPECT_EQ(st.settings.sampleStep, 1.0);
  EXPECT_EQ(windows.opacities, std::vector<int>());
  EXPECT_EQ(std::count(windows.log.begin(), windows.log.end(), "show first run"), 0);
}

// The next tick reads the store again, so the 600 stored there wins over the measured 1200.
TEST_F(StartupTest, StoredClockWinsOverTheFirstRunMeasurement) {
  ASSERT_FALSE(startup.tick());
  meter.clocks = {1200};
  ASSERT_TRUE(clockCommands.firstRunMeasure());
  storeClock("600");  // changed in the store before the next tick
  ASSERT_TRUE(startup.tick());
  EXPECT_EQ(clock.cpuMhz, 600);
}

// A failed settings read ends the tick before the clock store is read. The next tick starts over.
TEST_F(StartupTest, SettingsReadErrorEndsTheAttemptAndTheNextTickRetries) {
  storeClock("2400");
  settings.ok = false;
  EXPECT_FALSE(startup.tick());
  EXPECT_EQ(windows.log, Log({"show main", "read settings"}));
  EXPECT_EQ(store.reads, 0);
  EXPECT_FALSE(windows.mainEnabled);
  settings.ok = true;
  EXPECT_TRUE(startup.tick());
  EXPECT_TRUE(windows.mainEnabled);
}

// A tick arriving while the settings are being read returns false and does nothing. The outer tick
// reads once and finishes the splash once.
TEST_F(StartupTest, TickDuringAnAttemptIsLetPass) {
  storeClock("2400");
  int nested = 0;
  // A message box of the attempt lets the timer tick while it waits.
  settings.onRead = [&] {
    EXPECT_FALSE(startup.tick());
    ++nested;
  };
  EXPECT_TRUE(startup.tick());
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(settings.reads, 1);
  EXPECT_EQ(std::count(windows.log.begin(), windows.log.end(), "finish splash"), 1);
}

// After completion, tick returns true and calls nothing, and splashActivated is ignored.
TEST_F(StartupTest, AfterCompletionTicksAndActivationsDoNothing) {
  storeClock("2400");
  ASSERT_TRUE(startup.tick());
  windows.log.clear();
  EXPECT_TRUE(startup.tick());
  startup.splashActivated();
  EXPECT_EQ(windows.log, Log());
  EXPECT_EQ(settings.reads, 1);
  EXPECT_TRUE(windows.mainEnabled);
}

// The clock-override window's button.

struct OverrideCase {
  const char* text;
  bool accepted;
};

// Whole numbers from 1 to 9999, leading blanks allowed, are stored exactly as typed. This run's
// clock stays 2400 either way. A refused text gives an error, preceded by a beep only when sound
// is on.
TEST_F(StartupTest, OverrideStoresAcceptedTextAsTypedAndRefusesTheRest) {
  const OverrideCase cases[] = {{"9999", true},   {"1", true},    {" 800", true}, {"0", false},   {"-5", false},
                                {"10000", false}, {"abc", false}, {"", false},    {"800 ", false}};
  for (const bool sound : {false, true}) {
    for (const OverrideCase& c : cases) {
      SCOPED_TRACE(std::string("\"") + c.text + "\", SoundOn " + std::to_string(sound));
      store.values[kClockValueName] = "2400";
      clock.cpuMhz = 2400;
      ui.dialogs.clear();
      EXPECT_TRUE(clockCommands.overrideClock(c.text, sound));  // the window closes either way
      EXPECT_EQ(clock.cpuMhz, 2400);
      if (c.accepted) {
        EXPECT_EQ(store.values[kClockValueName], c.text);
        EXPECT_EQ(ui.dialogs, Dialogs());
      } else {
        EXPECT_EQ(store.values[kClockValueName], "2400");
        Dialogs expected;
        if (sound) expected.push_back(kBeep);
        expected.push_back(error(std::string("Érvénytelen érték: ") + c.text + "!"));
        EXPECT_EQ(ui.dialogs, expected);
      }
    }
  }
}

// A store failure returns false and reports the error.
TEST_F(StartupTest, OverrideThatCannotBeStoredKeepsTheWindowOpen) {
  store.failure = "„x.conf”: a fájl írásvédett.";
  EXPECT_FALSE(clockCommands.overrideClock("800", true));
  EXPECT_EQ(ui.dialogs,
            Dialogs({error("A(z) „Proci sebessége (MHz)” érték nem menthető.\n„x.conf”: a fájl írásvédett.")}));
}

// remeasure stores the new clock without the info text and leaves this run's clock and firstRunMhz
// alone. If the store fails, it still returns the measured value and reports the error, and the
// store keeps 3100.
TEST_F(StartupTest, RemeasureStoresTheNewClockAndLeavesTheClockOfThisRun) {
  clock.cpuMhz = 1000;
  meter.clocks = {3100};
  EXPECT_EQ(clockCommands.remeasure(), 3100);
  EXPECT_EQ(store.values[kClockValueName], "3100");
  EXPECT_EQ(store.values.count(kInfoValueName), 0u);
  EXPECT_EQ(clock.cpuMhz, 1000);
  EXPECT_FALSE(clock.firstRunMhz);

  store.failure = "„x.conf”: a fájl írásvédett.";
  EXPECT_EQ(clockCommands.remeasure(), 3100);
  EXPECT_EQ(ui.dialogs,
            Dialogs({error("A(z) „Proci sebessége (MHz)” érték nem menthető.\n„x.conf”: a fájl írásvédett.")}));
  EXPECT_EQ(store.values[kClockValueName], "3100");
}

// The start-up over the real reading of the settings file.
class SettingsFileOf : public SettingsFilePort, public SettingsMainPort {
 public:
  // The fake always refuses writes, with "not here".
  SettingsFileContent content;  // Missing until a test gives a record
  std::string displayName() const override { return "beallit.ini"; }
  SettingsFileContent read() override { return content; }
  bool write(const SettingsRecord&, std::string& reason) override {
    reason = "not here";
    return false;
  }
  void setSwatchColors(Color, Color, Color, Color) override {}
  void setFunctionListShown(bool) override {}
};

// Adapts readSettingsFile to SettingsReader. It always returns true and keeps its own
// SettingsState between reads.
class ReadingTheFile : public SettingsReader {
 public:
  ReadingTheFile(Commands& cmd, SettingsFileOf& file, Notifier& notifier)
      : cmd_(cmd), file_(file), notifier_(notifier) {}
  bool readSettings() override {
    readSettingsFile(cmd_, settingsState_, SettingsPorts{file_, file_, notifier_});
    return true;
  }

 private:
  Commands& cmd_;
  SettingsState settingsState_;
  SettingsFileOf& file_;
  Notifier& notifier_;
};

class StartupWithSettingsFile : public StartupTest {
 protected:
  SettingsFileOf file;
  ReadingTheFile reader{cmd, file, ui};
  Startup fromFile{cmd, clock, store, reader, windows};
};

// The missing file turns optimisation on, so the stored 499 picks a step of 1.0 and shows the
// note.
TEST_F(StartupWithSettingsFile, MissingFileLetsTheClockChooseTheStep) {
  st.settings.optimizeOn = false;  // whatever the state held, the default is on
  storeClock("499");
  ASSERT_TRUE(fromFile.tick());
  EXPECT_TRUE(st.settings.optimizeOn);
  EXPECT_EQ(st.settings.sampleStep, 1.0);
  EXPECT_EQ(windows.clockNote, "Optimalizálás (499 MHz)");
}

// With optimisation off in the file, the file's step of 1.0 stays and no note is shown. The clock
// of 2000 still fades, and the function list opens once.
TEST_F(StartupWithSettingsFile, FileWithoutOptimisationKeepsItsStepAndOpensTheFunctionList) {
  PlotState stored;
  stored.settings.optimizeOn = false;
  stored.settings.sampleStep = 1.0;  // the state held 0.5 before
  stored.settings.functionWindowOn = true;
  SettingsRecord record{};
  fillRecord(stored, record);
  file.content = {SettingsFileContent::Outcome::Opened, kSettingsRecordSize, record, ""};
  storeClock("2000");
  ASSERT_TRUE(fromFile.tick());
  EXPECT_EQ(st.settings.sampleStep, 1.0);
  EXPECT_EQ(windows.clockNote, "");
  EXPECT_EQ(windows.opacities, fullFade());
  EXPECT_EQ(std::count(windows.log.begin(), windows.log.end(), "show function list"), 1);
  EXPECT_EQ(ui.dialogs, Dialogs());
}

}  // namespace
}  // namespace graf::testing
