// SPDX-License-Identifier: MIT
#pragma once
// The notes window ("Megjegyzések"), reached only through the full stop of
// the help window's date line: a greeting, a picture, a short note to the
// user, the line "Designed for Microsoft Windows XP" with a small picture,
// and "OKÉ", the only way to close it.
#include <QDialog>
#include <QPointer>

#include "help/information_windows.h"

class QLabel;
class QPixmap;
class QPushButton;

namespace graf::ui {

class NotesWindow : public QDialog, public graf::NotesWindowPort {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 313;
  static constexpr int kClientHeight = 385;

  // `owner` is the window the notes stay in front of.
  explicit NotesWindow(QWidget* owner, QWidget* parent = nullptr);

  // The two pictures, drawn by the program.
  static QPixmap drawGreetingPicture();
  static QPixmap drawSmallPicture();

  // graf::NotesWindowPort
  void showNotes() override;
  void closeNotes() override;

  // The controls.
  QLabel* cheerLabel;  // "ÜGYES!"
  QLabel* topPicture;
  QLabel* apologyLabel;
  QLabel* nextVersionLabel;
  QPushButton* okButton;  // "OKÉ"
  QLabel* logoPicture;
  QLabel* logoLabel;  // "Designed for Microsoft Windows XP"

 signals:
  // "OKÉ" was pressed.
  void okePressed();
  // The window was put away, however it went.
  void hidden();

 public slots:
  void okClicked();

 protected:
  bool event(QEvent* event) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace graf::ui
