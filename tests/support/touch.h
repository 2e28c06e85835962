// One finger on a touchscreen, at points of a widget (the window, or a page
// stack of its own): a tap, and a swipe from one point to another through a
// few points on the way. Qt delivers the touches as it delivers a screen's,
// and makes mouse events of those that no control takes.
#pragma once

#include <QPoint>
#include <QPointingDevice>
#include <QTest>
#include <QWidget>

namespace testsupport {

// The touchscreen, made once; it lives as long as the program, as a real
// screen's device does.
inline QPointingDevice* TouchScreen() {
  static QPointingDevice* const device =
      QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
  return device;
}

inline void Tap(QWidget& widget, QPoint at) {
  QTest::touchEvent(&widget, TouchScreen()).press(0, at);
  QTest::touchEvent(&widget, TouchScreen()).release(0, at);
}

inline void Swipe(QWidget& widget, QPoint from, QPoint to) {
  constexpr int kSteps = 4;
  QTest::touchEvent(&widget, TouchScreen()).press(0, from);
  for (int step = 1; step < kSteps; ++step) {
    QTest::touchEvent(&widget, TouchScreen()).move(0, from + (to - from) * step / kSteps);
  }
  QTest::touchEvent(&widget, TouchScreen()).release(0, to);
}

}  // namespace testsupport
