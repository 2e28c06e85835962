#include "app/widgets/analogclock.h"

#include <QPainter>
#include <QTimerEvent>

#include "app/widgets/accessibility.h"

namespace widgets {

namespace {

// The face is drawn in a square of kFace × kFace logical units around the
// origin (radius 100) and scaled to the widget's smaller side.
constexpr qreal kFace = 200.0;

constexpr QRgb kFaceColour = 0xFFFAFAFA;
constexpr QRgb kRimColour = 0xFF37474F;
constexpr QRgb kMarkColour = 0xFF263238;
constexpr QRgb kHandColour = 0xFF263238;
constexpr QRgb kSecondColour = 0xFFD32F2F;

constexpr qreal kFaceRadius = 98.0;
constexpr qreal kRimWidth = 3.0;
constexpr qreal kRimRadius = kFaceRadius - kRimWidth / 2;

// Marks stand inward from kMarkOuter; hour marks are longer and heavier.
constexpr qreal kMarkOuter = 90.0;
constexpr qreal kHourMarkLength = 18.0;
constexpr qreal kHourMarkWidth = 6.0;
constexpr qreal kMinuteMarkLength = 6.0;
constexpr qreal kMinuteMarkWidth = 2.0;

// A hand runs from `tail` behind the centre out to `length`.
struct Hand {
  qreal tail;
  qreal length;
  qreal width;
};
constexpr Hand kHourHand{16.0, 52.0, 8.0};
constexpr Hand kMinuteHand{16.0, 80.0, 6.0};
constexpr Hand kSecondHand{24.0, 62.0, 2.0};
constexpr qreal kSecondDiscRadius = 7.0;  // at the tip of the second hand
constexpr qreal kHubRadius = 3.5;

constexpr int kMsPerSecond = 1000;
// Fire a little after the whole second so the new second is certain to have begun.
constexpr int kTickSlack = 5;  // ms

QTime WholeSecond(const QTime& t) { return QTime(t.hour(), t.minute(), t.second()); }

// Draws a hand along the 12 o'clock direction of a painter rotated to it.
void DrawHand(QPainter& painter, const Hand& hand, QRgb colour) {
  painter.fillRect(QRectF(-hand.width / 2, -hand.length, hand.width, hand.length + hand.tail),
                   QColor::fromRgba(colour));
}

}  // namespace

AnalogClock::AnalogClock(QWidget* parent)
    : QWidget(parent), shown_(WholeSecond(QTime::currentTime())) {
  InstallWidgetAccessibility();
}

bool AnalogClock::isActive() const { return active_; }

void AnalogClock::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  refresh();
}

QTime AnalogClock::time() const {
  if (active_ && !isVisible()) return WholeSecond(QTime::currentTime());
  return shown_;
}

void AnalogClock::setTime(const QTime& time) {
  givenTime_ = time;
  if (!active_) refresh();
}

QSize AnalogClock::sizeHint() const { return QSize(160, 160); }

void AnalogClock::refresh() {
  if (active_) {
    const QTime now = QTime::currentTime();
    shown_ = WholeSecond(now);
    if (isVisible()) tick_.start(kMsPerSecond - now.msec() + kTickSlack, Qt::PreciseTimer, this);
  } else {
    shown_ = givenTime_;
    tick_.stop();
  }
  update();
}

void AnalogClock::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();
}

void AnalogClock::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  tick_.stop();
}

void AnalogClock::timerEvent(QTimerEvent* event) {
  if (event->timerId() == tick_.timerId())
    refresh();
  else
    QWidget::timerEvent(event);
}

void AnalogClock::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(width() / 2.0, height() / 2.0);
  const qreal side = qMin(width(), height());
  painter.scale(side / kFace, side / kFace);

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(kFaceColour));
  painter.drawEllipse(QPointF(0, 0), kFaceRadius, kFaceRadius);
  painter.setPen(QPen(QColor::fromRgba(kRimColour), kRimWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(0, 0), kRimRadius, kRimRadius);
  painter.setPen(Qt::NoPen);

  const QColor mark = QColor::fromRgba(kMarkColour);
  for (int minute = 0; minute < 60; ++minute) {
    painter.save();
    painter.rotate(6.0 * minute);
    if (minute % 5 == 0)
      painter.fillRect(QRectF(-kHourMarkWidth / 2, -kMarkOuter, kHourMarkWidth, kHourMarkLength),
                       mark);
    else
      painter.fillRect(
          QRectF(-kMinuteMarkWidth / 2, -kMarkOuter, kMinuteMarkWidth, kMinuteMarkLength), mark);
    painter.restore();
  }

  // Degrees clockwise from 12; the hour and minute hands move on smoothly
  // within their hour and minute, the second hand steps.
  const QTime t = shown_.isValid() ? shown_ : QTime(0, 0);
  const qreal seconds = t.second();
  const qreal minutes = t.minute() + seconds / 60.0;
  const qreal hours = t.hour() % 12 + minutes / 60.0;

  painter.save();
  painter.rotate(30.0 * hours);
  DrawHand(painter, kHourHand, kHandColour);
  painter.restore();

  painter.save();
  painter.rotate(6.0 * minutes);
  DrawHand(painter, kMinuteHand, kHandColour);
  painter.restore();

  painter.save();
  painter.rotate(6.0 * seconds);
  DrawHand(painter, kSecondHand, kSecondColour);
  painter.setBrush(QColor::fromRgba(kSecondColour));
  painter.drawEllipse(QPointF(0, -kSecondHand.length), kSecondDiscRadius, kSecondDiscRadius);
  painter.drawEllipse(QPointF(0, 0), kHubRadius, kHubRadius);
  painter.restore();
}

}  // namespace widgets
