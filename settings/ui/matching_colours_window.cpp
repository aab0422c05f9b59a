// SPDX-License-Identifier: MIT
#include "settings/ui/matching_colours_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "common/ui/ui_support.h"

namespace graf::ui {

// A tool window with only a title and a close button, fixed at 359 × 132. The text of Label2 is
// only a placeholder until showMessage replaces it.
MatchingColoursWindow::MatchingColoursWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Tegyezoszinekablak"));
  setWindowTitle(QStringLiteral("Egyező színek"));
  graf::ui::centreOnFirstShow(this);
  setFont(graf::ui::programFont());
  setFixedSize(359, 132);

  titleLabel = new QLabel(QStringLiteral("A következő színek megegyeznek:"), this);
  titleLabel->setObjectName(QStringLiteral("Label1"));
  titleLabel->setGeometry(8, 8, 343, 17);
  messageLabel = new QLabel(QStringLiteral("ide kerülnek azok, amik azonos színűek, és egy megjegyzés hozzá"), this);
  messageLabel->setObjectName(QStringLiteral("Label2"));
  messageLabel->setGeometry(8, 32, 343, 57);
  messageLabel->setWordWrap(true);
  messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  ignoreButton = new QPushButton(QStringLiteral("Nem érdekel"), this);
  ignoreButton->setObjectName(QStringLiteral("Button1"));
  ignoreButton->setGeometry(8, 98, 105, 25);
  ignoreButton->setStatusTip(QStringLiteral("Elmenti a beállításokat"));
  // Neither button is set up as an automatic default button, so a key press reaches only the
  // button the user chose.
  ignoreButton->setAutoDefault(false);
  changeButton = new QPushButton(QStringLiteral("Átállít"), this);
  changeButton->setObjectName(QStringLiteral("Button2"));
  changeButton->setGeometry(246, 98, 105, 25);
  changeButton->setStatusTip(QStringLiteral("Visszalép a színek beállításához"));
  changeButton->setAutoDefault(false);

  // The buttons only emit signals. The window never hides itself here; the receiver decides what
  // happens to it.
  connect(ignoreButton, &QPushButton::clicked, this, &MatchingColoursWindow::ignoreRequested);
  connect(changeButton, &QPushButton::clicked, this, &MatchingColoursWindow::revisitRequested);
}

// The window is raised and activated so the warning comes in front with the keyboard focus.
void MatchingColoursWindow::showMessage(const QString& text) {
  messageLabel->setText(text);
  show();
  raise();
  activateWindow();
}

QString MatchingColoursWindow::message() const { return messageLabel->text(); }

void MatchingColoursWindow::closeEvent(QCloseEvent* event) {
  // The close button has the effect of "Átállít"; the window is only hidden.
  event->ignore();
  // Closing counts as "Átállít": the same signal goes to the same receiver.
  emit revisitRequested();
}

}  // namespace graf::ui
