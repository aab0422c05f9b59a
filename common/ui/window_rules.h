// SPDX-License-Identifier: MIT
#pragma once
// What the program's windows need beyond what Qt gives them.
//
// The windows that the user works in alone (save/load, settings, help, the
// notes, the clock override) are QDialogs: Escape closes them (reject), and
// Return presses the button that has the focus (every button of a dialog is
// an auto-default button) or the default button a window chose. makeModal()
// adds what Qt does not do:
//
// - The window beneath is disabled while the modal window is shown, and may
//   be dimmed; whatever hides the modal window again (its own buttons, the
//   window manager's close button, Escape, close(), hide()) enables that
//   window, makes it opaque and gives the focus back to the control that had
//   it. This is the windows' modality: the rest of the program (the function
//   list, the quick view, the help viewer) stays usable. Qt's window
//   modality is not used: it only blocks the input, leaving the window
//   beneath looking usable, and on X without a window manager it keeps the
//   keyboard focus from coming back to the settings window when the clock
//   override closes after a message box.
//   Several windows may lock the same window: it is enabled when the last of
//   them hides. A modal window that is a child of the window beneath stays
//   enabled itself. Hiding that the window system does on its own
//   (minimising) keeps the lock.
// - Return that no control of the modal window took presses nothing, unless
//   the window made a button its default itself (the clock override does):
//   Qt makes a dialog's first button its default as it opens, and the button
//   last focused after that, so Return in a text field or on a label would
//   press it.
//
//   graf::ui::makeModal(settingsWindow, &mainWindow);
//   ...
//   graf::ui::showInFront(&settingsWindow);  // the main window is now disabled
//
// For every window of the program, while a KeyboardRules object lives:
//
// - Return or Enter presses the push button that has the keyboard focus in
//   the windows that are not dialogs (the main window, the function list),
//   as the space bar does; Qt gives only a dialog's buttons to Return.
// - When a window or a message box closes, or a window that is no longer
//   shown is made active by a late request, and no shown window of the
//   program is left active, the window beneath gets the keyboard focus back:
//   the window of the program that was active most recently and is still
//   shown and enabled, with the control that had the focus in it. A window
//   manager may do this on its own; without one nobody does (nor does Qt),
//   and the keys (Ctrl+S, F5 ...) would reach no window until a click.
//
//   graf::ui::KeyboardRules rules;  // while it lives, for every window
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QDialog;

namespace graf::ui {

// Makes `dialog` modal over `beneath`, which it disables, and dims to
// `dimmedOpacity` of 255 (255 leaving it opaque), while it is shown; Return
// in it presses the focused button only (see above). Call it once the
// dialog's buttons exist.
void makeModal(QDialog& dialog, QWidget* beneath, int dimmedOpacity = 255);

// Escape pressed in `window` that none of its controls took runs `action`.
// An open drop-down list, menu or context menu is a window of its own, so
// Escape there closes only that. (A dialog's Escape is Qt's: it closes it.)
void onUnclaimedEscape(QWidget& window, std::function<void()> action);

// Shows a window in front of the others and gives it the focus.
void showInFront(QWidget* window);

class KeyboardRules : public QObject {
  Q_OBJECT
 public:
  // Watches the events of the whole application (a QApplication must exist).
  explicit KeyboardRules(QObject* parent = nullptr);
  ~KeyboardRules() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window that the focus goes back to now: the most recently active
  // window that is shown, enabled and not `leaving`; null when there is none.
  QWidget* windowBeneath(const QWidget* leaving) const;
  void windowActivated(QWidget* window);
  void windowGone(QWidget* window);

  // The windows in the order they were last active, the most recent last.
  std::vector<QPointer<QWidget>> activations_;
};

}  // namespace graf::ui
