// SPDX-License-Identifier: MIT
#pragma once
// The first-run window: greets the user on the first start and measures the
// processor clock when OK is pressed. It has no close button; only OK closes
// it.
#include <QWidget>

class QLabel;
class QPushButton;

namespace graf {
class ClockCommands;
}

namespace graf::ui {

class FirstRunWindow : public QWidget {
  Q_OBJECT
 public:
  // `commands` measure and store the clock.
  explicit FirstRunWindow(graf::ClockCommands& commands, QWidget* parent = nullptr);

  QLabel* greetingLabel;  // "Üdvözöllek!"
  QLabel* textLine1;
  QLabel* textLine2;
  QLabel* textLine3;
  QLabel* textLine4;
  QPushButton* okButton;  // "OK"

 public slots:
  // Measures and stores the clock, then closes; a store that cannot be
  // written keeps the window open after its message.
  void okClicked();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  graf::ClockCommands& commands_;
  bool closing_ = false;
};

}  // namespace graf::ui
