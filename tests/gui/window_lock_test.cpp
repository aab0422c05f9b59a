// SPDX-License-Identifier: MIT
// The one rule for windows that the user works in alone: shown, the modal
// dialogs disable (and may dim) the window beneath them; every way of closing
// them enables it.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/ui/application.h"
#include "common/ui/window_rules.h"
#include "main/ui/main_window.h"
#include "tests/gui/gui_fixture.h"

namespace graf::testing {
namespace {

int opacity(const QWidget& w) { return qRound(w.windowOpacity() * 255); }

// The close button of the window manager: the close request reaches the
// platform window, as the window system delivers it.
void closeFromWindowManager(QWidget& w) {
  ASSERT_NE(w.windowHandle(), nullptr);
  QCloseEvent request;
  QCoreApplication::sendEvent(w.windowHandle(), &request);
}

struct Way {
  const char* name;
  std::function<void(QWidget&)> close;
};

const Way kWays[] = {
    {"button", [](QWidget& w) { w.findChild<QPushButton*>("Close")->click(); }},
    {"window manager", closeFromWindowManager},
    {"Escape", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
    {"hide()", [](QWidget& w) { w.hide(); }},
    {"close()", [](QWidget& w) { w.close(); }},
};

class LockedPair : public ::testing::Test {
 protected:
  QWidget owner;
  QDialog window;
  QPushButton* closeButton = new QPushButton(QStringLiteral("Bezár"), &window);

  LockedPair() {
    closeButton->setObjectName("Close");
    QObject::connect(closeButton, &QPushButton::clicked, &window, &QWidget::close);
    owner.show();
  }

  // From the window beneath, as the user opens it. (Without a window manager
  // nobody gives the focus back after a bare hide().)
  void open() {
    owner.activateWindow();
    ASSERT_TRUE(waitUntilActive(&owner));
    ui::showInFront(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(waitUntilActive(&window));
  }
};

TEST_F(LockedPair, EveryWayOfClosingEnablesAndUndimsWhatTheWindowLocked) {
  ui::makeModal(window, &owner, 100);
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    open();
    ASSERT_FALSE(owner.isEnabled());
    ASSERT_EQ(opacity(owner), 100);
    way.close(window);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_EQ(opacity(owner), 255);
  }
}

TEST_F(LockedPair, TheLockedWindowWaitsForTheLastOfTwoLockingWindows) {
  QDialog second;
  ui::makeModal(window, &owner);
  ui::makeModal(second, &owner);
  open();
  second.show();
  window.close();
  EXPECT_FALSE(owner.isEnabled()) << "the second window is still open";
  second.close();
  EXPECT_TRUE(owner.isEnabled());
}

TEST_F(LockedPair, AChildWindowOfTheLockedWindowStaysUsable) {
  QDialog child(&owner);
  ui::makeModal(child, &owner);
  ui::showInFront(&child);
  EXPECT_FALSE(owner.isEnabled());
  EXPECT_TRUE(child.isEnabled());
  child.close();
  EXPECT_TRUE(owner.isEnabled());
  EXPECT_TRUE(child.isEnabled());
}

TEST_F(LockedPair, ALockingWindowThatGoesWhileShownLetsGo) {
  auto* gone = new QDialog;
  ui::makeModal(*gone, &owner);
  gone->show();
  ASSERT_FALSE(owner.isEnabled());
  delete gone;
  EXPECT_TRUE(owner.isEnabled());
}

// Return that reaches the dialog from a text field presses no button, though
// Qt has made the dialog's first button its default; Return on a button
// presses it; a default the window chose itself is pressed from the field.
TEST_F(LockedPair, ReturnPressesTheFocusedButtonOnlyUnlessTheWindowChoseADefault) {
  auto* field = new QLineEdit(&window);
  field->move(0, 40);
  int closes = 0;
  QObject::connect(closeButton, &QPushButton::clicked, [&closes] { ++closes; });
  ui::makeModal(window, &owner);
  open();
  field->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(window.isVisible());
  closeButton->setFocus();
  QTest::keyClick(closeButton, Qt::Key_Return);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(window.isVisible());

  QDialog chosen;
  auto* ok = new QPushButton(QStringLiteral("OK"), &chosen);
  auto* text = new QLineEdit(&chosen);
  text->move(0, 40);
  ok->setDefault(true);
  int oks = 0;
  QObject::connect(ok, &QPushButton::clicked, [&oks] { ++oks; });
  ui::makeModal(chosen, &owner);
  ui::showInFront(&chosen);
  ASSERT_TRUE(waitUntilActive(&chosen));
  text->setFocus();
  QTest::keyClick(text, Qt::Key_Return);
  EXPECT_EQ(oks, 1);
}

// The program's own windows that are worked in alone, opened from the main
// window's menu, each closed in each way.
class AloneWindows : public GuiTest {};

TEST_F(AloneWindows, SaveLoadSettingsAndHelpLockTheMainWindowUntilClosedAnyWay) {
  const struct {
    const char* action;
    const char* window;
  } windows[] = {
      {"Toltment", "Ttoltmentablak"},
      {"Konfig", "Tbeallitasablak"},
      {"Sugo", "Tsugoablak"},
  };
  const auto windowNamed = [this](const char* name) -> QWidget& {
    for (QWidget* window : app->windows())
      if (window->objectName() == QLatin1String(name)) return *window;
    throw std::runtime_error(name);
  };
  const Way ways[] = {kWays[1], kWays[2], kWays[3]};
  for (const auto& c : windows) {
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(c.action) + " / " + way.name);
      QWidget& window = windowNamed(c.window);
      w->action(QString::fromLatin1(c.action))->trigger();
      ASSERT_TRUE(window.isVisible());
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
      window.activateWindow();
      ASSERT_TRUE(waitUntilActive(&window));
      EXPECT_FALSE(w->isEnabled());
      EXPECT_TRUE(window.isEnabled());
      way.close(window);
      EXPECT_FALSE(window.isVisible());
      EXPECT_TRUE(w->isEnabled());
    }
  }
}

}  // namespace
}  // namespace graf::testing
