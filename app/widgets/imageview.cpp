#include "app/widgets/imageview.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

namespace {
// Half the side of the square around the pointer within which a tooltip
// stays, widget pixels.
constexpr int kToolTipReach = 2;
}  // namespace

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

double ImageView::fit() const {
  loadPending();
  if (bitmap_.isNull()) return 1.0;
  return qMin(qreal(width()) / bitmap_.width(), qreal(height()) / bitmap_.height());
}

QPointF ImageView::toPicture(QPointF widgetPoint) const {
  const double scale = fit();
  const QPointF shown(bitmap_.width() * scale, bitmap_.height() * scale);
  const QPointF corner((width() - shown.x()) / 2, (height() - shown.y()) / 2);
  return (widgetPoint - corner) / scale;
}

double ImageView::picturePixelsPerWidgetPixel() const { return 1.0 / fit(); }

void ImageView::setToolTipLookup(ToolTipLookup lookup) { toolTipLookup_ = std::move(lookup); }

bool ImageView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && toolTipLookup_) {
    auto* help = static_cast<QHelpEvent*>(event);
    QString text = toolTipLookup_(toPicture(QPointF(help->pos())), picturePixelsPerWidgetPixel());
    if (text.isEmpty()) {
      text = toolTip();
    }
    // The tip stays only while the pointer stays near where it was asked
    // for, so that moving onto or off a marker asks again.
    const QRect near(help->pos() - QPoint(kToolTipReach, kToolTipReach),
                     QSize(2 * kToolTipReach + 1, 2 * kToolTipReach + 1));
    QToolTip::showText(help->globalPos(), text, this, near);
    return true;
  }
  return QWidget::event(event);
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
  const qreal scale = fit();
  const QSize pixels(qMax(1, qRound(bitmap_.width() * scale * dpr)),
                     qMax(1, qRound(bitmap_.height() * scale * dpr)));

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
