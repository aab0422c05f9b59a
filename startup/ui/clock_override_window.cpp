// SPDX-License-Identifier: MIT
#include "startup/ui/clock_override_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/ui/ui_support.h"
#include "common/ui/window_lock.h"
#include "plot/settings.h"
#include "startup/startup.h"

namespace graf::ui {

ClockOverrideWindow::ClockOverrideWindow(graf::ClockCommands& commands, const graf::Settings& settings,
                                         QWidget* settingsWindow, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      commands_(commands),
      settings_(settings) {
  setObjectName(QStringLiteral("Tfelulbiralasablak"));
  setWindowTitle(QStringLiteral("Processzor órajelének felülbírálása"));
  graf::ui::centreOnFirstShow(this);
  setFont(graf::ui::programFont());

  const auto label = [this](const char* name, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  const QPixmap warning = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24);
  image1 = label("Image1", "");
  image1->setPixmap(warning);
  image2 = label("Image2", "");
  image2->setPixmap(warning);

  label1 = label("Label1", "Órajel:");
  edit1 = new QLineEdit(this);
  edit1->setObjectName(QStringLiteral("Edit1"));
  edit1->setFixedWidth(60);
  label1->setBuddy(edit1);
  edit1->setAccessibleName(QStringLiteral("Órajel (MHz)"));
  label2 = label("Label2", "MHz");
  auto* row = new QHBoxLayout;
  row->addWidget(image1, 0, Qt::AlignTop);
  row->addStretch();
  row->addWidget(label1);
  row->addWidget(edit1);
  row->addWidget(label2);
  row->addStretch();
  row->addWidget(image2, 0, Qt::AlignTop);

  label3 = label("Label3", "FIGYELEM!");
  QFont larger = font();
  larger.setPointSize(12);
  larger.setBold(true);
  label3->setFont(larger);
  QPalette red = label3->palette();
  red.setColor(QPalette::WindowText, QColor(0xFF, 0, 0));
  label3->setPalette(red);
  label4 = label("Label4", "A felülbírálás csak akkor javasolt, ha a felismerés teljesen rossz!");
  label5 = label("Label5", "A megváltoztatott órajel befolyásolja a program működését!");
  label6 = label("Label6", "Használat csak saját felelősségre!");

  button1 = new QPushButton(QStringLiteral("Felülbírálás"), this);
  button1->setObjectName(QStringLiteral("Button1"));
  button1->setDefault(true);
  connect(button1, &QPushButton::clicked, this, &ClockOverrideWindow::button1Click);
  connect(edit1, &QLineEdit::returnPressed, this, &ClockOverrideWindow::button1Click);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 8, 12, 10);
  layout->addLayout(row);
  layout->addSpacing(6);
  for (QLabel* l : {label3, label4, label5, label6}) {
    l->setAlignment(Qt::AlignHCenter);
    layout->addWidget(l);
  }
  layout->addSpacing(6);
  layout->addWidget(button1, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  graf::ui::lockWhileShown(*this, settingsWindow, kDimmedOpacity);
}

void ClockOverrideWindow::button1Click() {
  if (!isVisible()) return;
  if (commands_.overrideClock(edit1->text().toStdString(), settings_.soundOn)) close();
}

void ClockOverrideWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The field shows the clock of this run when the window opens (not at
  // every activation, so that a message box over the window keeps the text).
  edit1->setText(QString::number(commands_.clock().cpuMhz));
  edit1->selectAll();
  edit1->setFocus();
}

}  // namespace graf::ui
