// SPDX-License-Identifier: MIT
#include "settings/ui/matching_colours_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "common/ui/ui_support.h"

namespace graf::ui {

MatchingColoursWindow::MatchingColoursWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Tegyezoszinekablak"));
  setWindowTitle(QStringLiteral("Egyező színek"));
  graf::ui::centreOnFirstShow(this);
  setFont(graf::ui::programFont());
  setFixedSize(359, 132);

  label1 = new QLabel(QStringLiteral("A következő színek megegyeznek:"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setGeometry(8, 8, 343, 17);
  label2 = new QLabel(QStringLiteral("ide kerülnek azok, amik azonos színűek, és egy megjegyzés hozzá"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  label2->setGeometry(8, 32, 343, 57);
  label2->setWordWrap(true);
  label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  button1 = new QPushButton(QStringLiteral("Nem érdekel"), this);
  button1->setObjectName(QStringLiteral("Button1"));
  button1->setGeometry(8, 98, 105, 25);
  button1->setStatusTip(QStringLiteral("Elmenti a beállításokat"));
  button1->setAutoDefault(false);
  button2 = new QPushButton(QStringLiteral("Átállít"), this);
  button2->setObjectName(QStringLiteral("Button2"));
  button2->setGeometry(246, 98, 105, 25);
  button2->setStatusTip(QStringLiteral("Visszalép a színek beállításához"));
  button2->setAutoDefault(false);

  connect(button1, &QPushButton::clicked, this, &MatchingColoursWindow::ignoreRequested);
  connect(button2, &QPushButton::clicked, this, &MatchingColoursWindow::revisitRequested);
}

void MatchingColoursWindow::showMessage(const QString& text) {
  label2->setText(text);
  show();
  raise();
  activateWindow();
}

QString MatchingColoursWindow::message() const { return label2->text(); }

void MatchingColoursWindow::closeEvent(QCloseEvent* event) {
  // The close button has the effect of "Átállít"; the window is only hidden.
  event->ignore();
  emit revisitRequested();
}

}  // namespace graf::ui
