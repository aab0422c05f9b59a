// SPDX-License-Identifier: MIT
#include "common/ui/ui_support.h"

#include <QAccessible>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace graf::ui {

// The families are tried in order, and the style hint lets Qt fall back to some sans serif face
// when none of them is installed.
QFont programFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

namespace {

// The room on the screen that holds `w`.
QRect screenRoom(const QWidget* w) {
  // With no widget, or one not on a screen, the primary screen is used; with no screen at all the
  // room is empty, which callers take as nothing to do.
  const QScreen* screen = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

// `frame` moved just enough to lie inside `room`, or onto its top left
// corner where it is larger.
QPoint inside(QRect frame, const QRect& room) {
  // Each axis is clamped: with room 0..1919 and a 400-wide frame at left 1700, min(1700, 1520)
  // gives 1520; a frame wider than the room gets a negative bound, and max pins it to room.left().
  frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())));
  frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
  return frame.topLeft();
}

// The window's place as a move() takes it: the frame's top left corner.
void placeFrame(QWidget* window, const QPoint& frameTopLeft) {
  if (frameTopLeft != window->frameGeometry().topLeft()) window->move(frameTopLeft);
}

// Keeps its window on the screen of another each time it is shown.
class OnScreenKeeper : public QObject {
 public:
  OnScreenKeeper(QWidget* window, const QWidget* screenOf) : QObject(window), screenOf_(screenOf) {
    window->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only shows the program asks for count; a spontaneous one, such as restoring from minimised,
    // leaves the window where it is.
    if (event->type() == QEvent::Show && watched == parent() && !event->spontaneous())
      keepOnScreen(static_cast<QWidget*>(watched), screenOf_);
    return false;
  }

 private:
  // Becomes null if that widget is destroyed, and keepOnScreen then uses the window's own screen.
  QPointer<const QWidget> screenOf_;
};

}  // namespace

void roundScaleFactorSetting() {
  if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return;
  bool ok = false;
  const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  if (!ok || !(factor > 0)) return;
  // Rounds half up to a whole factor of at least 1, so 1.5 becomes 2 and 0.3 becomes 1; unparsable
  // or non-positive values stay as they are.
  qputenv("QT_SCALE_FACTOR", QByteArray::number(std::max(1, static_cast<int>(std::floor(factor + 0.5)))));
}

void centreOnScreen(QWidget* window) {
  const QRect room = screenRoom(window);
  if (room.isEmpty()) return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(room.center());
  placeFrame(window, inside(frame, room));
}

void keepOnScreen(QWidget* window, const QWidget* screenOf) {
  const QRect room = screenRoom(screenOf ? screenOf : window);
  if (room.isEmpty()) return;
  placeFrame(window, inside(window->frameGeometry(), room));
}

// The keeper is a child of the window and lives as long as it does; each call adds one more
// filter.
void keepOnScreenWhenShown(QWidget* window, const QWidget* screenOf) { new OnScreenKeeper(window, screenOf); }

namespace {
// Centres its window at the window's first showing, then goes away.
class FirstShowCentring : public QObject {
 public:
  explicit FirstShowCentring(QWidget* window) : QObject(window) { window->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent()) {
      centreOnScreen(static_cast<QWidget*>(watched));
      watched->removeEventFilter(this);
      // deleteLater, not delete, because this object is still inside its own eventFilter call.
      deleteLater();
    }
    return false;
  }
};
}  // namespace

void centreOnFirstShow(QWidget* window) { new FirstShowCentring(window); }

}  // namespace graf::ui

namespace graf::ui {

void describeControls(QWidget* window) {
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    const QString hint = w->statusTip();
    if (hint.isEmpty()) continue;
    if (w->accessibleDescription().isEmpty()) w->setAccessibleDescription(hint);
    // The window gets only the description; a control gets the tip as its name only when its
    // accessible interface reports no name text, such as a caption.
    if (w->accessibleName().isEmpty() && w != window) {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
      if (face && face->text(QAccessible::Name).trimmed().isEmpty()) w->setAccessibleName(hint);
    }
  }
}

}  // namespace graf::ui
