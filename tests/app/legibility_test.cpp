// The window explains itself: the values behind each chart marker on hover,
// the same words for screen readers, the LED label's and the clock's texts,
// and a tooltip on every control.
#include <QAccessible>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "app/TB.h"
#include "app/widgets/analogclock.h"
#include "app/widgets/datefield.h"
#include "app/widgets/imageview.h"
#include "app/widgets/matrixlabel.h"
#include "app/widgets/pagestack.h"
#include "tests/app/windowdriver.h"

using testsupport::StartDate;
using testsupport::StartTimeToTheSecond;
using widgets::AnalogClock;
using widgets::DateField;
using widgets::ImageView;
using widgets::MatrixLabel;
using widgets::PageStack;

class LegibilityTest : public windowtest::WindowDriver {
  Q_OBJECT

 private:
  // The tooltip a chart shows with the pointer at a point of its picture,
  // moved by an offset in screen pixels.
  QString hover(const QString& chart, QPointF picturePoint, QPointF offset = {}) const {
    ImageView* view = control<ImageView>(chart);
    const QImage picture = view->bitmap();
    const double scale =
        qMin(double(view->width()) / picture.width(), double(view->height()) / picture.height());
    const QPointF corner((view->width() - picture.width() * scale) / 2,
                         (view->height() - picture.height() * scale) / 2);
    const QPoint at = (corner + picturePoint * scale + offset).toPoint();
    QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
    QCoreApplication::sendEvent(view, &help);
    QString text = QToolTip::text();
    QToolTip::hideText();
    return text;
  }
  static QString accessible(QWidget* widget, QAccessible::Text what) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(what) : QString();
  }

 private slots:
  void init() { QVERIFY(open()); }
  void cleanup() { form.reset(); }

  void markersShowTheirValues_data();
  void markersShowTheirValues();
  void markerReachAndTheLastPaintedWins();
  void ksNeuForgetsTheMarkers();
  void chartDescriptionsListTheMarkers();
  void dayArcIsDatedInTheCalendarItIsReckonedIn_data();
  void dayArcIsDatedInTheCalendarItIsReckonedIn();
  void ledLabelAndClockCanBeRead();
  void everyControlSaysWhatItIsFor();
};

void LegibilityTest::markersShowTheirValues_data() {
  QTest::addColumn<QDate>("date");
  QTest::addColumn<QTime>("time");
  QTest::addColumn<QString>("city");
  QTest::addColumn<bool>("dayArc");  // press "TB-Sonne" too
  QTest::addColumn<QString>("chart");
  QTest::addColumn<QPointF>("marker");  // picture pixels
  QTest::addColumn<QString>("tooltip");

  const QDate may = StartDate();
  const QTime start = StartTimeToTheSecond();
  const QString origin = QStringLiteral("\n5.5.2018 21:02:52, Leipzig");
  // Dot centres from the charts' own formulas for these positions.
  QTest::newRow("sun dot") << may << start << "Leipzig" << false << "Image1" << QPointF(112, 104)
                           << "Sonne: Rektaszension 2 h 51 min, Deklination +16,4°" + origin;
  QTest::newRow("moon dot, negative declination")
      << may << start << "Leipzig" << false << "Image1" << QPointF(256, 193)
      << "Mond: Rektaszension 19 h 30 min, Deklination -20,2°" + origin;
  QTest::newRow("moon age, start values")
      << may << start << "Leipzig" << false << "MoonImg" << QPointF(137, 332)
      << QStringLiteral("Mondalter 20,4 Tage: letztes Viertel, 70 % beleuchtet");
  QTest::newRow("new moon") << QDate(2021, 11, 5) << QTime(12, 0) << "Leipzig" << false << "MoonImg"
                            << QPointF(344, 179)
                            << QStringLiteral("Mondalter 0,7 Tage: Neumond, 1 % beleuchtet");
  QTest::newRow("full moon") << QDate(2021, 11, 19) << QTime(12, 0) << "Leipzig" << false
                             << "MoonImg" << QPointF(54, 189)
                             << QStringLiteral("Mondalter 14,7 Tage: Vollmond, 100 % beleuchtet");
  QTest::newRow("day arc, highest dot")
      << QDate(2021, 3, 20) << QTime(12, 0) << "Leipzig" << true << "Imagetb1" << QPointF(485, 156)
      << QStringLiteral("13 h: Sonnenhöhe +38,8°\nLeipzig, 20.3.2021");
  QTest::newRow("day arc, next day's hour")
      << QDate(2021, 3, 20) << QTime(12, 0) << "Leipzig" << true << "Imagetb1" << QPointF(905, 233)
      << QStringLiteral("1 h (+1 Tag): Sonnenhöhe -38,8°\nLeipzig, 20.3.2021");
}

void LegibilityTest::markersShowTheirValues() {
  QFETCH(QDate, date);
  QFETCH(QTime, time);
  QFETCH(QString, city);
  QFETCH(bool, dayArc);
  QFETCH(QString, chart);
  QFETCH(QPointF, marker);
  QFETCH(QString, tooltip);
  calculate(date, time, city);
  if (dayArc) click("Tbsonne");
  QCOMPARE(hover(chart, marker), tooltip);
}

void LegibilityTest::markerReachAndTheLastPaintedWins() {
  const QString general = control<QWidget>(QStringLiteral("Image1"))->toolTip();
  calculate(StartDate(), StartTimeToTheSecond(), QStringLiteral("Leipzig"));
  const QPointF sun(112, 104);
  // The dial's dots are 4.7 screen pixels wide: they answer up to 6 screen
  // pixels from their centre, and no further.
  QVERIFY(hover(QStringLiteral("Image1"), sun, QPointF(5.4, 0)).startsWith("Sonne"));
  QVERIFY(hover(QStringLiteral("Image1"), sun, QPointF(0, -5.4)).startsWith("Sonne"));
  QCOMPARE(hover(QStringLiteral("Image1"), sun, QPointF(7.5, 0)), general);
  // The same moment for Berlin puts the sun on the same spot: the dot
  // painted last answers.
  calculate(StartDate(), StartTimeToTheSecond(), QStringLiteral("Berlin"));
  QVERIFY(hover(QStringLiteral("Image1"), sun).endsWith(", Berlin"));
}

void LegibilityTest::ksNeuForgetsTheMarkers() {
  calculate(QDate(2021, 3, 20), QTime(12, 0), QStringLiteral("Leipzig"));
  click("Tbsonne");
  click("KSneuBtn");
  QCOMPARE(hover(QStringLiteral("Image1"), QPointF(211, 65)),
           control<QWidget>(QStringLiteral("Image1"))->toolTip());
  // The other chart keeps its markers.
  QVERIFY(hover(QStringLiteral("Imagetb1"), QPointF(485, 156)).startsWith("13 h"));
  click("Ksneu");
  QCOMPARE(hover(QStringLiteral("Imagetb1"), QPointF(485, 156)),
           control<QWidget>(QStringLiteral("Imagetb1"))->toolTip());
}

void LegibilityTest::chartDescriptionsListTheMarkers() {
  auto* dial = control<QWidget>(QStringLiteral("Image1"));
  auto* arc = control<QWidget>(QStringLiteral("Imagetb1"));
  auto* ring = control<QWidget>(QStringLiteral("MoonImg"));
  for (QWidget* chart : {dial, arc, ring}) {
    QCOMPARE(accessible(chart, QAccessible::Description),
             chart->toolTip() + QStringLiteral("\nKeine Markierungen."));
  }
  calculate(QDate(2021, 3, 20), QTime(12, 0), QStringLiteral("Paris"));
  calculate(StartDate(), StartTimeToTheSecond(), QStringLiteral("Leipzig"));
  calculate(StartDate(), StartTimeToTheSecond(), QStringLiteral("Leipzig"));
  QCOMPARE(
      accessible(dial, QAccessible::Description),
      dial->toolTip() + QStringLiteral("\nSonne: Rektaszension 2 h 51 min, Deklination +16,4°; "
                                       "Mond: Rektaszension 19 h 30 min, Deklination -20,2° "
                                       "(5.5.2018 21:02:52, Leipzig). Dazu 2 frühere Paare."));
  QCOMPARE(
      accessible(ring, QAccessible::Description),
      ring->toolTip() + QStringLiteral("\nMondalter 20,4 Tage: letztes Viertel, 70 % beleuchtet."));
  click("Tbsonne");
  const QString arcText = accessible(arc, QAccessible::Description);
  QVERIFY2(arcText.startsWith(arc->toolTip() + QStringLiteral("\n0 h: Sonnenhöhe ")),
           qPrintable(arcText));
  QVERIFY2(arcText.contains(QStringLiteral("; 2 h (+1 Tag): Sonnenhöhe ")), qPrintable(arcText));
  QVERIFY2(arcText.endsWith(QStringLiteral(" (Leipzig, 5.5.2018).")), qPrintable(arcText));
  click("Tbsonne");
  QVERIFY(accessible(arc, QAccessible::Description).endsWith(" Dazu eine frühere Kurve."));
}

// The caption of a day-arc curve names the date of its 0 h. Before 1858-11-17
// a time of day after 0 h starts the curve at the next midnight, the next day
// in the calendar the curve is reckoned in: Julian up to 1582-10-04, Gregorian
// from 1582-10-15. In brackets what the caption said while it counted the
// next day in the Gregorian calendar.
void LegibilityTest::dayArcIsDatedInTheCalendarItIsReckonedIn_data() {
  QTest::addColumn<QDate>("date");
  QTest::addColumn<QTime>("time");
  QTest::addColumn<QString>("caption");
  const QTime noon(12, 0);
  QTest::newRow("after 1858: the captured date") << QDate(2021, 3, 20) << noon << "20.3.2021";
  QTest::newRow("before October 1582: Julian")
      << QDate(1582, 10, 3) << noon << QStringLiteral("4.10.1582");
  QTest::newRow("across the switch (5.10.1582)")
      << QDate(1582, 10, 4) << noon << QStringLiteral("15.10.1582");
  QTest::newRow("after the switch: Gregorian")
      << QDate(1582, 10, 15) << noon << QStringLiteral("16.10.1582");
  QTest::newRow("the last Julian day at 0:00")
      << QDate(1582, 10, 4) << QTime(0, 0) << QStringLiteral("4.10.1582");
  QTest::newRow("Julian leap day (1.3.1500)")
      << QDate(1500, 2, 28) << noon << QStringLiteral("29.2.1500");
}

void LegibilityTest::dayArcIsDatedInTheCalendarItIsReckonedIn() {
  QFETCH(QDate, date);
  QFETCH(QTime, time);
  QFETCH(QString, caption);
  calculate(date, time, QStringLiteral("Leipzig"));
  click("Tbsonne");
  const QString description =
      accessible(control<QWidget>(QStringLiteral("Imagetb1")), QAccessible::Description);
  QVERIFY2(description.endsWith(QStringLiteral(" (Leipzig, ") + caption + QStringLiteral(").")),
           qPrintable(description));
}

void LegibilityTest::ledLabelAndClockCanBeRead() {
  auto* led = control<MatrixLabel>(QStringLiteral("TMSFMXMatrixLabel1"));
  QCOMPARE(accessible(led, QAccessible::Name), QStringLiteral("LST:"));
  calculate(StartDate(), StartTimeToTheSecond(), QStringLiteral("Leipzig"));
  QCOMPARE(accessible(led, QAccessible::Name), QStringLiteral("Sternzeit : 11:47"));
  QCOMPARE(accessible(led, QAccessible::Description), led->toolTip());

  auto* clock = control<AnalogClock>(QStringLiteral("TMSFMXClock1"));
  clock->setActive(false);
  clock->setTime(QTime(9, 52, 22));
  QCOMPARE(accessible(clock, QAccessible::Value), QStringLiteral("09:52:22"));
  QCOMPARE(accessible(clock, QAccessible::Name), clock->accessibleName() + ": 09:52:22");
  QCOMPARE(QAccessible::queryAccessibleInterface(clock)->role(), QAccessible::Clock);
}

// Found by walking the window: every control but the plain containers (bars,
// pages, the panel) and the hidden copy of the moon-phase ring has a tooltip,
// and a screen reader's description of it starts with the same words (a
// chart's continues with its markers). The layout stores no description
// that only repeats the tooltip: Qt gives the tooltip when there is none.
void LegibilityTest::everyControlSaysWhatItIsFor() {
  int checked = 0;
  for (QWidget* widget : form->findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    const bool container = widget->metaObject() == &QWidget::staticMetaObject ||
                           widget->metaObject() == &QFrame::staticMetaObject ||
                           qobject_cast<PageStack*>(widget) != nullptr;
    if (container || widget->isHidden()) continue;
    QVERIFY2(!widget->toolTip().isEmpty(), qPrintable(name + " has no tooltip"));
    QVERIFY2(accessible(widget, QAccessible::Description).startsWith(widget->toolTip()),
             qPrintable(name + ": the description differs from the tooltip"));
    QVERIFY2(widget->accessibleDescription() != widget->toolTip(),
             qPrintable(name + ": a stored description repeats the tooltip"));
    ++checked;
  }
  QVERIFY2(checked >= 30, qPrintable(QString::number(checked)));
}

QTEST_MAIN(LegibilityTest)
#include "legibility_test.moc"
