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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void loadPending() const;

  mutable QImage bitmap_;
  mutable std::function<QImage()> pendingLoad_;
  QPixmap scaled_;  // bitmap_ at device resolution, rebuilt when stale
};
