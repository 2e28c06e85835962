/*
 * Shows a month calendar against its owner's edge and reports the day taken. A click and Return
 * both end in choose(), which hides the popup first, so closed() goes out before dateChosen().
 */
#include "app/widgets/calendarpopup.h"

#include <QScreen>

namespace widgets {

CalendarPopup::CalendarPopup(QWidget* owner) : QCalendarWidget(owner), owner_(owner) {
  setWindowFlags(Qt::Popup);
  connect(this, &QCalendarWidget::clicked, this, &CalendarPopup::choose);
  connect(this, &QCalendarWidget::activated, this, &CalendarPopup::choose);
}

void CalendarPopup::open(QDate date, QDate minimum, QDate maximum) {
  // The range goes first, since the calendar holds a selected date to the range in force.
  setDateRange(minimum, maximum);
  setSelectedDate(date);
  setCurrentPage(date.year(), date.month());

  const QSize size = sizeHint();
  QPoint topLeft = owner_->mapToGlobal(QPoint(0, owner_->height()));
  if (const QScreen* screen = owner_->screen()) {
    const QRect available = screen->availableGeometry();
    // With the screen's bottom at 1079, a popup 200 high starting at 900 would reach 1100, so it
    // goes above.
    if (topLeft.y() + size.height() > available.bottom()) {
      topLeft.setY(owner_->mapToGlobal(QPoint(0, 0)).y() - size.height());
    }
    topLeft.setX(qBound(available.left(), topLeft.x(), available.right() - size.width()));
  }
  setGeometry(QRect(topLeft, size));
  show();
  setFocus(Qt::PopupFocusReason);
}

void CalendarPopup::hideEvent(QHideEvent* event) {
  QCalendarWidget::hideEvent(event);
  emit closed();
}

void CalendarPopup::choose(QDate date) {
  hide();
  emit dateChosen(date);
}

}  // namespace widgets
