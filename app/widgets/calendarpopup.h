// A month calendar that opens as a popup below a control and closes when a
// day is chosen, on Escape or on a click outside it.
#pragma once

#include <QCalendarWidget>
#include <QDate>

namespace widgets {

class CalendarPopup : public QCalendarWidget {
  Q_OBJECT

 public:
  explicit CalendarPopup(QWidget* owner);

  // Opens the popup below the owner (above it when the screen has no room
  // below), with `date` selected and only the days from `minimum` to
  // `maximum` to choose from.
  void open(QDate date, QDate minimum, QDate maximum);

 signals:
  // A day was clicked or taken with Return; the popup has closed.
  void dateChosen(QDate date);
  // The popup has closed, with or without a choice.
  void closed();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void choose(QDate date);

  QWidget* owner_;
};

}  // namespace widgets
