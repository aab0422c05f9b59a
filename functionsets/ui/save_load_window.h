// SPDX-License-Identifier: MIT
#pragma once
// The save/load window of function sets ("Függvény(ek) mentése/töltése"):
// saves the function table with a comment into a ".fv" file and loads one
// back, with the progress window running while a set is loaded and drawn.
// The steps are graf::SaveLoad's; the window shows and asks.
// The user works in it alone: it is modal over the main window, which is
// disabled while it is shown (graf::ui::makeModal).
#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "functionsets/load_save.h"
#include "plot/commands.h"

class QCheckBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace graf::ui {

class Announcer;
class LoadProgressWindow;

class SaveLoadWindow : public QDialog, public graf::SaveLoadPort {
  Q_OBJECT
 public:
  // `files` are the set files as the program reaches them; `progress` is
  // closed with this window; `mainWindow` is locked while this one is shown.
  SaveLoadWindow(graf::Commands& cmd, graf::LoadSession& session, graf::SetFilePort& files,
                 LoadProgressWindow& progress, QWidget* mainWindow, QWidget* parent = nullptr);

  // Shows, raises and activates the window.
  void open() override;

  // Loads the set in the file `path` by the steps of "Tölt" after its
  // dialog, with the same refusals and messages; the window itself stays as
  // it is (the command line's set file comes this way). `path` is the
  // system's bytes of the name, which need not be UTF-8.
  void loadFile(const std::string& path);

  // Label2: what the last load brought, or "Nincs betöltve semmi".
  void setLoadStatus(const QString& text);
  QString loadStatus() const;
  // The file of the last save or load; "fuggvenyek1.fv" again at every activation.
  QString setFileName() const { return QString::fromStdString(saveLoad_.setFileName()); }
  QMenu* contextMenu() const { return contextMenu_; }

  // The file dialogs. Each returns the chosen path, or an empty string when
  // the user cancelled. They start as the real dialogs below.
  std::function<QString()> saveDialog;
  std::function<QString()> openDialog;
  static QFileDialog* makeSaveDialog(QWidget* parent);
  static QFileDialog* makeOpenDialog(QWidget* parent);

  // graf::SaveLoadPort
  void askFileToSave() override;
  void askFileToOpen() override;
  void setSaveLabel(const std::string& text) override;
  void setSaveEnabled(bool enabled) override;
  void setLoadedComment(const std::string& text) override;
  void setAckAndDiscardEnabled() override;
  void closeWindow() override;

 signals:
  void helpRequested(const QString& topic);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // However the window closes ("Bezár", "Betöltés OK", a save, Escape, the
  // close button).
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void formActivate();
  void formClose();
  void saveClicked();        // "Ment"
  void loadClicked();        // "Tölt"
  void loadCancelClicked();  // "Töltés mégsem"

  QPointer<LoadProgressWindow> progress_;
  graf::SaveLoad saveLoad_;

  QPushButton* saveButton_;
  QLabel* saveLabel_;
  QLabel* commentCaption_;
  QLineEdit* commentField_;
  QCheckBox* automaticNameBox_;
  QPushButton* loadButton_;
  QLabel* loadLabel_;
  graf::ui::Announcer* announcer1_;  // tells a screen reader what a load did
  QLineEdit* loadedCommentField_;
  QPushButton* loadOkButton_;
  QPushButton* loadCancelButton_;
  QPushButton* closeButton_;
  QMenu* contextMenu_;
};

}  // namespace graf::ui
