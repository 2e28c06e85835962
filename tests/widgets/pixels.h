// Reading back what a widget painted, at whatever device pixel ratio it has.
#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>
#include <cmath>

namespace widgettest {

// The widget as painted, in device pixels, with its device pixel ratio.
inline QImage GrabImage(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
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
