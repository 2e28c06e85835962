#include "charts/stamp.h"

#include <QImage>
#include <vector>

namespace charts {

namespace {

struct Stamp {
  QString key;
  QImage::Format format = QImage::Format_Invalid;  // of the charts it is checked for
  QPainter::RenderHints hints;
  QImage image;        // the shape on transparency, cut to what it covers
  QPoint offset;       // where `image` lies in the rectangle the shape is painted in
  bool exact = false;  // gives the very pixels painting the shape gives
};

// A patch of every colour there is, in no order: a blend that rounds
// otherwise shows on some pixel of it.
QImage Noise(QSize size, QImage::Format format) {
  QImage image(size, format);
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      line[x] = 0xFF000000u |
                ((static_cast<QRgb>(x) * 7919u + static_cast<QRgb>(y) * 104729u) & 0x00FFFFFFu);
    }
  }
  return image;
}

// Whether a stamp can stand for painting on this painter at all: onto a
// 32-bit picture, plain painting over, without transformation or opacity.
bool CanStamp(const QPainter& painter) {
  const auto* image = dynamic_cast<const QImage*>(painter.device());
  return image != nullptr &&
         (image->format() == QImage::Format_RGB32 ||
          image->format() == QImage::Format_ARGB32_Premultiplied) &&
         painter.transform().isIdentity() && painter.opacity() == 1.0 &&
         painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

Stamp MakeStamp(const QString& key, QImage::Format format, QPainter::RenderHints hints, QSize size,
                const std::function<void(QPainter&)>& paint) {
  Stamp stamp;
  stamp.key = key;
  stamp.format = format;
  stamp.hints = hints;
  QImage transparent(size, QImage::Format_ARGB32_Premultiplied);
  transparent.fill(Qt::transparent);
  {
    QPainter p(&transparent);
    p.setRenderHints(hints);
    paint(p);
  }
  // Cut to the pixels the shape covers.
  QRect covered;
  for (int y = 0; y < size.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(transparent.constScanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      if (line[x] != 0) covered |= QRect(x, y, 1, 1);
    }
  }
  stamp.image = transparent.copy(covered);
  stamp.offset = covered.topLeft();

  // Painted anew and stamped, onto noise in the chart's format.
  QImage painted = Noise(size, format);
  QImage stamped = painted.copy();
  {
    QPainter p(&painted);
    p.setRenderHints(hints);
    paint(p);
  }
  {
    QPainter p(&stamped);
    p.drawImage(stamp.offset, stamp.image);
  }
  stamp.exact = painted == stamped;
  return stamp;
}

}  // namespace

QRect PaintStamped(QPainter& painter, const QString& key, QRect area,
                   const std::function<void(QPainter&)>& paint) {
  if (!CanStamp(painter)) {
    painter.save();
    painter.translate(area.topLeft());
    paint(painter);
    painter.restore();
    return area;
  }
  const QImage::Format format = static_cast<const QImage*>(painter.device())->format();
  const QPainter::RenderHints hints = painter.renderHints();
  // The charts stamp a few shapes (four discs and a label); each is made
  // once, on the one thread that paints.
  static std::vector<Stamp> stamps;
  const Stamp* found = nullptr;
  for (const Stamp& s : stamps) {
    if (s.key == key && s.format == format && s.hints == hints) found = &s;
  }
  if (found == nullptr) {
    stamps.push_back(MakeStamp(key, format, hints, area.size(), paint));
    found = &stamps.back();
  }
  if (!found->exact) {
    painter.save();
    painter.translate(area.topLeft());
    paint(painter);
    painter.restore();
    return area;
  }
  const QPoint corner = area.topLeft() + found->offset;
  painter.drawImage(corner, found->image);
  return QRect(corner, found->image.size());
}

}  // namespace charts
