// A round analog clock face with hour, minute and second hands.
#pragma once

#include <QBasicTimer>
#include <QTime>
#include <QWidget>

namespace widgets {

// While active the clock shows the local time and advances once a second,
// just after each whole second; while hidden it does not run at all. While
// not active it shows the time it was given.
class AnalogClock : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool active READ isActive WRITE setActive)
  Q_PROPERTY(QTime time READ time WRITE setTime)

 public:
  explicit AnalogClock(QWidget* parent = nullptr);

  bool isActive() const;
  void setActive(bool active);

  // The time the hands show: the local time, to the second, while active
  // (read now if the clock is hidden); otherwise the time set with setTime().
  QTime time() const;
  // Time to show while not active.
  void setTime(const QTime& time);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  void refresh();  // takes the time to show and re-arms the timer

  bool active_ = true;
  QTime givenTime_;
  QTime shown_;
  QBasicTimer tick_;
};

}  // namespace widgets
