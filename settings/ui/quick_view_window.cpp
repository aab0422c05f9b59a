// SPDX-License-Identifier: MIT
#include "settings/ui/quick_view_window.h"

#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "common/ui/ui_support.h"

namespace graf::ui {

// The window has no close button. It is a fixed kSize × kSize square, placed at a fixed position.
QuickViewWindow::QuickViewWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("TForm9"));
  setWindowTitle(QStringLiteral("Gyorsnézet"));
  setFont(graf::ui::programFont());
  setFixedSize(graf::PreviewPicture::kSize, graf::PreviewPicture::kSize);
  move(582, 111);
  pictureLabel = new QLabel(this);
  pictureLabel->setObjectName(QStringLiteral("Image1"));
  pictureLabel->setGeometry(0, 0, graf::PreviewPicture::kSize, graf::PreviewPicture::kSize);
}

// The picture is copied pixel by pixel into an RGB32 image through its scan lines. Each call
// replaces the label's whole pixmap.
void QuickViewWindow::showPicture(const graf::PreviewPicture& picture) {
  constexpr int kN = graf::PreviewPicture::kSize;
  QImage image(kN, kN, QImage::Format_RGB32);
  for (int y = 0; y < kN; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kN; ++x) line[x] = graf::ui::toQRgb(picture.pixel(x, y));
  }
  pictureLabel->setPixmap(QPixmap::fromImage(image));
}

// The image is read back from the label's pixmap, so it shows the last picture passed to
// showPicture.
QImage QuickViewWindow::picture() const { return pictureLabel->pixmap().toImage(); }

bool QuickViewWindow::event(QEvent* event) {
  // The signal is sent before the base class handles the event, and the event then goes on as
  // normal.
  if (event->type() == QEvent::WindowActivate) emit activated();
  return QWidget::event(event);
}

void QuickViewWindow::closeEvent(QCloseEvent* event) {
  // Only the settings window puts the quick view away (by hiding it).
  event->ignore();
}

}  // namespace graf::ui
