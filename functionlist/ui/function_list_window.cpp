// SPDX-License-Identifier: MIT
#include "functionlist/ui/function_list_window.h"

#include "functionlist/function_row.h"
#include "functionlist/sum.h"

#include <QFontMetricsF>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>

#include <array>
#include <cmath>
#include <vector>

namespace graf::ui {

namespace {

// The list font: the rows line up in columns, so every character they hold
// needs the same advance: the monospaced families the set-up installs, else
// whatever type-writer font the machine has; 9 pixels high.
QFont rowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(9);
  return font;
}

// The widest row of each kind: every value at -100.
QStringList widestRows() {
  QStringList rows;
  for (const graf::KindInfo& info : graf::kKinds)
    rows << QString::fromStdString(graf::functionRow(50, info.kind, -100, -100, -100));
  return rows;
}

// The list font, narrowed as far as the widest rows need to fit in `room`
// pixels: first drawn narrower at the same height, and where the font cannot
// be drawn narrower, smaller.
QFont fittingRowFont(int room) {
  const QStringList rows = widestRows();
  const auto fits = [&rows, room](const QFont& font) {
    const QFontMetricsF metrics(font);
    for (const QString& row : rows)
      if (std::ceil(metrics.horizontalAdvance(row)) > room) return false;
    return true;
  };
  QFont font = rowFont();
  for (int stretch = 100; stretch >= 50; stretch -= 2) {
    font.setStretch(stretch);
    if (fits(font)) return font;
  }
  font.setStretch(100);
  while (font.pixelSize() > 4 && !fits(font)) font.setPixelSize(font.pixelSize() - 1);
  return font;
}

// Where the values of a row begin, in characters, when A and B lie between 0
// and 100 (a negative value moves what follows one character to the right):
// the kind name, A, B and C, found in a row of the list's own format.
std::array<int, 4> headerColumns() {
  const QString row = QString::fromStdString(graf::functionRow(1, graf::Kind::Quadratic, 1, 2, 3));
  const int a = static_cast<int>(row.indexOf(QStringLiteral("1.00")));
  const int b = static_cast<int>(row.indexOf(QStringLiteral("2.00"), a));
  const int c = static_cast<int>(row.indexOf(QStringLiteral("3.00"), b));
  const int kind = static_cast<int>(row.indexOf(QStringLiteral(". "))) + 2;
  return {kind, a, b, c};
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->move(x, y);
  l->adjustSize();
  return l;
}

}  // namespace

FunctionListWindow::FunctionListWindow(graf::Commands& cmd, QWidget* parent) : QWidget(parent, Qt::Tool), cmd_(cmd) {
  setObjectName("Tfuggvenyablak");
  setWindowTitle(QStringLiteral("Függvények"));
  setFixedSize(241, 305);
  move(552, 118);

  titleLabel_ = label(this, "Label1", QStringLiteral("Függvények listája"), 8, 8);
  // The column headers; arrangeColumns() sets them over their columns.
  headers_ = {label(this, "Label4", QStringLiteral("Típusa"), 0, 24), label(this, "Label5", QStringLiteral("A"), 0, 24),
              label(this, "Label6", QStringLiteral("B"), 0, 24), label(this, "Label7", QStringLiteral("C"), 0, 24)};

  list_ = new QListWidget(this);
  list_->setObjectName("ListBox1");
  list_->setGeometry(8, 40, 225, 209);
  list_->setAccessibleName(QStringLiteral("Függvények listája"));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { rowDoubleClicked(); });
  list_->installEventFilter(this);  // Return and Enter trace like a double click
  arrangeColumns();

  sumButton_ = new QPushButton(QStringLiteral("Összegük"), this);
  sumButton_->setObjectName("Button1");
  sumButton_->setGeometry(48, 256, 145, 25);
  connect(sumButton_, &QPushButton::clicked, this, [this] { sumClicked(); });

  selectionLabel_ = label(this, "Label3", QStringLiteral("Kiválasztott függvények:"), 8, 288);
  selectionLabel_->setMinimumWidth(225);

  contextMenu_ = new QMenu(this);
  contextMenu_->setObjectName("PopupMenu1");
  QAction* help = contextMenu_->addAction(QStringLiteral("Súgó"));
  help->setObjectName("Sugo1");
  connect(help, &QAction::triggered, this, [this] { emit helpRequested(QStringLiteral("Függvényablak")); });
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { contextMenu_->popup(mapToGlobal(pos)); });
}

// The row's text starts a margin to the right of the list's frame (the
// style's, as the list draws it); each header stands where its column begins,
// that many character advances of the list font further.
void FunctionListWindow::arrangeColumns() {
  const QStyle* style = list_->style();
  const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
  // Fifty rows need the vertical scroll bar: a row fits beside it.
  const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_->verticalScrollBar());
  const int room = list_->width() - 2 * list_->frameWidth() - scrollBar - 2 * textMargin;
  list_->setFont(fittingRowFont(room));
  const double advance = QFontMetricsF(list_->font()).horizontalAdvance(QLatin1Char('0'));
  const int textLeft = list_->x() + list_->frameWidth() + textMargin;
  const std::array<int, 4> columns = headerColumns();
  for (std::size_t i = 0; i < headers_.size(); ++i) {
    QLabel* header = headers_[i];
    header->move(textLeft + qRound(columns[i] * advance) - header->contentsRect().left(), header->y());
  }
}

void FunctionListWindow::appendFunctionRow(int n, graf::Kind kind, double a, double b, double c) {
  list_->addItem(QString::fromStdString(graf::functionRow(n, kind, a, b, c)));
}

int FunctionListWindow::rowCount() const { return list_->count(); }

void FunctionListWindow::removeRow(int index) {
  if (index >= 0 && index < list_->count()) delete list_->takeItem(index);
}

void FunctionListWindow::clearRows() { list_->clear(); }

void FunctionListWindow::setSelectionLabel(const std::string& text) {
  selectionLabel_->setText(QString::fromStdString(text));
}

QString FunctionListWindow::rowText(int index) const {
  const QListWidgetItem* item = list_->item(index);
  return item ? item->text() : QString();
}

QString FunctionListWindow::selectionLabel() const { return selectionLabel_->text(); }

void FunctionListWindow::sumClicked() {
  std::vector<int> selected;
  for (int i = 0; i < list_->count(); ++i)
    if (list_->item(i)->isSelected()) selected.push_back(i);
  graf::sumOfRows(cmd_, selected);
}

void FunctionListWindow::rowDoubleClicked() { graf::traceRow(cmd_, list_->currentRow()); }

void FunctionListWindow::reportVisibility(bool visible) {
  if (reportedVisible_ == static_cast<int>(visible)) return;
  reportedVisible_ = visible;
  emit visibilityChanged(visible);
}

// Minimising the window sends spontaneous show and hide events; only a real
// show or hide (including the close button, which hides) counts.
void FunctionListWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::StyleChange && list_) arrangeColumns();
}

void FunctionListWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) reportVisibility(true);
}

void FunctionListWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous()) reportVisibility(false);
}

// Keyboard users trace the current row with Return or Enter; a single click
// only selects, whatever the platform's style says about activation.
bool FunctionListWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      rowDoubleClicked();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace graf::ui
