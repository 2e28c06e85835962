// The main window driven by its controls' object names, as a user drives it:
// the base of the window tests. A test makes the window (`form`) and then
// finds controls, clicks buttons, touches the screen, captures a moment and
// calculates through these helpers, which use those of
// tests/support/window_controls.h, so that every window test, benchmark and
// tool drives the window alike.
#pragma once

#include <QDate>
#include <QObject>
#include <QPoint>
#include <QPointingDevice>
#include <QString>
#include <QTest>
#include <QTime>
#include <memory>

#include "app/TB.h"
#include "tests/support/window_controls.h"

namespace windowtest {

class WindowDriver : public QObject {
 protected:
  // The window under test; each test case makes its own.
  std::unique_ptr<THeaderFooterwithNavigation> form;

  // The control of that object name; a missing one ends the test run, as
  // every name here is fixed by the layout.
  template <class T>
  T* control(const QString& name) const {
    return testsupport::FindControl<T>(*form, name);
  }
  template <class T>
  T* control(const char* name) const {
    return testsupport::FindControl<T>(*form, name);
  }

  void click(const char* button) const { testsupport::ClickButton(*form, button); }

  // Where a control's centre lies in the window, pixels.
  QPoint centreOf(const char* name) const {
    const QWidget* widget = control<QWidget>(name);
    return widget->mapTo(form.get(), widget->rect().center());
  }

  // One finger on a touchscreen, at points of the window: a tap, and a swipe
  // from one point to another through a few points on the way. Qt delivers
  // the touches as it delivers a screen's, and makes mouse events of those
  // that no control takes.
  static QPointingDevice* touchScreen() {
    static QPointingDevice* const device =
        QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
  }
  void tap(QPoint at) const {
    QTest::touchEvent(form.get(), touchScreen()).press(0, at);
    QTest::touchEvent(form.get(), touchScreen()).release(0, at);
  }
  void swipe(QPoint from, QPoint to) const {
    constexpr int kSteps = 4;
    QTest::touchEvent(form.get(), touchScreen()).press(0, from);
    for (int step = 1; step < kSteps; ++step) {
      QTest::touchEvent(form.get(), touchScreen()).move(0, from + (to - from) * step / kSteps);
    }
    QTest::touchEvent(form.get(), touchScreen()).release(0, to);
  }

  // Sets the date and time fields and presses "Zeitübernahme".
  void capture(QDate date, QTime time) const { testsupport::CaptureMoment(*form, date, time); }

  // Captures a moment, chooses a city by its place in the list or by its
  // name, and presses "Berechne".
  void calculate(QDate date, QTime time, int city = 0) const {
    capture(date, time);
    testsupport::ChooseCity(*form, city);
    click("BerechBtn");
  }
  void calculate(QDate date, QTime time, const QString& city) const {
    capture(date, time);
    testsupport::ChooseCity(*form, city);
    click("BerechBtn");
  }
};

}  // namespace windowtest
