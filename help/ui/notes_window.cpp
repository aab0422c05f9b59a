// SPDX-License-Identifier: MIT
#include "help/ui/notes_window.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>

#include "common/ui/ui_support.h"

namespace graf::ui {

namespace {

// A label spanning the full 313-pixel width, its text centred, at the given top and height.
QLabel* centredLine(QWidget* parent, const char* objectName, const QString& text, int top, int height) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(objectName));
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(0, top, NotesWindow::kClientWidth, height);
  return label;
}

// The upward parabola with its vertex at the given point, over vertex.x ±
// halfWidth, rising 1/divisor pixel per square pixel (screen rows grow
// downwards).
QPainterPath parabola(QPointF vertex, int halfWidth, double divisor) {
  // One straight segment per integer x, 2 × halfWidth in all; the first point starts the path.
  QPainterPath path;
  for (int x = -halfWidth; x <= halfWidth; ++x) {
    // With divisor 45, x = 35 gives 1225 / 45 ≈ 27.2, so the ends of a 35-wide curve stand about
    // 27 pixels above the vertex.
    const QPointF point(vertex.x() + x, vertex.y() - x * x / divisor);
    x == -halfWidth ? path.moveTo(point) : path.lineTo(point);
  }
  return path;
}

}  // namespace

// owner_ is a QPointer, so it reads as null once the owner is deleted; event checks it before use.
NotesWindow::NotesWindow(QWidget* owner, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      owner_(owner) {
  setObjectName(QStringLiteral("Textraablak"));
  setWindowTitle(QStringLiteral("Megjegyzések"));
  setFont(graf::ui::programFont());
  setFixedSize(kClientWidth, kClientHeight);

  cheerLabel = centredLine(this, "Label1", QStringLiteral("ÜGYES!"), 8, 40);
  QFont greeting = cheerLabel->font();
  greeting.setPointSize(18);
  greeting.setBold(true);
  cheerLabel->setFont(greeting);

  const QPixmap picture = drawGreetingPicture();
  topPicture = new QLabel(this);
  topPicture->setObjectName(QStringLiteral("Image1"));
  topPicture->setPixmap(picture);
  // The 200 × 150 picture is centred at x = (313 − 200) / 2 = 56 and spans y 54 to 204, above the
  // text at 218.
  topPicture->setGeometry((kClientWidth - picture.width()) / 2, 54, picture.width(), picture.height());
  topPicture->setAccessibleName(QStringLiteral("Rajz: mosolygó arc függvényekből egy rácson"));

  apologyLabel = centredLine(this, "Label2", QStringLiteral("A program esetleges hibáiért elnézést kérek!"), 218, 18);
  nextVersionLabel = centredLine(this, "Label3", QStringLiteral("Valószínűleg lesz újabb változat is."), 238, 18);

  okButton = new QPushButton(QStringLiteral("OKÉ"), this);
  okButton->setObjectName(QStringLiteral("Button1"));
  // Centred: x = (313 − 75) / 2 = 119.
  okButton->setGeometry((kClientWidth - 75) / 2, 284, 75, 25);
  connect(okButton, &QPushButton::clicked, this, &NotesWindow::okClicked);

  const QPixmap small = drawSmallPicture();
  logoPicture = new QLabel(this);
  logoPicture->setObjectName(QStringLiteral("Image2"));
  logoPicture->setPixmap(small);
  // 24 pixels in from the left and 12 above the bottom: y = 385 − 12 − 24 = 349.
  logoPicture->setGeometry(24, kClientHeight - 12 - small.height(), small.width(), small.height());
  logoPicture->setAccessibleName(QStringLiteral("Rajz: kis ablak egy függvénnyel"));
  logoLabel = new QLabel(QStringLiteral("Designed for Microsoft Windows XP"), this);
  logoLabel->setObjectName(QStringLiteral("Label4"));
  logoLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The text starts 9 pixels past the picture's right edge at 47, so at 56, and is 313 − 47 − 17 =
  // 249 wide, ending 8 pixels from the window edge.
  logoLabel->setGeometry(logoPicture->geometry().right() + 9, logoPicture->y(),
                         kClientWidth - logoPicture->geometry().right() - 17, small.height());
}

// A smiling face drawn with the program's own curves over its grid: a
// parabola for the mouth, two short lines for the brows.
QPixmap NotesWindow::drawGreetingPicture() {
  QPixmap pixmap(200, 150);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0xD8, 0xD8, 0xD8), 1));
  // A grey grid line every 10 pixels, both ends included, then black axes through the centre point
  // (100, 75).
  for (int x = 0; x <= 200; x += 10) p.drawLine(x, 0, x, 150);
  for (int y = 0; y <= 150; y += 10) p.drawLine(0, y, 200, y);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(100, 0, 100, 150);
  p.drawLine(0, 75, 200, 75);

  p.setPen(QPen(QColor(0xC0, 0x90, 0x00), 3));
  p.setBrush(QColor(0xFF, 0xE0, 0x40));
  // The face is a circle of radius 60 centred where the axes cross.
  p.drawEllipse(QPointF(100, 75), 60, 60);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x30, 0x30, 0x30));
  p.drawEllipse(QPointF(78, 58), 7, 9);
  p.drawEllipse(QPointF(122, 58), 7, 9);

  // The mouth, in the second-degree colour.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x00, 0xA0, 0x00), 4, Qt::SolidLine, Qt::RoundCap));
  // The vertex at y 110 is the lowest point and the ends stand about 27 pixels higher, so the
  // curve smiles.
  p.drawPath(parabola(QPointF(100, 110), 35, 45.0));
  // The brows: first-degree lines in red and blue.
  p.setPen(QPen(QColor(0xFF, 0x00, 0x00), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(66, 42), QPointF(88, 38));
  p.setPen(QPen(QColor(0x00, 0x00, 0xFF), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(112, 38), QPointF(134, 42));
  return pixmap;
}

// A small window with a curve in it.
QPixmap NotesWindow::drawSmallPicture() {
  QPixmap pixmap(24, 24);
  // A transparent background, so only the drawn window shows around it.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(1.5, 2.5, 21, 19));
  p.fillRect(QRectF(2, 3, 20, 4), QColor(0x20, 0x50, 0xD0));
  p.setPen(QPen(QColor(0x00, 0xA0, 0x00), 1.5));
  p.setBrush(Qt::NoBrush);
  // Vertex at (12, 19); at x = ±8 the curve reaches 19 − 64 / 8 = 11.
  p.drawPath(parabola(QPointF(12, 19), 8, 8.0));
  return pixmap;
}

// ---- graf::NotesWindowPort ----

void NotesWindow::showNotes() {
  // raise and activateWindow bring an already shown notes window to the front as well.
  show();
  raise();
  activateWindow();
}

// close hides the window, and that Hide event then emits hidden.
void NotesWindow::closeNotes() { close(); }

// ---- Reactions ----

void NotesWindow::okClicked() { emit okePressed(); }

bool NotesWindow::event(QEvent* event) {
  // Only a show by the program; a spontaneous show from the window system changes nothing here.
  if (event->type() == QEvent::Show && !event->spontaneous()) {
    // Kept in front of its owner by the window manager.
    if (owner_ && owner_->windowHandle() && windowHandle()) windowHandle()->setTransientParent(owner_->windowHandle());
    // Centred on the screen each time it opens.
    graf::ui::centreOnScreen(this);
    okButton->setFocus();
  }
  // A hide by the program, including close, emits hidden; a spontaneous one does not.
  if (event->type() == QEvent::Hide && !event->spontaneous()) emit hidden();
  return QDialog::event(event);
}

}  // namespace graf::ui
