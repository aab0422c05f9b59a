// SPDX-License-Identifier: MIT
#include "help/ui/help_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/ui/accessibility.h"
#include "common/ui/ui_support.h"
#include "main/shortcuts.h"
#include "plot/version.h"

namespace graf::ui {

namespace {

// Left edge and width of the text on the pages.
constexpr int kPageLeft = 8;
constexpr int kPageTop = 6;
// Width given to word-wrapped lines: 441 − 2 × 8 − 4 = 421 pixels, the left margin mirrored on the
// right plus 4 more.
constexpr int kPageTextWidth = HelpWindow::kNotebookWidth - 2 * kPageLeft - 4;
// Extra space above a new paragraph.
constexpr int kParagraphGap = 8;
// How high the small "2" of a square stands: its baseline is raised by this
// part of the line's ascent.
constexpr double kSquareRaise = 0.45;

// Shown as is on the read-only history page, one entry per line; the text box wraps lines longer
// than its width.
const QString kHistory = QStringLiteral(
    "1.0 (2004. április): az első változat; egyszerű függvények ábrázolása.\n"
    "1.1: nagyítás.\n"
    "1.2: a kép mozgatása fel, le, jobbra és balra.\n"
    "1.3: a kép mentése bitképként.\n"
    "2.0: gyorsbillentyűk.\n"
    "2.1: az egér helyének koordinátái a kép alatt.\n"
    "2.2: rács a képen.\n"
    "3.0: személyre szabható beállítások.\n"
    "3.1: egy képen akár 50 függvény.\n"
    "3.2: segédvonalak egy pont megjelöléséhez.\n"
    "3.3: saját színek a függvényeknek, a segédvonalaknak és a rácsnak.\n"
    "4.0: a függvények mentése fájlba és betöltése.\n"
    "4.1: a függvényablak: a tárolt függvények listája, két függvény összege, egy függvény kiemelése.\n"
    "4.2: menü.\n"
    "5.0: görgetés és nagyítás az egér görgőjével.\n"
    "5.1: gyorsnézet a beállítások ablakban; az egyező színek ellenőrzése.\n"
    "5.2 (2006. november): a tengelyek számozása.");

const QString kSettings = QStringLiteral(
    "A Beállítások ablakban (F2) a következőket lehet megadni:\n"
    "- az ábrázolás pontosságát;\n"
    "- a négy függvényfajta, a segédvonalak és a rács színét;\n"
    "- hangjelzést a hibaüzenetekhez;\n"
    "- a segédvonalakat: a képre kattintva a program megjelöli a pontot egy, az x tengelyből "
    "induló merőlegessel és egy, az y tengelyből induló vízszintes vonallal, és kiírja a pont "
    "koordinátáit;\n"
    "- hogy a függvényablak megjelenjen-e a program indulásakor;\n"
    "- hogy mikor látszódjon a gyorsnézet: soha, módosításkor vagy mindig.\n"
    "\n"
    "Az alapbeállítások visszaállítása:\n"
    "- a Beállítások ablak „Alapbeállítások visszaállítása” gombjával, vagy\n"
    "- a program mappájában levő „beallit.ini” fájl törlésével (Windowson ez rejtett fájl); "
    "a program a következő indításkor az alapbeállításokkal indul.\n"
    "\n"
    "Figyelem! A „beallit.ini” fájl kézi szerkesztése váratlan működést okozhat.");

// The look of the platform, with as little space beside the tab titles as
// five tabs side by side need.
class CompactTabStyle : public QProxyStyle {
 public:
  // Only the horizontal space beside tab titles is narrowed, to 10 pixels; every other metric
  // comes from the wrapped platform style.
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) return 10;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// Top alignment keeps the first text line at the label's top, which arrange relies on when it
// finds a line's baseline from its top plus the font ascent.
QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("Tsugoablak"));
  setWindowTitle(QStringLiteral("Súgó a Grafolin program %1-es verziójához").arg(QString::fromUtf8(graf::kVersion)));
  setFont(graf::ui::programFont());
  setFixedSize(kClientWidth, kClientHeight);

  // The credits strip.
  creditsTitle = makeLabel(this, QStringLiteral("Credits1"),
                           QStringLiteral("%1 – függvényábrázoló program").arg(QString::fromUtf8(graf::kProgramTitle)));
  creditsAuthor = makeLabel(this, QStringLiteral("Credits2"),
                            QStringLiteral("Írta, rajzolta és kipróbálta: a Grafolin fejlesztője"));
  creditsTitle->setAlignment(Qt::AlignCenter);
  creditsAuthor->setAlignment(Qt::AlignCenter);
  // The 40-pixel credits strip is split in two: the title at y 2 and the author line at y 20, each
  // 18 pixels high.
  creditsTitle->setGeometry(0, 2, kClientWidth, kCreditsHeight / 2 - 2);
  creditsAuthor->setGeometry(0, kCreditsHeight / 2, kClientWidth, kCreditsHeight / 2 - 2);

  pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("PageControl1"));
  // The notebook sits right under the credits strip, at y 40; the buttons go below it.
  pages->setGeometry(0, kCreditsHeight, kNotebookWidth, kNotebookHeight);
  // The keyboard reaches the tabs themselves; the page control hands its
  // focus to them anyway.
  pages->setFocusPolicy(Qt::NoFocus);
  // Narrow tabs, so that all five fit side by side.
  auto* tabStyle = new CompactTabStyle;
  // A widget does not take ownership of a style set on it, so the dialog owns the style and
  // deletes it with itself.
  tabStyle->setParent(this);
  pages->tabBar()->setStyle(tabStyle);

  // 1. Plotting a function.
  addPage(QStringLiteral("Függvény ábrázolása"));
  // Pages are filled by index: page 0 lines go in now, page 3 and 4 lines only after addPage has
  // created those pages.
  addLine(0, QStringLiteral("1. Ki kell választani az ábrázolni kívánt függvény fajtáját:"));
  addLine(0, QStringLiteral("- Elsőfokú: ax+b"));
  // The blanks after ax leave room for the small raised 2 that addMark places there; the label
  // text never holds the square.
  QLabel* quadratic = addLine(0, QStringLiteral("- Másodfokú: ax   +bx+c"));
  QLabel* quadratic2 = addLine(0, QStringLiteral("- Másodfokú 2: a(x-b)    +c"));
  addLine(0, QStringLiteral("- Abszolútértékes: a|x-b|+c"));
  addLine(0, QStringLiteral("2. Meg kell adni a változókat: a,b,c"));
  addLine(0, QStringLiteral("3. Mutasd a függvényt! gombra kattintani"));
  // Not wrapped: the explicit break and hyphen split the paragraph, and the 8-pixel gap sets it
  // apart from the list above.
  addLine(0,
          QStringLiteral("A Függvény törlése gombra kattintva kitörli a függvény(eke)t a memóriából és törli a kép-\n"
                         "ernyőről is az(oka)t."),
          kParagraphGap);
  addLine(0,
          QStringLiteral("A Mindent töröl gombra kattintva kitörli a függvény(eke)t a memóriából és törli a képer-\n"
                         "nyőről, törli a változókat, a nagyítást visszaállítja 1x-esre és középre."),
          kParagraphGap);
  // The mark's left edge is the width of this prefix in the line's font, so the 8-pixel 2 starts
  // right after ax, inside the blanks.
  square1 = addMark(quadratic, QStringLiteral("- Másodfokú: ax"), QStringLiteral("2"), 8, kSquareRaise);
  square2 = addMark(quadratic2, QStringLiteral("- Másodfokú 2: a(x-b)"), QStringLiteral("2"), 8, kSquareRaise);
  square1->setObjectName(QStringLiteral("Square1"));
  square2->setObjectName(QStringLiteral("Square2"));
  // Read aloud, the lines say what they show.
  quadratic->setAccessibleName(QStringLiteral("- Másodfokú: ax²+bx+c"));
  quadratic2->setAccessibleName(QStringLiteral("- Másodfokú 2: a(x-b)²+c"));

  // 2. The history of the program.
  history = addReadOnlyText(QStringLiteral("A program története"), QStringLiteral("History"), kHistory);

  // 3. Settings.
  settings = addReadOnlyText(QStringLiteral("Beállítások"), QStringLiteral("Settings"), kSettings);

  // 4. Other notes and the legend.
  addPage(QStringLiteral("Egyéb"));
  // Wrapped lines take the fixed text width and the height heightForWidth reports for it.
  addLine(3, QStringLiteral("A program Windows XP-re készült, más rendszereken másképp nézhet ki és másképp működhet."),
          0, true);
  addLine(3,
          QStringLiteral("Elnézést kérek a program esetleges hibáiért, és azért, hogy némelyik hibaüzenet angol "
                         "nyelvű."),
          kParagraphGap / 2, true);
  addLine(3, QStringLiteral("A program folyamatosan fejlődik: a hibák javulnak, és új lehetőségek is jönnek."),
          kParagraphGap / 2, true);
  addLine(3, QStringLiteral("Jelmagyarázat:"), 2 * kParagraphGap);
  // The prefix passed below is the whole text, so the raised 2 lands after the last x.
  QLabel* legend = addLine(3, QStringLiteral("x^2 =  x"));
  square3 = addMark(legend, legend->text(), QStringLiteral("2"), 8, kSquareRaise);
  square3->setObjectName(QStringLiteral("Square3"));
  legend->setAccessibleName(QStringLiteral("x^2 = x², azaz x a négyzeten"));

  // 5. Shortcuts.
  addPage(QStringLiteral("Gyorsbillentyűk"));
  // One line per kShortcuts entry in its order, such as F5 - Függvény ábrázolása; each keeps its
  // natural width.
  for (const graf::Shortcut& s : graf::kShortcuts) addLine(4, QString::fromStdString(graf::shortcutLine(s)));

  okButton = new QPushButton(QStringLiteral("OK"), this);
  okButton->setObjectName(QStringLiteral("Button1"));
  // Centred under the notebook: x = (441 − 75) / 2 = 183, y = 40 + 249 + 6 = 295.
  okButton->setGeometry((kClientWidth - 75) / 2, kCreditsHeight + kNotebookHeight + 6, 75, 25);
  connect(okButton, &QPushButton::clicked, this, &HelpWindow::okClicked);

  pictureHelpButton = new QPushButton(QStringLiteral("Képes súgó"), this);
  pictureHelpButton->setObjectName(QStringLiteral("Button2"));
  // Right-aligned with an 8-pixel margin, x = 441 − 8 − 90 = 343, on the same row as OK.
  pictureHelpButton->setGeometry(kClientWidth - 8 - 90, kCreditsHeight + kNotebookHeight + 6, 90, 25);
  pictureHelpButton->setStatusTip(QStringLiteral("Az új súgó megnyitása"));
  connect(pictureHelpButton, &QPushButton::clicked, this, &HelpWindow::pictureHelpClicked);

  // The date line; its full stop after "2004" is a label of its own.
  dateLine = makeLabel(this, QStringLiteral("DateLine"), QStringLiteral("Készült: 2004  április - 2006. november"));
  // Pixel size 0 keeps the line's own font and a raise of 0 keeps the dot on the line's baseline,
  // so it reads as part of the date.
  dateFullStop = addMark(dateLine, QStringLiteral("Készült: 2004"), QStringLiteral("."), 0, 0.0);
  dateFullStop->setObjectName(QStringLiteral("Label17"));
  dateLine->setAccessibleName(QStringLiteral("Készült: 2004. április - 2006. november"));
  // The dialog watches the dot's events; eventFilter turns a press on it into dotPressed.
  dateFullStop->installEventFilter(this);

  // The first real layout: any arrange call before this returned at once, since dateFullStop was
  // still null.
  arrange();
}

// The page is created without a parent and addTab reparents it; names count from 1, so the first
// page is TabSheet1.
QWidget* HelpWindow::addPage(const QString& title) {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheet%1").arg(pages->count() + 1));
  pages->addTab(page, title);
  return page;
}

// The label's parent is the page widget at that index, so the page must already exist; page 0's
// third line is named Page1Line3.
QLabel* HelpWindow::addLine(int page, const QString& text, int gapAbove, bool wrap) {
  QLabel* label = makeLabel(pages->widget(page), QString(), text);
  label->setObjectName(QStringLiteral("Page%1Line%2").arg(page + 1).arg(pageLines_[page].size() + 1));
  label->setWordWrap(wrap);
  // Each line can be reached with Tab and read by a screen reader.
  graf::ui::readableByTab(label);
  // Label and gap are pushed together so both vectors share one index per line; arrange reads them
  // in pairs.
  pageLines_[page].push_back(label);
  gapsAbove_[page].push_back(gapAbove);
  return label;
}

// These pages have no entries in pageLines_; their text box is sized by the layout, not by
// arrange.
QPlainTextEdit* HelpWindow::addReadOnlyText(const QString& title, const QString& objectName, const QString& text) {
  QWidget* sheet = addPage(title);
  auto* edit = new QPlainTextEdit(text, sheet);
  edit->setObjectName(objectName);
  edit->setAccessibleName(title);
  edit->setReadOnly(true);
  edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(edit);
  return edit;
}

// The mark shares the line's parent, so both use the same coordinates; it is only recorded here
// and gets its place in arrange.
QLabel* HelpWindow::addMark(QLabel* line, const QString& before, const QString& text, int pixelSize, double raise) {
  QLabel* mark = makeLabel(line->parentWidget(), QString(), text);
  // With 0 the mark keeps the font it inherits, as the date line's full stop does.
  if (pixelSize > 0) {
    QFont small = mark->font();
    small.setPixelSize(pixelSize);
    mark->setFont(small);
  }
  marks_.push_back({line, before, mark, raise});
  return mark;
}

// Each call recomputes every position from the current fonts, so it can run on every font or style
// change.
void HelpWindow::arrange() {
  // Not before the controls exist.
  if (arranging_ || !dateFullStop) return;
  // The flag makes any call that arrives while a pass is running return at once.
  arranging_ = true;
  for (int page = 0; page < 5; ++page) {
    int y = kPageTop;
    for (std::size_t i = 0; i < pageLines_[page].size(); ++i) {
      QLabel* label = pageLines_[page][i];
      y += gapsAbove_[page][i];
      const int width = label->wordWrap() ? kPageTextWidth : label->sizeHint().width();
      const int height = label->wordWrap() ? label->heightForWidth(width) : label->sizeHint().height();
      label->setGeometry(kPageLeft, y, width, height);
      y += height;
    }
  }
  const QSize date = dateLine->sizeHint();
  // The date line keeps its natural size at the bottom-left, 8 pixels in and 4 above the bottom
  // edge.
  dateLine->setGeometry(8, kClientHeight - 4 - date.height(), date.width(), date.height());

  // Marks come after the lines and the date line, because their places are read from those labels'
  // new geometry.
  for (const Mark& m : marks_) {
    const QFontMetrics lineMetrics(m.line->font());
    const QFontMetrics markMetrics(m.mark->font());
    const int left = m.line->x() + m.line->contentsRect().left() + lineMetrics.horizontalAdvance(m.before);
    // A top-aligned label's first baseline lies one ascent below its contents top.
    const int baseline = m.line->y() + m.line->contentsRect().top() + lineMetrics.ascent();
    // The raise is rounded to whole pixels: with ascent 12 and raise 0.45, 5.4 + 0.5 truncates to
    // 5.
    const int raisedBaseline = baseline - static_cast<int>(m.raise * lineMetrics.ascent() + 0.5);
    const QSize size = m.mark->sizeHint();
    // The mark's top is one of its own ascents above the raised baseline, so its text sits on that
    // baseline.
    m.mark->setGeometry(left, raisedBaseline - markMetrics.ascent(), size.width(), size.height());
    // Stacked above its sibling line, whose label could otherwise cover it.
    m.mark->raise();
  }
  arranging_ = false;
}

// ---- graf::HelpWindowPort ----

void HelpWindow::closeHelp() { close(); }

// ---- Reactions ----

void HelpWindow::okClicked() { emit okPressed(); }

void HelpWindow::pictureHelpClicked() { emit helpRequested(QStringLiteral("Üdvözlés")); }

void HelpWindow::fullStopPressed() { emit dotPressed(); }

bool HelpWindow::event(QEvent* event) {
  switch (event->type()) {
    // Label sizes and font metrics change with the font or style, so the layout is redone.
    case QEvent::FontChange:
    case QEvent::StyleChange: arrange(); break;
    case QEvent::Show:
      // Only a show by the program re-arranges, centres and focuses OK; a spontaneous show from
      // the window system does not.
      if (!event->spontaneous()) {
        arrange();
        // Centred on the screen each time it opens.
        graf::ui::centreOnScreen(this);
        okButton->setFocus();
      }
      break;
    case QEvent::Hide:
      // A hide by the program, including close, emits closed; a spontaneous hide from the window
      // system does not.
      if (!event->spontaneous()) emit closed();
      break;
    default: break;
  }
  return QDialog::event(event);
}

// Any mouse button pressed on the full stop of the date line.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  // Both press and double click count, so each press of a quick double click reaches
  // fullStopPressed.
  if (watched == dateFullStop &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
    fullStopPressed();
  return QDialog::eventFilter(watched, event);
}

}  // namespace graf::ui
