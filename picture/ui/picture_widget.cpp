// SPDX-License-Identifier: MIT
#include "picture/ui/picture_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/ui/ui_support.h"
#include "picture/ui/picture_file.h"

namespace graf::ui {

namespace {

// The picture as a screen reader meets it: an image whose description is made
// when asked for.
class PictureAccessible : public QAccessibleWidget {
 public:
  explicit PictureAccessible(PictureWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) {
      const QString shown = static_cast<const PictureWidget*>(widget())->description();
      if (!shown.isEmpty()) return shown;
    }
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* pictureAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String(PictureWidget::staticMetaObject.className())) return nullptr;
  auto* picture = qobject_cast<PictureWidget*>(object);
  return picture ? new PictureAccessible(picture) : nullptr;
}

}  // namespace

PictureWidget::PictureWidget(const Raster& raster, QWidget* parent) : QWidget(parent), raster_(raster) {
  static const bool kFactoryInstalled = [] {
    QAccessible::installFactory(pictureAccessible);
    return true;
  }();
  (void)kFactoryInstalled;
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::ArrowCursor);
  setFixedSize(Raster::kWidth, Raster::kHeight);
}

void PictureWidget::setDescriber(std::function<QString()> describer) {
  describer_ = std::move(describer);
  descriptionStale_ = true;
}

QString PictureWidget::description() const {
  if (descriptionStale_ && describer_) {
    description_ = describer_();
    descriptionStale_ = false;
  }
  return description_;
}

void PictureWidget::pictureChanged() {
  if (raster_.version() != paintedVersion_) update();
  descriptionStale_ = true;
  // A screen reader that listens hears of the change once the command that
  // made it has run, however many steps of it drew on the picture.
  if (QAccessible::isActive() && !descriptionNoticePending_) {
    descriptionNoticePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          descriptionNoticePending_ = false;
          QAccessibleEvent event(this, QAccessible::DescriptionChanged);
          QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
  }
}

namespace {

constexpr std::size_t kPixelCount = static_cast<std::size_t>(Raster::kWidth) * Raster::kHeight;

// `n` pixels. The bulk goes in blocks of a count the compiler knows, so that
// it converts them with vector instructions, at about the cost of a plain
// copy.
void toRgb32(const Color* __restrict src, QRgb* __restrict dst, std::size_t n) {
  constexpr std::size_t kBlock = 8;
  for (; n >= kBlock; n -= kBlock, src += kBlock, dst += kBlock)
    for (std::size_t i = 0; i < kBlock; ++i) dst[i] = toQRgb(src[i]);
  for (std::size_t i = 0; i < n; ++i) dst[i] = toQRgb(src[i]);
}

// The same into pixels that are not read again soon (the window's): the
// stores bypass the cache, so that its lines are neither fetched before
// being overwritten nor pushed out for them.
void toRgb32Streaming(const Color* __restrict src, QRgb* __restrict dst, std::size_t n) {
#if defined(__SSE2__)
  // Up to a 16-byte boundary of the target one by one, then four at a time.
  for (; n > 0 && (reinterpret_cast<std::uintptr_t>(dst) & 15) != 0; --n) *dst++ = toQRgb(*src++);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i green = _mm_set1_epi32(0x0000FF00);
  const __m128i low = _mm_set1_epi32(0x000000FF);
  for (; n >= 4; n -= 4, src += 4, dst += 4) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    const __m128i red = _mm_slli_epi32(_mm_and_si128(c, low), 16);
    const __m128i blue = _mm_and_si128(_mm_srli_epi32(c, 16), low);
    const __m128i q = _mm_or_si128(_mm_or_si128(alpha, red), _mm_or_si128(_mm_and_si128(c, green), blue));
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst), q);
  }
  for (; n > 0; --n) *dst++ = toQRgb(*src++);
#else
  toRgb32(src, dst, n);
#endif
}

}  // namespace

// At a scale of one the image is in the window's own format (32-bit RGB), so
// that painting it is a plain copy of its rows into the window; it is
// brought up to date once per change of the raster. Qt's painter would
// convert an image of the raster's byte order pixel by pixel on every paint,
// spread over threads, at several times the cost.
const QImage& PictureWidget::shownImage(int scale) {
  if (!image_.isNull() && imageVersion_ == raster_.version() && imageScale_ == scale) return image_;
  if (scale == 1) {
    if (image_.size() != QSize(Raster::kWidth, Raster::kHeight) || image_.format() != QImage::Format_RGB32)
      image_ = QImage(Raster::kWidth, Raster::kHeight, QImage::Format_RGB32);
    // 393 pixels of 4 bytes fill each row exactly, so the rows follow one another.
    static_assert(Raster::kWidth * sizeof(QRgb) % 4 == 0);
    toRgb32(raster_.data(), reinterpret_cast<QRgb*>(image_.bits()), kPixelCount);
  } else {
    image_ = toQImage(raster_).scaled(Raster::kWidth * scale, Raster::kHeight * scale, Qt::IgnoreAspectRatio,
                                      Qt::FastTransformation);
    image_.setDevicePixelRatio(scale);
  }
  imageVersion_ = raster_.version();
  imageScale_ = scale;
  return image_;
}

// Where the painter draws on a 32-bit image at its own scale (the window's
// backing store, or the pixmap of a grab) with the control at a whole pixel,
// the picture's pixels of `region` are written straight into that image,
// converted on the way: one pass over them instead of a conversion into an
// image of the control's own and a copy of that. The pixels are those the
// painter would copy: the region's, within its clip. False, with nothing
// written, where it cannot be done.
bool PictureWidget::paintInPlace(QPainter& painter, const QRegion& region) {
  QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster) return false;
  QPaintDevice* device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return false;
  auto* target = static_cast<QImage*>(device);
  const QImage::Format format = target->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied)
    return false;
  // Shared pixels would be copied on the first write, away from the painter.
  if (target->devicePixelRatio() != 1.0 || !target->isDetached()) return false;
  const QTransform& toDevice = painter.deviceTransform();
  if (toDevice.type() > QTransform::TxTranslate) return false;
  const int dx = static_cast<int>(toDevice.dx()), dy = static_cast<int>(toDevice.dy());
  if (dx != toDevice.dx() || dy != toDevice.dy()) return false;
  // What the painter may paint, in the image's pixels: the region, within
  // the picture and within the clip the painter was given.
  QRegion paint = (region & QRect(0, 0, Raster::kWidth, Raster::kHeight)).translated(dx, dy);
  if (const QRegion clip = engine->systemClip(); !clip.isEmpty()) paint &= clip;
  for (const QRect& r : paint)
    if (!target->rect().contains(r)) return false;

  const Color* pixels = raster_.data();
  uchar* bits = target->bits();
  const qsizetype stride = target->bytesPerLine();
  for (const QRect& r : paint)
    for (int y = r.top(); y <= r.bottom(); ++y)
      toRgb32Streaming(pixels + static_cast<std::size_t>(y - dy) * Raster::kWidth + (r.left() - dx),
                       reinterpret_cast<QRgb*>(bits + y * stride) + r.left(), static_cast<std::size_t>(r.width()));
#if defined(__SSE2__)
  _mm_sfence();  // the streamed stores reach memory before anyone reads it
#endif
  return true;
}

// On a screen of a whole scale factor k every picture pixel is shown as a
// k × k block of screen pixels; at a fractional factor each screen pixel
// shows the nearest picture pixel. Never smoothed.
void PictureWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Until its first clear the picture has no pixels and shows the face colour.
  if (!raster_.exists()) {
    painter.fillRect(rect(), palette().color(QPalette::Window));
    return;
  }
  paintedVersion_ = raster_.version();
  if (devicePixelRatioF() == 1.0 && paintInPlace(painter, event->region())) return;
  const int k = std::max(1, static_cast<int>(std::floor(devicePixelRatioF())));
  const QImage& image = shownImage(k);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (k == 1 && devicePixelRatioF() == 1.0)
    painter.drawImage(QPoint(0, 0), image);
  else
    painter.drawImage(QRectF(0, 0, Raster::kWidth, Raster::kHeight), image);
}

// The picture pixel under a mouse position. At a scale factor above 1 the
// position has a fraction; the pixel is the one whose block holds it.
QPoint PictureWidget::pixelAt(const QPointF& position) {
  return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = pixelAt(event->position());
  emit mouseMoved(p.x(), p.y());
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
}

// A click is a press and a release of the left button on the picture.
void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool wasPressed = leftPressed_;
  leftPressed_ = false;
  if (wasPressed && rect().contains(pixelAt(event->position()))) emit clicked();
}

}  // namespace graf::ui
