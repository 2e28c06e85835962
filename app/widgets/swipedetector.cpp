#include "app/widgets/swipedetector.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDevice>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <utility>

namespace widgets {

namespace {

// How far sideways the finger must travel, logical pixels: the side of a
// touch target (the top bar's buttons are 48 × 48). A tap wobbles by a few
// pixels and a finger resting on a button stays within it; a swipe is
// meant and covers more than a fingertip's width.
constexpr double kSwipeDistance = 48.0;

// How far up or down the finger may drift for each pixel sideways: a thumb
// swinging across a phone moves along an arc, but a move that is steeper than
// one in two (27° from the horizontal) reads as scrolling, not as turning a
// page.
constexpr double kSwipeDrift = 0.5;

bool IsSwipe(QPointF travel) {
  const double across = std::abs(travel.x());
  return across >= kSwipeDistance && std::abs(travel.y()) <= kSwipeDrift * across;
}

}  // namespace

SwipeDetector::SwipeDetector(QWidget* area) : QObject(area), area_(area) {
  // The window's QWindow exists from the first time it is shown; it is
  // looked for again on each showing, in case it was made anew.
  area_->installEventFilter(this);
  watchWindow();
}

void SwipeDetector::watchWindow() {
  QWindow* window = area_->window()->windowHandle();
  if (window == window_) return;
  if (window_ != nullptr) window_->removeEventFilter(this);
  window_ = window;
  touch_.reset();
  letGo_ = nullptr;
  if (window_ != nullptr) window_->installEventFilter(this);
}

bool SwipeDetector::eventFilter(QObject* watched, QEvent* event) {
  if (watched == area_) {
    if (event->type() == QEvent::Show) watchWindow();
    return false;
  }
  if (watched != window_) return false;
  switch (event->type()) {
    case QEvent::TouchBegin: touchBegan(*static_cast<QTouchEvent*>(event)); break;
    case QEvent::TouchUpdate: {
      // A second finger makes it a gesture of its own.
      const auto& touch = *static_cast<QTouchEvent*>(event);
      if (touch_ && (touch.pointCount() != 1 || touch.points().first().id() != touch_->id))
        touch_.reset();
      break;
    }
    case QEvent::TouchEnd: touchEnded(*static_cast<QTouchEvent*>(event)); break;
    case QEvent::TouchCancel:
      touch_.reset();
      letGo_ = nullptr;
      break;
    case QEvent::MouseButtonRelease: {
      // The release Qt makes of the swipe's last touch comes right after the
      // touch has ended, after a move to where the finger left: a button
      // that is no longer down when it arrives is not clicked.
      const auto& release = *static_cast<QMouseEvent*>(event);
      if (release.device()->type() == QInputDevice::DeviceType::TouchScreen && letGo_ != nullptr) {
        letGo_->setDown(false);
      }
      letGo_ = nullptr;
      break;
    }
    default: break;
  }
  return false;
}

void SwipeDetector::touchBegan(const QTouchEvent& touch) {
  touch_.reset();
  letGo_ = nullptr;
  if (touch.pointCount() != 1 || !area_->isVisible()) return;
  const QEventPoint& point = touch.points().first();
  QWidget* window = area_->window();
  const QPoint at = point.position().toPoint();
  if (!area_->rect().contains(area_->mapFrom(window, at)) || startsOnEditedField(at)) return;
  touch_ = Touch{.id = point.id(),
                 .start = point.position(),
                 .button = qobject_cast<QAbstractButton*>(window->childAt(at))};
}

void SwipeDetector::touchEnded(const QTouchEvent& touch) {
  const std::optional<Touch> followed = std::exchange(touch_, std::nullopt);
  if (!followed || touch.pointCount() != 1 || touch.points().first().id() != followed->id) return;
  const QPointF travel = touch.points().first().position() - followed->start;
  if (!IsSwipe(travel) || QApplication::activePopupWidget() != nullptr) return;
  letGo_ = followed->button;
  if (travel.x() < 0) {
    emit swipedLeft();
  } else {
    emit swipedRight();
  }
}

// Whether the point lies on the window's focused field, if that takes typed
// text (a line edit that is not read-only, a date or time field).
bool SwipeDetector::startsOnEditedField(QPointF windowPoint) const {
  QWidget* window = area_->window();
  QWidget* focus = window->focusWidget();
  QWidget* under = window->childAt(windowPoint.toPoint());
  if (focus == nullptr || under == nullptr || (focus != under && !focus->isAncestorOf(under))) {
    return false;
  }
  return focus->testAttribute(Qt::WA_InputMethodEnabled) &&
         !focus->inputMethodQuery(Qt::ImReadOnly).toBool();
}

}  // namespace widgets
