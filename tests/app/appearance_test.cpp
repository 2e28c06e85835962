// The window as the eye reads it, on any desktop: under every widget style
// installed here, with a light and a dark desktop palette, and at the scale
// factor the test runs at (QT_SCALE_FACTOR), every control's text shows in
// full and stands out from its background by WCAG's 4.5:1, read off the
// rendered pixels; so too on a phone's width, where the window shows its
// layout scaled down. The colours follow the desktop's scheme as it changes.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTimeEdit>
#include <QtTest>
#include <memory>

#include "app/TB.h"
#include "app/colour_scheme.h"
#include "app/contrast.h"
#include "app/widgets/datefield.h"
#include "app/widgets/pagestack.h"
#include "tests/app/text_ink.h"
#include "tests/app/wcag.h"
#include "tests/app/windowdriver.h"
#include "tests/support/colours.h"
#include "tests/support/dark_palette.h"
#include "tests/support/layout.h"

using testsupport::StartDate;
using testsupport::StartTimeToTheSecond;
using widgets::DateField;
using widgets::PageStack;

namespace {

using testsupport::claBrown;
using testsupport::claDarkblue;
using testsupport::claGold;
using testsupport::claTeal;
using testsupport::kBottomBar;
using testsupport::kBottomBarText;
using testsupport::kClear;
using testsupport::kLayoutSize;
using testsupport::kPhoneSize;
using testsupport::kSummaryPanel;
using testsupport::kTopBar;
using testsupport::kTopBarText;

// A focus frame must stand out from what it surrounds by WCAG's 3:1 for
// graphical objects.
constexpr double kFocusContrast = 3.0;

// The moments the window is read at: the start values, and the widest texts
// a calculation writes (a four-digit day number, the longest city name).
struct Moment {
  QDate date;
  QTime time;
  QString city;
};

}  // namespace

class AppearanceTest : public windowtest::WindowDriver {
  Q_OBJECT

 private:
  QPalette light_;  // the desktop palette this test starts with
  // The window in a style, on a desktop of a palette.
  [[nodiscard]] bool open(const QString& style, const QPalette& palette) {
    QApplication::setStyle(QStyleFactory::create(style));
    QApplication::setPalette(palette);
    return WindowDriver::open();
  }
  // Fills every read-out and chart: a calculation and its day arc.
  void calculate(const Moment& m) {
    WindowDriver::calculate(m.date, m.time, m.city);
    click("Tbsonne");
  }
  void showPage(int page) {
    pages()->setCurrentIndex(page);
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    QApplication::processEvents();
  }
  // Every visible control with a text on the page shown, read off the
  // screen; the city list once for each of its items. What must hold: the
  // text shows in full, and (with `contrast`) reads at WCAG's 4.5:1.
  QStringList misread(const QString& where, bool contrast) const;

 private slots:
  void initTestCase();
  void cleanup();

  void everyTextShowsInFullAndReads_data();
  void everyTextShowsInFullAndReads();
  void focusFrameStaysVisible_data();
  void focusFrameStaysVisible();
  void lightSchemeHasTheLightColours();
  void darkSchemeLightensTheColouredTexts();
  void followsTheDesktopWhenItSwitches();
};

void AppearanceTest::initTestCase() {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  light_ = QApplication::palette();
  QVERIFY2(!app::IsDark(light_), "the test starts from a light desktop");
}

void AppearanceTest::cleanup() {
  form.reset();
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(light_);
}

QStringList AppearanceTest::misread(const QString& where, bool contrast) const {
  QStringList problems;
  auto check = [&](QWidget* widget) {
    const textink::Ink ink = textink::Read(widget);
    const QString what = QStringLiteral("%1: %2 \"%3\"").arg(where, widget->objectName(), ink.text);
    if (!ink.Fits(widget->devicePixelRatioF())) {
      problems << QStringLiteral("%1 shows %2 x %3 of %4 x %5 device pixels")
                      .arg(what)
                      .arg(ink.box.width())
                      .arg(ink.box.height())
                      .arg(ink.unclipped.width())
                      .arg(ink.unclipped.height());
    }
    if (contrast && ink.contrast < wcag::kTextContrast) {
      problems << QStringLiteral("%1 reads at %2:1 (%3 on %4)")
                      .arg(what)
                      .arg(ink.contrast, 0, 'f', 2)
                      .arg(ink.colour.name(), ink.background.name());
    }
  };
  for (QWidget* widget : form->findChildren<QWidget*>()) {
    // WCAG asks no contrast of a control that is switched off ("Back" on
    // the first page), and its look is the style's, dimmed on purpose.
    if (!widget->isVisible() || !widget->isEnabled() || !textink::HasText(widget)) continue;
    if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))) {
      continue;
    }
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
      const int chosen = list->currentIndex();
      for (int item = 0; item < list->count(); ++item) {
        if (list->itemText(item).isEmpty()) continue;
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(item);
        check(list);
      }
      const QSignalBlocker quiet(list);
      list->setCurrentIndex(chosen);
      continue;
    }
    check(widget);
  }
  return problems;
}

void AppearanceTest::everyTextShowsInFullAndReads_data() {
  QTest::addColumn<QString>("style");
  QTest::addColumn<bool>("dark");
  QTest::addColumn<QSize>("window");
  QTest::addColumn<bool>("contrast");
  for (const QString& style : QStyleFactory::keys()) {
    QTest::addRow("%s, light", qPrintable(style)) << style << false << kLayoutSize << true;
    QTest::addRow("%s, dark", qPrintable(style)) << style << true << kLayoutSize << true;
  }
  // The program's own style on a phone.
  const QString fusion = QStringLiteral("Fusion");
  QTest::addRow("Fusion, light, a phone's width") << fusion << false << kPhoneSize << true;
  QTest::addRow("Fusion, dark, a phone's width") << fusion << true << kPhoneSize << true;
  // Dragged narrower than a phone, down to the least size the window allows
  // (an invalid size here), every text still shows in full; set at 4 to 6
  // points it is past reading at 4.5:1.
  for (const QSize narrower : {QSize(330, kLayoutSize.height()), QSize(280, 501), QSize()}) {
    QTest::addRow("Fusion, light, %d x %d", narrower.width(), narrower.height())
        << fusion << false << narrower << false;
  }
}

void AppearanceTest::everyTextShowsInFullAndReads() {
  QFETCH(QString, style);
  QFETCH(bool, dark);
  QFETCH(QSize, window);
  QFETCH(bool, contrast);
  QVERIFY(open(style, dark ? testsupport::DarkDesktopPalette() : light_));
  if (!window.isValid()) window = form->minimumSize();
  form->resize(window);
  QTRY_COMPARE(form->size(), window);
  const Moment moments[] = {
      {StartDate(), StartTimeToTheSecond(), QStringLiteral("Leipzig")},
      {QDate(9999, 12, 31), QTime(23, 59, 59), QStringLiteral("Schkeuditz")},
  };
  QStringList problems;
  for (int page : {0, 1}) {
    showPage(page);
    problems << misread(QStringLiteral("start, page %1").arg(page + 1), contrast);
  }
  for (const Moment& moment : moments) {
    showPage(0);
    calculate(moment);
    for (int page : {0, 1}) {
      showPage(page);
      problems << misread(
          QStringLiteral("%1, page %2").arg(moment.date.toString(Qt::ISODate)).arg(page + 1),
          contrast);
    }
  }
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void AppearanceTest::focusFrameStaysVisible_data() {
  QTest::addColumn<bool>("dark");
  QTest::newRow("light") << false;
  QTest::newRow("dark") << true;
}

// The program's own style draws a frame in the highlight colour around the
// field that has the keyboard focus; it must stand out in either scheme.
void AppearanceTest::focusFrameStaysVisible() {
  QFETCH(bool, dark);
  QVERIFY(open(QStringLiteral("Fusion"), dark ? testsupport::DarkDesktopPalette() : light_));
  form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form.get()));
  showPage(0);
  QLineEdit* field = control<QLineEdit>("JDEdt");
  const QImage without = textink::Grab(field);
  field->setFocus(Qt::TabFocusReason);
  QTRY_VERIFY(field->hasFocus());
  const QImage with = textink::Grab(field);
  double strongest = 0.0;
  // The strongest change the focus made, pixel by pixel.
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) == without.pixel(x, y)) continue;
      strongest =
          std::max(strongest, app::ContrastRatio(with.pixelColor(x, y), without.pixelColor(x, y)));
    }
  }
  QVERIFY2(strongest >= kFocusContrast, qPrintable(QString::number(strongest)));
}

void AppearanceTest::lightSchemeHasTheLightColours() {
  QVERIFY(open(QStringLiteral("Fusion"), light_));
  struct Light {
    const char* control;
    QPalette::ColorRole role;
    QRgb colour;
  };
  // The colours the window has always had in the light scheme.
  const Light light[] = {
      {"SohEdt", QPalette::Text, claBrown},
      {"MohEdt", QPalette::Text, claDarkblue},
      {"OrtswahlBtn", QPalette::WindowText, claDarkblue},
      {"Tbsonne", QPalette::Button, claGold},
      {"Ksneu", QPalette::Button, claTeal},
      {"Pn_Aktdaten", QPalette::Window, kSummaryPanel},
      {"AusdatEdt", QPalette::Base, kClear},
      {"AuszeitEdt", QPalette::Base, kClear},
      {"AushoeheEdt", QPalette::Base, kClear},
      {"AusMoonageEdt", QPalette::Base, kClear},
      {"TopToolBar", QPalette::Window, kTopBar},
      {"TopToolBar", QPalette::Button, kTopBar},
      {"TopToolBar", QPalette::WindowText, kTopBarText},
      {"TopToolBar", QPalette::ButtonText, kTopBarText},
      {"BottomToolBar", QPalette::Window, kBottomBar},
      {"BottomToolBar", QPalette::WindowText, kBottomBarText},
  };
  for (const Light& l : light) {
    const QPalette palette = control<QWidget>(l.control)->palette();
    QCOMPARE(palette.color(QPalette::Active, l.role).rgba(), l.colour);
    QCOMPARE(palette.color(QPalette::Inactive, l.role).rgba(), l.colour);
    // Disabled, an opaque colour is drawn at half opacity.
    const QRgb disabled = qAlpha(l.colour) == 255
                              ? qRgba(qRed(l.colour), qGreen(l.colour), qBlue(l.colour), 128)
                              : l.colour;
    QCOMPARE(palette.color(QPalette::Disabled, l.role).rgba(), disabled);
  }
  // Black reads on both tints as Fusion draws them; white on the teal read
  // at 2.7:1.
  QCOMPARE(control<QWidget>("Tbsonne")->palette().color(QPalette::ButtonText), QColor(Qt::black));
  QCOMPARE(control<QWidget>("Ksneu")->palette().color(QPalette::ButtonText), QColor(Qt::black));
}

void AppearanceTest::darkSchemeLightensTheColouredTexts() {
  QVERIFY(open(QStringLiteral("Fusion"), testsupport::DarkDesktopPalette()));
  const QColor base = QApplication::palette().color(QPalette::Base);
  const QColor window = QApplication::palette().color(QPalette::Window);
  struct Shade {
    const char* control;
    QPalette::ColorRole role;
    QColor light;
    QColor background;
  };
  const Shade shades[] = {
      {"SohEdt", QPalette::Text, QColor(claBrown), base},
      {"MohEdt", QPalette::Text, QColor(claDarkblue), base},
      {"OrtswahlBtn", QPalette::WindowText, QColor(claDarkblue), window},
  };
  for (const Shade& s : shades) {
    const QColor shade = control<QWidget>(s.control)->palette().color(s.role);
    QCOMPARE(shade.hslHue(), s.light.hslHue());
    QVERIFY2(shade.lightness() > s.light.lightness(), s.control);
    QVERIFY2(app::ContrastRatio(shade, s.background) >= wcag::kTextContrast, s.control);
  }
  // The surfaces take the palette's base.
  for (const char* surface : {"Pn_Aktdaten", "TopToolBar", "BottomToolBar"}) {
    QCOMPARE(control<QWidget>(surface)->palette().color(QPalette::Window), base);
  }
}

// The desktop switches to dark and back while the window is open: the
// window follows, and is in the end exactly as it began.
void AppearanceTest::followsTheDesktopWhenItSwitches() {
  QVERIFY(open(QStringLiteral("Fusion"), light_));
  auto colours = [this] {
    QList<QRgb> now;
    for (const char* name : {"SohEdt", "MohEdt", "OrtswahlBtn", "Pn_Aktdaten", "Ksneu"}) {
      const QPalette palette = control<QWidget>(name)->palette();
      for (auto role :
           {QPalette::Text, QPalette::WindowText, QPalette::Window, QPalette::ButtonText}) {
        now << palette.color(role).rgba();
      }
    }
    return now;
  };
  const QList<QRgb> before = colours();
  QApplication::setPalette(testsupport::DarkDesktopPalette());
  QTRY_VERIFY(control<QWidget>("SohEdt")->palette().color(QPalette::Text).lightness() >
              QColor(0xa5, 0x2a, 0x2a).lightness());
  QApplication::setPalette(light_);
  QTRY_COMPARE(colours(), before);
}

QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
