// Shows a window's fixed layout scaled down as one piece when the window is
// smaller than the layout: on a phone, whose compositor gives the window the
// screen's width, or when the user drags its edge in.
#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QLayout;
class QWidget;

namespace app {

// The layout is the window and the controls the stored layout names, as they
// stand when the scaler is made, at the window's size then: each control's
// place, its least and greatest size, and every font a control sets itself.
// Qt's own inner parts of a control (named "qt_...") follow their control.
//
// While the window is smaller than that size in either dimension, it shows
// the whole layout reduced by s = min(width / layout width, height /
// layout height), from the window's top-left corner: every control's edges
// lie at s times their places in the window, rounded to whole pixels, so that
// neighbours still meet; its least and greatest sizes and the fonts are
// scaled by s; and the layouts, which would stretch the bars and the pages
// over the whole window, are switched off. The controls really are where they
// are drawn, so clicks, touches, tooltips and screen readers find them there.
//
// At the layout's size and above, it gives every control back its stored
// geometry, sizes and font, and the layouts place them again as if nothing
// had been scaled.
class LayoutScaler : public QObject {
  Q_OBJECT

 public:
  // The least scale the window can be reduced to: its minimum size is the
  // layout's at this scale, where its 8- and 9-point texts are set at 4 and
  // 4.5 points, small but still there.
  static constexpr double kLeastScale = 0.5;

  // Takes the layout from the window, which must be at the layout's size,
  // gives the window its minimum size, and fits the layout to the window's
  // size whenever it changes. The scaler is the window's child.
  explicit LayoutScaler(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Control {
    QPointer<QWidget> widget;
    QRect geometry;       // in its parent
    QRect placed;         // in the window
    QPoint parentCorner;  // its parent's top-left corner in the window
    QSize minimum;
    QSize maximum;
  };
  struct OwnFont {
    QPointer<QWidget> widget;
    QFont font;
  };

  void fit();  // to the window's size now
  void reduce(double scale);
  void restore();

  QWidget* window_;
  QSize layoutSize_;
  std::vector<Control> controls_;           // parents before their children
  std::vector<OwnFont> fonts_;              // parents before their children
  std::vector<QPointer<QLayout>> layouts_;  // parents' before their children's
  double scale_ = 1.0;
};

}  // namespace app
