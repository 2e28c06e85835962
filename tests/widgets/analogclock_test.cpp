// AnalogClock: where the hands point for a given time, the live time while
// active, and a timer that runs only while the clock can be seen.
#include <QAbstractEventDispatcher>
#include <QTest>

#include "app/widgets/analogclock.h"
#include "tests/widgets/pixels.h"

using widgets::AnalogClock;

using widgettest::Argb;
using widgettest::GrabImage;
using widgettest::PixelAt;

namespace {

// A square clock whose face radius is 100 logical units, with the centre
// at (kSide/2, kSide/2): offsets below are in units of that radius.
constexpr int kSide = 200;
constexpr int kSecondsPerDay = 24 * 60 * 60;
// The clock reads the time a moment before the test does.
constexpr int kReadingSlack = 2;  // s

enum class Shade { Hand, SecondHand, Face };

Shade ShadeOf(QRgb c) {
  if (qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100) return Shade::SecondHand;
  if (qGray(c) < 80) return Shade::Hand;
  if (qGray(c) > 230) return Shade::Face;
  return Shade(-1);
}

int SecondsApart(const QTime& a, const QTime& b) {
  const int d = qAbs(a.secsTo(b));
  return qMin(d, kSecondsPerDay - d);  // across midnight
}

int TimersOf(QObject* object) {
  return static_cast<int>(QAbstractEventDispatcher::instance()->registeredTimers(object).size());
}

}  // namespace

Q_DECLARE_METATYPE(Shade)

class AnalogClockTest : public QObject {
  Q_OBJECT

 private slots:
  void handsPointAtTime_data();
  void handsPointAtTime();
  void activeShowsLocalTime();
  void timerRunsOnlyWhileShownAndActive();
};

void AnalogClockTest::handsPointAtTime_data() {
  QTest::addColumn<QTime>("time");
  QTest::addColumn<QPointF>("onHand");  // offset from the centre, x right, y down
  QTest::addColumn<Shade>("hand");
  QTest::addColumn<QPointF>("onFace");  // where no hand may be

  // The hour hand is the only one that reaches 35 from the centre in its
  // direction at these times; the minute hand alone reaches 66.
  QTest::newRow("hour hand at 3") << QTime(3, 0) << QPointF(35, 0) << Shade::Hand
                                  << QPointF(-35, 0);
  QTest::newRow("hour hand at 9") << QTime(9, 0) << QPointF(-35, 0) << Shade::Hand
                                  << QPointF(35, 0);
  QTest::newRow("hour hand at 6") << QTime(6, 0) << QPointF(0, 35) << Shade::Hand << QPointF(35, 0);
  QTest::newRow("minute hand at quarter past")
      << QTime(12, 15) << QPointF(66, 0) << Shade::Hand << QPointF(-66, 0);
  QTest::newRow("minute hand at quarter to")
      << QTime(12, 45) << QPointF(-66, 0) << Shade::Hand << QPointF(66, 0);
  QTest::newRow("second hand at 45 s")
      << QTime(3, 0, 45) << QPointF(-40, 0) << Shade::SecondHand << QPointF(0, 40);
  QTest::newRow("second hand at 30 s")
      << QTime(9, 0, 30) << QPointF(0, 40) << Shade::SecondHand << QPointF(40, 0);
}

void AnalogClockTest::handsPointAtTime() {
  QFETCH(QTime, time);
  QFETCH(QPointF, onHand);
  QFETCH(Shade, hand);
  QFETCH(QPointF, onFace);
  AnalogClock clock;
  clock.resize(kSide, kSide);
  clock.setActive(false);
  clock.setTime(time);
  QCOMPARE(clock.time(), time);

  const QImage image = GrabImage(clock);
  const QPointF centre(kSide / 2.0, kSide / 2.0);
  const QRgb handPixel = PixelAt(image, centre + onHand);
  const QRgb facePixel = PixelAt(image, centre + onFace);
  QVERIFY2(ShadeOf(handPixel) == hand,
           qPrintable(QStringLiteral("hand: got %1").arg(Argb(handPixel))));
  QVERIFY2(ShadeOf(facePixel) == Shade::Face,
           qPrintable(QStringLiteral("face: got %1").arg(Argb(facePixel))));
}

void AnalogClockTest::activeShowsLocalTime() {
  AnalogClock clock;
  QVERIFY(clock.isActive());
  QVERIFY(SecondsApart(clock.time(), QTime::currentTime()) <= kReadingSlack);

  clock.show();
  QVERIFY(QTest::qWaitForWindowExposed(&clock));
  QVERIFY(SecondsApart(clock.time(), QTime::currentTime()) <= kReadingSlack);
  // It advances by itself.
  const QTime first = clock.time();
  QTRY_VERIFY(clock.time() != first);

  // A given time shows only while not active.
  clock.setTime(QTime(9, 52, 22));
  QVERIFY(SecondsApart(clock.time(), QTime::currentTime()) <= kReadingSlack);
  clock.setActive(false);
  QCOMPARE(clock.time(), QTime(9, 52, 22));
  clock.setActive(true);
  QVERIFY(SecondsApart(clock.time(), QTime::currentTime()) <= kReadingSlack);
}

void AnalogClockTest::timerRunsOnlyWhileShownAndActive() {
  QWidget page;  // a page of the stack, hidden when another page is current
  auto* clock = new AnalogClock(&page);
  QCOMPARE(TimersOf(clock), 0);
  page.show();
  QCOMPARE(TimersOf(clock), 1);
  page.hide();
  QCOMPARE(TimersOf(clock), 0);
  page.show();
  QCOMPARE(TimersOf(clock), 1);
  clock->setActive(false);
  QCOMPARE(TimersOf(clock), 0);
}

QTEST_MAIN(AnalogClockTest)
#include "analogclock_test.moc"
