// SPDX-License-Identifier: MIT
// Where the context menus' "Súgó" leads, and hints of the other windows
// shown in the main window's first status panel.
#include <QAction>
#include <QCheckBox>
#include <QMenu>

#include "functionlist/ui/function_list_window.h"
#include "functionsets/ui/save_load_window.h"
#include "tests/gui/gui_fixture.h"

namespace graf::testing {
namespace {

using HelpAndHints = GuiTest;

// The hook records each topic instead of opening help, so the list shows the order of the
// requests. The same "Sugo1" action is triggered twice: before any function is plotted it asks for
// "Függvény ábrázolása", and after one plot for "Függvény törlése". The other two windows'
// helpRequested signals are emitted directly, and their topics pass through unchanged.
TEST_F(HelpAndHints, ContextMenusOpenTheirTopics) {
  QStringList topics;
  app->helpHook = [&](const QString& topic) { topics << topic; };
  QAction* sugo = w->findChild<QAction*>(QStringLiteral("Sugo1"));
  ASSERT_NE(sugo, nullptr);
  sugo->trigger();
  plot("1", "0");
  sugo->trigger();
  emit app->functionListWindow().helpRequested(QStringLiteral("Függvényablak"));
  emit app->saveLoadWindow().helpRequested(QStringLiteral("Függvény töltése és mentése"));
  EXPECT_EQ(topics,
            (QStringList{"Függvény ábrázolása", "Függvény törlése", "Függvényablak", "Függvény töltése és mentése"}));
}

TEST_F(HelpAndHints, HintsOfTheSaveLoadWindowGoToTheMainWindowsPanel) {
  key(Qt::Key_M, Qt::ControlModifier);
  SaveLoadWindow& window = app->saveLoadWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCheckBox* box = window.findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
  ASSERT_NE(box, nullptr);
  // The first simulated move into a new window only introduces the pointer to it, so the move onto
  // the check box is the one that shows its hint. The hint goes to the main window's first status
  // panel rather than a tooltip, and it arrives later, which is why the panel is polled.
  QTest::mouseMove(&window, QPoint(2, 2));
  QTest::mouseMove(box, QPoint(5, 5));
  EXPECT_TRUE(QTest::qWaitFor([&] { return panel(0) == "Automatikusan elnevezi a fájlt"; })) << panel(0).toStdString();
  EXPECT_TRUE(box->toolTip().isEmpty());
  window.close();
  EXPECT_TRUE(w->isEnabled());
}

}  // namespace
}  // namespace graf::testing
