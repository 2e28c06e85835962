#include "app/widgets/imageview.h"

#include <QPainter>
#include <cmath>

ImageView::ImageView(QWidget* parent) : QWidget(parent) {}

QImage ImageView::bitmap() const {
  loadPending();
  return bitmap_;
}

void ImageView::setBitmap(const QImage& image) {
  pendingLoad_ = nullptr;
  bitmap_ = image;
  scaled_ = QPixmap();
  update();
}

void ImageView::setBitmapLoader(std::function<QImage()> load) {
  pendingLoad_ = std::move(load);
  bitmap_ = QImage();
  scaled_ = QPixmap();
  update();
}

void ImageView::loadPending() const {
  if (pendingLoad_) {
    const std::function<QImage()> load = std::move(pendingLoad_);
    pendingLoad_ = nullptr;
    bitmap_ = load();
  }
}

void ImageView::paintEvent(QPaintEvent*) {
  loadPending();
  if (bitmap_.isNull() || width() <= 0 || height() <= 0) return;
  QPainter painter(this);
  const qreal dpr = painter.device()->devicePixelRatioF();

  // Largest size of the picture's shape that fits, in device pixels.
  const qreal fit = qMin(qreal(width()) / bitmap_.width(), qreal(height()) / bitmap_.height());
  const QSize pixels(qMax(1, qRound(bitmap_.width() * fit * dpr)),
                     qMax(1, qRound(bitmap_.height() * fit * dpr)));

  if (scaled_.isNull() || scaled_.size() != pixels || scaled_.devicePixelRatio() != dpr) {
    scaled_ =
        QPixmap::fromImage(bitmap_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    scaled_.setDevicePixelRatio(dpr);
  }

  // Centred, with the corner on a whole device pixel so the pixmap is copied
  // one to one rather than resampled again.
  const qreal left = std::round((width() * dpr - pixels.width()) / 2) / dpr;
  const qreal top = std::round((height() * dpr - pixels.height()) / 2) / dpr;
  painter.drawPixmap(QPointF(left, top), scaled_);
}
