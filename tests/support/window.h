// The main window opened for a test, a tool or a benchmark, and what they
// read off it: opening it as a user meets it, its pages and waiting for one,
// what it shows on the screen, a chart against a fresh view of its picture,
// a dark desktop and a stopped clock. With window_controls.h, which drives
// its controls, and touch.h, a finger on the screen, every window test, tool
// and benchmark handles the window alike.
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QTime>
#include <QWidget>
#include <memory>

#include "app/TB.h"
#include "app/widgets/analogclock.h"
#include "app/widgets/imageview.h"
#include "app/widgets/pagestack.h"
#include "app/windowlook.h"
#include "tests/support/dark_palette.h"
#include "tests/support/touch.h"
#include "tests/support/window_controls.h"

namespace testsupport {

// A slide between the pages in a test: a real one, long enough to be caught
// under way, short enough that tests wait little.
inline constexpr int kTestSlideMilliseconds = 40;

// The charts of the window, by object name.
inline constexpr const char* kCharts[] = {"Image1", "MoonImg", "Imagetb1"};

// Makes the main window as a user meets it, under a German locale (the
// program's numbers then take ","), shows it and waits until it is on the
// screen; its page slides take slideMilliseconds. False if it never shows.
[[nodiscard]] inline bool OpenWindow(std::unique_ptr<THeaderFooterwithNavigation>& window,
                                     int slideMilliseconds = kTestSlideMilliseconds) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  window = std::make_unique<THeaderFooterwithNavigation>();
  FindControl<widgets::PageStack>(*window, "TabControl1")->setSlideDuration(slideMilliseconds);
  window->show();
  return QTest::qWaitForWindowExposed(window.get());
}

// The window's page stack (TabControl1).
inline widgets::PageStack* Pages(const QWidget& window) {
  return FindControl<widgets::PageStack>(window, "TabControl1");
}

// Waits until the page of that index shows and no slide runs; false if it
// does not come.
[[nodiscard]] inline bool WaitForPage(const QWidget& window, int index) {
  const widgets::PageStack* pages = Pages(window);
  return QTest::qWaitFor([&] { return pages->currentIndex() == index && !pages->isSliding(); });
}

// What the window shows now, as the screen has it, after the events that
// paint it.
inline QImage ShownOnScreen(const QWidget& window) {
  QCoreApplication::processEvents();
  return QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
}

// The first chart showing in `shown` (a picture of the whole window) that
// differs there from a fresh view of its picture at its size, or an empty
// text if none does: a chart shows what it holds, neither a picture reduced
// for another size nor one changed in part. The day arc leaves a band above
// and below its picture, which is left out.
inline QString ChartUnlikeAFreshView(const QWidget& window, const QImage& shown) {
  for (const char* name : kCharts) {
    const auto* chart = FindControl<widgets::ImageView>(window, name);
    if (!chart->isVisible()) continue;
    widgets::ImageView fresh;
    fresh.resize(chart->size());
    fresh.setBitmap(chart->bitmap());
    const QRect inside = chart->rect().adjusted(0, 3, 0, -3);
    const QImage expected = fresh.grab(inside).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect there(chart->mapTo(&window, inside.topLeft()), inside.size());
    if (shown.copy(there).convertToFormat(QImage::Format_RGB32) != expected) {
      return QString::fromLatin1(name);
    }
  }
  return {};
}

// The desktop turns dark (dark_palette.h): the new palette reaches every
// control, and the window takes its dark look at once rather than when the
// event loop next runs.
inline void TurnDark(QWidget& window) {
  QApplication::setPalette(DarkDesktopPalette());
  QApplication::processEvents();
  window.findChild<app::WindowLook*>()->update();
}

// Stops the clock on the second page at the captured time of day, so that
// two pictures of the page agree.
inline void StopClock(const THeaderFooterwithNavigation& window) {
  const observation::Beobachtung& b = window.state();
  auto* clock = FindControl<widgets::AnalogClock>(window, "TMSFMXClock1");
  clock->setActive(false);
  clock->setTime(QTime(b.Stunde, b.Minute, b.Sekunde));
}

}  // namespace testsupport
