// SPDX-License-Identifier: MIT
#include "startup/ui/first_run_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/accessibility.h"
#include "common/ui/ui_support.h"
#include "startup/startup.h"

namespace graf::ui {

// The window gets only a tool frame with a title, and no close-button hint, so the window manager
// offers no close; closeEvent refuses any close that okClicked did not start.
FirstRunWindow::FirstRunWindow(graf::ClockCommands& commands, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), commands_(commands) {
  setObjectName(QStringLiteral("Telsofuttatasablak"));
  setWindowTitle(QStringLiteral("Első indítás"));
  graf::ui::centreOnFirstShow(this);
  setFont(graf::ui::programFont());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->setSpacing(4);
  // Builds one centred sentence label and appends it to the column, so the calls below set the
  // order of the lines from top to bottom.
  const auto line = [&](const char* name, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), this);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignHCenter);
    layout->addWidget(label);
    // Tab reaches each sentence, for a screen reader to read.
    graf::ui::readableByTab(label);
    return label;
  };
  greetingLabel = line("Label1", "Üdvözöllek!");
  // The greeting alone is 12-point bold, taken from the program font set above so that its family
  // stays the same.
  QFont larger = font();
  larger.setPointSize(12);
  larger.setBold(true);
  greetingLabel->setFont(larger);
  layout->addSpacing(6);
  textLine1 = line("Label2", "Ezen a rendszeren most fut először a Grafolin,");
  textLine2 = line("Label3", "ezért kérlek kattints az OK gombra, hogy a számítógépedhez");
  textLine3 = line("Label4", "legyen beállítva a program, így nyújtson maximális teljesítményt.");
  textLine4 = line("Label5", "Ajánlatos, de nem szükséges minden futó alkalmazást bezárni a mérés idejére");
  layout->addSpacing(8);

  okButton = new QPushButton(QStringLiteral("OK"), this);
  okButton->setObjectName(QStringLiteral("Button1"));
  okButton->setDefault(true);
  // The 1:3:1 stretches below give the button three fifths of the row, but never less than this
  // floor of 240 pixels.
  okButton->setMinimumWidth(240);
  // The button is wide: three fifths of the widest line, however wide the
  // font makes that line.
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch(1);
  buttonRow->addWidget(okButton, 3);
  buttonRow->addStretch(1);
  layout->addLayout(buttonRow);
  connect(okButton, &QPushButton::clicked, this, &FirstRunWindow::okClicked);

  // SetFixedSize pins the window to the layout's size hint, so it grows with the font and the user
  // cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FirstRunWindow::okClicked() {
  // A click that arrives while the window is hidden is dropped, so no measurement runs for a
  // window that is not shown.
  if (!isVisible()) return;
  // The measurement takes about half a second.
  setCursor(Qt::WaitCursor);
  // firstRunMeasure both measures and stores; false means the store failed, and the window then
  // stays open so OK can be pressed again.
  const bool stored = commands_.firstRunMeasure();
  unsetCursor();
  if (!stored) return;
  // closing_ is raised only around this close() so closeEvent accepts it, then lowered so later
  // closes from the window manager are refused again.
  closing_ = true;
  close();
  closing_ = false;
}

void FirstRunWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Focus goes to OK on every show, so the default button answers the keyboard at once.
  okButton->setFocus();
}

// Only OK closes the window: the window manager's close is refused.
void FirstRunWindow::closeEvent(QCloseEvent* event) {
  if (closing_)
    event->accept();
  else
    event->ignore();
}

}  // namespace graf::ui
