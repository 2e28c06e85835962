// Shows a picture scaled proportionally to fit, centred.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>

// The picture is held at its own pixel size; whoever draws on it reads it,
// paints in picture pixels and sets it back, never dealing with the display
// scale. The widget paints no background of its own.
class ImageView : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QImage bitmap READ bitmap WRITE setBitmap)

 public:
  explicit ImageView(QWidget* parent = nullptr);

  // The picture as it stands now.
  QImage bitmap() const;
  // Makes the shown picture a copy of image; a null image shows nothing.
  void setBitmap(const QImage& image);
  // Sets the picture to what load() returns, called only when the picture is
  // first read or painted. A picture that starts out on a hidden page then
  // costs nothing at start-up.
  void setBitmapLoader(std::function<QImage()> load);

  // Where a point of the widget falls on the picture, in picture pixels, and
  // how many picture pixels one widget pixel spans at the current size.
  QPointF toPicture(QPointF widgetPoint) const;
  double picturePixelsPerWidgetPixel() const;

  // Asked for the tooltip at a point of the picture (picture pixels, and the
  // picture pixels per widget pixel); an empty answer shows the widget's own
  // tooltip instead.
  using ToolTipLookup = std::function<QString(QPointF picturePoint, double picturePerWidget)>;
  void setToolTipLookup(ToolTipLookup lookup);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void loadPending() const;
  double fit() const;  // widget pixels per picture pixel

  ToolTipLookup toolTipLookup_;

  mutable QImage bitmap_;
  mutable std::function<QImage()> pendingLoad_;
  QPixmap scaled_;  // bitmap_ at device resolution, rebuilt when stale
};
