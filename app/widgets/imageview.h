// Shows a picture scaled proportionally to fit, centred.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "app/widgets/smoothreduction.h"

namespace widgets {

// The picture is held at its own pixel size; whoever draws on it paints in
// picture pixels, never dealing with the display scale. The widget paints no
// background of its own.
//
// The picture is shown reduced to the widget's size in device pixels with
// Qt's smooth scaling, once; painting on a few pixels of it scales and
// repaints only the part of the widget those pixels reach.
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

  // Paints on the picture where it is, in picture pixels: `paint` draws on
  // it and returns rectangles that hold every pixel it may have changed,
  // which is all that is scaled and shown again.
  void paintBitmap(const std::function<std::vector<QRect>(QImage&)>& paint);
  // Makes the picture equal to `original` again, the picture as it was set
  // or last restored before painting on it: only the parts painted since are
  // copied back.
  void restoreBitmap(const QImage& original);

  // Where a point of the widget falls on the picture, in picture pixels, and
  // how many picture pixels one widget pixel spans at the current size.
  QPointF toPicture(QPointF widgetPoint) const;
  double picturePixelsPerWidgetPixel() const;

  // Asked for the tooltip at a point of the picture (picture pixels, and the
  // picture pixels per widget pixel); an empty answer shows the widget's own
  // tooltip instead.
  using ToolTipLookup = std::function<QString(QPointF picturePoint, double picturePerWidget)>;
  void setToolTipLookup(ToolTipLookup lookup);

  // What the picture shows, in words for a screen reader, asked for only
  // when one reads it; empty while none is set, when a screen reader gets the
  // accessible description or else the tooltip, as for any widget.
  void setDescriptionLookup(std::function<QString()> lookup);
  QString description() const;
  // Tells a listening screen reader that the description has changed.
  void descriptionChanged();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void loadPending() const;
  double fit() const;  // widget pixels per picture pixel
  // Where the picture is shown, in device pixels: its size, and its top left
  // corner in widget coordinates.
  QSize shownPixels(qreal dpr) const;
  QPointF shownCorner(QSize pixels, qreal dpr) const;
  // Scales the changed part of the picture again and repaints where it shows.
  void showChanged(const std::vector<QRect>& changed);
  // Notes the rectangles as painted on, or the whole picture.
  void markPainted(const std::vector<QRect>& rects);
  void markAllPainted() const;

  ToolTipLookup toolTipLookup_;
  std::function<QString()> descriptionLookup_;

  mutable QImage bitmap_;
  mutable std::function<QImage()> pendingLoad_;
  // Where the picture may differ from the one it was set or restored to: all
  // of it, or the tiles of kTile × kTile pixels marked, row by row. Tiles
  // keep the record small and quick however many markers are painted.
  static constexpr int kTile = 16;
  mutable bool paintedAll_ = false;
  std::vector<bool> paintedTiles_;
  QImage shown_;                              // bitmap_ reduced to device pixels; null when stale
  std::optional<SmoothReduction> reduction_;  // how shown_ follows a change, if it can
};

}  // namespace widgets
