// The main window driven by object names, as a user drives it: the start
// state, turning the pages by button, key and swipe, time capture, pasting
// into the fields, the city list and the read-outs.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "app/TB.h"
#include "app/guarded.h"
#include "app/widgets/datefield.h"
#include "app/widgets/imageview.h"
#include "app/widgets/matrixlabel.h"
#include "app/widgets/pagestack.h"
#include "charts/moon_ring.h"
#include "charts/sky_dial.h"
#include "geometry/charts.h"
#include "observation/cities.h"
#include "tests/app/windowdriver.h"
#include "tests/support/city_list.h"
#include "tests/support/colours.h"
#include "tests/support/layout.h"
#include "tests/support/read_out_cases.h"

using testsupport::claBrown;
using testsupport::claDarkblue;
using testsupport::claGoldenrod;
using testsupport::claSilver;
using testsupport::claYellow;
using testsupport::kCityListItems;
using testsupport::StartDate;
using testsupport::StartTime;
using testsupport::StartTimeToTheSecond;
using widgets::DateField;
using widgets::ImageView;
using widgets::MatrixLabel;
using widgets::PageStack;

namespace {

// How a user turns the pages.
enum class Turn { Buttons, AltArrows, BackKey, Swipes };

using testsupport::kStrokeLeftEnd;
using testsupport::kStrokeRightEnd;

}  // namespace

Q_DECLARE_METATYPE(Turn)

class TBTest : public windowtest::WindowDriver {
  Q_OBJECT

 private:
  QImage bitmap(const char* image) const { return control<ImageView>(image)->bitmap(); }

 private slots:
  void init() { QVERIFY(open()); }
  void cleanup() { form.reset(); }

  void startState_data();
  void startState();
  void startValuesAndLook();
  void pagesTurnBothWaysWithoutWrapping_data();
  void pagesTurnBothWaysWithoutWrapping();
  void captureCopiesTheEditsOnlyWhenAsked();
  void systemzeitSetsTheEditsToNow();
  void systemzeitReadsTheClockOnce_data();
  void systemzeitReadsTheClockOnce();
  void firstDayOfTheYearOneTypedIn();
  void pastedTextGoesInWholeOrNotAtAll_data();
  void pastedTextGoesInWholeOrNotAtAll();
  void everyCityAndTheEmptyItem();
  void readOuts_data();
  void readOuts();
  void twoCalculationsGiveTheSameTexts();
  void picturesAreLoadedAtTheirSizes();
  void calculationMarksDialAndRing();
  void skyDialCollectsDotsUntilKsNeu();
  void ksNeuBeforeAnyDrawingDoesNothing();
  void eachKsNeuRestoresOnlyItsOwnChart();
  void dayArcPlotsTheCapturedDay();
  void clicksShowWhatAFullRepaintShows();
  void errorInAHandlerIsShownAndTheProgramGoesOn();
  void everyControlHasAnAccessibleName();
  void everyControlLiesInsideItsPageAndTheWindow();

 private:
  QList<QWidget*> namedWidgets() const;
};

void TBTest::startState_data() {
  QTest::addColumn<QString>("edit");
  QTest::addColumn<QString>("startText");
  const char* rows[][2] = {
      {"JDEdt", "Juldat"},    {"SohEdt", "So-Höhe"},      {"MohEdt", "Mo-Höhe"},
      {"LstEdt", "LST"},      {"MoonageEdt", "Mo-Alter"}, {"AusdatEdt", "Datum"},
      {"AuszeitEdt", "Zeit"}, {"AushoeheEdt", "Höhe"},    {"AusMoonageEdt", "Moonage"}};
  for (const auto& row : rows) {
    QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
  }
}

void TBTest::startState() {
  QFETCH(QString, edit);
  QFETCH(QString, startText);
  QCOMPARE(control<QLineEdit>(edit.toLatin1().constData())->text(), startText);
}

void TBTest::startValuesAndLook() {
  QCOMPARE(form->windowTitle(), QStringLiteral("HeaderFooter"));
  QCOMPARE(control<QLabel>("ToolBarLabel")->text(), QStringLiteral("Zenitrion"));
  QCOMPARE(control<QLabel>("Fusslabel")->text(), QStringLiteral("Zenitra V 2.4"));
  QCOMPARE(control<DateField>("DateEdit1")->date(), StartDate());
  QCOMPARE(control<DateField>("DateEdit1")->minimumDate(), QDate(1, 1, 1));
  QCOMPARE(control<DateField>("DateEdit1")->maximumDate(), QDate(9999, 12, 31));
  QCOMPARE(control<QTimeEdit>("TimeEdit1")->time(), StartTime());
  auto* cities = control<QComboBox>("Ortcobox");
  QCOMPARE(cities->count(), static_cast<int>(kCityListItems.size()));
  for (int i = 0; i < cities->count(); ++i) {
    QCOMPARE(cities->itemText(i), QString::fromUtf8(kCityListItems[i]));
  }
  QCOMPARE(cities->currentText(), QStringLiteral("Leipzig"));
  QVERIFY(control<QCheckBox>("CheckBox1")->isChecked());
  QCOMPARE(control<MatrixLabel>("TMSFMXMatrixLabel1")->text(), QStringLiteral("LST:"));
  QVERIFY(control<QWidget>("Moon2Img")->isHidden());
  QCOMPARE(control<QLabel>("OrtswahlBtn")->text(), QStringLiteral("Ortswahl"));

  QCOMPARE(pages()->currentIndex(), 0);
  QVERIFY(!control<QToolButton>("btnBack")->isEnabled());
  QVERIFY(control<QToolButton>("btnNext")->isEnabled());
  QCOMPARE(control<QToolButton>("btnBack")->text(), QStringLiteral("Back"));
  QCOMPARE(control<QToolButton>("btnNext")->text(), QStringLiteral("Next"));
  QCOMPARE(control<QAction>("TitleAction")->text(), QStringLiteral("Caption Tab Item #1"));

  QCOMPARE(form->size(), testsupport::kLayoutSize);
  QCOMPARE(control<QWidget>("SohEdt")->geometry(), QRect(240, 320, 113, 32));
  QCOMPARE(control<QWidget>("Image1")->geometry(), QRect(24, 232, 200, 200));
  QCOMPARE(control<QWidget>("TMSFMXMatrixLabel1")->geometry(), QRect(72, 264, 280, 30));
  QCOMPARE(control<QWidget>("AusMoonageEdt")->geometry(), QRect(16, 96, 137, 32));
  QCOMPARE(pages()->geometry(), testsupport::kPageArea);
  QCOMPARE(control<QWidget>("btnNext")->geometry(), testsupport::kNextPlace);

  QCOMPARE(control<QLineEdit>("SohEdt")->palette().color(QPalette::Text), QColor(claBrown));
  QCOMPARE(control<QLineEdit>("MohEdt")->palette().color(QPalette::Text), QColor(claDarkblue));
  QVERIFY(control<QLineEdit>("LstEdt")->font().bold());
  QCOMPARE(control<QLabel>("OrtswahlBtn")->palette().color(QPalette::WindowText),
           QColor(claDarkblue));

  // Nothing is computed before "Berechne".
  QCOMPARE(form->state().JD, 0.0);
  QVERIFY(!form->state().TkGesichert);
  QVERIFY(!form->state().TbGesichert);
  QVERIFY(form->pristineSkyDial().isNull());
  QVERIFY(form->pristineDayArc().isNull());
}

void TBTest::pagesTurnBothWaysWithoutWrapping_data() {
  QTest::addColumn<Turn>("how");
  QTest::newRow("the page buttons") << Turn::Buttons;
  QTest::newRow("Alt+Left and Alt+Right") << Turn::AltArrows;
  QTest::newRow("the Back key and Alt+Right") << Turn::BackKey;
  QTest::newRow("swipes across the page") << Turn::Swipes;
}

// Each way of turning the pages runs the page actions: the next page slides
// in from the right and the previous one from the left, both buttons off
// while it slides; on the first page there is no page before it, on the
// second none after it, and nothing wraps around. The title stays
// "Zenitrion" while the title action follows the page.
void TBTest::pagesTurnBothWaysWithoutWrapping() {
  QFETCH(Turn, how);
  auto* back = control<QToolButton>("btnBack");
  auto* next = control<QToolButton>("btnNext");
  QSignalSpy nextRuns(control<QAction>("NextTabAction1"), &QAction::triggered);
  QSignalSpy backRuns(control<QAction>("PreviousTabAction1"), &QAction::triggered);
  const auto turn = [&](bool forward) {
    switch (how) {
      case Turn::Buttons: (forward ? next : back)->click(); break;
      case Turn::AltArrows:
        QTest::keyClick(form.get(), forward ? Qt::Key_Right : Qt::Key_Left, Qt::AltModifier);
        break;
      case Turn::BackKey:
        if (forward) {
          QTest::keyClick(form.get(), Qt::Key_Right, Qt::AltModifier);
        } else {
          QTest::keyClick(form.get(), Qt::Key_Back);
        }
        break;
      case Turn::Swipes:
        swipe(forward ? kStrokeRightEnd : kStrokeLeftEnd,
              forward ? kStrokeLeftEnd : kStrokeRightEnd);
        break;
    }
  };

  turn(false);  // on the first page: no page before it
  QVERIFY(!pages()->isSliding());
  QCOMPARE(pages()->currentIndex(), 0);
  QCOMPARE(backRuns.count(), 0);

  turn(true);
  QCOMPARE(nextRuns.count(), 1);
  QVERIFY(pages()->isSliding());
  QVERIFY(pages()->widget(1)->x() > 0);  // the second page comes in from the right
  QVERIFY(!next->isEnabled());
  QVERIFY(!back->isEnabled());
  QVERIFY(waitForPage(1));
  QVERIFY(back->isEnabled());
  QVERIFY(!next->isEnabled());
  QCOMPARE(control<QLabel>("ToolBarLabel")->text(), QStringLiteral("Zenitrion"));
  QCOMPARE(control<QAction>("TitleAction")->text(), QStringLiteral("Caption Tab Item #2"));

  turn(true);  // no page after the second
  QVERIFY(!pages()->isSliding());
  QCOMPARE(nextRuns.count(), 1);
  QCOMPARE(pages()->currentIndex(), 1);

  turn(false);
  QCOMPARE(backRuns.count(), 1);
  QVERIFY(pages()->isSliding());
  QVERIFY(pages()->widget(0)->x() < 0);  // the first page comes in from the left
  QVERIFY(waitForPage(0));
  QVERIFY(!back->isEnabled());
  QVERIFY(next->isEnabled());
  QCOMPARE(control<QAction>("TitleAction")->text(), QStringLiteral("Caption Tab Item #1"));
}

void TBTest::captureCopiesTheEditsOnlyWhenAsked() {
  click("SystimeBtn");
  const observation::Beobachtung& b = form->state();
  QCOMPARE(b.Tag, 5);
  QCOMPARE(b.Monat, 5);
  QCOMPARE(b.Jahr, 2018);
  QCOMPARE(b.Stunde, 21);
  QCOMPARE(b.Minute, 2);
  QCOMPARE(b.Sekunde, 52);
  QCOMPARE(b.MSek, 91);
  QCOMPARE(b.JD, 0.0);  // capture computes nothing
  QCOMPARE(text("JDEdt"), QStringLiteral("Juldat"));

  testsupport::SetDateAndTime(*form, QDate(2021, 3, 1), QTime(9, 5, 3));
  click("BerechBtn");
  QCOMPARE(text("AusdatEdt"), QStringLiteral("Datum: 5.5.2018"));  // edits are not read
  click("SystimeBtn");
  click("BerechBtn");
  QCOMPARE(text("AusdatEdt"), QStringLiteral("Datum: 1.3.2021"));
  QCOMPARE(text("AuszeitEdt"), QStringLiteral("Zeit: 9:5:3"));
}

void TBTest::systemzeitSetsTheEditsToNow() {
  click("SystimeBtn");
  const QDateTime before = QDateTime::currentDateTime();
  click("Button1");
  const QDateTime after = QDateTime::currentDateTime();
  const QDate date = control<DateField>("DateEdit1")->date();
  const QTime time = control<QTimeEdit>("TimeEdit1")->time();
  QVERIFY(date == before.date() || date == after.date());
  const QDateTime shown(date, time);
  QVERIFY(shown >= before.addMSecs(-1) && shown <= after.addMSecs(1));
  QCOMPARE(form->state().Jahr, 2018);  // the state is untouched
}

void TBTest::systemzeitReadsTheClockOnce_data() {
  QTest::addColumn<QDateTime>("reading");  // the one reading both fields must show
  QTest::addColumn<QDateTime>("later");    // what a second reading would give
  QTest::newRow("a millisecond before midnight")
      << QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59, 999))
      << QDateTime(QDate(2024, 4, 1), QTime(0, 0));
  QTest::newRow("a millisecond before the new year")
      << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59, 999))
      << QDateTime(QDate(2024, 1, 1), QTime(0, 0));
}

void TBTest::systemzeitReadsTheClockOnce() {
  QFETCH(QDateTime, reading);
  QFETCH(QDateTime, later);
  int readings = 0;
  form->setClock([&] { return readings++ == 0 ? reading : later; });
  click("Button1");
  QCOMPARE(readings, 1);
  QCOMPARE(control<DateField>("DateEdit1")->date(), reading.date());
  QCOMPARE(control<QTimeEdit>("TimeEdit1")->time(), reading.time());
}

// The first date the calendar routine knows, typed into the date field and
// taken over: 1 January of the year 1 (Julian calendar) at 0:00 is JD 1721423.5.
void TBTest::firstDayOfTheYearOneTypedIn() {
  auto* date = control<DateField>("DateEdit1");
  control<QWidget>("BerechBtn")->setFocus();
  date->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(date, QStringLiteral("01.01.0001"));
  QTest::keyClick(date, Qt::Key_Tab);
  QVERIFY(control<QWidget>("TimeEdit1")->hasFocus());
  QCOMPARE(date->date(), QDate(1, 1, 1));
  QCOMPARE(date->text(), QStringLiteral("01.01.0001"));
  control<QTimeEdit>("TimeEdit1")->setTime(QTime(0, 0));
  click("SystimeBtn");
  click("BerechBtn");
  QCOMPARE(text("JDEdt"), QStringLiteral("1721423,5"));
  QCOMPARE(text("AusdatEdt"), QStringLiteral("Datum: 1.1.1"));
}

void TBTest::pastedTextGoesInWholeOrNotAtAll_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("shown");
  // A copied line brings its line break along; both fields take it alike.
  QTest::newRow("date with a line break") << "DateEdit1"
                                          << "01.01.2001\n"
                                          << "01.01.2001";
  QTest::newRow("time with a line break") << "TimeEdit1"
                                          << "12:00:00\n"
                                          << "12:00:00";
  QTest::newRow("date between spaces") << "DateEdit1"
                                       << " 24.12.1999 "
                                       << "24.12.1999";
  // A text that does not fit is refused as a whole, never cut short.
  QTest::newRow("date with a fifth year digit") << "DateEdit1"
                                                << "31.12.10000"
                                                << "05.05.2018";
  QTest::newRow("time with a seventh digit") << "TimeEdit1"
                                             << "12:00:000"
                                             << "21:02:52";
}

// Ctrl+V over the whole text of a field, as a user pastes a copied date or
// time.
void TBTest::pastedTextGoesInWholeOrNotAtAll() {
  QFETCH(QString, field);
  QFETCH(QString, pasted);
  QFETCH(QString, shown);
  auto* spinBox = control<QAbstractSpinBox>(field);
  auto* edit = spinBox->findChild<QLineEdit*>();
  spinBox->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  QGuiApplication::clipboard()->setText(pasted);
  QTest::keySequence(spinBox, QKeySequence::Paste);
  QCOMPARE(edit->displayText(), shown);
}

// Walks the list the window shows against the location table, the one check
// that the two agree: every item with a table entry computes with that
// entry's coordinates, every table entry is in the list exactly once, and the
// one item without an entry, the last, keeps the previous ones.
void TBTest::everyCityAndTheEmptyItem() {
  auto* cities = control<QComboBox>("Ortcobox");
  QCOMPARE(cities->count(), static_cast<int>(observation::kCities.size()) + 1);
  QCOMPARE(cities->itemText(cities->count() - 1), QString());  // the empty item is the last
  // The empty item before any city has matched computes with 0 and 0.
  cities->setCurrentIndex(cities->findText(QString()));
  QVERIFY(cities->currentIndex() >= 0);
  click("BerechBtn");
  QCOMPARE(form->state().Laenge, 0.0);
  QCOMPARE(form->state().Breite, 0.0);

  QSet<QString> listed;
  const observation::City* last = nullptr;
  for (int i = 0; i < cities->count(); ++i) {
    const QString item = cities->itemText(i);
    if (item.isEmpty()) {
      continue;
    }
    QVERIFY2(!listed.contains(item), qPrintable(item + " is listed twice"));
    listed.insert(item);
    const auto entry = std::find_if(
        observation::kCities.begin(), observation::kCities.end(),
        [&](const observation::City& city) { return QString::fromUtf8(city.name) == item; });
    QVERIFY2(entry != observation::kCities.end(), qPrintable(item + " has no table entry"));
    cities->setCurrentIndex(i);
    click("BerechBtn");
    QCOMPARE(QString::fromStdString(form->state().OrtName), item);
    QCOMPARE(form->state().Laenge, entry->longitude);
    QCOMPARE(form->state().Breite, entry->latitude);
    last = &*entry;
  }
  QCOMPARE(listed.size(), static_cast<qsizetype>(observation::kCities.size()));
  QVERIFY(last != nullptr);

  cities->setCurrentIndex(cities->findText(QString()));
  click("BerechBtn");
  QCOMPARE(form->state().OrtName, std::string());
  QCOMPARE(form->state().Laenge, last->longitude);  // keeps the previous city's coordinates
  QCOMPARE(form->state().Breite, last->latitude);
}

void TBTest::readOuts_data() {
  QTest::addColumn<bool>("captured");  // false: no "Zeitübernahme" since start
  QTest::addColumn<QDate>("date");
  QTest::addColumn<QTime>("time");
  QTest::addColumn<bool>("winterTime");
  QTest::addColumn<QStringList>("expected");  // JD, LST, LED, sun, moon, date, time, moon age
  for (const testsupport::ReadOutCase& c : testsupport::kReadOutCases) {
    const observation::Moment& m = c.when;
    QStringList expected;
    for (const std::string* text :
         {&c.expected.jd, &c.expected.lst, &c.expected.matrixLabel, &c.expected.sunAltitude,
          &c.expected.moonAltitude, &c.expected.date, &c.expected.time, &c.expected.moonAge}) {
      expected << QString::fromStdString(*text);
    }
    QTest::newRow(c.why) << c.captured << QDate(m.year, m.month, m.day)
                         << QTime(m.hour, m.minute, m.second, m.millisecond) << c.winterTime
                         << expected;
  }
}

void TBTest::readOuts() {
  QFETCH(bool, captured);
  QFETCH(QDate, date);
  QFETCH(QTime, time);
  QFETCH(bool, winterTime);
  QFETCH(QStringList, expected);
  if (captured) {
    capture(date, time);
  }
  testsupport::SetWinterTime(*form, winterTime);
  click("BerechBtn");
  const QStringList got{
      text("JDEdt"),      text("LstEdt"),    control<MatrixLabel>("TMSFMXMatrixLabel1")->text(),
      text("SohEdt"),     text("MohEdt"),    text("AusdatEdt"),
      text("AuszeitEdt"), text("MoonageEdt")};
  // An empty expectation means the case does not pin that text down.
  for (qsizetype i = 0; i < expected.size(); ++i) {
    if (!expected[i].isEmpty()) QCOMPARE(got[i], expected[i]);
  }
  // The summary repeats the sun's altitude and the moon's age.
  QCOMPARE(text("AushoeheEdt"), text("SohEdt"));
  QCOMPARE(text("AusMoonageEdt"), text("MoonageEdt"));
}

void TBTest::twoCalculationsGiveTheSameTexts() {
  click("SystimeBtn");
  click("BerechBtn");
  const QStringList first{text("JDEdt"), text("LstEdt"), text("SohEdt"), text("MohEdt"),
                          text("MoonageEdt")};
  click("BerechBtn");
  const QStringList second{text("JDEdt"), text("LstEdt"), text("SohEdt"), text("MohEdt"),
                           text("MoonageEdt")};
  QCOMPARE(second, first);
}

namespace {
namespace dial = geometry::sky_dial;
namespace moon_ring = geometry::moon_ring;
namespace day_arc = geometry::day_arc;
}  // namespace

void TBTest::picturesAreLoadedAtTheirSizes() {
  QCOMPARE(bitmap("Image1").size(), QSize(dial::kSize, dial::kSize));
  QCOMPARE(bitmap("MoonImg").size(), QSize(moon_ring::kSize, moon_ring::kSize));
  QCOMPARE(bitmap("Moon2Img").size(), QSize(moon_ring::kSize, moon_ring::kSize));
  QCOMPARE(bitmap("Imagetb1").size(), QSize(day_arc::kWidth, day_arc::kHeight));
  QCOMPARE(bitmap("MoonImg"), bitmap("Moon2Img"));
}

void TBTest::calculationMarksDialAndRing() {
  const QImage pristineRing = bitmap("Moon2Img");
  calculate(StartDate(), StartTimeToTheSecond());
  const observation::Beobachtung& b = form->state();
  const QImage dial = bitmap("Image1");
  QCOMPARE(dial.pixel(dial::kCentre, dial::kCentre), claDarkblue);  // earth
  QCOMPARE(dial.pixel(charts::SunDotCentre(b.RaSonne)), claGoldenrod);
  QCOMPARE(dial.pixel(charts::MoonDotCentre(b.RaMond)), claSilver);
  const QPoint marker = charts::MoonAgeDotCentre(b.Mondalter);
  QCOMPARE(QPoint(b.MarkX, b.MarkY), marker);  // the ring is drawn last
  QCOMPARE(bitmap("MoonImg").pixel(marker), claYellow);
  QCOMPARE(b.MondalterTage, 20);
  QVERIFY(b.TkGesichert);
  QVERIFY(!b.TbGesichert);
  QCOMPARE(form->pristineSkyDial().size(), QSize(dial::kSize, dial::kSize));

  // A second calculation leaves one marker only, that of the second.
  calculate(QDate(2021, 11, 5), QTime(12, 0));
  const QImage ring = bitmap("MoonImg");
  const QPoint second = charts::MoonAgeDotCentre(form->state().Mondalter);
  QCOMPARE(ring.pixel(second), claYellow);
  QCOMPARE(ring.pixel(marker), pristineRing.pixel(marker));
  QCOMPARE(bitmap("Moon2Img"), pristineRing);
  // The ring is the unmarked ring with that one marker, to the last pixel.
  QImage expected = pristineRing.copy();
  std::int32_t x = 0, y = 0;
  charts::DrawMoonAgeMarker(expected, form->state().Mondalter, x, y);
  QCOMPARE(ring, expected);
}

void TBTest::skyDialCollectsDotsUntilKsNeu() {
  const QImage pristine = bitmap("Image1");
  calculate(StartDate(), StartTimeToTheSecond());
  const QPoint sun1 = charts::SunDotCentre(form->state().RaSonne);
  const QPoint moon1 = charts::MoonDotCentre(form->state().RaMond);
  calculate(QDate(2021, 11, 5), QTime(12, 0));
  const QPoint sun2 = charts::SunDotCentre(form->state().RaSonne);
  const QPoint moon2 = charts::MoonDotCentre(form->state().RaMond);
  QImage dial = bitmap("Image1");
  for (const QPoint& sun : {sun1, sun2}) {
    QCOMPARE(dial.pixel(sun), claGoldenrod);
  }
  for (const QPoint& moon : {moon1, moon2}) {
    QCOMPARE(dial.pixel(moon), claSilver);
  }
  click("KSneuBtn");
  QCOMPARE(bitmap("Image1"), pristine);
  click("KSneuBtn");
  QCOMPARE(bitmap("Image1"), pristine);  // twice is the same as once
  calculate(StartDate(), StartTimeToTheSecond());
  dial = bitmap("Image1");
  QCOMPARE(dial.pixel(sun1), claGoldenrod);
  QCOMPARE(dial.pixel(sun2), pristine.pixel(sun2));
  QCOMPARE(form->pristineSkyDial(), pristine);  // no new copy was taken
}

void TBTest::ksNeuBeforeAnyDrawingDoesNothing() {
  const QImage dial = bitmap("Image1");
  const QImage grid = bitmap("Imagetb1");
  click("KSneuBtn");
  click("Ksneu");
  QCOMPARE(bitmap("Image1"), dial);
  QCOMPARE(bitmap("Imagetb1"), grid);
  QVERIFY(form->pristineSkyDial().isNull());
  QVERIFY(form->pristineDayArc().isNull());
}

void TBTest::eachKsNeuRestoresOnlyItsOwnChart() {
  const QImage pristineGrid = bitmap("Imagetb1");
  calculate(StartDate(), StartTimeToTheSecond());
  click("Tbsonne");
  const QImage dial = bitmap("Image1");
  const QImage grid = bitmap("Imagetb1");
  const QImage ring = bitmap("MoonImg");
  QVERIFY(grid != pristineGrid);

  click("Ksneu");
  QCOMPARE(bitmap("Imagetb1"), pristineGrid);
  QCOMPARE(bitmap("Image1"), dial);
  QCOMPARE(bitmap("MoonImg"), ring);

  click("Tbsonne");
  click("KSneuBtn");
  QCOMPARE(bitmap("Imagetb1"), grid);
  QVERIFY(bitmap("Image1") != dial);
  QCOMPARE(bitmap("MoonImg"), ring);
}

void TBTest::dayArcPlotsTheCapturedDay() {
  // TB-Sonne before any calculation: the label becomes empty and the dots
  // follow the sun at MJD 0, longitude 0, latitude 0.
  const QImage pristine = bitmap("Imagetb1");
  click("Tbsonne");
  QCOMPARE(control<QLabel>("OrtswahlBtn")->text(), QString());
  const int lastColumn = day_arc::kFirstColumn + day_arc::kColumnStep * (day_arc::kHours - 1);
  QCOMPARE(bitmap("Imagetb1").pixel(day_arc::kFirstColumn, 235), claGoldenrod);
  QCOMPARE(bitmap("Imagetb1").pixel(lastColumn, 258), claGoldenrod);
  QCOMPARE(form->pristineDayArc(), pristine);
  click("Ksneu");

  calculate(QDate(2021, 3, 20), QTime(12, 0), 0);
  const QString lst = text("LstEdt");
  click("Tbsonne");
  QCOMPARE(control<QLabel>("OrtswahlBtn")->text(), QStringLiteral("Leipzig"));
  const QImage grid = bitmap("Imagetb1");
  const int rows[] = {232, 233, 232, 227, 221, 212, 203, 194, 185, 176, 168, 161, 157, 156,
                      157, 162, 169, 177, 186, 195, 204, 213, 221, 228, 232, 233, 231};
  static_assert(std::size(rows) == day_arc::kHours);
  for (int dot = 0; dot < day_arc::kHours; ++dot) {
    const int x = day_arc::kFirstColumn + day_arc::kColumnStep * dot;
    QCOMPARE(grid.pixel(x, rows[dot]), claGoldenrod);
    QCOMPARE(grid.pixel(x, rows[dot] - 7), pristine.pixel(x, rows[dot] - 7));
  }
  QVERIFY(qAbs(form->state().LST - 13.0979814083) < 1e-9);
  QCOMPARE(text("LstEdt"), lst);  // read-outs untouched
}

// A click scales and repaints only the parts of the window it changed; what
// the window then shows is what repainting all of it shows, on either page,
// for new and repeated calculations, day arcs and restored charts, and each
// chart shows what a new view of its picture shows.
void TBTest::clicksShowWhatAFullRepaintShows() {
  const struct {
    int page;
    QDate date;
    QTime time;
    int city;
    const char* button;
  } steps[] = {
      {0, StartDate(), StartTimeToTheSecond(), 0, "BerechBtn"},
      {0, StartDate(), StartTimeToTheSecond(), 0, "BerechBtn"},
      {0, QDate(2021, 11, 5), QTime(12, 0), 3, "BerechBtn"},
      {1, QDate(2021, 11, 5), QTime(12, 0), 3, "Tbsonne"},
      {1, QDate(1582, 10, 4), QTime(6, 30), 7, "BerechBtn"},
      {1, QDate(1582, 10, 4), QTime(6, 30), 7, "Tbsonne"},
      {1, QDate(1582, 10, 4), QTime(6, 30), 7, "Ksneu"},
      {0, QDate(2030, 1, 1), QTime(0, 0), 1, "BerechBtn"},
      {0, QDate(2030, 1, 1), QTime(0, 0), 1, "KSneuBtn"},
      {0, QDate(2030, 6, 21), QTime(23, 59, 59), 2, "BerechBtn"},
  };
  for (const auto& step : steps) {
    pages()->setCurrentIndex(step.page);
    capture(step.date, step.time);
    testsupport::ChooseCity(*form, step.city);
    shown();
    click(step.button);
    const QImage afterClick = shown();
    form->repaint();
    QVERIFY2(shown() == afterClick, step.button);
    const QString stale = chartUnlikeAFreshView(afterClick);
    QVERIFY2(stale.isEmpty(), qPrintable(stale + QStringLiteral(" after ") + step.button));
  }
}

void TBTest::errorInAHandlerIsShownAndTheProgramGoesOn() {
  app::RunGuarded(form.get(), [] { throw std::runtime_error("Testfehler"); });
  auto* box = form->findChild<QMessageBox*>();
  QVERIFY(box != nullptr);
  QCOMPARE(box->text(), QStringLiteral("Testfehler"));
  QCOMPARE(box->icon(), QMessageBox::Critical);
  box->close();
  QTRY_VERIFY(form->findChild<QMessageBox*>() == nullptr);
  click("SystimeBtn");
  click("BerechBtn");
  QCOMPARE(text("AusdatEdt"), QStringLiteral("Datum: 5.5.2018"));
}

// The controls of the window: every widget that the layout names, found by
// walking the window's children (Qt's own inner parts are named "qt_..."
// and are left out).
QList<QWidget*> TBTest::namedWidgets() const {
  QList<QWidget*> named;
  for (QWidget* widget : form->findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
      named.append(widget);
    }
  }
  return named;
}

void TBTest::everyControlHasAnAccessibleName() {
  const QList<QWidget*> widgets = namedWidgets();
  QVERIFY2(widgets.size() >= 30, "the walk reaches every page");
  for (QWidget* widget : widgets) {
    QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
  }
}

// Every control lies wholly inside its page and the window, so nothing is
// cut off or out of reach. Controls of a page are measured in the page area
// (the page that is not shown is laid out only when it slides in); the bars
// and the page area itself in the window.
void TBTest::everyControlLiesInsideItsPageAndTheWindow() {
  const PageStack* area = pages();
  QVERIFY(form->rect().contains(area->geometry()));
  for (QWidget* widget : namedWidgets()) {
    QWidget* page = widget;
    while (page != nullptr && page->parentWidget() != area) {
      page = page->parentWidget();
    }
    if (page == widget) {
      continue;  // a page itself fills the page area
    }
    const QWidget* frame = page != nullptr ? page : form.get();
    const QRect bounds = page != nullptr ? QRect(QPoint(0, 0), area->size()) : form->rect();
    const QRect placed(widget->mapTo(frame, QPoint(0, 0)), widget->size());
    QVERIFY2(bounds.contains(placed),
             qPrintable(widget->objectName() + " sticks out of " + frame->objectName()));
  }
}

QTEST_MAIN(TBTest)
#include "tb_test.moc"
