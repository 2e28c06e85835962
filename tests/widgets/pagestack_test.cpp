// PageStack: sliding between pages, its guards, and the state it leaves; the
// swipes it reports from a touchscreen.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/widgets/pagestack.h"
#include "tests/support/layout.h"
#include "tests/support/touch.h"

using widgets::PageStack;

namespace {

constexpr int kPages = 3;
constexpr int kShortSlide = 40;  // ms; long enough to be caught mid-slide
// The window's page area, and controls on the first page for a finger to
// land on, placed as the window's, in the page.
constexpr QSize kPageArea = testsupport::kPageArea.size();
constexpr QRect kButton = testsupport::kBerechnePlace.translated(-testsupport::kPageArea.topLeft());
constexpr QRect kField(24, 120, 121, 32);

}  // namespace

class PageStackTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void captionIsWindowTitle();
  void slideEndsOnTarget_data();
  void slideEndsOnTarget();
  void slideDuringSlideIsIgnored();
  void slideToNowhereDoesNothing_data();
  void slideToNowhereDoesNothing();
  void setCurrentIndexIsImmediate();
  void setCurrentIndexCancelsSlide();
  void deletingDuringSlideIsSafe();
  void swipeAsksForAPage_data();
  void swipeAsksForAPage();
  void fingerOnAButton_data();
  void fingerOnAButton();
  void fieldBeingEditedKeepsTheFinger_data();
  void fieldBeingEditedKeepsTheFinger();
  void secondFingerIsNoSwipe();

 private:
  // A finger pressed at one point of the stack and lifted at another, moving
  // there through the point halfway.
  void swipe(QPoint from, QPoint to) const;
  // How the swipes were reported: +1 for each next page asked for, -1 for
  // each previous page; in `asked` the number of reports.
  struct Asked {
    int count = 0;
    int sum = 0;
  };
  Asked asked(const QSignalSpy& next, const QSignalSpy& previous) const {
    return {static_cast<int>(next.count() + previous.count()),
            static_cast<int>(next.count() - previous.count())};
  }

  PageStack* stack_ = nullptr;
};

void PageStackTest::init() {
  stack_ = new PageStack;
  for (int i = 0; i < kPages; ++i) {
    auto* page = new QWidget;
    page->setWindowTitle(QStringLiteral("Caption Tab Item #%1").arg(i + 1));
    stack_->addWidget(page);
  }
  stack_->setSlideDuration(kShortSlide);
  stack_->resize(kPageArea);
  stack_->show();
  QVERIFY(QTest::qWaitForWindowExposed(stack_));
}

void PageStackTest::cleanup() { delete stack_; }

void PageStackTest::captionIsWindowTitle() {
  QCOMPARE(stack_->pageText(0), QStringLiteral("Caption Tab Item #1"));
  QCOMPARE(stack_->pageText(1), QStringLiteral("Caption Tab Item #2"));
  QCOMPARE(stack_->pageText(kPages), QString());
  QCOMPARE(stack_->pageText(-1), QString());
}

void PageStackTest::slideEndsOnTarget_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::addColumn<int>("entrySide");  // +1: target enters from the right

  QTest::newRow("next") << 0 << 1 << +1;
  QTest::newRow("previous") << 1 << 0 << -1;
  QTest::newRow("skip ahead") << 0 << 2 << +1;
  QTest::newRow("skip back") << 2 << 0 << -1;
}

void PageStackTest::slideEndsOnTarget() {
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(int, entrySide);
  stack_->setCurrentIndex(from);
  QSignalSpy current(stack_, &QStackedWidget::currentChanged);
  QSignalSpy sliding(stack_, &PageStack::slidingChanged);

  stack_->slideTo(to);

  // Under way: both pages shown, the target off to its side, not yet current.
  QVERIFY(stack_->isSliding());
  QCOMPARE(sliding.count(), 1);
  QCOMPARE(sliding.at(0).at(0).toBool(), true);
  QCOMPARE(stack_->currentIndex(), from);
  QCOMPARE(current.count(), 0);
  QWidget* target = stack_->widget(to);
  QVERIFY(target->isVisible());
  QVERIFY2(target->x() * entrySide > 0,
           qPrintable(QStringLiteral("target starts at x = %1").arg(target->x())));

  QTRY_VERIFY(!stack_->isSliding());
  QCOMPARE(stack_->currentIndex(), to);
  QCOMPARE(current.count(), 1);
  QCOMPARE(current.at(0).at(0).toInt(), to);
  QCOMPARE(sliding.count(), 2);
  QCOMPARE(sliding.at(1).at(0).toBool(), false);
  for (int i = 0; i < kPages; ++i) {
    QCOMPARE(stack_->widget(i)->geometry(), stack_->rect());
    QCOMPARE(stack_->widget(i)->isVisible(), i == to);
  }
}

void PageStackTest::slideDuringSlideIsIgnored() {
  QSignalSpy sliding(stack_, &PageStack::slidingChanged);
  stack_->slideTo(1);
  stack_->slideTo(2);
  stack_->slideTo(0);
  QTRY_VERIFY(!stack_->isSliding());
  QCOMPARE(stack_->currentIndex(), 1);
  QCOMPARE(sliding.count(), 2);
  QVERIFY(!stack_->widget(2)->isVisible());
}

void PageStackTest::slideToNowhereDoesNothing_data() {
  QTest::addColumn<int>("index");
  QTest::newRow("current page") << 0;
  QTest::newRow("before the first") << -1;
  QTest::newRow("past the last") << kPages;
}

void PageStackTest::slideToNowhereDoesNothing() {
  QFETCH(int, index);
  QSignalSpy current(stack_, &QStackedWidget::currentChanged);
  QSignalSpy sliding(stack_, &PageStack::slidingChanged);
  stack_->slideTo(index);
  QVERIFY(!stack_->isSliding());
  QCOMPARE(stack_->currentIndex(), 0);
  QCOMPARE(current.count(), 0);
  QCOMPARE(sliding.count(), 0);
}

void PageStackTest::setCurrentIndexIsImmediate() {
  QSignalSpy current(stack_, &QStackedWidget::currentChanged);
  stack_->setCurrentIndex(2);
  QCOMPARE(stack_->currentIndex(), 2);
  QCOMPARE(current.count(), 1);
  QVERIFY(!stack_->isSliding());
  QVERIFY(stack_->widget(2)->isVisible());
  QCOMPARE(stack_->widget(2)->geometry(), stack_->rect());
}

void PageStackTest::setCurrentIndexCancelsSlide() {
  QSignalSpy sliding(stack_, &PageStack::slidingChanged);
  stack_->slideTo(1);
  stack_->setCurrentIndex(2);
  QVERIFY(!stack_->isSliding());
  QCOMPARE(sliding.count(), 2);
  QTest::qWait(3 * kShortSlide);  // a stray end of the slide would switch to 1
  QCOMPARE(stack_->currentIndex(), 2);
  for (int i = 0; i < kPages; ++i) {
    QCOMPARE(stack_->widget(i)->geometry(), stack_->rect());
    QCOMPARE(stack_->widget(i)->isVisible(), i == 2);
  }
}

void PageStackTest::deletingDuringSlideIsSafe() {
  QPointer<QWidget> page = stack_->widget(1);
  stack_->slideTo(1);
  QVERIFY(stack_->isSliding());
  delete stack_;
  stack_ = nullptr;
  QVERIFY(page.isNull());
  QTest::qWait(3 * kShortSlide);  // the animation must not touch the dead pages
}

void PageStackTest::swipe(QPoint from, QPoint to) const { testsupport::Swipe(*stack_, from, to); }

void PageStackTest::swipeAsksForAPage_data() {
  QTest::addColumn<QPoint>("from");
  QTest::addColumn<QPoint>("to");
  QTest::addColumn<int>("page");  // +1 the next asked for, -1 the previous, 0 none
  // The thresholds: 48 px across, at most one pixel up or down for two across.
  const QPoint start(300, 300);
  QTest::newRow("right to left") << start << QPoint(100, 300) << +1;
  QTest::newRow("left to right") << QPoint(100, 300) << start << -1;
  QTest::newRow("a fingertip's width, 48 px") << start << QPoint(252, 300) << +1;
  QTest::newRow("a pixel short of it") << start << QPoint(253, 300) << 0;
  QTest::newRow("drifting one in two") << start << QPoint(200, 350) << +1;
  QTest::newRow("steeper than one in two") << start << QPoint(200, 351) << 0;
  QTest::newRow("straight down") << QPoint(200, 100) << QPoint(200, 500) << 0;
}

// A swipe only asks: the stack stays where it is until told to slide.
void PageStackTest::swipeAsksForAPage() {
  QFETCH(QPoint, from);
  QFETCH(QPoint, to);
  QFETCH(int, page);
  QSignalSpy next(stack_, &PageStack::swipedToNext);
  QSignalSpy previous(stack_, &PageStack::swipedToPrevious);
  swipe(from, to);
  const Asked got = asked(next, previous);
  QCOMPARE(got.count, page != 0 ? 1 : 0);
  QCOMPARE(got.sum, page);
  QCOMPARE(stack_->currentIndex(), 0);
  QVERIFY(!stack_->isSliding());
}

void PageStackTest::fingerOnAButton_data() {
  QTest::addColumn<QPoint>("from");
  QTest::addColumn<QPoint>("to");
  QTest::addColumn<int>("clicks");
  QTest::addColumn<int>("page");
  const QPoint centre = kButton.center();
  QTest::newRow("tap") << centre << centre << 1 << 0;
  QTest::newRow("wobble") << centre << centre + QPoint(10, 2) << 1 << 0;
  QTest::newRow("swipe within the button")
      << centre + QPoint(50, 0) << centre - QPoint(50, 0) << 0 << +1;
  QTest::newRow("swipe off the button") << centre << centre - QPoint(150, 0) << 0 << +1;
}

// A tap or a wobble on a button clicks it; a swipe that starts on it does
// not, also where it ends on it. The button is never left down, and the
// mouse clicks it afterwards as ever.
void PageStackTest::fingerOnAButton() {
  QFETCH(QPoint, from);
  QFETCH(QPoint, to);
  QFETCH(int, clicks);
  QFETCH(int, page);
  auto* button = new QPushButton(QStringLiteral("Berechne"), stack_->widget(0));
  button->setGeometry(kButton);
  button->show();
  QSignalSpy clicked(button, &QAbstractButton::clicked);
  QSignalSpy next(stack_, &PageStack::swipedToNext);
  QSignalSpy previous(stack_, &PageStack::swipedToPrevious);
  swipe(from, to);
  QCOMPARE(clicked.count(), clicks);
  QCOMPARE(asked(next, previous).sum, page);
  QVERIFY(!button->isDown());
  QTest::mouseClick(stack_->windowHandle(), Qt::LeftButton, {}, kButton.center());
  QCOMPARE(clicked.count(), clicks + 1);
}

void PageStackTest::fieldBeingEditedKeepsTheFinger_data() {
  QTest::addColumn<bool>("focused");
  QTest::addColumn<bool>("readOnly");
  QTest::addColumn<int>("page");
  QTest::newRow("focused, editable: the finger selects text") << true << false << 0;
  QTest::newRow("focused, read-only") << true << true << +1;
  QTest::newRow("editable, not focused") << false << false << +1;
}

void PageStackTest::fieldBeingEditedKeepsTheFinger() {
  QFETCH(bool, focused);
  QFETCH(bool, readOnly);
  QFETCH(int, page);
  auto* field = new QLineEdit(QStringLiteral("2458244,37699"), stack_->widget(0));
  field->setGeometry(kField);
  field->setReadOnly(readOnly);
  field->show();
  stack_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(stack_));
  if (focused) field->setFocus();
  QCOMPARE(field->hasFocus(), focused);
  QSignalSpy next(stack_, &PageStack::swipedToNext);
  QSignalSpy previous(stack_, &PageStack::swipedToPrevious);
  swipe(kField.center() + QPoint(50, 0), kField.center() - QPoint(50, 0));
  QCOMPARE(asked(next, previous).sum, page);
}

void PageStackTest::secondFingerIsNoSwipe() {
  QSignalSpy next(stack_, &PageStack::swipedToNext);
  QSignalSpy previous(stack_, &PageStack::swipedToPrevious);
  const QPoint first(300, 300);
  const QPoint second(300, 400);
  QTest::touchEvent(stack_, testsupport::TouchScreen()).press(0, first);
  QTest::touchEvent(stack_, testsupport::TouchScreen()).stationary(0).press(1, second);
  QTest::touchEvent(stack_, testsupport::TouchScreen())
      .move(0, first - QPoint(200, 0))
      .stationary(1);
  QTest::touchEvent(stack_, testsupport::TouchScreen()).release(1, second).stationary(0);
  QTest::touchEvent(stack_, testsupport::TouchScreen()).release(0, first - QPoint(200, 0));
  QCOMPARE(asked(next, previous).count, 0);
}

QTEST_MAIN(PageStackTest)
#include "pagestack_test.moc"
