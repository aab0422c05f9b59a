// SPDX-License-Identifier: MIT
#include "common/ui/focus_frame.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>

namespace graf::ui {

// Parented to the control's parent, so it is a sibling placed in the same coordinates; it starts
// hidden and then shows at once if the control already has the focus.
FocusFrame::FocusFrame(QWidget& control) : QWidget(control.parentWidget()), control_(control) {
  setObjectName(control.objectName() + QStringLiteral("FocusFrame"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  control.installEventFilter(this);
  followPlace();
  hide();
  followFocus();
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &control_) {
    switch (event->type()) {
      case QEvent::Move:
      // The control's geometry changes mean the ring must move with it.
      case QEvent::Resize: followPlace(); break;
      case QEvent::FocusIn:
      case QEvent::FocusOut:
      case QEvent::Show:
      case QEvent::Hide: followFocus(); break;
      default: break;
    }
  }
  // Returns what the base returns, so every event still reaches the control.
  return QWidget::eventFilter(watched, event);
}

void FocusFrame::followPlace() {
  // A 100×20 control at (10, 10) gives a frame of 104×24 at (8, 8).
  const QRect outer = control_.geometry().adjusted(-kWidth, -kWidth, kWidth, kWidth);
  setGeometry(outer);
  // Only the ring is the frame's: the control inside it stays as it is drawn.
  const QRect whole(QPoint(0, 0), outer.size());
  setMask(QRegion(whole).subtracted(QRegion(whole.adjusted(kWidth, kWidth, -kWidth, -kWidth))));
}

void FocusFrame::followFocus() { setVisible(control_.isVisible() && control_.hasFocus()); }

void FocusFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Painting is clipped to the mask, so only the 2-pixel ring is filled.
  painter.setClipRegion(mask());
  painter.fillRect(rect(), palette().color(QPalette::Highlight));
}

}  // namespace graf::ui
