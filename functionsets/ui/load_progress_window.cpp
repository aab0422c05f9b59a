// SPDX-License-Identifier: MIT
#include "functionsets/ui/load_progress_window.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QShowEvent>

#include "common/ui/ui_support.h"

namespace graf::ui {

LoadProgressWindow::LoadProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("Tbetoltesablak");
  setWindowTitle(QStringLiteral("Betöltés..."));
  setFixedSize(344, 16);
  progressBar_ = new QProgressBar(this);
  progressBar_->setObjectName("ProgressBar1");
  progressBar_->setRange(0, 100);
  progressBar_->setValue(0);
  progressBar_->setTextVisible(false);
  progressBar_->setGeometry(0, 0, 344, 16);
  progressBar_->installEventFilter(this);
  heldBack_.setSingleShot(true);
  heldBack_.setInterval(kFrameMs);
  connect(&heldBack_, &QTimer::timeout, this, [this] { progressBar_->setValue(position_); });
}

void LoadProgressWindow::setProgressCaption(const QString& caption) { setWindowTitle(caption); }

// The bar repaints as soon as its value changes; within a frame of its last
// paint the new position waits.
void LoadProgressWindow::setProgressPosition(int position) {
  position_ = position;
  if (!isVisible() || !sincePaint_.isValid() || sincePaint_.elapsed() >= kFrameMs) {
    heldBack_.stop();
    progressBar_->setValue(position);
  } else if (!heldBack_.isActive()) {
    heldBack_.start();
  }
}

void LoadProgressWindow::showFinalPosition() {
  heldBack_.stop();
  progressBar_->setValue(position_);
  if (isVisible() && paintedPosition_ != position_) progressBar_->repaint();
}

bool LoadProgressWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == progressBar_ && event->type() == QEvent::Paint) {
    paintedPosition_ = progressBar_->value();
    sincePaint_.start();
  }
  return QWidget::eventFilter(watched, event);
}

void LoadProgressWindow::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) graf::ui::centreOnScreen(this);
  // The frame's time starts when the window appears: its first paint comes
  // from the event loop or, in a long load, a frame later.
  sincePaint_.start();
  QWidget::showEvent(event);
}

void LoadProgressWindow::closeEvent(QCloseEvent* event) {
  showFinalPosition();
  QWidget::closeEvent(event);
}

}  // namespace graf::ui
