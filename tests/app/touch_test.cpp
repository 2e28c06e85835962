// The main window on a touchscreen: a sideways swipe across the pages turns
// them as "Next" and "Back" do, a tap works as a click, and the date and
// time fields ask an on-screen keyboard for digits.
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "app/TB.h"
#include "app/widgets/datefield.h"
#include "app/widgets/pagestack.h"
#include "tests/app/windowdriver.h"

using widgets::DateField;
using widgets::PageStack;

namespace {

// Sideways across the middle of the first page's sky dial, clear of every
// control that acts when pressed, window pixels.
constexpr QPoint kRightSide(210, 400);
constexpr QPoint kLeftSide(40, 400);

}  // namespace

class TouchTest : public windowtest::WindowDriver {
  Q_OBJECT

 private:
  PageStack* pages() const { return control<PageStack>("TabControl1"); }
  void waitForPage(int index) {
    QTRY_COMPARE(pages()->currentIndex(), index);
    QTRY_VERIFY(!pages()->isSliding());
  }

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
  void init() {
    form = std::make_unique<THeaderFooterwithNavigation>();
    pages()->setSlideDuration(40);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  }
  void cleanup() { form.reset(); }

  void swipesTurnThePagesAsTheButtonsDo();
  void swipeDuringASlideDoesNothing();
  void notASwipe_data();
  void notASwipe();
  void tapsWorkAsClicks_data();
  void tapsWorkAsClicks();
  void swipeAcrossBerechneDoesNotCalculate();
  void dateAndTimeFieldsAskForDigits_data();
  void dateAndTimeFieldsAskForDigits();
};

// A swipe runs the page action, which slides as its button does and leaves
// the actions' states as the button leaves them; a disabled action does
// nothing, so the pages do not wrap around.
void TouchTest::swipesTurnThePagesAsTheButtonsDo() {
  auto* back = control<QToolButton>("btnBack");
  auto* next = control<QToolButton>("btnNext");
  QSignalSpy nextRuns(control<QAction>("NextTabAction1"), &QAction::triggered);
  QSignalSpy backRuns(control<QAction>("PreviousTabAction1"), &QAction::triggered);

  swipe(kLeftSide, kRightSide);  // to the right on the first page: no page before it
  QVERIFY(!pages()->isSliding());
  QCOMPARE(backRuns.count(), 0);

  swipe(kRightSide, kLeftSide);
  QCOMPARE(nextRuns.count(), 1);
  QVERIFY(pages()->isSliding());
  QVERIFY(pages()->widget(1)->x() > 0);  // the second page comes in from the right
  QVERIFY(!next->isEnabled());
  QVERIFY(!back->isEnabled());
  waitForPage(1);
  QVERIFY(back->isEnabled());
  QVERIFY(!next->isEnabled());
  QCOMPARE(control<QAction>("TitleAction")->text(), QStringLiteral("Caption Tab Item #2"));

  swipe(kRightSide, kLeftSide);  // no page after the second
  QVERIFY(!pages()->isSliding());
  QCOMPARE(nextRuns.count(), 1);
  QCOMPARE(pages()->currentIndex(), 1);

  swipe(kLeftSide, kRightSide);
  QCOMPARE(backRuns.count(), 1);
  QVERIFY(pages()->isSliding());
  QVERIFY(pages()->widget(0)->x() < 0);  // the first page comes in from the left
  waitForPage(0);
  QVERIFY(!back->isEnabled());
  QVERIFY(next->isEnabled());
}

void TouchTest::swipeDuringASlideDoesNothing() {
  pages()->setSlideDuration(500);  // long enough for two more swipes
  swipe(kRightSide, kLeftSide);
  QVERIFY(pages()->isSliding());
  swipe(kLeftSide, kRightSide);  // back, while the first slide runs
  swipe(kRightSide, kLeftSide);
  QVERIFY(pages()->isSliding());
  QTRY_VERIFY(!pages()->isSliding());
  QCOMPARE(pages()->currentIndex(), 1);
  QVERIFY(control<QToolButton>("btnBack")->isEnabled());
}

void TouchTest::notASwipe_data() {
  QTest::addColumn<QPoint>("from");
  QTest::addColumn<QPoint>("to");
  QTest::addColumn<bool>("editDate");  // the date field has the keyboard focus
  QTest::addColumn<bool>("mouse");     // a mouse dragged instead of a finger

  const QPoint date = QPoint(85, 88);  // on the date field's text, beside its arrow
  QTest::newRow("shorter than a fingertip's width")
      << kRightSide << kRightSide - QPoint(40, 0) << false << false;
  QTest::newRow("more up than across")
      << kRightSide << kRightSide + QPoint(-60, 100) << false << false;
  QTest::newRow("from the field being edited") << date << date - QPoint(65, 0) << true << false;
  QTest::newRow("from the city list, which opens on the press")
      << QPoint(150, 240) << QPoint(60, 240) << false << false;
  QTest::newRow("on the bottom bar, outside the pages")
      << QPoint(300, 690) << QPoint(100, 690) << false << false;
  QTest::newRow("a mouse dragged across") << kRightSide << kLeftSide << false << true;
}

void TouchTest::notASwipe() {
  QFETCH(QPoint, from);
  QFETCH(QPoint, to);
  QFETCH(bool, editDate);
  QFETCH(bool, mouse);
  auto* date = control<DateField>("DateEdit1");
  if (editDate) {
    date->setFocus();
    QVERIFY(date->hasFocus());
  }
  QSignalSpy nextRuns(control<QAction>("NextTabAction1"), &QAction::triggered);
  QSignalSpy swipes(pages(), &PageStack::swipedToNext);
  if (mouse) {
    QWindow* window = form->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, (from + to) / 2);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
  } else {
    swipe(from, to);
  }
  if (QWidget* list = QApplication::activePopupWidget()) list->close();
  QCOMPARE(swipes.count(), 0);
  QCOMPARE(nextRuns.count(), 0);
  QVERIFY(!pages()->isSliding());
  QCOMPARE(pages()->currentIndex(), 0);
  QCOMPARE(date->hasFocus(), editDate);
}

void TouchTest::tapsWorkAsClicks_data() {
  QTest::addColumn<QString>("button");     // tapped
  QTest::addColumn<QString>("thenClick");  // clicked with the mouse afterwards
  QTest::addColumn<int>("pageAfter");      // the page that click leads to
  QTest::newRow("Berechne") << "BerechBtn"
                            << "btnNext" << 1;
  QTest::newRow("Next") << "btnNext"
                        << "btnBack" << 0;
}

void TouchTest::tapsWorkAsClicks() {
  QFETCH(QString, button);
  QFETCH(QString, thenClick);
  QFETCH(int, pageAfter);
  tap(centreOf(button.toLatin1().constData()));
  if (button == QLatin1String("BerechBtn")) {
    // Nothing captured since start: the read-outs of MJD 0 in Leipzig.
    QCOMPARE(control<QLineEdit>("JDEdt")->text(), QStringLiteral("1721025,5"));
    QCOMPARE(control<QLineEdit>("SohEdt")->text(), QStringLiteral("Sonnenhöhe: -60°"));
  } else {
    waitForPage(1);
  }
  // Nothing of the touch stays behind: the next mouse click is a click.
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                    centreOf(thenClick.toLatin1().constData()));
  waitForPage(pageAfter);
}

// A swipe that starts and ends on "Berechne" turns the page and calculates
// nothing; the button is let go, and the next tap on it calculates.
void TouchTest::swipeAcrossBerechneDoesNotCalculate() {
  auto* computeButton = control<QAbstractButton>("BerechBtn");
  QSignalSpy clicks(computeButton, &QAbstractButton::clicked);
  const QPoint centre = centreOf("BerechBtn");
  swipe(centre + QPoint(40, 0), centre - QPoint(40, 0));
  waitForPage(1);
  QCOMPARE(clicks.count(), 0);
  QVERIFY(!computeButton->isDown());
  QCOMPARE(control<QLineEdit>("JDEdt")->text(), QStringLiteral("Juldat"));

  pages()->setCurrentIndex(0);
  tap(centre);
  QCOMPARE(clicks.count(), 1);
  QCOMPARE(control<QLineEdit>("JDEdt")->text(), QStringLiteral("1721025,5"));
}

void TouchTest::dateAndTimeFieldsAskForDigits_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("hints");
  // The date field takes "." to end a part early, so numbers come first with
  // "." at hand; the time field takes digits alone.
  QTest::newRow("date") << "DateEdit1" << int(Qt::ImhPreferNumbers);
  QTest::newRow("time") << "TimeEdit1" << int(Qt::ImhDigitsOnly);
}

// What an input method is told: the hints of the focus object, asked as an
// input method asks, and the same from the line edit inside the field.
void TouchTest::dateAndTimeFieldsAskForDigits() {
  QFETCH(QString, field);
  QFETCH(int, hints);
  form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form.get()));
  auto* edited = control<QWidget>(field);
  edited->setFocus();
  QTRY_COMPARE(QGuiApplication::focusObject(), edited);
  QInputMethodQueryEvent asked(Qt::ImHints);  // as an input method asks
  QCoreApplication::sendEvent(QGuiApplication::focusObject(), &asked);
  QCOMPARE(asked.value(Qt::ImHints).toInt(), hints);
  QCOMPARE(edited->findChild<QLineEdit*>()->inputMethodQuery(Qt::ImHints).toInt(), hints);
}

QTEST_MAIN(TouchTest)
#include "touch_test.moc"
