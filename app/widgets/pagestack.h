// A stack of pages without a tab strip that slides from one page to another.
#pragma once

#include <QPointer>
#include <QStackedWidget>

class QParallelAnimationGroup;

namespace widgets {

// Pages are added with addWidget(); a page's caption is its windowTitle.
// slideTo() moves the real page widgets side by side and makes the target
// current when the slide ends: currentChanged(int) is emitted then, with
// isSliding() already false and currentIndex() the target. setCurrentIndex()
// switches at once, as at start-up, and cancels a running slide.
//
// On a touchscreen a sideways one-finger swipe across the pages asks for the
// next or the previous page (widgets::SwipeDetector says what counts as one);
// the stack only reports it, and whoever owns the page actions decides
// whether to slide.
class PageStack : public QStackedWidget {
  Q_OBJECT
  Q_PROPERTY(int slideDuration READ slideDuration WRITE setSlideDuration)

 public:
  explicit PageStack(QWidget* parent = nullptr);
  ~PageStack() override;

  // Caption of the page at index (its windowTitle); empty for an invalid index.
  QString pageText(int index) const;

  // Length of a slide, milliseconds.
  int slideDuration() const;
  void setSlideDuration(int milliseconds);

  bool isSliding() const;

 public slots:
  // Slides to the page at index. Does nothing if index is out of range, is
  // the current page, or a slide is running. A later page comes in from the
  // right, an earlier one from the left.
  void slideTo(int index);

 signals:
  // Emitted with true when a slide starts and with false when it ends,
  // after currentChanged.
  void slidingChanged(bool sliding);
  // A swipe from right to left across the pages: the next page is asked for.
  void swipedToNext();
  // A swipe from left to right: the previous page is asked for.
  void swipedToPrevious();

 private:
  void endSlide(bool reachedTarget);

  int slideDuration_;
  QParallelAnimationGroup* slide_ = nullptr;
  QPointer<QWidget> leaving_;
  QPointer<QWidget> arriving_;
  bool switching_ = false;  // true while endSlide makes the target current
};

}  // namespace widgets
