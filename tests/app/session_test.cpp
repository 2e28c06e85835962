// A seeded random session on the real window: thousands of clicks, page
// changes in the middle of a slide, city and time-zone changes, date and time
// edits up to the ends of their ranges and "KS neu" at any moment. After every
// step the window's invariants must hold.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <random>

#include "app/TB.h"
#include "app/widgets/datefield.h"
#include "app/widgets/imageview.h"
#include "app/widgets/matrixlabel.h"
#include "app/widgets/pagestack.h"
#include "geometry/charts.h"
#include "tests/support/colours.h"
#include "tests/support/window.h"
#include "tests/support/window_controls.h"

using testsupport::FindControl;
using widgets::DateField;
using widgets::ImageView;
using widgets::MatrixLabel;
using widgets::PageStack;

namespace {

// The seed fixes the sequence of picks for a given standard library, so a failing step number can
// be reached again. How far a page slide has got at that step still depends on real time.
constexpr unsigned kSeed = 20261215;
constexpr int kSteps = 3000;
constexpr int kMarkerHalf = geometry::moon_ring::kMarkerDotRadius;

// Patterns of every read-out once a calculation has run.
struct ReadOut {
  const char* edit;
  const char* pattern;
};
// Each pattern is anchored at both ends, so the whole text must match. The Julian date may end in
// up to five decimals but not in a zero: "2458244,5" passes, "2458244,50" does not. Minutes are
// padded in "LST: 9:05" but not in "Zeit: 9:5:0", and the date pattern accepts 0 for day, month
// and year.
const ReadOut kReadOuts[] = {
    {"JDEdt", "^[0-9]{7}(,[0-9]{0,4}[1-9])?$"},
    {"LstEdt", "^LST: ([0-9]|1[0-9]|2[0-3]):[0-5][0-9]$"},
    {"SohEdt", "^Sonnenhöhe: -?[0-9E,-]+°$"},
    {"MohEdt", "^Mondhöhe: -?[0-9E,-]+°$"},
    {"MoonageEdt", "^Mondalter: ([0-9]|[12][0-9])$"},
    {"AusMoonageEdt", "^Mondalter: ([0-9]|[12][0-9])$"},
    {"AusdatEdt", "^Datum: (0|[1-9][0-9]?)\\.(0|[1-9][0-9]?)\\.(0|[1-9][0-9]{0,3})$"},
    {"AuszeitEdt", "^Zeit: ([0-9]|1[0-9]|2[0-3]):([0-9]|[1-5][0-9]):([0-9]|[1-5][0-9])$"},
};

}  // namespace

// One slot holds the whole session because state carries over from step to step; splitting it
// would lose the odd sequences it is meant to reach.
class SessionTest : public QObject {
  Q_OBJECT

 private slots:
  void randomSessionKeepsTheInvariants();
};

void SessionTest::randomSessionKeepsTheInvariants() {
  std::unique_ptr<THeaderFooterwithNavigation> form;
  QVERIFY(testsupport::OpenWindow(form));
  auto* pages = testsupport::Pages(*form);
  auto* dateEdit = FindControl<DateField>(*form, "DateEdit1");
  auto* timeEdit = FindControl<QTimeEdit>(*form, "TimeEdit1");
  auto* cities = FindControl<QComboBox>(*form, "Ortcobox");
  auto* winterTime = FindControl<QCheckBox>(*form, "CheckBox1");
  auto* ring = FindControl<ImageView>(*form, "MoonImg");
  auto* pristineRing = FindControl<ImageView>(*form, "Moon2Img");
  // Taken before the first action, this picture is the reference for both the hidden copy and the
  // ring that gets marked.
  const QImage unmarkedRing = pristineRing->bitmap();
  // The position in this list is the action number: 2 must stay "BerechBtn", since the ring check
  // below tests for action 2.
  const QStringList buttons{"SystimeBtn", "Button1", "BerechBtn", "KSneuBtn",
                            "Ksneu",      "Tbsonne", "btnBack",   "btnNext"};

  std::mt19937 random(kSeed);
  // Gives 0 to n - 1, so n must be at least 1.
  auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  // Once true it stays true: "KS neu" clears neither the ring's marker nor the read-outs, so their
  // checks go on.
  bool calculated = false;

  for (int step = 0; step < kSteps; ++step) {
    const int action = pick(12);
    if (action < 8) {
      const QString& name = buttons[action];
      // click() does nothing on a disabled button, so "btnBack" on the first page is a harmless
      // pick.
      FindControl<QAbstractButton>(*form, name)->click();
      calculated = calculated || name == QStringLiteral("BerechBtn");
    } else if (action == 8) {
      cities->setCurrentIndex(pick(cities->count()));
    } else if (action == 9) {
      winterTime->setChecked(!winterTime->isChecked());
    } else if (action == 10) {
      const QDate first = dateEdit->minimumDate();
      // Besides the ends of the range, these are the two days on either side of the calendar
      // switch and a leap day in a century year.
      const QDate extremes[] = {first, dateEdit->maximumDate(), QDate(1582, 10, 4),
                                QDate(1582, 10, 15), QDate(2000, 2, 29)};
      // Both ends count: for a range of three days daysTo() gives 2, days is 3 and the offsets 0
      // to 2 reach the last day.
      const int days = static_cast<int>(first.daysTo(dateEdit->maximumDate())) + 1;
      dateEdit->setDate(pick(2) == 0 ? extremes[pick(5)] : first.addDays(pick(days)));
    } else {
      const QTime extremes[] = {QTime(0, 0), QTime(23, 59, 59, 999), QTime(12, 0)};
      // The largest pick, 86399999 ms, is 23:59:59.999, so the sum never wraps past midnight.
      timeEdit->setTime(pick(2) == 0 ? extremes[pick(3)]
                                     : QTime(0, 0).addMSecs(pick(24 * 3600 * 1000)));
    }
    // Let a slide run for a moment now and then, so that clicks land both
    // during and after it.
    if (pick(3) == 0) {
      // Waiting runs the event loop, which lets the slide's animation advance by up to 39 ms; a
      // slide can thus span several steps.
      QTest::qWait(pick(40));
    }

    QVERIFY2(form->findChild<QMessageBox*>() == nullptr,
             qPrintable(QStringLiteral("an error box at step %1").arg(step)));
    QCOMPARE(pristineRing->bitmap(), unmarkedRing);
    QVERIFY(pages->currentIndex() == 0 || pages->currentIndex() == 1);
    // The buttons are compared with the page only at rest, not in the middle of a slide.
    if (!pages->isSliding()) {
      auto* back = FindControl<QToolButton>(*form, "btnBack");
      auto* next = FindControl<QToolButton>(*form, "btnNext");
      QCOMPARE(back->isEnabled(), pages->currentIndex() == 1);
      QCOMPARE(next->isEnabled(), pages->currentIndex() == 0);
    }
    // Before the first calculation the ring must be untouched, and the read-outs need not match
    // their patterns yet.
    if (!calculated) {
      QCOMPARE(ring->bitmap(), unmarkedRing);
      continue;
    }
    // Exactly one marker on the ring: the ring differs from its unmarked
    // copy only inside the marker's square, whose centre is yellow.
    const observation::Beobachtung& b = form->state();
    // Comparing the ring pixel by pixel is slow, so it is done every tenth step and right after a
    // click on "BerechBtn", when the marker has just been drawn.
    if (step % 10 == 0 || action == 2) {
      const QImage marked = ring->bitmap();
      const QPoint centre(b.MarkX, b.MarkY);
      QCOMPARE(marked.pixel(centre), testsupport::claYellow);
      // QRect includes both corner points, so the square is 2 * kMarkerHalf + 1 pixels wide, with
      // the centre pixel in its middle.
      const QRect marker(centre - QPoint(kMarkerHalf, kMarkerHalf),
                         centre + QPoint(kMarkerHalf, kMarkerHalf));
      // A marker left over from an earlier position shows up here as a changed pixel outside the
      // square.
      for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
          if (!marker.contains(x, y) && marked.pixel(x, y) != unmarkedRing.pixel(x, y)) {
            QFAIL(qPrintable(
                QStringLiteral("ring changed at %1,%2 in step %3").arg(x).arg(y).arg(step)));
          }
        }
      }
    }
    for (const ReadOut& readOut : kReadOuts) {
      const QString text = FindControl<QLineEdit>(*form, readOut.edit)->text();
      // The patterns hold "ö" and "°" as UTF-8 bytes, hence fromUtf8().
      QVERIFY2(QRegularExpression(QString::fromUtf8(readOut.pattern)).match(text).hasMatch(),
               qPrintable(QStringLiteral("%1 '%2' at step %3").arg(readOut.edit, text).arg(step)));
    }
    const QString led = FindControl<MatrixLabel>(*form, "TMSFMXMatrixLabel1")->text();
    QVERIFY(led.startsWith(QStringLiteral("Sternzeit : ")));
  }
}

QTEST_MAIN(SessionTest)
#include "session_test.moc"
