// The main window on a touchscreen: what is no swipe, a swipe while the pages
// slide or across "Berechne", and the date and time fields asking an
// on-screen keyboard for digits. That a swipe turns the pages as the buttons
// do is tb_test's (pagesTurnBothWaysWithoutWrapping), that a tap works as a
// click small_window_test's (clicksAndTapsLandWhereTheControlsAreDrawn).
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
#include "tests/support/layout.h"

using widgets::DateField;
using widgets::PageStack;

namespace {

// A stroke sideways across the page, clear of every control that acts when
// pressed.
constexpr QPoint kRightSide = testsupport::kStrokeRightEnd;
constexpr QPoint kLeftSide = testsupport::kStrokeLeftEnd;

}  // namespace

class TouchTest : public windowtest::WindowDriver {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(open()); }
  void cleanup() { form.reset(); }

  void swipeDuringASlideDoesNothing();
  void notASwipe_data();
  void notASwipe();
  void swipeAcrossBerechneDoesNotCalculate();
  void dateAndTimeFieldsAskForDigits_data();
  void dateAndTimeFieldsAskForDigits();
};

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

// A swipe that starts and ends on "Berechne" turns the page and calculates
// nothing; the button is let go, and the next tap on it calculates.
void TouchTest::swipeAcrossBerechneDoesNotCalculate() {
  auto* computeButton = control<QAbstractButton>("BerechBtn");
  QSignalSpy clicks(computeButton, &QAbstractButton::clicked);
  const QPoint centre = centreOf("BerechBtn");
  swipe(centre + QPoint(40, 0), centre - QPoint(40, 0));
  QVERIFY(waitForPage(1));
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
