// Reading back what a widget painted, at whatever device pixel ratio it has.
#pragma once

#include <QBackingStore>
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <cmath>

namespace widgettest {

// The widget as painted, in device pixels, with its device pixel ratio.
inline QImage GrabImage(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// What a top-level widget's window shows now, in device pixels: its backing
// store, as the last paint left it, without painting anything again (grab()
// paints the widget afresh). Null where the platform keeps no image of its
// own (the raster platforms here all do).
inline QImage ShownImage(QWidget& window) {
  QBackingStore* store = window.backingStore();
  const auto* image =
      store != nullptr ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
  return image != nullptr ? image->convertToFormat(QImage::Format_RGB32) : QImage();
}

// The device pixel that holds the logical point p.
inline QRgb PixelAt(const QImage& image, QPointF p) {
  const qreal dpr = image.devicePixelRatio();
  return image.pixel(int(std::floor(p.x() * dpr)), int(std::floor(p.y() * dpr)));
}

// A colour as #aarrggbb, for failure messages.
inline QString Argb(QRgb colour) {
  return QStringLiteral("#%1").arg(colour, 8, 16, QLatin1Char('0'));
}

}  // namespace widgettest
