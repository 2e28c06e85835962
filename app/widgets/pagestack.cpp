#include "app/widgets/pagestack.h"

#include <QEasingCurve>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include "app/widgets/swipedetector.h"

namespace widgets {

namespace {

// About a quarter of a second reads as a slide without holding the user up.
constexpr int kDefaultSlideDuration = 250;  // ms

// Fast at first, settling gently on the target.
constexpr QEasingCurve::Type kSlideEasing = QEasingCurve::OutCubic;

}  // namespace

PageStack::PageStack(QWidget* parent)
    : QStackedWidget(parent), slideDuration_(kDefaultSlideDuration) {
  // Switching pages by other means than the slide (setCurrentIndex, removing
  // a page) cancels the slide so that the two never fight over the pages.
  connect(this, &QStackedWidget::currentChanged, this, [this] {
    if (slide_ != nullptr && !switching_) endSlide(false);
  });
  auto* swipes = new SwipeDetector(this);
  connect(swipes, &SwipeDetector::swipedLeft, this, &PageStack::swipedToNext);
  connect(swipes, &SwipeDetector::swipedRight, this, &PageStack::swipedToPrevious);
}

PageStack::~PageStack() {
  // Stop without finishing: the pages are about to go with us.
  disconnect(this, &QStackedWidget::currentChanged, this, nullptr);
  delete slide_;
}

QString PageStack::pageText(int index) const {
  const QWidget* page = widget(index);
  return page != nullptr ? page->windowTitle() : QString();
}

int PageStack::slideDuration() const { return slideDuration_; }

void PageStack::setSlideDuration(int milliseconds) { slideDuration_ = qMax(0, milliseconds); }

bool PageStack::isSliding() const { return slide_ != nullptr; }

void PageStack::slideTo(int index) {
  if (index < 0 || index >= count() || index == currentIndex() || isSliding()) return;

  leaving_ = currentWidget();
  arriving_ = widget(index);
  const QRect home = rect();
  // The arriving page enters from the side it lies on and pushes the
  // current page out the other way.
  const int direction = index > currentIndex() ? 1 : -1;
  const QPoint offside(direction * home.width(), 0);

  arriving_->setGeometry(home.translated(offside));
  arriving_->show();
  arriving_->raise();

  slide_ = new QParallelAnimationGroup(this);
  const auto animate = [this](QWidget* page, QPoint from, QPoint to) {
    auto* move = new QPropertyAnimation(page, "pos", slide_);
    move->setDuration(slideDuration_);
    move->setEasingCurve(kSlideEasing);
    move->setStartValue(from);
    move->setEndValue(to);
  };
  if (leaving_ != nullptr) animate(leaving_, home.topLeft(), home.topLeft() - offside);
  animate(arriving_, home.topLeft() + offside, home.topLeft());
  connect(slide_, &QAbstractAnimation::finished, this, [this] { endSlide(true); });

  emit slidingChanged(true);
  slide_->start();
}

void PageStack::endSlide(bool reachedTarget) {
  QParallelAnimationGroup* slide = slide_;
  slide_ = nullptr;
  slide->disconnect(this);
  slide->stop();
  slide->deleteLater();  // may be the sender of the finished signal

  // Every page fills the stack again; only the current one stays visible.
  for (int i = 0; i < count(); ++i) widget(i)->setGeometry(rect());
  const int target = arriving_ != nullptr ? indexOf(arriving_) : -1;
  if (reachedTarget && target >= 0) {
    switching_ = true;
    setCurrentIndex(target);
    switching_ = false;
  }
  for (int i = 0; i < count(); ++i) widget(i)->setVisible(i == currentIndex());
  leaving_ = nullptr;
  arriving_ = nullptr;
  emit slidingChanged(false);
}

}  // namespace widgets
