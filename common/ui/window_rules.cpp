// SPDX-License-Identifier: MIT
#include "common/ui/window_rules.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QVariant>
#include <algorithm>
#include <utility>

namespace graf::ui {

namespace {

// How many shown windows lock a window, kept on the locked window itself.
constexpr const char* kLockCount = "grafolinLockCount";

int lockCount(const QWidget& w) { return w.property(kLockCount).toInt(); }

// Whether `w` lies inside `outer`, across window boundaries.
bool inside(const QWidget& w, const QWidget& outer) {
  for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget())
    if (p == &outer) return true;
  return false;
}

bool isReturn(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Menus, combo box lists and tips come and go without taking the focus from
// their window.
bool isProgramWindow(QObject* object) {
  if (!object->isWidgetType()) return false;
  const auto* widget = static_cast<QWidget*>(object);
  if (!widget->isWindow()) return false;
  const Qt::WindowType type = widget->windowType();
  return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

// While the modal window is shown, the window beneath it is disabled and
// dimmed; every way of hiding it lets go. Owned by the modal window.
class WindowLock : public QObject {
 public:
  WindowLock(QDialog& window, QWidget* locked, int dimmedOpacity)
      : QObject(&window), window_(window), locked_(locked), dimmedOpacity_(dimmedOpacity) {
    window.installEventFilter(this);
    if (window.isVisible()) engage();
  }
  ~WindowLock() override { release(); }
  WindowLock(const WindowLock&) = delete;
  WindowLock& operator=(const WindowLock&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_) {
      if (event->type() == QEvent::Show) engage();
      // A hide the window system does on its own (minimising) is no closing.
      if (event->type() == QEvent::Hide && !event->spontaneous()) release();
    }
    return false;
  }

 private:
  void engage() {
    if (engaged_ || !locked_) return;
    engaged_ = true;
    // Disabling the window takes the focus from its control; it comes back
    // there when the window is enabled again.
    if (lockCount(*locked_) == 0) focusBefore_ = locked_->focusWidget();
    locked_->setProperty(kLockCount, lockCount(*locked_) + 1);
    locked_->setEnabled(false);
    if (dimmedOpacity_ < 255) locked_->setWindowOpacity(dimmedOpacity_ / 255.0);
    // Disabling a window disables its child windows too.
    if (inside(window_, *locked_)) window_.setEnabled(true);
  }

  void release() {
    if (!engaged_) return;
    engaged_ = false;
    if (!locked_) return;
    const int count = lockCount(*locked_) - 1;
    locked_->setProperty(kLockCount, count);
    if (count > 0) return;
    locked_->setEnabled(true);
    if (dimmedOpacity_ < 255) locked_->setWindowOpacity(1.0);
    if (focusBefore_ && focusBefore_->window() == locked_ && focusBefore_->isEnabled() && focusBefore_->isVisible())
      focusBefore_->setFocus(Qt::OtherFocusReason);
    focusBefore_ = nullptr;
  }

  QDialog& window_;
  QPointer<QWidget> locked_;
  int dimmedOpacity_;
  bool engaged_ = false;
  // The control of the locked window that had the focus when it was locked.
  QPointer<QWidget> focusBefore_;
};

// Return that reaches the modal window itself, which none of its controls
// took, presses nothing unless the window chose a default button itself.
class FocusedButtonReturn : public QObject {
 public:
  explicit FocusedButtonReturn(QDialog& dialog) : QObject(&dialog) {
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    ownDefault_ = std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* b) { return b->isDefault(); });
    dialog.installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    return watched == parent() && event->type() == QEvent::KeyPress && !ownDefault_ &&
           isReturn(*static_cast<QKeyEvent*>(event));
  }

 private:
  bool ownDefault_ = false;
};

// Escape that no control of the window took runs the action. An open
// drop-down list, menu or context menu is a window of its own: Escape closes
// only that.
class UnclaimedEscape : public QObject {
 public:
  UnclaimedEscape(QWidget& window, std::function<void()> action) : QObject(&window), action_(std::move(action)) {
    window.installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || watched != parent()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
    action_();
    return true;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

void makeModal(QDialog& dialog, QWidget* beneath, int dimmedOpacity) {
  new FocusedButtonReturn(dialog);
  new WindowLock(dialog, beneath, dimmedOpacity);
}

void onUnclaimedEscape(QWidget& window, std::function<void()> action) {
  new UnclaimedEscape(window, std::move(action));
}

void showInFront(QWidget* window) {
  if (!window) return;
  window->show();
  window->raise();
  window->activateWindow();
}

// ---- KeyboardRules ----

KeyboardRules::KeyboardRules(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

KeyboardRules::~KeyboardRules() { qApp->removeEventFilter(this); }

QWidget* KeyboardRules::windowBeneath(const QWidget* leaving) const {
  for (auto it = activations_.rbegin(); it != activations_.rend(); ++it) {
    QWidget* window = *it;
    if (window && window != leaving && window->isVisible() && window->isEnabled() && !window->isMinimized())
      return window;
  }
  return nullptr;
}

bool KeyboardRules::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      // A dialog's buttons are auto-default buttons, which take Return
      // themselves.
      auto* button = qobject_cast<QPushButton*>(watched);
      if (!button || !isReturn(*static_cast<QKeyEvent*>(event))) return false;
      if (button->autoDefault() || button->isDefault() || !button->isEnabled()) return false;
      button->click();
      return true;
    }
    case QEvent::WindowActivate:
      if (isProgramWindow(watched)) windowActivated(static_cast<QWidget*>(watched));
      return false;
    // Sent once the window is hidden and every handler of its hiding has run
    // (a window lock has given the window beneath back to the user).
    case QEvent::HideToParent:
      if (isProgramWindow(watched)) windowGone(static_cast<QWidget*>(watched));
      return false;
    default: return false;
  }
}

void KeyboardRules::windowActivated(QWidget* window) {
  // A request to activate a window that was hidden before the request was
  // served: the focus would stay with a window nobody sees.
  if (!window->isVisible()) {
    windowGone(window);
    return;
  }
  std::erase_if(activations_, [window](const QPointer<QWidget>& w) { return !w || w == window; });
  activations_.emplace_back(window);
}

void KeyboardRules::windowGone(QWidget* window) {
  const QWidget* active = QApplication::activeWindow();
  if (active && active != window && active->isVisible()) return;
  if (QWidget* beneath = windowBeneath(window)) beneath->activateWindow();
}

}  // namespace graf::ui
