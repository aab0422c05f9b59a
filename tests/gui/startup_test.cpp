// SPDX-License-Identifier: MIT
// The start-up as the user meets it: the splash over a disabled main window,
// the first run with its window, the clock windows, and the per-user store
// and the measurement underneath. The splash's timer is never waited for:
// each test runs its ticks itself.
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <cerrno>

#include "functionlist/ui/function_list_window.h"
#include "platform/clock_store.h"
#include "platform/cpu_clock.h"
#include "settings/ui/settings_window.h"
#include "startup/ui/clock_override_window.h"
#include "startup/ui/first_run_window.h"
#include "tests/gui/gui_fixture.h"
#include "tests/support/isolation.h"

namespace graf::testing {
namespace {

// The window manager's close (the title bar's button, Alt+F4), as it reaches
// the window.
void closeByWindowManager(QWidget* window) {
  // ASSERT_NE in a void helper only returns from the helper, so a window that was never shown (and
  // has no native window yet) fails the test here rather than crashing on a null handle below.
  ASSERT_NE(window->windowHandle(), nullptr);
  // The event goes to the QWindow rather than the widget, the route a title-bar close or Alt+F4
  // takes, so the widget's own handling of the close is what decides whether it stays up.
  QCloseEvent event;
  QCoreApplication::sendEvent(window->windowHandle(), &event);
}

// Centred on the screen, to the pixel that halving an odd size leaves.
bool centred(const QWidget* window) {
  // One pixel of slack is allowed in total over both axes: an offset of 0 horizontally and 1
  // vertically passes, while 1 and 1 gives a Manhattan length of 2 and fails.
  return (window->frameGeometry().center() - window->screen()->availableGeometry().center()).manhattanLength() <= 1;
}

// Only the hint the widget asks for is checked, not what the window manager actually draws.
bool hasCloseButton(const QWidget* window) { return window->windowFlags().testFlag(Qt::WindowCloseButtonHint); }

// A program started over a store of the test's own, with the splash's ticks
// run by the test.
class StartupWindows : public ::testing::Test {
 protected:
  // Tests set store values or meter clocks before calling this, because the app is handed pointers
  // to both fakes; the splash's ticks are left to the test, and only the main window's appearing
  // is waited for.
  void start() {
    // The app keeps pointers to store and meter, which are declared before app and so are
    // destroyed after it.
    app = std::make_unique<ui::GrafolinApp>(ui::ClockPlatform{&store, &meter});
    w = &app->mainWindow();
    splash = &app->splashWindow();
    firstRun = &app->firstRunWindow();
    // qWaitFor keeps processing events while polling, so the show that the app starts on its own
    // gets through.
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->isVisible(); }));
  }
  // A box left in the answerer means the program raised one no test took; the app is reset here so
  // it goes before the fakes it points at.
  void TearDown() override {
    EXPECT_TRUE(boxes.pending().empty()) << "a message box that no test expected";
    app.reset();
  }

  // Values the program stores land here and survive app.reset(), which is how a second start in
  // the same test sees the first start's clock.
  FakeClockStore store;
  FakeClockMeter meter;
  MessageBoxAnswerer boxes;
  std::unique_ptr<ui::GrafolinApp> app;
  // These three point into app and dangle after app.reset() until start() runs again.
  MainWindow* w = nullptr;
  SplashWindow* splash = nullptr;
  FirstRunWindow* firstRun = nullptr;
};

// A stored clock of 2400 skips the first-run window, so the first tick completes the start.
TEST_F(StartupWindows, SplashIsUpOverADisabledMainWindowUntilItsTimerTicks) {
  store.values[kClockValueName] = "2400";
  start();
  EXPECT_EQ(splash->windowTitle(), QString(48, ' ') + "Indulás");
  EXPECT_TRUE(splash->isVisible());
  EXPECT_FALSE(hasCloseButton(splash));
  EXPECT_FALSE(splash->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_EQ(splash->size(), QSize(330, 145));
  EXPECT_EQ(splash->pictureLabel->geometry(), QRect(0, 0, 330, 145));
  EXPECT_EQ(splash->pictureLabel->pixmap().size(), QSize(330, 145));
  EXPECT_EQ(splash->windowOpacity(), 1.0);
  EXPECT_TRUE(centred(splash));
  // The interval is checked, but the test never waits for it and fires the tick itself below.
  EXPECT_TRUE(splash->attemptTimer->isActive());
  EXPECT_EQ(splash->attemptTimer->interval(), 1500);
  EXPECT_FALSE(w->isEnabled());
  EXPECT_EQ(w->statusPanelText(2), "");

  // The window manager cannot close it.
  closeByWindowManager(splash);
  // The splash refuses the close event and stays on screen.
  EXPECT_TRUE(splash->isVisible());

  splash->attemptTimerFired();
  EXPECT_TRUE(app->startup().completed());
  EXPECT_FALSE(splash->isVisible());
  EXPECT_FALSE(splash->attemptTimer->isActive());
  EXPECT_EQ(splash->windowOpacity(), 0.0);  // 2400 MHz: faded out
  EXPECT_TRUE(w->isEnabled());
  EXPECT_EQ(w->statusPanelText(2), "Optimalizálás (2400 MHz)");
  // The sample step follows the clock: 0.1 at 2400 MHz here, 0.5 at 1234 MHz in the next test.
  EXPECT_EQ(app->state().settings.sampleStep, 0.1);
  EXPECT_FALSE(firstRun->isVisible());
  EXPECT_FALSE(app->functionListWindow().isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
}

// The store starts empty, so the first tick finds no clock and opens the first-run window; the
// meter will report 1234 when asked.
TEST_F(StartupWindows, FirstRunMeasuresOnOkAndTheNextTickStartsTheProgram) {
  meter.clocks = {1234};
  start();
  splash->attemptTimerFired();
  EXPECT_FALSE(app->startup().completed());
  EXPECT_TRUE(firstRun->isVisible());
  EXPECT_TRUE(splash->isVisible());
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isEnabled());
  EXPECT_TRUE(QTest::qWaitForWindowActive(firstRun));

  // Only OK closes the first-run window; ticks bring it back to the front.
  EXPECT_FALSE(hasCloseButton(firstRun));
  closeByWindowManager(firstRun);
  EXPECT_TRUE(firstRun->isVisible());
  // A further tick while the first-run window is open neither completes the start nor measures.
  splash->attemptTimerFired();
  EXPECT_TRUE(firstRun->isVisible());
  EXPECT_FALSE(w->isEnabled());
  // Measuring happens only when OK is pressed, never on a tick.
  EXPECT_EQ(meter.measurements, 0);

  // OK has the focus: the space bar presses it.
  ASSERT_TRUE(firstRun->okButton->hasFocus());
  QTest::keyClick(firstRun->okButton, Qt::Key_Space);
  EXPECT_EQ(meter.measurements, 1);
  EXPECT_FALSE(firstRun->isVisible());
  // The clock is stored as text, together with the info value.
  EXPECT_EQ(store.values[kClockValueName], "1234");
  EXPECT_EQ(store.values[kInfoValueName], kInfoText);
  EXPECT_FALSE(w->isEnabled());  // until the next tick

  splash->attemptTimerFired();
  EXPECT_TRUE(app->startup().completed());
  EXPECT_TRUE(w->isEnabled());
  EXPECT_EQ(w->statusPanelText(2), "Optimalizálás (1234 MHz)");
  EXPECT_EQ(app->state().settings.sampleStep, 0.5);
  EXPECT_FALSE(splash->isVisible());
  EXPECT_EQ(splash->windowOpacity(), 1.0);  // below 1500 MHz: no fade

  // The next start goes straight through.
  app.reset();
  // The same store now holds "1234", so this start reads it, no first-run window appears, and the
  // meter's count stays at 1.
  start();
  splash->attemptTimerFired();
  EXPECT_TRUE(app->startup().completed());
  EXPECT_FALSE(firstRun->isVisible());
  EXPECT_EQ(app->clock().cpuMhz, 1234);
  EXPECT_EQ(meter.measurements, 1);
}

// With an empty store the first tick brings up the first-run window whose texts are checked.
TEST_F(StartupWindows, FirstRunWindowShowsItsTexts) {
  start();
  splash->attemptTimerFired();
  ASSERT_TRUE(firstRun->isVisible());
  EXPECT_EQ(firstRun->windowTitle(), "Első indítás");
  const std::vector<std::pair<QLabel*, const char*>> lines = {
      {firstRun->greetingLabel, "Üdvözöllek!"},
      {firstRun->textLine1, "Ezen a rendszeren most fut először a Grafolin,"},
      {firstRun->textLine2, "ezért kérlek kattints az OK gombra, hogy a számítógépedhez"},
      {firstRun->textLine3, "legyen beállítva a program, így nyújtson maximális teljesítményt."},
      {firstRun->textLine4, "Ajánlatos, de nem szükséges minden futó alkalmazást bezárni a mérés idejére"},
  };
  // It holds the previous label's top, so each label must start strictly lower than the one
  // before; -1 lets a label at y = 0 pass.
  int previousBottom = -1;
  for (const auto& [label, text] : lines) {
    EXPECT_EQ(label->text(), QString::fromUtf8(text));
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
    EXPECT_GT(label->y(), previousBottom) << text;  // top to bottom
    previousBottom = label->y();
  }
  EXPECT_GT(firstRun->greetingLabel->font().pointSizeF(), firstRun->textLine1->font().pointSizeF());
  EXPECT_EQ(firstRun->okButton->text(), "OK");
  EXPECT_GT(firstRun->okButton->y(), previousBottom);
  // The OK button spans more than half the window's width.
  EXPECT_GT(firstRun->okButton->width(), firstRun->width() / 2);
  EXPECT_TRUE(centred(firstRun));
}

// Every write to the store fails with the given reason, so the measured 1600 cannot be kept for
// later starts.
TEST_F(StartupWindows, UnwritableStoreIsReportedAndThisRunStartsWithTheMeasuredClock) {
  meter.clocks = {1600};
  store.failure = "„/x/Grafolin.conf”: a fájl írásvédett.";
  start();
  splash->attemptTimerFired();
  QTest::mouseClick(firstRun->okButton, Qt::LeftButton);
  // take() returns the boxes seen so far and empties the list, so TearDown finds none left over.
  EXPECT_EQ(boxes.take(), std::vector<SeenBox>({box("Error",
                                                    "A(z) „Proci sebessége (MHz)” érték nem menthető.\n"
                                                    "„/x/Grafolin.conf”: a fájl írásvédett.\n"
                                                    "A program most a mért órajellel (1600 MHz) indul, a "
                                                    "következő indításkor újra mér.",
                                                    QMessageBox::Critical)}));
  // The first-run window stays up after the failed write; it is the next tick that carries the
  // start on with the measured clock.
  EXPECT_TRUE(firstRun->isVisible());
  splash->attemptTimerFired();
  EXPECT_TRUE(app->startup().completed());
  EXPECT_FALSE(firstRun->isVisible());
  EXPECT_TRUE(w->isEnabled());
  EXPECT_EQ(w->statusPanelText(2), "Optimalizálás (1600 MHz)");
}

// While any modal widget is active the tick does nothing, and the following tick completes the
// start.
TEST_F(StartupWindows, TickWaitsWhileAMessageBoxIsOpen) {
  store.values[kClockValueName] = "2400";
  start();
  QMessageBox open(QMessageBox::Information, "Information", "x");
  open.setModal(true);
  open.show();
  // This confirms the tick really meets an active modal widget; without it the first tick could
  // complete and the test would pass for the wrong reason.
  ASSERT_EQ(QApplication::activeModalWidget(), &open);
  splash->attemptTimerFired();
  EXPECT_FALSE(app->startup().completed());
  open.close();
  // This clears whatever the answerer recorded of the test's own box, so TearDown's check concerns
  // only the program's boxes.
  boxes.take();
  splash->attemptTimerFired();
  EXPECT_TRUE(app->startup().completed());
}

TEST_F(StartupWindows, ClosingTheMainWindowDuringTheFirstRunEndsTheProgram) {
  start();
  splash->attemptTimerFired();
  ASSERT_TRUE(firstRun->isVisible());
  ASSERT_FALSE(w->isEnabled());
  // The spy counts the main window's closed signal, which fires even while the window is disabled
  // under the first-run window.
  QSignalSpy closed(w, &MainWindow::closed);
  closeByWindowManager(w);
  EXPECT_EQ(closed.count(), 1);
}

TEST_F(StartupWindows, FunctionWindowOnOpensTheFunctionListWithItsActionChecked) {
  store.values[kClockValueName] = "900";
  start();
  // The setting is changed after construction but before the tick, so it is the tick that reads it
  // and opens the function list.
  app->state().settings.functionWindowOn = true;
  splash->attemptTimerFired();
  EXPECT_TRUE(app->functionListWindow().isVisible());
  EXPECT_TRUE(w->action("Fvmutat")->isChecked());
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
}

// The clock-override window, opened over the settings window.
class ClockOverrideWindowTest : public GuiTest {
 protected:
  // GuiTest::SetUp builds the app first, so the window pointers can only be taken afterwards; the
  // beeper is swapped for a counter so sounds can be counted.
  void SetUp() override {
    GuiTest::SetUp();
    settings = &app->settingsWindow();
    window = &app->clockOverrideWindow();
    app->notifier().setBeeper([this] { ++beeps; });
  }
  // Triggering the action brings up the settings window first, then the override opens over it and
  // dims it.
  void open() {
    w->action("Konfig")->trigger();
    app->openClockOverride();
    ASSERT_TRUE(waitUntilActive(window));
  }
  // The text is set directly rather than typed, so any text, even an empty one, reaches the
  // button's check unchanged.
  void press(const QString& text) {
    window->clockField->setText(text);
    QTest::mouseClick(window->overrideButton, Qt::LeftButton);
  }
  void expectSettingsWindowRestored() {
    EXPECT_EQ(settings->windowOpacity(), 1.0);
    EXPECT_TRUE(settings->isEnabled());
  }

  SettingsWindow* settings = nullptr;
  ClockOverrideWindow* window = nullptr;
  int beeps = 0;
};

TEST_F(ClockOverrideWindowTest, ShowsItsTextsAndDimsTheSettingsWindow) {
  open();
  EXPECT_EQ(window->windowTitle(), "Processzor órajelének felülbírálása");
  EXPECT_TRUE(hasCloseButton(window));
  EXPECT_EQ(window->clockCaption->text(), "Órajel:");
  EXPECT_EQ(window->unitLabel->text(), "MHz");
  EXPECT_EQ(window->warningTitle->text(), "FIGYELEM!");
  EXPECT_EQ(window->warningTitle->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_GT(window->warningTitle->font().pointSizeF(), window->adviceLabel->font().pointSizeF());
  EXPECT_EQ(window->adviceLabel->text(), "A felülbírálás csak akkor javasolt, ha a felismerés teljesen rossz!");
  EXPECT_EQ(window->effectLabel->text(), "A megváltoztatott órajel befolyásolja a program működését!");
  EXPECT_EQ(window->riskLabel->text(), "Használat csak saját felelősségre!");
  EXPECT_EQ(window->overrideButton->text(), "Felülbírálás");
  EXPECT_LT(window->leftWarningPicture->x(), window->clockCaption->x());
  EXPECT_GT(window->rightWarningPicture->x(), window->unitLabel->x());
  EXPECT_EQ(window->clockField->text(), "2400");
  // The settings window is dimmed to an opacity of about 0.392, which times 255 rounds to 100.
  EXPECT_EQ(qRound(settings->windowOpacity() * 255), 100);
  EXPECT_FALSE(settings->isEnabled());
  EXPECT_TRUE(centred(window));

  // Closed by the window manager, the settings window is itself again.
  closeByWindowManager(window);
  // Closing it by the window manager also undims and re-enables the settings window.
  EXPECT_FALSE(window->isVisible());
  expectSettingsWindowRestored();
}

TEST_F(ClockOverrideWindowTest, StoresAcceptedTextAsTypedAndKeepsTheClockOfThisRun) {
  // These are accepted: 1 and 9999 at the ends of the range, and a leading space.
  for (const char* text : {"9999", "1", " 800"}) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    open();
    press(text);
    EXPECT_FALSE(window->isVisible());
    // The text is stored exactly as typed, leading space included, while the clock of the running
    // program stays 2400.
    EXPECT_EQ(clockStore.values[kClockValueName], text);
    EXPECT_EQ(app->clock().cpuMhz, 2400);
    expectSettingsWindowRestored();
  }
  EXPECT_EQ(beeps, 0);
}

// Each refused text brings up one error box, and the beep count equals the sound setting, 0 or 1.
TEST_F(ClockOverrideWindowTest, RefusesOtherTextsWithAnErrorBoxBeepingOnlyWithSound) {
  for (const std::uint8_t sound : {0, 1}) {
    st().settings.soundOn = sound;
    // Refused are 0 and 10000 just outside the range, a negative number, letters, the empty text,
    // and a trailing space, though a leading space is accepted.
    for (const char* text : {"0", "-5", "10000", "abc", "", "800 "}) {
      SCOPED_TRACE(std::string("\"") + text + "\", SoundOn " + std::to_string(sound));
      // The count is reset for each text, so a beep from an earlier case cannot be counted here.
      beeps = 0;
      open();
      press(text);
      EXPECT_EQ(boxes.take(),
                std::vector<SeenBox>(
                    {box("Error", ("Érvénytelen érték: " + std::string(text) + "!").c_str(), QMessageBox::Critical)}));
      EXPECT_EQ(beeps, sound);
      EXPECT_FALSE(window->isVisible());
      // A refused text leaves the stored "2400" untouched and still closes the window.
      EXPECT_EQ(clockStore.values[kClockValueName], "2400");
      expectSettingsWindowRestored();
    }
  }
}

TEST_F(ClockOverrideWindowTest, StoreThatCannotBeWrittenKeepsTheWindowOpenWithTheText) {
  clockStore.failure = "„/x/Grafolin.conf”: a fájl írásvédett.";
  open();
  press("800");
  EXPECT_EQ(boxes.take(), std::vector<SeenBox>({box("Error",
                                                    "A(z) „Proci sebessége (MHz)” érték nem menthető.\n"
                                                    "„/x/Grafolin.conf”: a fájl írásvédett.",
                                                    QMessageBox::Critical)}));
  // When the write fails the window stays open with the typed text and the settings window stays
  // disabled, so the user can try again.
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->clockField->text(), "800");
  EXPECT_FALSE(settings->isEnabled());
  window->close();
  expectSettingsWindowRestored();
}

// The new measurement goes only to the store; the running clock stays 2400, and the wait cursor is
// removed again.
TEST_F(ClockOverrideWindowTest, NewProcessorStoresANewMeasurementForTheNextStart) {
  w->action("Konfig")->trigger();
  clockMeter.clocks = {3100};
  app->remeasureClock();
  EXPECT_EQ(clockMeter.measurements, 1);
  EXPECT_EQ(clockStore.values[kClockValueName], "3100");
  EXPECT_EQ(app->clock().cpuMhz, 2400);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(settings->isVisible());
  // The override window opened afterwards still offers the clock of this run.
  app->openClockOverride();
  // The override field shows the running clock, not the freshly stored 3100.
  EXPECT_EQ(window->clockField->text(), "2400");
  window->close();
}

TEST_F(ClockOverrideWindowTest, SettingsWindowsClockControlsChangeOnlyTheStoredClock) {
  key(Qt::Key_F2);
  ASSERT_TRUE(waitUntilActive(settings));
  EXPECT_EQ(settings->clockLabel->text(), "2400 MHz");

  // "Új processzorom van" measures again for the next start.
  clockMeter.clocks = {3100};
  QTest::mouseClick(settings->newProcessorButton, Qt::LeftButton);
  EXPECT_EQ(clockStore.values[kClockValueName], "3100");
  // The settings label keeps showing the running clock after the new measurement.
  EXPECT_EQ(settings->clockLabel->text(), "2400 MHz");

  // A double-click on the clock opens the override over the dimmed window.
  QTest::mouseDClick(settings->clockLabel, Qt::LeftButton);
  ASSERT_TRUE(waitUntilActive(window));
  EXPECT_EQ(window->clockField->text(), "2400");
  EXPECT_EQ(qRound(settings->windowOpacity() * 255), 100);
  EXPECT_FALSE(settings->isEnabled());
  // Selecting everything first makes the typed text replace "2400", and Return accepts just as the
  // button does.
  window->clockField->selectAll();
  QTest::keyClicks(window->clockField, " 800");
  QTest::keyClick(window->clockField, Qt::Key_Return);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(clockStore.values[kClockValueName], " 800");
  expectSettingsWindowRestored();
  settings->activateWindow();
  ASSERT_TRUE(waitUntilActive(settings));
  EXPECT_EQ(settings->clockLabel->text(), "2400 MHz");
  EXPECT_EQ(app->clock().cpuMhz, 2400);
}

// The per-user store itself, in the test's own settings location.
class ClockStoreTest : public ::testing::Test {
 protected:
  // Clearing the program's per-user settings gives each test an empty store, so an absent value
  // reads as nullopt.
  void SetUp() override { QSettings(QSettings::NativeFormat, QSettings::UserScope, "Velmora", "Grafolin").clear(); }
  QString file() const { return store.location(); }
  // The parent folder is made first, since it may not exist yet after the clear; the file is
  // truncated and given exactly the bytes passed in.
  void writeFile(const QByteArray& content) {
    QDir().mkpath(QFileInfo(file()).absolutePath());
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
  }
  platform::SettingsClockStore store;
};

TEST_F(ClockStoreTest, LivesInTheTestsOwnLocationUnderVelmoraGrafolin) {
  EXPECT_TRUE(file().startsWith(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/")) << file().toStdString();
  // The location is inside the folder that isolateProcess returns, so the test never touches the
  // real user's settings.
  EXPECT_TRUE(file().startsWith(QDir(QString::fromStdString(isolateProcess())).absolutePath()));
  EXPECT_TRUE(file().endsWith("/Velmora/Grafolin.conf"));
}

TEST_F(ClockStoreTest, TextsComeBackAsStored) {
  // An absent value reads as nullopt, whereas a stored empty text reads as an empty string, so the
  // two cases stay distinct.
  EXPECT_EQ(store.readText(kClockValueName), std::nullopt);
  for (const char* text : {"2400", " 800", "", "abc"}) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    // writeText returns an empty string on success and a reason otherwise.
    EXPECT_EQ(store.writeText(kClockValueName, text), "");
    EXPECT_EQ(store.readText(kClockValueName), std::string(text));
  }
  EXPECT_EQ(store.writeText(kInfoValueName, kInfoText), "");
  EXPECT_EQ(store.readText(kInfoValueName), std::string(kInfoText));
  // And they reach the file, for the next start.
  QSettings fresh(file(), QSettings::IniFormat);
  EXPECT_EQ(fresh.value(QString::fromUtf8(kInfoValueName)).toString(), QString::fromUtf8(kInfoText));
  EXPECT_EQ(fresh.value(QString::fromUtf8(kClockValueName)).toString(), "abc");
}

TEST_F(ClockStoreTest, ValuesWrittenByHandReadByTheSameRule) {
  // The key as the store writes it.
  ASSERT_EQ(store.writeText(kClockValueName, "1"), "");
  QFile f(file());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray written = f.readAll();
  f.close();
  // The key is taken from the file as QSettings wrote it, so the hand-written lines below use the
  // same spelling; in "[General]\nK=1\n" the newline before '=' ends "[General]", and the key
  // starts one byte after it.
  const int eq = written.indexOf('=');
  const int lineStart = written.lastIndexOf('\n', eq) + 1;
  const QByteArray key = written.mid(lineStart, eq - lineStart);

  const struct {
    const char* value;  // as typed into the file
    std::int32_t clock;
  } cases[] = {
      {"2400", 2400}, {"\" 800\"", 800}, {"@ByteArray(1500)", 1500},  // another type, read by its text
      {"2400, 5", 0},                                                 // a list
      {"true", 0},    {"2400.5", 0},     {"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Each case replaces the whole file, so no earlier case's value can remain.
    writeFile("[General]\n" + key + "=" + c.value + "\n");
    EXPECT_EQ(clockFromStoredText(store.readText(kClockValueName)), c.clock);
  }
}

TEST_F(ClockStoreTest, StoreThatCannotBeWrittenNamesTheFileAndKeepsTheOldValue) {
  ASSERT_EQ(store.writeText(kClockValueName, "2400"), "");
  // Where the file should be, a folder is: nobody can replace it.
  ASSERT_TRUE(QFile::remove(file()));
  ASSERT_TRUE(QDir().mkpath(file()));
  const std::string reason = store.writeText(kClockValueName, "800");
  // The reason names the file with native separators and says it is not an ordinary file.
  EXPECT_NE(reason.find(QDir::toNativeSeparators(file()).toStdString()), std::string::npos) << reason;
  EXPECT_NE(reason.find("nem közönséges fájl"), std::string::npos) << reason;
  // Only that the rejected "800" is not read back is checked.
  EXPECT_NE(store.readText(kClockValueName), std::optional<std::string>("800"));
}

TEST(MeasureCpuClock, GivesAClockInRangeAndRestoresTheThreadsPriority) {
  int policyBefore = 0;
  sched_param paramBefore{};
  ASSERT_EQ(pthread_getschedparam(pthread_self(), &policyBefore, &paramBefore), 0);
  // getpriority can legitimately return -1, so errno, cleared beforehand, is the only sign that it
  // failed.
  errno = 0;
  const int niceBefore = getpriority(PRIO_PROCESS, 0);
  ASSERT_EQ(errno, 0);

  const std::int32_t mhz = platform::measureCpuClock();
  EXPECT_GE(mhz, 0);
  // The measured value must lie between 0 and 8589 inclusive.
  EXPECT_LE(mhz, 8589);

  int policyAfter = 0;
  sched_param paramAfter{};
  ASSERT_EQ(pthread_getschedparam(pthread_self(), &policyAfter, &paramAfter), 0);
  // Measuring may change the thread's scheduling, but the policy, the priority and the nice value
  // must all be back as they were.
  EXPECT_EQ(policyAfter, policyBefore);
  EXPECT_EQ(paramAfter.sched_priority, paramBefore.sched_priority);
  EXPECT_EQ(getpriority(PRIO_PROCESS, 0), niceBefore);
}

}  // namespace
}  // namespace graf::testing
