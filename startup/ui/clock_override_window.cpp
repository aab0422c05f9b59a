// SPDX-License-Identifier: MIT
#include "startup/ui/clock_override_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/ui/ui_support.h"
#include "common/ui/window_rules.h"
#include "plot/settings.h"
#include "startup/startup.h"

namespace graf::ui {

// CustomizeWindowHint drops the default decorations, so the title bar keeps only the title and the
// close button. The settings are held by reference, so soundOn is read when the button is clicked.
ClockOverrideWindow::ClockOverrideWindow(graf::ClockCommands& commands, const graf::Settings& settings,
                                         QWidget* settingsWindow, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      commands_(commands),
      settings_(settings) {
  setObjectName(QStringLiteral("Tfelulbiralasablak"));
  setWindowTitle(QStringLiteral("Processzor órajelének felülbírálása"));
  graf::ui::centreOnFirstShow(this);
  setFont(graf::ui::programFont());

  // Each label is parented to the window, so Qt deletes it with the window. The text is read as
  // UTF-8 for the accented letters.
  const auto label = [this](const char* name, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  // One pixmap is made and set on both pictures, one at each end of the row.
  const QPixmap warning = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24);
  leftWarningPicture = label("Image1", "");
  leftWarningPicture->setPixmap(warning);
  rightWarningPicture = label("Image2", "");
  rightWarningPicture->setPixmap(warning);

  clockCaption = label("Label1", "Órajel:");
  clockField = new QLineEdit(this);
  clockField->setObjectName(QStringLiteral("Edit1"));
  clockField->setFixedWidth(60);
  clockCaption->setBuddy(clockField);
  clockField->setAccessibleName(QStringLiteral("Órajel (MHz)"));
  unitLabel = label("Label2", "MHz");
  auto* row = new QHBoxLayout;
  row->addWidget(leftWarningPicture, 0, Qt::AlignTop);
  // The two stretches keep the caption, the field and the unit together in the middle, between the
  // pictures at the edges.
  row->addStretch();
  row->addWidget(clockCaption);
  row->addWidget(clockField);
  row->addWidget(unitLabel);
  row->addStretch();
  row->addWidget(rightWarningPicture, 0, Qt::AlignTop);

  warningTitle = label("Label3", "FIGYELEM!");
  QFont larger = font();
  larger.setPointSize(12);
  larger.setBold(true);
  warningTitle->setFont(larger);
  // QLabel draws its text in the WindowText role, so changing that role colours only this title
  // red.
  QPalette red = warningTitle->palette();
  red.setColor(QPalette::WindowText, QColor(0xFF, 0, 0));
  warningTitle->setPalette(red);
  adviceLabel = label("Label4", "A felülbírálás csak akkor javasolt, ha a felismerés teljesen rossz!");
  effectLabel = label("Label5", "A megváltoztatott órajel befolyásolja a program működését!");
  riskLabel = label("Label6", "Használat csak saját felelősségre!");

  overrideButton = new QPushButton(QStringLiteral("Felülbírálás"), this);
  overrideButton->setObjectName(QStringLiteral("Button1"));
  // Return in the field presses it too.
  overrideButton->setDefault(true);
  connect(overrideButton, &QPushButton::clicked, this, &ClockOverrideWindow::overrideClicked);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 8, 12, 10);
  layout->addLayout(row);
  layout->addSpacing(6);
  for (QLabel* l : {warningTitle, adviceLabel, effectLabel, riskLabel}) {
    l->setAlignment(Qt::AlignHCenter);
    layout->addWidget(l);
  }
  layout->addSpacing(6);
  layout->addWidget(overrideButton, 0, Qt::AlignHCenter);
  // The window takes the layout's size hint and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  graf::ui::makeModal(*this, settingsWindow, kDimmedOpacity);
}

void ClockOverrideWindow::overrideClicked() {
  if (!isVisible()) return;
  // The text goes in exactly as typed. The window closes after a refusal too, and stays open only
  // when the store could not be written.
  if (commands_.overrideClock(clockField->text().toStdString(), settings_.soundOn)) accept();
}

void ClockOverrideWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The field shows the clock of this run when the window opens (not at
  // every activation, so that a message box over the window keeps the text).
  clockField->setText(QString::number(commands_.clock().cpuMhz));
  // With the number selected, the first keystroke replaces it.
  clockField->selectAll();
  clockField->setFocus();
}

}  // namespace graf::ui
