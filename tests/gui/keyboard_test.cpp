// SPDX-License-Identifier: MIT
// The program used from the keyboard alone, without a window manager to hand
// the focus around (as the offscreen platform runs): Return and Enter press
// the focused button of every window, and whenever a window or a message box
// closes, the keys go to the window beneath it.
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <functional>

#include "common/ui/window_rules.h"
#include "functionlist/ui/function_list_window.h"
#include "functionsets/ui/load_progress_window.h"
#include "functionsets/ui/save_load_window.h"
#include "help/ui/help_window.h"
#include "help/ui/notes_window.h"
#include "picture/ui/picture_dialog.h"
#include "settings/ui/matching_colours_window.h"
#include "settings/ui/settings_window.h"
#include "startup/clock.h"
#include "startup/ui/clock_override_window.h"
#include "startup/ui/first_run_window.h"
#include "tests/gui/gui_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/sample_sets.h"

namespace graf::testing {
namespace {

// Names a widget for failure messages as "window name/widget name (class)", or "nothing" for null,
// so a failed focus check shows where the keys went instead.
QString describe(const QWidget* widget) {
  if (!widget) return QStringLiteral("nothing");
  return widget->window()->objectName() + "/" + widget->objectName() + " (" + widget->metaObject()->className() + ")";
}

// Adds keyboard helpers to GuiTest. Each open helper brings a window up the way the user would and
// asserts that the window then holds the keyboard, so a case can go straight on to pressing keys
// in it.
class Keyboard : public GuiTest {
 protected:
  // Whether `window` is the active window and one of its controls has the
  // keyboard focus, once the events pending now have been handled.
  ::testing::AssertionResult hasKeyboard(QWidget* window) {
    // Both conditions must hold at once: a window can be active while the focus is on nothing, and
    // a focused widget can sit in a window that is not the active one.
    const auto holds = [window] {
      const QWidget* focus = QApplication::focusWidget();
      return QApplication::activeWindow() == window && focus && focus->window() == window;
    };
    // qWaitFor handles pending events between tries, so activation that arrives through queued
    // events still counts before the wait times out.
    if (QTest::qWaitFor(holds)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the active window is "
                                         << describe(QApplication::activeWindow()).toStdString() << ", the focus is on "
                                         << describe(QApplication::focusWidget()).toStdString() << ", not in "
                                         << window->objectName().toStdString();
  }
  // Gives `button` the focus, as Tab would, and presses the key on whatever
  // has the focus then.
  void pressOnFocused(QPushButton* button, Qt::Key key) {
    // Precondition: the button's window must already hold the keyboard, or moving the focus inside
    // it would not make the key land there.
    ASSERT_TRUE(hasKeyboard(button->window()));
    // TabFocusReason makes the move look like reaching the button by Tab. The assert after it
    // proves the focus really moved before any key is sent.
    button->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), button) << describe(button).toStdString();
    // The key goes to whatever has the focus, not straight to the button, so the press works only
    // if the focus routing does. Enter is the keypad key, so it carries KeypadModifier as a real
    // keypad press would.
    QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  }
  void openHelp() {
    key(Qt::Key_F1);
    ASSERT_TRUE(hasKeyboard(&app->helpWindow()));
  }
  void openNotes() {
    openHelp();
    // The notes window opens from a click on the help window's dateFullStop label. The label's
    // rect centre always lies inside it.
    QLabel* dot = app->helpWindow().dateFullStop;
    QTest::mouseClick(dot, Qt::LeftButton, Qt::NoModifier, dot->rect().center());
    ASSERT_TRUE(hasKeyboard(&app->notesWindow()));
  }
  void openSettings() {
    key(Qt::Key_F2);
    ASSERT_TRUE(hasKeyboard(&app->settingsWindow()));
  }
  void openClockOverride() {
    openSettings();
    // The clock override window is opened through the app call, with the settings window beneath
    // it as its parent window for the keyboard.
    app->openClockOverride();
    ASSERT_TRUE(hasKeyboard(&app->clockOverrideWindow()));
  }
  // A white grid chosen in the settings window, and OK: the matching-colours
  // warning comes up over the settings window.
  void openMatchingColours() {
    openSettings();
    SettingsWindow& settings = app->settingsWindow();
    // No colour dialog appears because askColor answers white for any setting. Page 1 of the
    // settings pages holds the custom colour buttons clicked next.
    settings.askColor = [](Setting, const QColor&) -> std::optional<QColor> { return QColor(255, 255, 255); };
    settings.pages->setCurrentIndex(1);
    QTest::mouseClick(settings.customButton(Setting::Grid), Qt::LeftButton);
    QTest::mouseClick(settings.okButton, Qt::LeftButton);
    ASSERT_TRUE(hasKeyboard(&app->matchingColoursWindow()));
  }
  void openSaveLoad() {
    key(Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(hasKeyboard(&app->saveLoadWindow()));
  }
  void openFunctionList() {
    key(Qt::Key_F, Qt::ControlModifier);
    // Ctrl+F shows the list without disabling the main window. The list is then activated
    // explicitly before the check.
    app->functionListWindow().activateWindow();
    ASSERT_TRUE(hasKeyboard(&app->functionListWindow()));
  }
  QPushButton* buttonOf(QWidget& window, const char* name) {
    // Uses EXPECT, not ASSERT, because ASSERT cannot be used in a function that returns a value. A
    // null result is caught where a caller asserts on it.
    auto* found = window.findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
};

// Each case opens one window, presses one button there with Return and then again with Enter, and
// checks the effect the button's click has.
TEST_F(Keyboard, ReturnAndEnterPressTheFocusedButtonInEveryWindow) {
  int openDialogs = 0;
  // The load button now counts its dialog requests instead of showing a file dialog, so the "Tölt"
  // case can check that exactly one was asked for.
  app->saveLoadWindow().openDialog = [&openDialogs] {
    ++openDialogs;
    return QString();
  };
  // Each case has a trace label, how to open its window, which button to press, and a check that
  // reads the press's effect.
  const struct {
    const char* name;
    std::function<void()> open;
    std::function<QPushButton*()> button;
    std::function<bool()> pressed;
  } cases[] = {
      {"main window, M&utasd a függvényt!", [&] { typeFields("1", "2"); }, [&] { return button("Button1"); },
       [&] { return st().table.functionCount == 1; }},
      {"help, OK", [&] { openHelp(); }, [&] { return app->helpWindow().okButton; },
       [&] { return !app->helpWindow().isVisible(); }},
      {"notes, OKÉ", [&] { openNotes(); }, [&] { return app->notesWindow().okButton; },
       [&] { return !app->notesWindow().isVisible() && app->helpWindow().isVisible(); }},
      {"settings, Mégse", [&] { openSettings(); }, [&] { return app->settingsWindow().cancelButton; },
       [&] { return !app->settingsWindow().isVisible() && !app->settingsState().settingsChanged; }},
      {"settings, OK", [&] { openSettings(); }, [&] { return app->settingsWindow().okButton; },
       [&] { return !app->settingsWindow().isVisible(); }},
      {"clock override, Felülbírálás",
       [&] {
         openClockOverride();
         // The field gets "1800" while the store was reset to "2400" for this case. Finding "1800"
         // stored afterwards shows the press took the field's value.
         app->clockOverrideWindow().clockField->setText(QStringLiteral("1800"));
       },
       [&] { return app->clockOverrideWindow().overrideButton; },
       [&] { return !app->clockOverrideWindow().isVisible() && clockStore.values[kClockValueName] == "1800"; }},
      {"save/load, Tölt", [&] { openSaveLoad(); }, [&] { return buttonOf(app->saveLoadWindow(), "Button2"); },
       [&] { return openDialogs == 1 && app->saveLoadWindow().isVisible(); }},
      {"save/load, Bezár", [&] { openSaveLoad(); }, [&] { return buttonOf(app->saveLoadWindow(), "Button3"); },
       [&] { return !app->saveLoadWindow().isVisible(); }},
      {"first run, OK", [&] { ui::showInFront(&app->firstRunWindow()); },
       [&] { return app->firstRunWindow().okButton; },
       [&] { return !app->firstRunWindow().isVisible() && clockMeter.measurements == 1; }},
      {"matching colours, Átállít", [&] { openMatchingColours(); },
       [&] { return app->matchingColoursWindow().changeButton; },
       [&] { return !app->matchingColoursWindow().isVisible() && app->settingsWindow().isVisible(); }},
      {"function list, Összegük", [&] { openFunctionList(); },
       [&] { return buttonOf(app->functionListWindow(), "Button1"); },
       [&] {
         // F8 cleared every function at the start of the case, so the sum button answers with this
         // single information box instead of a sum.
         return boxes.take() == std::vector{box("Information", "Sajnos csak 2 függvény összegét tudom kiszámolni!",
                                                QMessageBox::Information)};
       }},
  };
  // Every case runs once per key, so the 11 cases give 22 presses.
  for (const auto& c : cases) {
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) {
      SCOPED_TRACE(std::string(c.name) + (k == Qt::Key_Return ? ", Return" : ", Enter"));
      // Each case starts from the main window, with nothing done yet.
      key(Qt::Key_F8);
      // F8 brings the main window back to its starting state. The check also proves the previous
      // iteration's cleanup returned the keys to the main window.
      ASSERT_TRUE(hasKeyboard(w));
      // Resets the counter, the measurement count and the stored clock value that the pressed
      // checks read, so each check sees only this press's effect.
      openDialogs = 0;
      clockMeter.measurements = 0;
      clockStore.values[kClockValueName] = "2400";
      c.open();
      QPushButton* pressedButton = c.button();
      ASSERT_NE(pressedButton, nullptr);
      pressOnFocused(pressedButton, k);
      // Read right after the click, so the click's effects must already have happened by the time
      // keyClick returns.
      EXPECT_TRUE(c.pressed());
      // What is still open goes, for the next case.
      for (QWidget* window : app->windows())
        if (window != w && window->isVisible() && window != &app->functionListWindow()) window->close();
    }
  }
}

// Each case opens a window or a box and closes it somehow. Then the window it was opened from must
// get the keyboard back, with no window manager to hand it over.
TEST_F(Keyboard, TheWindowBeneathGetsTheKeysBackWhenAWindowOrBoxCloses) {
  const struct {
    const char* name;
    std::function<void()> openAndClose;
    std::function<QWidget*()> beneath;
  } cases[] = {
      {"help, OK",
       [&] {
         openHelp();
         QTest::mouseClick(app->helpWindow().okButton, Qt::LeftButton);
       },
       [&] { return w; }},
      {"help, Escape",
       [&] {
         openHelp();
         // openHelp has already checked that the focus is inside the help window, so Escape
         // reaches that window.
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
       },
       [&] { return w; }},
      {"notes, OKÉ",
       [&] {
         openNotes();
         QTest::mouseClick(app->notesWindow().okButton, Qt::LeftButton);
       },
       [&] { return &app->helpWindow(); }},
      {"settings, Mégse",
       [&] {
         openSettings();
         QTest::mouseClick(app->settingsWindow().cancelButton, Qt::LeftButton);
       },
       [&] { return w; }},
      {"clock override, closed by the window manager",
       [&] {
         openClockOverride();
         QCloseEvent close;
         // The QCloseEvent goes to the native QWindow, where a window manager's close request
         // arrives, rather than through QWidget::close.
         QCoreApplication::sendEvent(app->clockOverrideWindow().windowHandle(), &close);
       },
       [&] { return &app->settingsWindow(); }},
      {"clock override, a refused clock's box",
       [&] {
         openClockOverride();
         app->clockOverrideWindow().clockField->setText(QStringLiteral("abc"));
         // A non-numeric clock with Return brings up one message box and closes the override
         // window. The keys must then go back to settings, which is two windows above the main
         // window.
         QTest::keyClick(app->clockOverrideWindow().clockField, Qt::Key_Return);
         // take() returns the recorded boxes and empties the record, so the next case starts with
         // none.
         EXPECT_EQ(boxes.take().size(), 1u);
         EXPECT_FALSE(app->clockOverrideWindow().isVisible());
       },
       [&] { return &app->settingsWindow(); }},
      {"matching colours, Átállít",
       [&] {
         openMatchingColours();
         QTest::mouseClick(app->matchingColoursWindow().changeButton, Qt::LeftButton);
       },
       [&] { return &app->settingsWindow(); }},
      {"save/load, Bezár",
       [&] {
         openSaveLoad();
         QTest::mouseClick(buttonOf(app->saveLoadWindow(), "Button3"), Qt::LeftButton);
       },
       [&] { return w; }},
      {"function list, closed",
       [&] {
         openFunctionList();
         app->functionListWindow().close();
       },
       [&] { return w; }},
      {"the about box",
       [&] {
         // The about action is triggered directly, and exactly one box must be recorded.
         w->action(QStringLiteral("Nevjegy"))->trigger();
         EXPECT_EQ(boxes.take().size(), 1u);
       },
       [&] { return w; }},
      {"a refusal's box",
       [&] {
         // 200 is out of the accepted range, as 100.01 is in the refusals test of the main window,
         // so the plot is refused with one box.
         plot("200", "0");
         EXPECT_EQ(boxes.take().size(), 1u);
       },
       [&] { return w; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(hasKeyboard(w));
    c.openAndClose();
    EXPECT_TRUE(hasKeyboard(c.beneath()));
    // Settings and help can stay open as the windows beneath. Closing settings first and then help
    // leaves only the main window for the next case, which asserts it holds the keyboard.
    for (QWidget* window : {static_cast<QWidget*>(&app->settingsWindow()), static_cast<QWidget*>(&app->helpWindow())})
      window->close();
    EXPECT_TRUE(hasKeyboard(w));
  }
}

// SetUp writes otven.fv holding fiftyFunctions() and replaces the picture file question, so Ctrl+S
// can be counted without any dialog.
class KeyboardAfterFullLoad : public Keyboard {
 protected:
  void SetUp() override {
    Keyboard::SetUp();
    // A set of fifty functions reaches the plotting maximum, so loading it brings up the maximum
    // box that expectMaximumBox checks.
    ASSERT_TRUE(writeFile(QStringLiteral("otven.fv"), setRecord(fiftyFunctions())));
    w->askPictureFileName = [this] {
      ++pictureDialogs;
      return ui::PictureChoice{};
    };
  }
  // Ctrl+S on whatever has the keyboard now asks for the picture's file.
  void expectCtrlSAsksForThePicture() {
    // The key goes to the focused widget, so the shortcut has to work from wherever the focus
    // ended up inside the main window.
    ASSERT_TRUE(hasKeyboard(w));
    pictureDialogs = 0;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(pictureDialogs, 1);
  }
  void expectMaximumBox() {
    // Fifty functions must be in the table, and the maximum box must be the only box recorded.
    EXPECT_EQ(st().table.functionCount, 50);
    EXPECT_EQ(boxes.take(),
              std::vector{box("Information", "Függvényábrázolási maximum elérve!", QMessageBox::Information)});
  }
  int pictureDialogs = 0;
};

TEST_F(KeyboardAfterFullLoad, CtrlSWorksAfterTheMaximumBoxOfALoadInTheSaveLoadWindow) {
  openSaveLoad();
  SaveLoadWindow& window = app->saveLoadWindow();
  // The open dialog answers the absolute path of the file SetUp wrote into the current directory.
  window.openDialog = [] { return QDir::current().absoluteFilePath(QStringLiteral("otven.fv")); };
  pressOnFocused(buttonOf(window, "Button2"), Qt::Key_Return);  // "Tölt"
  expectMaximumBox();
  // The progress window and the box have gone: the save/load window has the keys.
  EXPECT_FALSE(app->progressWindow().isVisible());
  EXPECT_TRUE(hasKeyboard(&window));
  // "Betöltés OK" closes the save/load window, and the keys must return to the main window for
  // Ctrl+S.
  pressOnFocused(buttonOf(window, "Button4"), Qt::Key_Return);  // "Betöltés OK"
  EXPECT_FALSE(window.isVisible());
  expectCtrlSAsksForThePicture();
}

TEST_F(KeyboardAfterFullLoad, CtrlSWorksAfterTheMaximumBoxOfTheSetNamedOnTheCommandLine) {
  app->setStartFile(QStringLiteral("otven.fv"));
  // Handing the main window over is expected to load the start file, with no window of the user's
  // in between.
  app->mainWindowHandedOver();
  expectMaximumBox();
  EXPECT_FALSE(app->progressWindow().isVisible());
  expectCtrlSAsksForThePicture();
}

}  // namespace
}  // namespace graf::testing
