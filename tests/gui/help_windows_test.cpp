// SPDX-License-Identifier: MIT
// The help window, the notes window behind its dot, and their closing.
#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>

#include "help/ui/help_window.h"
#include "help/ui/notes_window.h"
#include "tests/gui/gui_fixture.h"

namespace graf::testing {
namespace {

// Every title-bar button and the system menu in one mask, so a single bitwise test shows whether a
// window's flags allow any of them.
constexpr int kTitleBarButtons =
    Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint;

// Opacity on a 0 to 255 scale, rounded, so dimmed and opaque states compare as exact integers: an
// opacity of 150/255 gives back 150.
int opacity(const QWidget& window) { return qRound(window.windowOpacity() * 255); }

QStringList texts(const std::vector<QLabel*>& labels) {
  QStringList list;
  for (const QLabel* label : labels) list << label->text();
  return list;
}

// A tolerance of one pixel of Manhattan distance between the two centres absorbs the integer
// rounding of QRect centre points.
bool centredOnScreen(const QWidget& window) {
  const QPoint centre = window.screen()->availableGeometry().center();
  return (window.frameGeometry().center() - centre).manhattanLength() <= 1;
}

class HelpWindows : public GuiTest {
 public:
  HelpWindow& help() { return app->helpWindow(); }
  NotesWindow& notes() { return app->notesWindow(); }

  // F1 goes through key(), which first brings the main window back to the front if needed; the
  // wait ensures the help window is mapped before its geometry and children are read.
  void openHelp() {
    key(Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help()));
  }
  // Presses a mouse button on the full stop of the date line, and waits
  // until the notes window is the active one.
  void pressDot(Qt::MouseButton button = Qt::LeftButton) {
    // Press and release happen on the centre of the full-stop label itself, with any mouse button.
    // The notes window must be visible at once, but its activation is awaited with
    // waitUntilActive, because qWaitForWindowActive would accept a modal window as soon as its
    // transient parent is active.
    QTest::mousePress(help().dateFullStop, button, Qt::NoModifier, help().dateFullStop->rect().center());
    QTest::mouseRelease(help().dateFullStop, button, Qt::NoModifier, help().dateFullStop->rect().center());
    ASSERT_TRUE(notes().isVisible());
    ASSERT_TRUE(waitUntilActive(&notes()));
  }
};

// The help window is modal in effect: the main window is disabled while the help window stays
// enabled and fully opaque.
TEST_F(HelpWindows, F1OpensTheHelpWindowWithItsFivePagesInOrder) {
  ASSERT_FALSE(help().isVisible());
  openHelp();
  EXPECT_TRUE(help().isVisible());
  EXPECT_FALSE(w->isEnabled());
  EXPECT_TRUE(help().isEnabled());
  EXPECT_EQ(opacity(help()), 255);

  EXPECT_EQ(help().windowTitle(), "Súgó a Grafolin program 5.2-es verziójához");
  EXPECT_EQ(help().size(), QSize(441, 343));
  EXPECT_FALSE(help().windowFlags() & kTitleBarButtons);
  EXPECT_TRUE(centredOnScreen(help()));

  QStringList tabs;
  for (int i = 0; i < help().pages->count(); ++i) tabs << help().pages->tabText(i);
  EXPECT_EQ(tabs,
            (QStringList{"Függvény ábrázolása", "A program története", "Beállítások", "Egyéb", "Gyorsbillentyűk"}));
  // The notebook starts at y = 40, right below the credits strip, whose labels are checked to end
  // at row 39 or above.
  EXPECT_EQ(help().pages->geometry(), QRect(0, 40, 441, 249));
  EXPECT_EQ(help().pages->currentIndex(), 0);

  // Two lines of credits in the strip above the notebook.
  for (QLabel* credit : {help().creditsTitle, help().creditsAuthor}) {
    EXPECT_FALSE(credit->text().isEmpty());
    EXPECT_FALSE(credit->text().contains('\n'));
    EXPECT_TRUE(credit->alignment() & Qt::AlignHCenter);
    EXPECT_LE(credit->geometry().bottom(), 39);
  }
  EXPECT_EQ(help().okButton->text(), "OK");
  EXPECT_EQ(help().pictureHelpButton->text(), "Képes súgó");
  EXPECT_EQ(help().pictureHelpButton->statusTip(), "Az új súgó megnyitása");
  // The picture-help button lies entirely right of OK, and OK is centred: its centre's x equals
  // 441 / 2, which is 220 in integer division.
  EXPECT_GT(help().pictureHelpButton->x(), help().okButton->geometry().right());
  EXPECT_EQ(help().okButton->geometry().center().x(), 441 / 2);
  // The two spaces after "2004" leave the gap where the separate full-stop label stands.
  EXPECT_EQ(help().dateLine->text(), "Készült: 2004  április - 2006. november");
  EXPECT_EQ(help().dateFullStop->text(), ".");
}

TEST_F(HelpWindows, EveryPageShowsItsLinesFromTopToBottom) {
  // The runs of spaces after "ax" and "a(x-b)" are gaps left for the raised "2" labels, and the
  // embedded line breaks split hyphenated words as the labels show them.
  const QStringList instructions = {
      "1. Ki kell választani az ábrázolni kívánt függvény fajtáját:",
      "- Elsőfokú: ax+b",
      "- Másodfokú: ax   +bx+c",
      "- Másodfokú 2: a(x-b)    +c",
      "- Abszolútértékes: a|x-b|+c",
      "2. Meg kell adni a változókat: a,b,c",
      "3. Mutasd a függvényt! gombra kattintani",
      "A Függvény törlése gombra kattintva kitörli a függvény(eke)t a memóriából és törli a kép-\n"
      "ernyőről is az(oka)t.",
      "A Mindent töröl gombra kattintva kitörli a függvény(eke)t a memóriából és törli a képer-\n"
      "nyőről, törli a változókat, a nagyítást visszaállítja 1x-esre és középre.",
  };
  const QStringList shortcuts = {
      "F1 - Súgó",
      "F2 - Beállítások",
      "Ctrl+S - Függvény mentése képként",
      "Ctrl+M - Függvény mentése/töltése",
      "Ctrl+F - Függvényablak mutatása",
      "Ctrl+1 - Elsőfokú függvény kiválasztása",
      "Ctrl+2 - Másodfokú függvény kiválasztása",
      "Ctrl+3 - Másodfokú függvény második fajtájának kiválasztása",
      "Ctrl+4 - Abszolútértékes függvény kiválasztása",
      "F5 - Függvény ábrázolása",
      "F6 - Függvény(ek) törlése",
      "F7 - Utolsó függvény törlése",
      "F8 - Mindent töröl",
      "Alt+F4 - Kilépés",
  };
  openHelp();
  EXPECT_EQ(texts(help().pageLines(0)), instructions);
  EXPECT_EQ(texts(help().pageLines(4)), shortcuts);
  // Of the five lines on page 3, only the last two are compared whole; the first two are checked
  // by one word each.
  const QStringList other = texts(help().pageLines(3));
  ASSERT_EQ(other.size(), 5);
  EXPECT_EQ(other.mid(3), (QStringList{"Jelmagyarázat:", "x^2 =  x"}));
  EXPECT_TRUE(other[0].contains("Windows XP"));
  EXPECT_TRUE(other[1].contains("angol"));

  // Pages 1 and 2 hold text edits instead of line labels and are tested separately. Each page is
  // made current first, since a label on a hidden page does not count as visible.
  for (int page : {0, 3, 4}) {
    SCOPED_TRACE(page);
    help().pages->setCurrentIndex(page);
    const std::vector<QLabel*>& lines = help().pageLines(page);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_TRUE(lines[i]->isVisible()) << lines[i]->text().toStdString();
      EXPECT_EQ(lines[i]->parentWidget(), help().pages->widget(page));
      if (i > 0) {
        // geometry().bottom() is inclusive, so bottom + 1 is the first row below a line:
        // consecutive lines may touch but never overlap or go upward.
        EXPECT_GE(lines[i]->y(), lines[i - 1]->geometry().bottom() + 1) << lines[i]->text().toStdString();
      }
    }
  }
}

TEST_F(HelpWindows, HistoryAndSettingsAreReadOnlyTextsThatScroll) {
  struct Case {
    int page;
    // A pointer to member lets one loop read either text edit from the help window.
    QPlainTextEdit* HelpWindow::*text;
    QStringList mentions;
  };
  const Case cases[] = {
      {1, &HelpWindow::history, {"1.0 (2004. április)", "nagyítás", "bitkép", "50 függvény", "gyorsnézet", "5.2"}},
      {2, &HelpWindow::settings, {"pontosság", "segédvonal", "rács", "Alapbeállítások visszaállítása", "beallit.ini"}},
  };
  openHelp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    QPlainTextEdit* text = help().*c.text;
    EXPECT_EQ(text->parentWidget(), help().pages->widget(c.page));
    EXPECT_TRUE(text->isReadOnly());
    // The vertical scroll bar is always shown, whether or not the text overflows.
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    for (const QString& word : c.mentions)
      EXPECT_TRUE(text->toPlainText().contains(word, Qt::CaseInsensitive)) << word.toStdString();
    // Typing changes nothing.
    const QString before = text->toPlainText();
    // The page is made current and the edit focused so the key clicks really reach it; unchanged
    // text then shows that read-only holds against typing.
    help().pages->setCurrentIndex(c.page);
    text->setFocus();
    QTest::keyClicks(text, "abc");
    EXPECT_EQ(text->toPlainText(), before);
  }
  // The history runs from the first version to the last, axis numbering last.
  const QStringList history = help().history->toPlainText().split('\n');
  EXPECT_TRUE(history.first().startsWith("1.0"));
  EXPECT_TRUE(history.last().startsWith("5.2"));
  EXPECT_TRUE(history.last().contains("tengelyek számozása"));
}

// The small raised "2" stands in the gap after "ax" and after "a(x-b)", and
// after the legend's "x"; the full stop stands on the line in the gap after
// "2004". Whatever the font, each mark begins where its text leaves off.
TEST_F(HelpWindows, MarksSitInTheGapsOfTheirLines) {
  struct Case {
    const char* name;
    QLabel* mark;
    QLabel* line;
    // before is the line text that precedes the mark, gap the spaces reserved for it, raised
    // whether the mark is a superscript "2" rather than a full stop.
    QString before;
    QString gap;
    bool raised;
    // What a screen reader reads for the line.
    QString spoken;
  };
  HelpWindow& h = help();
  const Case cases[] = {
      {"ax²", h.square1, h.pageLines(0)[2], "- Másodfokú: ax", "   ", true, "- Másodfokú: ax²+bx+c"},
      {"a(x-b)²", h.square2, h.pageLines(0)[3], "- Másodfokú 2: a(x-b)", "    ", true, "- Másodfokú 2: a(x-b)²+c"},
      {"legend", h.square3, h.pageLines(3)[4], "x^2 =  x", "", true, "x^2 = x², azaz x a négyzeten"},
      {"full stop", h.dateFullStop, h.dateLine, "Készült: 2004", "  ", false,
       "Készült: 2004. április - 2006. november"},
  };
  openHelp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.mark->text(), c.raised ? "2" : ".");
    // Both labels share a parent, so their x and y positions are in the same coordinates and can
    // be compared directly.
    EXPECT_EQ(c.mark->parentWidget(), c.line->parentWidget());
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(c.line);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), c.spoken);
    const QFontMetrics lineMetrics(c.line->font());
    const QFontMetrics markMetrics(c.mark->font());
    // contentsRect() adds the label's frame and margins, so each start is where the label's text
    // actually begins, not its outer edge.
    const int textStart = c.line->x() + c.line->contentsRect().left();
    const int markStart = c.mark->x() + c.mark->contentsRect().left();
    // The mark starts exactly where the preceding text ends in the line's font, whatever that font
    // is.
    EXPECT_EQ(markStart, textStart + lineMetrics.horizontalAdvance(c.before));
    if (!c.gap.isEmpty()) {
      // With a reserved gap, the mark's right end in its own font must not pass the end of the
      // gap.
      EXPECT_LE(markStart + markMetrics.horizontalAdvance(c.mark->text()),
                textStart + lineMetrics.horizontalAdvance(c.before + c.gap));
    }
    // Each baseline is taken as the contents top plus the font's ascent.
    const int lineBaseline = c.line->y() + c.line->contentsRect().top() + lineMetrics.ascent();
    const int markBaseline = c.mark->y() + c.mark->contentsRect().top() + markMetrics.ascent();
    // A raised mark uses an 8-pixel font and sits above the line's baseline but below the top of
    // its text; the full stop uses the line's font and the same baseline.
    if (c.raised) {
      EXPECT_EQ(c.mark->font().pixelSize(), 8);
      EXPECT_LT(markBaseline, lineBaseline);
      EXPECT_GT(markBaseline, c.line->y() + c.line->contentsRect().top());
    } else {
      EXPECT_EQ(c.mark->font(), c.line->font());
      EXPECT_EQ(markBaseline, lineBaseline);
    }
  }
}

// Help is reopened on every pass because pressing OK at the end of each pass closes it.
TEST_F(HelpWindows, AnyMouseButtonOnTheDotOpensTheNotesOverADimmedHelpWindow) {
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    SCOPED_TRACE(button);
    openHelp();
    pressDot(button);
    // While the notes are open, the help window is dimmed to 150 and disabled, yet stays visible.
    EXPECT_EQ(opacity(help()), 150);
    EXPECT_FALSE(help().isEnabled());
    EXPECT_TRUE(help().isVisible());
    EXPECT_FALSE(w->isEnabled());

    // "OKÉ": the help window is opaque and usable again; the main window
    // waits for the help window.
    QTest::mouseClick(notes().okButton, Qt::LeftButton);
    EXPECT_FALSE(notes().isVisible());
    EXPECT_EQ(opacity(help()), 255);
    EXPECT_TRUE(help().isEnabled());
    EXPECT_TRUE(help().isVisible());
    EXPECT_FALSE(w->isEnabled());

    // "OK": the main window is usable again.
    QTest::mouseClick(help().okButton, Qt::LeftButton);
    EXPECT_FALSE(help().isVisible());
    EXPECT_TRUE(w->isEnabled());
  }
}

// The help window is opened once, since no way of closing the notes closes it; each case reopens
// the notes from the same help window.
TEST_F(HelpWindows, EveryWayOfClosingTheNotesLeavesTheHelpWindowOpaqueAndUsable) {
  struct Case {
    const char* name;
    std::function<void(NotesWindow&)> close;
  };
  const Case cases[] = {
      {"OKÉ", [](NotesWindow& n) { QTest::mouseClick(n.okButton, Qt::LeftButton); }},
      {"OKÉ from the keyboard", [](NotesWindow& n) { QTest::keyClick(n.okButton, Qt::Key_Space); }},
      {"Escape", [](NotesWindow& n) { QTest::keyClick(&n, Qt::Key_Escape); }},
      {"the window manager", [](NotesWindow& n) { n.close(); }},
  };
  openHelp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pressDot();
    ASSERT_EQ(opacity(help()), 150);
    ASSERT_FALSE(help().isEnabled());
    // Each case closes the notes differently, by mouse, space bar, Escape or a plain close(), and
    // the help window must come back the same each time.
    c.close(notes());
    EXPECT_FALSE(notes().isVisible());
    EXPECT_EQ(opacity(help()), 255);
    EXPECT_TRUE(help().isEnabled());
    EXPECT_TRUE(help().isVisible());
    EXPECT_FALSE(w->isEnabled());
  }
}

TEST_F(HelpWindows, OkOfTheHelpWindowClosesTheNotesToo) {
  openHelp();
  pressDot();
  // okClicked is called directly while the notes are still open, so the help window's OK must
  // close the notes as well as itself.
  help().okClicked();
  EXPECT_FALSE(notes().isVisible());
  EXPECT_FALSE(help().isVisible());
  EXPECT_TRUE(w->isEnabled());

  // Opened again, the help window is whole.
  openHelp();
  // Reopened, the help window shows no trace of the dimming the notes left before OK.
  EXPECT_EQ(opacity(help()), 255);
  EXPECT_TRUE(help().isEnabled());
  EXPECT_FALSE(notes().isVisible());
}

TEST_F(HelpWindows, TheNotesWindowShowsItsGreetingPicturesAndNotes) {
  openHelp();
  pressDot();
  NotesWindow& n = notes();
  EXPECT_EQ(n.windowTitle(), "Megjegyzések");
  EXPECT_EQ(n.size(), QSize(313, 385));
  EXPECT_FALSE(n.windowFlags() & kTitleBarButtons);
  EXPECT_TRUE(centredOnScreen(n));
  EXPECT_EQ(n.cheerLabel->text(), "ÜGYES!");
  EXPECT_TRUE(n.cheerLabel->alignment() & Qt::AlignHCenter);
  EXPECT_EQ(n.apologyLabel->text(), "A program esetleges hibáiért elnézést kérek!");
  EXPECT_EQ(n.nextVersionLabel->text(), "Valószínűleg lesz újabb változat is.");
  EXPECT_EQ(n.logoLabel->text(), "Designed for Microsoft Windows XP");
  EXPECT_EQ(n.okButton->text(), "OKÉ");
  // From top to bottom: greeting, picture, note, and the line at the bottom
  // beside its small picture.
  EXPECT_LT(n.cheerLabel->geometry().bottom(), n.topPicture->y());
  EXPECT_LT(n.topPicture->geometry().bottom(), n.apologyLabel->y());
  EXPECT_LT(n.apologyLabel->y(), n.nextVersionLabel->y());
  // The bottom line stands beside its small picture, both at the same y, below the OKÉ button.
  EXPECT_EQ(n.logoPicture->y(), n.logoLabel->y());
  EXPECT_GT(n.logoPicture->y(), n.okButton->geometry().bottom());
  // Pictures, not blanks.
  for (QLabel* picture : {n.topPicture, n.logoPicture}) {
    // At least four distinct colours rules out an empty or flat pixmap, and an accessible name
    // lets screen readers describe each picture.
    const QImage image = picture->pixmap().toImage();
    ASSERT_FALSE(image.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    EXPECT_GE(colours.size(), 4);
    EXPECT_FALSE(picture->accessibleName().isEmpty());
  }
  // The notes close first, then the help window, leaving the main window usable.
  QTest::mouseClick(n.okButton, Qt::LeftButton);
  QTest::mouseClick(help().okButton, Qt::LeftButton);
}

TEST_F(HelpWindows, PictureHelpOpensTheWelcomeTopicAndShowsItsHint) {
  QStringList topics;
  app->helpHook = [&](const QString& topic) { topics << topic; };
  openHelp();
  // Two moves are needed, because the first move into the window only introduces the pointer; the
  // hint is then polled in the main window's first panel.
  QTest::mouseMove(&help(), QPoint(2, 2));
  QTest::mouseMove(help().pictureHelpButton, QPoint(5, 5));
  EXPECT_TRUE(QTest::qWaitFor([&] { return panel(0) == "Az új súgó megnyitása"; })) << panel(0).toStdString();
  QTest::mouseClick(help().pictureHelpButton, Qt::LeftButton);
  EXPECT_EQ(topics, QStringList{"Üdvözlés"});
  // Opening the topic leaves the help window open and the main window still waiting.
  EXPECT_TRUE(help().isVisible());
  EXPECT_FALSE(w->isEnabled());
}

}  // namespace
}  // namespace graf::testing
