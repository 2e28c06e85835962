// Recognises a sideways one-finger swipe across a widget on a touchscreen.
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <optional>

class QAbstractButton;
class QEvent;
class QTouchEvent;
class QWidget;
class QWindow;

namespace widgets {

// Watches the touches of the widget's window with an event filter on its
// QWindow, which sees every touch event before Qt hands it to the widgets
// and, as no widget takes touches, makes mouse events of it. The filter only
// looks: a tap stays a click, and the finger's press, moves and release
// reach the control under it as a mouse's do.
//
// A swipe is one finger that comes down on the widget and is lifted at
// least kSwipeDistance to the side of where it came down, at most half as
// far up or down as sideways. There is none when the finger came down on the
// field being edited (the focused field that takes typed text, where a
// finger selects text), when a second finger touched, or while a pop-up (a
// drop-down list, a calendar) is open. A swipe that ends on the button it
// began on does not click it: the button is let go just before the release
// Qt makes of the last touch reaches it, the one mouse event looked at; a
// real mouse and the keyboard are not.
class SwipeDetector : public QObject {
  Q_OBJECT

 public:
  explicit SwipeDetector(QWidget* area);

 signals:
  // The finger moved from right to left.
  void swipedLeft();
  // The finger moved from left to right.
  void swipedRight();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watchWindow();
  void touchBegan(const QTouchEvent& touch);
  void touchEnded(const QTouchEvent& touch);
  bool startsOnEditedField(QPointF windowPoint) const;

  // The finger followed from the moment it came down on the area.
  struct Touch {
    int id = 0;
    QPointF start;                     // window pixels
    QPointer<QAbstractButton> button;  // the button it came down on, if any
  };

  QWidget* area_;
  QPointer<QWindow> window_;
  std::optional<Touch> touch_;
  // The button a swipe began on, let go when the release made of the
  // swipe's last touch reaches the window.
  QPointer<QAbstractButton> letGo_;
};

}  // namespace widgets
