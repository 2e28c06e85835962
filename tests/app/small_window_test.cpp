// The window made smaller than its layout, as a phone's
// compositor or a user dragging its edge makes it: the whole layout shows
// scaled down as one piece from the top-left corner, and every control works
// where it is drawn, for the mouse, a finger, a tooltip and a screen reader.
// Grown back, the window is as it was to the last pixel.
#include <QAccessible>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScreen>
#include <QToolTip>
#include <QtTest>
#include <cmath>
#include <map>
#include <memory>

#include "app/TB.h"
#include "app/widgets/analogclock.h"
#include "app/widgets/imageview.h"
#include "app/widgets/pagestack.h"
#include "tests/app/windowdriver.h"
#include "tests/support/layout.h"

using testsupport::StartDate;
using testsupport::StartTimeToTheSecond;
using widgets::ImageView;
using widgets::PageStack;

namespace {

using testsupport::kLayoutSize;
using testsupport::kPhoneSize;

// Wider than tall for the layout: the height sets the scale.
constexpr QSize kHeightLimited(420, 500);

// An edge of a scaled control may lie a pixel off its exact place, from
// rounding to whole pixels.
constexpr int kRounding = 1;

double ScaleAt(QSize window) {
  return std::min(double(window.width()) / kLayoutSize.width(),
                  double(window.height()) / kLayoutSize.height());
}

// The exact place of a control of the layout in a window scaled by s.
QRectF Scaled(const QRect& rect, double s) {
  return {rect.x() * s, rect.y() * s, rect.width() * s, rect.height() * s};
}

// Where a control is against where it should be, edge by edge, in pixels; an
// empty text if every edge is within the rounding.
QString Misplaced(const QRect& got, const QRectF& expected) {
  const double edges[][2] = {{double(got.left()), expected.left()},
                             {double(got.top()), expected.top()},
                             {double(got.x() + got.width()), expected.right()},
                             {double(got.y() + got.height()), expected.bottom()}};
  for (const auto& edge : edges) {
    if (std::abs(edge[0] - edge[1]) > kRounding) {
      return QStringLiteral("at %1,%2 %3×%4, expected %5,%6 %7×%8")
          .arg(got.x())
          .arg(got.y())
          .arg(got.width())
          .arg(got.height())
          .arg(expected.x())
          .arg(expected.y())
          .arg(expected.width())
          .arg(expected.height());
    }
  }
  return {};
}

}  // namespace

class SmallWindowTest : public windowtest::WindowDriver {
  Q_OBJECT

 private:
  // A control of the layout as it stands at the layout's size.
  struct Laid {
    QRect placed;  // in the window; a page fills the page area
    double pointSize = 0;
    // Where a screen reader is told the control is: all of it, or a part
    // the style draws (a check box's box and text).
    QRect accessible;
  };
  std::map<QString, Laid> layout_;

  // Every control the layout names (Qt's own inner parts, "qt_...", aside).
  QList<QWidget*> namedWidgets() const {
    QList<QWidget*> named;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
      const QString name = widget->objectName();
      if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) named.append(widget);
    }
    return named;
  }
  QRect placed(const QWidget* widget) const {
    return {widget->mapTo(form.get(), QPoint(0, 0)), widget->size()};
  }
  // Where the centre of a control of the layout lies in the window now.
  QPoint scaledCentre(const char* name) const {
    return Scaled(layout_.at(QString::fromLatin1(name)).placed, ScaleAt(form->size()))
        .center()
        .toPoint();
  }
  void resizeTo(QSize size) {
    form->resize(size);
    QTRY_COMPARE(form->size(), size.expandedTo(form->minimumSize()));
    QCoreApplication::processEvents();
  }

 private slots:
  void init() {
    QVERIFY(open());
    QCOMPARE(form->size(), kLayoutSize);
    layout_.clear();
    for (QWidget* widget : namedWidgets()) {
      const bool page = widget->parentWidget() == pages();
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
      layout_[widget->objectName()] = {
          .placed = placed(page ? pages() : widget),
          .pointSize = widget->font().pointSizeF(),
          .accessible = face->rect().translated(-form->mapToGlobal(QPoint(0, 0)))};
    }
  }
  void cleanup() { form.reset(); }

  void controlsLieAtTheScaledLayout_data();
  void controlsLieAtTheScaledLayout();
  void clicksAndTapsLandWhereTheControlsAreDrawn_data();
  void clicksAndTapsLandWhereTheControlsAreDrawn();
  void markerTooltipAtItsScaledPlace_data();
  void markerTooltipAtItsScaledPlace();
  void screenReadersFindTheControlsWhereTheyAreDrawn();
  void chartsShowTheirPicturesAtTheNewSize();
  void growingBackShowsTheWindowAsBefore_data();
  void growingBackShowsTheWindowAsBefore();
};

void SmallWindowTest::controlsLieAtTheScaledLayout_data() {
  QTest::addColumn<QSize>("asked");
  QTest::addColumn<QSize>("got");
  QTest::newRow("a phone's width") << kPhoneSize << kPhoneSize;
  QTest::newRow("limited by the height") << kHeightLimited << kHeightLimited;
  // The window is no smaller than half the layout, rounded up.
  QTest::newRow("below the least size") << QSize(100, 100) << QSize(198, 354);
}

// Every control, on either page, lies at its place in the layout times the
// scale, inside the window, its font scaled alike; the window takes the size
// asked for down to its least.
void SmallWindowTest::controlsLieAtTheScaledLayout() {
  QFETCH(QSize, asked);
  QFETCH(QSize, got);
  resizeTo(asked);
  QCOMPARE(form->size(), got);
  const double s = ScaleAt(got);
  QVERIFY(s >= 0.5);
  QStringList wrong;
  for (QWidget* widget : namedWidgets()) {
    const Laid& laid = layout_.at(widget->objectName());
    const QString where = Misplaced(placed(widget), Scaled(laid.placed, s));
    if (!where.isEmpty()) wrong << widget->objectName() + QLatin1Char(' ') + where;
    if (!form->rect().contains(placed(widget))) wrong << widget->objectName() + " sticks out";
    if (std::abs(widget->font().pointSizeF() - laid.pointSize * s) > 1e-9) {
      wrong << QStringLiteral("%1 set in %2 pt, expected %3 pt")
                   .arg(widget->objectName())
                   .arg(widget->font().pointSizeF())
                   .arg(laid.pointSize * s);
    }
  }
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void SmallWindowTest::clicksAndTapsLandWhereTheControlsAreDrawn_data() {
  QTest::addColumn<QSize>("window");
  QTest::addColumn<bool>("finger");
  QTest::addColumn<QString>("button");
  for (const QSize& window : {kLayoutSize, kPhoneSize, kHeightLimited}) {
    for (const bool finger : {false, true}) {
      for (const char* button : {"BerechBtn", "btnNext"}) {
        QTest::addRow("%d×%d, %s on %s", window.width(), window.height(), finger ? "tap" : "click",
                      button)
            << window << finger << QString::fromLatin1(button);
      }
    }
  }
}

// At the (scaled) centre of "Berechne" a click or a tap calculates; at that
// of "Next" it slides the second page in, which then fills the (scaled) page
// area, and "Back" slides back. Nothing of a touch stays behind: a mouse
// click afterwards is a click.
void SmallWindowTest::clicksAndTapsLandWhereTheControlsAreDrawn() {
  QFETCH(QSize, window);
  QFETCH(bool, finger);
  QFETCH(QString, button);
  resizeTo(window);
  const auto click = [this](const char* name) {
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, scaledCentre(name));
  };
  const auto press = [&](const char* name) {
    if (finger) {
      tap(scaledCentre(name));
    } else {
      click(name);
    }
  };
  press(button.toLatin1().constData());
  if (button == QLatin1String("BerechBtn")) {
    // Nothing captured since start: the read-outs of MJD 0 in Leipzig.
    QCOMPARE(text("JDEdt"), QStringLiteral("1721025,5"));
    QCOMPARE(text("SohEdt"), QStringLiteral("Sonnenhöhe: -60°"));
    click("btnNext");
    QVERIFY(waitForPage(1));
    return;
  }
  QVERIFY(pages()->isSliding());
  QVERIFY(waitForPage(1));
  QCOMPARE(pages()->currentWidget()->geometry(), pages()->rect());
  QVERIFY(pages()->currentWidget()->isVisible());
  press("btnBack");
  QVERIFY(waitForPage(0));
  click("btnNext");
  QVERIFY(waitForPage(1));
}

void SmallWindowTest::markerTooltipAtItsScaledPlace_data() {
  QTest::addColumn<QSize>("window");
  QTest::newRow("a phone's width") << kPhoneSize;
  QTest::newRow("limited by the height") << kHeightLimited;
}

// The sun's dot on the sky dial answers the pointer where it is drawn: at
// its place in the layout (the 428-pixel picture fitted to 200 × 200) times
// the scale.
void SmallWindowTest::markerTooltipAtItsScaledPlace() {
  QFETCH(QSize, window);
  resizeTo(window);
  calculate(StartDate(), StartTimeToTheSecond(), QStringLiteral("Leipzig"));
  const QPointF sunInPicture(112, 104);  // legibility_test's sun dot for this moment
  const QRect dial = layout_.at(QStringLiteral("Image1")).placed;
  const double fit = double(dial.width()) / 428;
  const QPoint at = ((QPointF(dial.topLeft()) + sunInPicture * fit) * ScaleAt(window)).toPoint();
  QWidget* under = form->childAt(at);
  QCOMPARE(under, control<QWidget>("Image1"));
  const QPoint local = under->mapFrom(form.get(), at);
  QHelpEvent help(QEvent::ToolTip, local, under->mapToGlobal(local));
  QCoreApplication::sendEvent(under, &help);
  const QString tip = QToolTip::text();
  QToolTip::hideText();
  QVERIFY2(tip.startsWith(QStringLiteral("Sonne: Rektaszension 2 h 51 min")), qPrintable(tip));
}

// What a screen reader is told of a control's place is where it is drawn:
// the control's scaled place, or for a control that gives a part of itself
// (the check box), a part within that place.
void SmallWindowTest::screenReadersFindTheControlsWhereTheyAreDrawn() {
  resizeTo(kPhoneSize);
  const double s = ScaleAt(kPhoneSize);
  const QPoint corner = form->mapToGlobal(QPoint(0, 0));
  QStringList wrong;
  int whole = 0;
  for (QWidget* widget : namedWidgets()) {
    if (!widget->isVisible()) continue;
    const Laid& laid = layout_.at(widget->objectName());
    const QRect told = QAccessible::queryAccessibleInterface(widget)->rect();
    const QRectF expected = Scaled(laid.placed, s).translated(corner);
    if (laid.accessible == laid.placed) {
      const QString where = Misplaced(told, expected);
      if (!where.isEmpty()) wrong << widget->objectName() + QLatin1Char(' ') + where;
      ++whole;
    } else if (!expected.adjusted(-kRounding, -kRounding, kRounding, kRounding).contains(told)) {
      wrong << widget->objectName() + " is told to lie outside its place";
    }
  }
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
  QVERIFY2(whole >= 20, qPrintable(QString::number(whole)));
}

// The charts, drawn on at the layout's size, then made smaller, and drawn on
// again, show what a new view of their pictures at their new size shows: a
// picture reduced for one size is not shown at another, nor changed in part
// as if it were of the new size.
void SmallWindowTest::chartsShowTheirPicturesAtTheNewSize() {
  // The first chart shown on the page that differs from a new view of its
  // picture; empty if none does.
  const auto stale = [this] { return chartUnlikeAFreshView(shown()); };
  calculate(StartDate(), StartTimeToTheSecond(), QStringLiteral("Leipzig"));
  click("Tbsonne");
  for (int page : {1, 0}) {
    pages()->setCurrentIndex(page);
    shown();
  }
  resizeTo(kPhoneSize);
  for (int page : {0, 1}) {
    pages()->setCurrentIndex(page);
    QCOMPARE(stale(), QString());
  }
  pages()->setCurrentIndex(0);
  shown();
  calculate(QDate(2021, 11, 5), QTime(12, 0), QStringLiteral("Berlin"));
  QCOMPARE(stale(), QString());
  pages()->setCurrentIndex(1);
  shown();
  click("Tbsonne");
  QCOMPARE(stale(), QString());
}

void SmallWindowTest::growingBackShowsTheWindowAsBefore_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("the layout's size") << kLayoutSize;
  QTest::newRow("larger, the bars and pages stretched") << QSize(500, 800);
}

// Made smaller twice and grown back, the window looks as it did before, to
// the last pixel, on both pages, with the charts drawn on in between; every
// control has its geometry, sizes and font back.
void SmallWindowTest::growingBackShowsTheWindowAsBefore() {
  QFETCH(QSize, size);
  // The same markers on the unmarked charts: painting a dot over itself
  // would darken its rim.
  const auto drawCharts = [this] {
    pages()->setCurrentIndex(0);
    click("KSneuBtn");
    click("Ksneu");
    calculate(StartDate(), StartTimeToTheSecond(), QStringLiteral("Leipzig"));
    click("Tbsonne");
  };
  struct Kept {
    QRect geometry;
    QSize minimum;
    QSize maximum;
    QFont font;
    bool operator==(const Kept&) const = default;
  };
  const auto kept = [this] {
    std::map<QString, Kept> all;
    for (QWidget* widget : namedWidgets()) {
      all[widget->objectName()] = {widget->geometry(), widget->minimumSize(), widget->maximumSize(),
                                   widget->font()};
    }
    return all;
  };
  const auto pictures = [this] {
    QList<QImage> both;
    for (int page : {0, 1}) {
      pages()->setCurrentIndex(page);
      both << form->grab().toImage();
    }
    pages()->setCurrentIndex(0);
    return both;
  };
  // The clock stands still: between the two pictures of the second page
  // more than a second may pass, on a slow or an emulated machine.
  auto* clock = control<widgets::AnalogClock>("TMSFMXClock1");
  clock->setActive(false);
  clock->setTime(QTime(9, 52, 22));
  drawCharts();
  resizeTo(size);
  const QList<QImage> before = pictures();
  const auto keptBefore = kept();

  resizeTo(kPhoneSize);
  drawCharts();  // again, now at the small size
  pictures();
  resizeTo(QSize(300, 700));
  pictures();
  resizeTo(size);

  const QList<QImage> after = pictures();
  QVERIFY(after[0] == before[0]);
  QVERIFY(after[1] == before[1]);
  QVERIFY(kept() == keptBefore);
}

QTEST_MAIN(SmallWindowTest)
#include "small_window_test.moc"
