#include "app/widgets/imageview.h"

#include "app/widgets/accessibility.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace widgets {

namespace {
// Half the side of the square around the pointer within which a tooltip
// stays, widget pixels.
constexpr int kToolTipReach = 2;
}  // namespace

ImageView::ImageView(QWidget* parent) : QWidget(parent) { InstallWidgetAccessibility(); }

QImage ImageView::bitmap() const {
  loadPending();
  return bitmap_;
}

void ImageView::setBitmap(const QImage& image) {
  pendingLoad_ = nullptr;
  bitmap_ = image;
  markAllPainted();
  shown_ = QImage();
  update();
}

void ImageView::setBitmapLoader(std::function<QImage()> load) {
  pendingLoad_ = std::move(load);
  bitmap_ = QImage();
  paintedAll_ = false;
  paintedTiles_.clear();
  shown_ = QImage();
  update();
}

void ImageView::markAllPainted() const { paintedAll_ = true; }

void ImageView::markPainted(const std::vector<QRect>& rects) {
  if (paintedAll_) return;
  const int columns = (bitmap_.width() + kTile - 1) / kTile;
  const int rows = (bitmap_.height() + kTile - 1) / kTile;
  paintedTiles_.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
  for (const QRect& rect : rects) {
    for (int row = rect.top() / kTile; row <= rect.bottom() / kTile; ++row) {
      for (int column = rect.left() / kTile; column <= rect.right() / kTile; ++column) {
        paintedTiles_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                      static_cast<std::size_t>(column)] = true;
      }
    }
  }
}

void ImageView::paintBitmap(const std::function<std::vector<QRect>(QImage&)>& paint) {
  loadPending();
  if (bitmap_.isNull()) return;
  std::vector<QRect> changed = paint(bitmap_);
  for (QRect& rect : changed) rect &= bitmap_.rect();
  std::erase_if(changed, [](const QRect& rect) { return rect.isEmpty(); });
  markPainted(changed);
  showChanged(changed);
}

void ImageView::restoreBitmap(const QImage& original) {
  loadPending();
  if (paintedAll_ || original.size() != bitmap_.size() || original.format() != bitmap_.format()) {
    setBitmap(original);
    paintedAll_ = false;
    paintedTiles_.clear();
    return;
  }
  // Each run of painted tiles along a row of tiles is copied back as one
  // rectangle.
  const int columns = (bitmap_.width() + kTile - 1) / kTile;
  const qsizetype pixelBytes = original.depth() / 8;
  std::vector<QRect> changed;
  for (std::size_t at = 0; at < paintedTiles_.size();) {
    if (!paintedTiles_[at]) {
      ++at;
      continue;
    }
    std::size_t end = at;
    const std::size_t rowEnd =
        (at / static_cast<std::size_t>(columns) + 1) * static_cast<std::size_t>(columns);
    while (end < rowEnd && paintedTiles_[end]) ++end;
    const int row = static_cast<int>(at / static_cast<std::size_t>(columns));
    const int column = static_cast<int>(at % static_cast<std::size_t>(columns));
    const QRect rect =
        QRect(column * kTile, row * kTile, static_cast<int>(end - at) * kTile, kTile) &
        bitmap_.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      std::memcpy(bitmap_.scanLine(y) + rect.left() * pixelBytes,
                  original.constScanLine(y) + rect.left() * pixelBytes,
                  static_cast<std::size_t>(rect.width() * pixelBytes));
    }
    changed.push_back(rect);
    at = end;
  }
  paintedTiles_.clear();
  showChanged(changed);
}

void ImageView::showChanged(const std::vector<QRect>& changed) {
  if (changed.empty()) return;
  const qreal dpr = devicePixelRatioF();
  const QSize pixels = shownPixels(dpr);
  if (shown_.isNull() || !reduction_ || shown_.size() != pixels ||
      shown_.devicePixelRatio() != dpr) {
    shown_ = QImage();
    update();
    return;
  }
  // Scaled again rectangle by rectangle; repainted as one rectangle around
  // them all, which costs less than a region of many small ones.
  QRect reachedAll;
  for (const QRect& rect : changed) {
    const QRect reached = reduction_->Reach(rect);
    if (reached.isEmpty()) continue;
    reduction_->ReduceInto(bitmap_, shown_, reached);
    reachedAll |= reached;
  }
  if (reachedAll.isEmpty()) return;
  // The device pixels reached, as widget pixels, widened to whole ones.
  const QPointF corner = shownCorner(pixels, dpr);
  update(QRectF(corner + QPointF(reachedAll.topLeft()) / dpr, QSizeF(reachedAll.size()) / dpr)
             .toAlignedRect());
}

double ImageView::fit() const {
  loadPending();
  if (bitmap_.isNull()) return 1.0;
  return qMin(qreal(width()) / bitmap_.width(), qreal(height()) / bitmap_.height());
}

QSize ImageView::shownPixels(qreal dpr) const {
  // Largest size of the picture's shape that fits, in device pixels.
  const qreal scale = fit();
  return {qMax(1, qRound(bitmap_.width() * scale * dpr)),
          qMax(1, qRound(bitmap_.height() * scale * dpr))};
}

QPointF ImageView::shownCorner(QSize pixels, qreal dpr) const {
  // Centred, with the corner on a whole device pixel so the picture is
  // copied one to one rather than resampled again.
  return {std::round((width() * dpr - pixels.width()) / 2) / dpr,
          std::round((height() * dpr - pixels.height()) / 2) / dpr};
}

QPointF ImageView::toPicture(QPointF widgetPoint) const {
  const double scale = fit();
  const QPointF shown(bitmap_.width() * scale, bitmap_.height() * scale);
  const QPointF corner((width() - shown.x()) / 2, (height() - shown.y()) / 2);
  return (widgetPoint - corner) / scale;
}

double ImageView::picturePixelsPerWidgetPixel() const { return 1.0 / fit(); }

void ImageView::setToolTipLookup(ToolTipLookup lookup) { toolTipLookup_ = std::move(lookup); }

void ImageView::setDescriptionLookup(std::function<QString()> lookup) {
  descriptionLookup_ = std::move(lookup);
  descriptionChanged();
}

QString ImageView::description() const {
  return descriptionLookup_ ? descriptionLookup_() : QString();
}

void ImageView::descriptionChanged() {
  if (QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
}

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
    markAllPainted();
  }
}

void ImageView::paintEvent(QPaintEvent*) {
  loadPending();
  if (bitmap_.isNull() || width() <= 0 || height() <= 0) return;
  QPainter painter(this);
  const qreal dpr = painter.device()->devicePixelRatioF();
  const QSize pixels = shownPixels(dpr);
  if (shown_.isNull() || shown_.size() != pixels || shown_.devicePixelRatio() != dpr) {
    shown_ = bitmap_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown_.setDevicePixelRatio(dpr);
    reduction_ = SmoothReduction::For(bitmap_, pixels);
    if (!reduction_ || shown_.format() != QImage::Format_RGB32) reduction_.reset();
  }
  // The painter is clipped to the region being repainted, so after a change
  // only the few pixels it reached are copied.
  painter.drawImage(shownCorner(pixels, dpr), shown_);
}

}  // namespace widgets
