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
T* FindControl(const QWidget& window, const QString& name) {
  T* found = window.findChild<T*>(name);
  if (found == nullptr) qFatal("no control %s", qPrintable(name));
  return found;
}
template <class T>
T* FindControl(const QWidget& window, const char* name) {
  return FindControl<T>(window, QString::fromLatin1(name));
}

inline void ClickButton(const QWidget& window, const char* button) {
  FindControl<QAbstractButton>(window, button)->click();
}

// The window's start date and time as its fields show them, and that time
// to the whole second, as "Systemzeit" and a typed time give it.
inline QDate StartDate() { return QDate(kStartMoment.year, kStartMoment.month, kStartMoment.day); }
inline QTime StartTime() {
  return QTime(kStartMoment.hour, kStartMoment.minute, kStartMoment.second,
               kStartMoment.millisecond);
}
inline QTime StartTimeToTheSecond() {
  return QTime(kStartMoment.hour, kStartMoment.minute, kStartMoment.second);
}

// Fills in the date and the time field (DateEdit1, TimeEdit1); nothing is
// taken over until "Zeitübernahme".
inline void SetDateAndTime(const QWidget& window, QDate date, QTime time) {
  FindControl<widgets::DateField>(window, "DateEdit1")->setDate(date);
  FindControl<QTimeEdit>(window, "TimeEdit1")->setTime(time);
}

// Fills in the fields and presses "Zeitübernahme" (SystimeBtn).
inline void CaptureMoment(const QWidget& window, QDate date, QTime time) {
  SetDateAndTime(window, date, time);
  ClickButton(window, "SystimeBtn");
}

// Chooses a city of the list (Ortcobox) by its place, or by its name, which
// must be in the list.
inline void ChooseCity(const QWidget& window, int index) {
  FindControl<QComboBox>(window, "Ortcobox")->setCurrentIndex(index);
}
inline void ChooseCity(const QWidget& window, const QString& name) {
  auto* cities = FindControl<QComboBox>(window, "Ortcobox");
  const int index = cities->findText(name);
  if (index < 0) qFatal("no city %s in the list", qPrintable(name));
  cities->setCurrentIndex(index);
}

// Ticks or clears the box "MEZ" (CheckBox1): winter time.
inline void SetWinterTime(const QWidget& window, bool winterTime) {
  FindControl<QCheckBox>(window, "CheckBox1")->setChecked(winterTime);
}

// Shows the first (0) or the second (1) page at once, without a slide.
inline void ShowPage(const QWidget& window, int page) {
  FindControl<QStackedWidget>(window, "TabControl1")->setCurrentIndex(page);
}

}  // namespace testsupport
