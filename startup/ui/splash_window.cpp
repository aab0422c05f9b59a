// SPDX-License-Identifier: MIT
#include "startup/ui/splash_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTimer>
#include <cmath>

#include "common/ui/ui_support.h"
#include "startup/startup.h"

namespace graf::ui {

namespace {

// The splash picture: a square grid with the axes and one curve of each
// family in its default colour, and the program's name.
QPixmap splashPicture() {
  // The pixmap has the client area's own size, so the label that covers the window shows it
  // without scaling.
  const int w = SplashWindow::kClientWidth;
  const int h = SplashWindow::kClientHeight;
  QPixmap pixmap(w, h);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  // Eight pixels make one unit, and the origin sits at pixel (250, 100); each grid line starts at
  // the origin modulo the unit, so lines pass through the axes, e.g. 250 % 8 = 2 puts vertical
  // lines at 2, 10, …, 250.
  const int unit = 8;
  const int ox = 250;
  const int oy = 100;
  p.setPen(graf::ui::toQColor(graf::kDefaultColorGrid));
  for (int x = ox % unit; x < w; x += unit) p.drawLine(x, 0, x, h - 1);
  for (int y = oy % unit; y < h; y += unit) p.drawLine(0, y, w - 1, y);
  p.setPen(Qt::black);
  p.drawLine(0, oy, w - 1, oy);
  p.drawLine(ox, 0, ox, h - 1);
  // Antialiasing is turned on only after the grid and axes, so those stay crisp one-pixel lines.
  p.setRenderHint(QPainter::Antialiasing);
  const auto curve = [&](graf::Color colour, auto f) {
    QPainterPath path;
    bool first = true;
    for (int px = 0; px < w; ++px) {
      const double x = (px - ox) / double(unit);
      const double y = f(x);
      const QPointF point(px, oy - y * unit);
      if (first)
        path.moveTo(point);
      else
        path.lineTo(point);
      first = false;
    }
    p.setPen(QPen(graf::ui::toQColor(colour), 2));
    p.drawPath(path);
  };
  p.setClipRect(0, 0, w, h);
  curve(graf::kDefaultColorLinear, [](double x) { return 0.5 * x + 2; });
  curve(graf::kDefaultColorQuadratic, [](double x) { return 0.25 * x * x - 6; });
  curve(graf::kDefaultColorQuadratic2, [](double x) { return -0.5 * (x + 14) * (x + 14) + 9; });
  curve(graf::kDefaultColorAbsolute, [](double x) { return std::abs(x - 6) - 9; });
  return pixmap;
}

}  // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("Tinduloablak"));
  setWindowTitle(QString(48, QLatin1Char(' ')) + QStringLiteral("Indulás"));
  graf::ui::centreOnFirstShow(this);
  setFont(graf::ui::programFont());
  setFixedSize(kClientWidth, kClientHeight);
  setWindowOpacity(1.0);

  pictureLabel = new QLabel(this);
  pictureLabel->setObjectName(QStringLiteral("Image1"));
  pictureLabel->setGeometry(0, 0, kClientWidth, kClientHeight);
  // The name label is created after the picture label, so it is drawn on top of the picture.
  pictureLabel->setPixmap(splashPicture());

  auto* name = new QLabel(QStringLiteral("Grafolin 5.2"), this);
  name->setObjectName(QStringLiteral("NameLabel"));
  QFont big = font();
  big.setPointSize(16);
  big.setBold(true);
  name->setFont(big);
  name->setGeometry(12, 8, 200, 32);

  // The timer starts in the constructor, so ticks arrive even before the splash is shown; as a
  // child of the window, it goes with the window.
  attemptTimer = new QTimer(this);
  attemptTimer->setObjectName(QStringLiteral("Timer1"));
  attemptTimer->setInterval(graf::kSplashIntervalMs);
  connect(attemptTimer, &QTimer::timeout, this, &SplashWindow::attemptTimerFired);
  attemptTimer->start();
}

void SplashWindow::attemptTimerFired() {
  // finished_ is checked as well, because a tick already queued before finish() stopped the timer
  // would otherwise still ask for an attempt.
  if (finished_ || QApplication::activeModalWidget()) return;
  emit startupAttemptDue();
}

void SplashWindow::finish() {
  // The flag is set before the timer stops and the window hides, so no later tick can emit.
  finished_ = true;
  attemptTimer->stop();
  hide();
}

bool SplashWindow::event(QEvent* event) {
  // Each activation emits again, so the main window keeps ignoring the user every time the splash
  // comes to the front; the event then goes on to QWidget as usual.
  if (event->type() == QEvent::WindowActivate) emit activated();
  return QWidget::event(event);
}

void SplashWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The signal follows the base show, so receivers see the window already shown.
  emit activated();
}

// The splash has no close button; only the start-up takes it away.
void SplashWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace graf::ui
