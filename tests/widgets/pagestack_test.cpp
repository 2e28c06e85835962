// PageStack: sliding between pages, its guards, and the state it leaves.
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "app/widgets/pagestack.h"

using widgets::PageStack;

namespace {

constexpr int kPages = 3;
constexpr int kShortSlide = 40;  // ms; long enough to be caught mid-slide
constexpr QSize kPageArea(395, 611);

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

 private:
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

QTEST_MAIN(PageStackTest)
#include "pagestack_test.moc"
