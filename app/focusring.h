// The keyboard focus made plain to see: a ring on the edge of the control
// that has the focus, while the user works the window with the keyboard.
#pragma once

#include <QFocusFrame>
#include <QImage>
#include <QPointer>
#include <QStyle>
#include <map>
#include <vector>

class QWidget;

namespace app {

// One ring for a window. It shows from a key press on (Tab, Backtab, a
// shortcut, typing) around the window's control that has the focus, follows
// the focus from control to control and the control when it moves or
// resizes, and goes away at the next press of a mouse button, a finger or a
// pen, as browsers show the focus only to keyboard users. At rest, and
// while the window is worked by pointer or touch, it shows nothing.
//
// The ring lies on the control's outer kWidth pixels, above everything in
// the window, and stands in for the style's own focus look, which the
// control leaves off while the ring is on it: the control looks as it does
// without the focus, but for its text cursor and selection. Each pixel of
// the ring is black or white, whichever stands out more from the pixel it
// covers: at least 4.58:1 (the square root of 21, where black and white
// stand out alike) against the same place unfocused, more than the 3:1
// WCAG 2.1 asks of a focus indicator, whatever the style, the colour scheme
// and the control's own colours.
class FocusRing : public QFocusFrame {
  Q_OBJECT

 public:
  // Width of the ring, device-independent pixels.
  static constexpr int kWidth = 2;

  // Watches the focus within window, whose child the ring becomes.
  explicit FocusRing(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow();                         // onto the control with the focus, or away
  void drawUnfocused(QWidget* control);  // the ring alone shows its focus
  void giveBackStyles();                 // to the controls the ring has left, still there
  void takeColours();                    // each ring pixel's colour, from the pixels it covers

  QWidget* window_;
  // A control drawn unfocused, and the style it had, none when it took the
  // application's.
  struct Restyled {
    QPointer<QWidget> control;
    QPointer<QStyle> own;
  };
  std::vector<Restyled> restyled_;
  // The styles that draw a control unfocused, one for each style a control
  // of the window has, by name.
  std::map<QString, QStyle*> unfocusedStyles_;
  bool keyboard_ = false;  // the last input was a key press
  bool coloursPending_ = false;
  QImage ring_;  // the ring's pixels over its control, at the device's resolution
};

}  // namespace app
