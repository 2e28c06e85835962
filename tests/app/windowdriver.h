// The base of the window tests: a Qt Test class that opens the main window
// (`form`) for each test case and drives it by its controls' object names,
// as a user drives it. Every helper here is one of tests/support's, so that
// every window test, tool and benchmark handles the window alike; a new
// window test needs only
//
//   class ExampleTest : public windowtest::WindowDriver {
//     Q_OBJECT
//    private slots:
//     void init() { QVERIFY(open()); }
//     void cleanup() { form.reset(); }
//     void berechneShowsTheJulianDate() { ... }
//   };
//   QTEST_MAIN(ExampleTest)
//   #include "example_test.moc"
#pragma once

#include <QDate>
#include <QImage>
#include <QLineEdit>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTime>
#include <memory>

#include "app/TB.h"
#include "app/widgets/pagestack.h"
#include "tests/support/window.h"
#include "tests/support/window_controls.h"

namespace windowtest {

class WindowDriver : public QObject {
 protected:
  // The window under test; each test case opens its own.
  std::unique_ptr<THeaderFooterwithNavigation> form;

  // Opens the window as a user meets it (testsupport::OpenWindow); false if
  // it never shows.
  [[nodiscard]] bool open(int slideMilliseconds = testsupport::kTestSlideMilliseconds) {
    return testsupport::OpenWindow(form, slideMilliseconds);
  }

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
  // The text of a line edit, a read-out.
  QString text(const char* edit) const { return control<QLineEdit>(edit)->text(); }

  void click(const char* button) const { testsupport::ClickButton(*form, button); }

  // The page stack, and waiting for a page to show with no slide running.
  widgets::PageStack* pages() const { return testsupport::Pages(*form); }
  [[nodiscard]] bool waitForPage(int index) const { return testsupport::WaitForPage(*form, index); }

  // What the window shows on the screen now, and the first chart there that
  // differs from a fresh view of its picture (empty if none).
  QImage shown() const { return testsupport::ShownOnScreen(*form); }
  QString chartUnlikeAFreshView(const QImage& window) const {
    return testsupport::ChartUnlikeAFreshView(*form, window);
  }

  // Where a control's centre lies in the window, pixels.
  QPoint centreOf(const char* name) const {
    const QWidget* widget = control<QWidget>(name);
    return widget->mapTo(form.get(), widget->rect().center());
  }
  // A finger on the touchscreen, at points of the window.
  void tap(QPoint at) const { testsupport::Tap(*form, at); }
  void swipe(QPoint from, QPoint to) const { testsupport::Swipe(*form, from, to); }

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
