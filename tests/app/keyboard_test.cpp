// The window worked by the keyboard, as its users expect: Return and Enter
// press a focused button as Space does; Tab reaches the controls in the
// layout's order, and a ring that stands out at 3:1 or more from the same
// place unfocused shows where the focus is, in the light and the dark
// scheme, in Qt's Fusion style and in one the user names; the ring shows
// only while the keyboard is used.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTimeEdit>
#include <QtTest>
#include <map>
#include <memory>
#include <utility>

#include "app/contrast.h"
#include "app/field_style.h"
#include "app/focusring.h"
#include "app/widgets/analogclock.h"
#include "app/widgets/pagestack.h"
#include "tests/app/windowdriver.h"
#include "tests/support/dark_palette.h"

using widgets::PageStack;

namespace {

// WCAG 2.1's least contrast for a focus indicator against what it covers
// (success criteria 1.4.11 and 2.4.11).
constexpr double kFocusContrast = 3.0;

// The ring's width the test requires, device-independent pixels: a mark
// thinner than two pixels is easy to miss.
constexpr int kRingWidth = 2;

// The Tab stops in the layout's order, each page with the page buttons first
// ("Back" is off on the first page, "Next" on the second).
const QStringList kFirstPageStops = {
    QStringLiteral("btnNext"),   QStringLiteral("SystimeBtn"), QStringLiteral("BerechBtn"),
    QStringLiteral("DateEdit1"), QStringLiteral("TimeEdit1"),  QStringLiteral("JDEdt"),
    QStringLiteral("Ortcobox"),  QStringLiteral("SohEdt"),     QStringLiteral("MohEdt"),
    QStringLiteral("LstEdt"),    QStringLiteral("KSneuBtn"),   QStringLiteral("MoonageEdt"),
    QStringLiteral("Button1"),   QStringLiteral("CheckBox1")};
const QStringList kSecondPageStops = {
    QStringLiteral("btnBack"),       QStringLiteral("Tbsonne"),     QStringLiteral("Ksneu"),
    QStringLiteral("AusdatEdt"),     QStringLiteral("AuszeitEdt"),  QStringLiteral("AushoeheEdt"),
    QStringLiteral("AusMoonageEdt"), QStringLiteral("TMSFMXClock1")};

// The window's control that has the focus: the focus widget, or the named
// control it is an inner part of.
QWidget* FocusedControl(const QWidget& window) {
  for (QWidget* w = QApplication::focusWidget(); w != nullptr && w != &window;
       w = w->parentWidget()) {
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) return w;
  }
  return nullptr;
}

// The pixels the window shows over a control, device pixels.
QImage Shown(const QWidget& window, const QWidget& control) {
  const QRect area(control.mapTo(&window, QPoint(0, 0)), control.size());
  return const_cast<QWidget&>(window).grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The least contrast between the two pictures over the band of `width`
// device pixels along their edges, and where it is.
struct Least {
  double contrast = 21.0;
  QPoint at;
};
Least LeastOnTheEdge(const QImage& with, const QImage& without, int width) {
  Least least;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (x >= width && y >= width && x < with.width() - width && y < with.height() - width) {
        continue;
      }
      const double contrast = app::ContrastRatio(with.pixelColor(x, y), without.pixelColor(x, y));
      if (contrast < least.contrast) least = {contrast, QPoint(x, y)};
    }
  }
  return least;
}

// What pressing a button does, as the press table checks it.
enum class Press { Calculates, UnticksMez, ShowsTheSecondPage };
// How a user goes over to a pointer.
enum class Pointer { MouseClick, FingerTap };

}  // namespace

Q_DECLARE_METATYPE(Press)
Q_DECLARE_METATYPE(Pointer)

class KeyboardTest : public windowtest::WindowDriver {
  Q_OBJECT

 private:
  QPalette light_;  // the desktop palette this test starts with

  // The window in a style, on a light or a dark desktop, active to take the
  // keyboard; pages turn at once, and the clock stands still, so that two
  // pictures of it agree.
  [[nodiscard]] bool open(const QString& style, bool dark) {
    QApplication::setStyle(QStyleFactory::create(style));
    QApplication::setPalette(dark ? testsupport::DarkDesktopPalette() : light_);
    if (!WindowDriver::open(0)) return false;
    testsupport::StopClock(*form);
    form->activateWindow();
    return QTest::qWaitForWindowActive(form.get());
  }
  app::FocusRing* ring() const { return form->findChild<app::FocusRing*>(); }
  // Tab pressed as a user presses it, on whatever has the focus.
  void pressTab() const {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : form.get(), Qt::Key_Tab);
  }
  // Whether the press did what a click on the button does.
  bool done(Press press) const {
    switch (press) {
      case Press::Calculates: return control<QLineEdit>("JDEdt")->text() != QLatin1String("Juldat");
      case Press::UnticksMez: return !control<QCheckBox>("CheckBox1")->isChecked();
      case Press::ShowsTheSecondPage: return pages()->currentIndex() == 1;
    }
    return false;
  }
  // Shows a page with no control focused.
  void showPage(int page) const {
    pages()->setCurrentIndex(page);
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    QApplication::processEvents();
  }

 private slots:
  void initTestCase() { light_ = QApplication::palette(); }
  void cleanup() {
    form.reset();
    QApplication::setStyle(QStyleFactory::create(QLatin1String(app::kLayoutStyle)));
    QApplication::setPalette(light_);
  }

  void returnAndEnterPressAFocusedButton_data();
  void returnAndEnterPressAFocusedButton();
  void ringStandsOutOnEveryTabStop_data();
  void ringStandsOutOnEveryTabStop();
  void ringShowsOnlyWhileTheKeyboardIsUsed_data();
  void ringShowsOnlyWhileTheKeyboardIsUsed();
};

void KeyboardTest::returnAndEnterPressAFocusedButton_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<Press>("press");
  const int keypad = Qt::KeypadModifier;
  QTest::newRow("Return on Berechne")
      << "BerechBtn" << int(Qt::Key_Return) << 0 << Press::Calculates;
  QTest::newRow("keypad Enter on Berechne")
      << "BerechBtn" << int(Qt::Key_Enter) << keypad << Press::Calculates;
  QTest::newRow("Return on MEZ") << "CheckBox1" << int(Qt::Key_Return) << 0 << Press::UnticksMez;
  QTest::newRow("keypad Enter on Next")
      << "btnNext" << int(Qt::Key_Enter) << keypad << Press::ShowsTheSecondPage;
  QTest::newRow("Space on Next, as ever")
      << "btnNext" << int(Qt::Key_Space) << 0 << Press::ShowsTheSecondPage;
}

void KeyboardTest::returnAndEnterPressAFocusedButton() {
  QFETCH(QString, button);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(Press, press);
  QVERIFY(open(QLatin1String(app::kLayoutStyle), false));
  auto* target = control<QAbstractButton>(button);
  target->setFocus(Qt::TabFocusReason);
  QVERIFY(target->hasFocus());
  QVERIFY(!done(press));
  QTest::keyPress(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QVERIFY2(target->isDown(), "the button goes down with the key");
  QVERIFY(!done(press));
  QTest::keyRelease(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QVERIFY2(done(press), "and clicks when the key comes up");
}

void KeyboardTest::ringStandsOutOnEveryTabStop_data() {
  QTest::addColumn<QString>("style");
  QTest::addColumn<bool>("dark");
  for (const char* style : {"Fusion", "Windows"}) {
    QTest::addRow("%s, light", style) << QString::fromLatin1(style) << false;
    QTest::addRow("%s, dark", style) << QString::fromLatin1(style) << true;
  }
}

// Tab walks each page's stops in the layout's order; on each, every pixel of
// the ring's band along the control's edge stands out at 3:1 or more from the
// same pixel while no control had the focus.
void KeyboardTest::ringStandsOutOnEveryTabStop() {
  QFETCH(QString, style);
  QFETCH(bool, dark);
  QVERIFY(open(style, dark));
  QStringList problems;
  for (const auto& [page, stops] : {std::pair{0, kFirstPageStops}, {1, kSecondPageStops}}) {
    showPage(page);
    std::map<QString, QImage> unfocused;
    for (const QString& name : stops) {
      unfocused[name] = Shown(*form, *control<QWidget>(name));
    }
    QStringList reached;
    for (int presses = 0; presses < 40 && reached.size() < stops.size(); ++presses) {
      pressTab();
      QWidget* focused = FocusedControl(*form);
      QVERIFY(focused != nullptr);
      if (!reached.isEmpty() && reached.last() == focused->objectName()) continue;  // sections
      reached << focused->objectName();
      QTRY_VERIFY(ring()->isVisible());
      const QImage with = Shown(*form, *focused);
      const int band = qRound(kRingWidth * with.devicePixelRatio());
      const Least least = LeastOnTheEdge(with, unfocused[focused->objectName()], band);
      if (least.contrast < kFocusContrast) {
        problems << QStringLiteral("page %1, %2: %3:1 at %4,%5")
                        .arg(page + 1)
                        .arg(focused->objectName())
                        .arg(least.contrast, 0, 'f', 2)
                        .arg(least.at.x())
                        .arg(least.at.y());
      }
    }
    QCOMPARE(reached, stops);
  }
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void KeyboardTest::ringShowsOnlyWhileTheKeyboardIsUsed_data() {
  QTest::addColumn<Pointer>("pointer");
  QTest::newRow("a mouse click") << Pointer::MouseClick;
  QTest::newRow("a finger's tap") << Pointer::FingerTap;
}

// At rest the window shows no ring and every control draws itself in its
// own style; Tab brings the ring, which the control's style makes way for,
// and the next click or tap takes it away and gives the control its own
// style back.
void KeyboardTest::ringShowsOnlyWhileTheKeyboardIsUsed() {
  QFETCH(Pointer, pointer);
  QVERIFY(open(QLatin1String(app::kLayoutStyle), false));
  QVERIFY(!ring()->isVisible());
  pressTab();
  QWidget* focused = FocusedControl(*form);
  QVERIFY(focused != nullptr);
  QTRY_VERIFY(ring()->isVisible());
  QCOMPARE(ring()->geometry(), QRect(focused->mapTo(form.get(), QPoint(0, 0)), focused->size()));
  QVERIFY(focused->style() != QApplication::style());

  if (pointer == Pointer::MouseClick) {
    QTest::mouseClick(control<QWidget>("Image1"), Qt::LeftButton);
  } else {
    tap(centreOf("Image1"));
  }
  QTRY_VERIFY(!ring()->isVisible());
  QTRY_COMPARE(focused->style(), QApplication::style());
  QVERIFY(!focused->testAttribute(Qt::WA_SetStyle));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
