// SPDX-License-Identifier: MIT
#pragma once
// The clock-override window, opened by a double-click on the clock in the
// settings window: the user types a clock of their own. It is modal over the
// settings window, which is dimmed and disabled while it is open.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace graf {
class ClockCommands;
struct Settings;
}  // namespace graf

namespace graf::ui {

class ClockOverrideWindow : public QDialog {
  Q_OBJECT
 public:
  // The settings window's opacity while this window is open, of 255.
  static constexpr int kDimmedOpacity = 100;

  // `commands` store the typed clock; `settings` tell whether SoundOn is 1
  // when a refusal is shown; `settingsWindow` is dimmed and disabled while
  // this window is open.
  ClockOverrideWindow(graf::ClockCommands& commands, const graf::Settings& settings, QWidget* settingsWindow,
                      QWidget* parent = nullptr);

  QLabel* clockCaption;  // "Órajel:"
  QLineEdit* clockField;
  QLabel* unitLabel;     // "MHz"
  QLabel* warningTitle;  // "FIGYELEM!"
  QLabel* adviceLabel;
  QLabel* effectLabel;
  QLabel* riskLabel;
  QPushButton* overrideButton;  // "Felülbírálás"
  QLabel* leftWarningPicture;   // warning pictures in the upper corners
  QLabel* rightWarningPicture;

 public slots:
  // Stores the typed clock or refuses it, then closes; a store that cannot be
  // written keeps the window open after its message.
  void overrideClicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  graf::ClockCommands& commands_;
  const graf::Settings& settings_;
};

}  // namespace graf::ui
