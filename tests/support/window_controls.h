// The main window driven by its controls' object names, as a user drives it,
// for tests, benchmarks and tools alike: find a control (a missing one ends
// the run, as every name is fixed by the layout), click a button, fill in the
// date and time fields, choose a city, tick "MEZ", turn the page.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QStackedWidget>
#include <QString>
#include <QTime>
#include <QTimeEdit>
#include <QWidget>
#include <QtGlobal>

#include "app/widgets/datefield.h"
#include "tests/support/start_moment.h"

namespace testsupport {

// The control of that object name inside the window, or a fatal error.
template <class T>
T* findControl(const QWidget& window, const QString& name) {
  T* found = window.findChild<T*>(name);
  if (found == nullptr) qFatal("no control %s", qPrintable(name));
  return found;
}
template <class T>
T* findControl(const QWidget& window, const char* name) {
  return findControl<T>(window, QString::fromLatin1(name));
}

inline void clickButton(const QWidget& window, const char* button) {
  findControl<QAbstractButton>(window, button)->click();
}

// The window's start date and time as its fields show them, and that time
// to the whole second, as "Systemzeit" and a typed time give it.
inline QDate startDate() { return QDate(kStartMoment.year, kStartMoment.month, kStartMoment.day); }
inline QTime startTime() {
  return QTime(kStartMoment.hour, kStartMoment.minute, kStartMoment.second,
               kStartMoment.millisecond);
}
inline QTime startTimeToTheSecond() {
  return QTime(kStartMoment.hour, kStartMoment.minute, kStartMoment.second);
}

// Fills in the date and the time field (DateEdit1, TimeEdit1); nothing is
// taken over until "Zeitübernahme".
inline void setDateAndTime(const QWidget& window, QDate date, QTime time) {
  findControl<widgets::DateField>(window, "DateEdit1")->setDate(date);
  findControl<QTimeEdit>(window, "TimeEdit1")->setTime(time);
}

// Fills in the fields and presses "Zeitübernahme" (SystimeBtn).
inline void captureMoment(const QWidget& window, QDate date, QTime time) {
  setDateAndTime(window, date, time);
  clickButton(window, "SystimeBtn");
}

// Chooses a city of the list (Ortcobox) by its place, or by its name, which
// must be in the list.
inline void chooseCity(const QWidget& window, int index) {
  findControl<QComboBox>(window, "Ortcobox")->setCurrentIndex(index);
}
inline void chooseCity(const QWidget& window, const QString& name) {
  auto* cities = findControl<QComboBox>(window, "Ortcobox");
  const int index = cities->findText(name);
  if (index < 0) qFatal("no city %s in the list", qPrintable(name));
  cities->setCurrentIndex(index);
}

// Ticks or clears the box "MEZ" (CheckBox1): winter time.
inline void setWinterTime(const QWidget& window, bool winterTime) {
  findControl<QCheckBox>(window, "CheckBox1")->setChecked(winterTime);
}

// Shows the first (0) or the second (1) page at once, without a slide.
inline void showPage(const QWidget& window, int page) {
  findControl<QStackedWidget>(window, "TabControl1")->setCurrentIndex(page);
}

}  // namespace testsupport
