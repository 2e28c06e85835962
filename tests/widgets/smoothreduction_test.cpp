// SmoothReduction: the same pixels as Qt's smooth scaling, a rectangle at a
// time.
#include <QRandomGenerator>
#include <QTest>

#include "app/widgets/smoothreduction.h"

using widgets::SmoothReduction;

namespace {

// Noise: every pixel a different colour, so that any weight or rounding
// slip shows.
QImage Noise(QSize size, quint32 seed) {
  QRandomGenerator random(seed);
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) line[x] = 0xFF000000 | random.bounded(0x1000000u);
  }
  return image;
}

QImage QtReduction(const QImage& picture, QSize size) {
  return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class SmoothReductionTest : public QObject {
  Q_OBJECT

 private slots:
  void sameAsQt_data();
  void sameAsQt();
  void everyWidthOfTheDial();
  void partsComputedAloneMatchTheWhole();
  void onlyShrinkingOpaquePicturesAreHandled();
};

void SmoothReductionTest::sameAsQt_data() {
  QTest::addColumn<QSize>("picture");
  QTest::addColumn<QSize>("shown");
  // The three chart pictures at the sizes the window shows them, in device
  // pixels at scale factors 1, 1.25, 1.5 and 2.
  const struct {
    const char* name;
    QSize picture;
    QSize shown[4];
  } charts[] = {
      {"sky dial", {428, 428}, {{200, 200}, {250, 250}, {300, 300}, {400, 400}}},
      {"moon-phase ring", {400, 400}, {{169, 169}, {211, 211}, {254, 254}, {338, 338}}},
      {"day-arc grid", {1000, 400}, {{369, 148}, {461, 185}, {554, 221}, {738, 295}}},
  };
  for (const auto& chart : charts) {
    for (const QSize& shown : chart.shown) {
      QTest::addRow("%s to %dx%d", chart.name, shown.width(), shown.height())
          << chart.picture << shown;
    }
  }
  QTest::newRow("to one pixel") << QSize(428, 428) << QSize(1, 1);
  QTest::newRow("by one pixel") << QSize(428, 428) << QSize(427, 427);
  QTest::newRow("odd sizes") << QSize(97, 61) << QSize(13, 60);
}

void SmoothReductionTest::sameAsQt() {
  QFETCH(QSize, picture);
  QFETCH(QSize, shown);
  const QImage image = Noise(picture, 7);
  const std::optional<SmoothReduction> reduction = SmoothReduction::For(image, shown);
  if (!reduction) QFAIL("no reduction for this scale");
  QCOMPARE(reduction->Reduce(image), QtReduction(image, shown));
}

// Every width the dial can shrink to, so that every step and weight the
// fixed-point tables can take is met at least once.
void SmoothReductionTest::everyWidthOfTheDial() {
  const QImage image = Noise(QSize(428, 3), 11);
  for (int width = 1; width < image.width(); ++width) {
    const QSize shown(width, 2);
    const std::optional<SmoothReduction> reduction = SmoothReduction::For(image, shown);
    if (!reduction) QFAIL("no reduction for this scale");
    QVERIFY2(reduction->Reduce(image) == QtReduction(image, shown),
             qPrintable(QStringLiteral("width %1").arg(width)));
  }
}

// Painting on a few pixels and computing only the result pixels they reach
// gives the result of reducing the whole painted picture; nothing outside
// the reach changes.
void SmoothReductionTest::partsComputedAloneMatchTheWhole() {
  const QImage unpainted = Noise(QSize(428, 428), 3);
  const QSize shown(250, 250);
  const std::optional<SmoothReduction> reduction = SmoothReduction::For(unpainted, shown);
  if (!reduction) QFAIL("no reduction for this scale");
  const QImage before = reduction->Reduce(unpainted);
  QRandomGenerator random(5);
  for (int round = 0; round < 50; ++round) {
    // A few pixels painted over, some of them past the picture's edges.
    QImage picture = unpainted;
    const QRect changed(random.bounded(-5, 428), random.bounded(-5, 428), random.bounded(1, 24),
                        random.bounded(1, 24));
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
      for (int x = changed.left(); x <= changed.right(); ++x) {
        if (picture.rect().contains(x, y)) picture.setPixel(x, y, 0xFF000000 | random.generate());
      }
    }
    QImage result = before;
    const QRect reach = reduction->Reach(changed);
    reduction->ReduceInto(picture, result, reach);
    QCOMPARE(result, QtReduction(picture, shown));
    for (int y = 0; y < result.height(); ++y) {
      for (int x = 0; x < result.width(); ++x) {
        if (!reach.contains(x, y) && result.pixel(x, y) != before.pixel(x, y)) {
          QFAIL(qPrintable(QStringLiteral("(%1, %2) changed outside the reach").arg(x).arg(y)));
        }
      }
    }
  }
}

void SmoothReductionTest::onlyShrinkingOpaquePicturesAreHandled() {
  const QImage opaque = Noise(QSize(100, 50), 1);
  QVERIFY(SmoothReduction::For(opaque, QSize(99, 49)).has_value());
  QVERIFY(!SmoothReduction::For(opaque, QSize(100, 49)).has_value());  // not smaller
  QVERIFY(!SmoothReduction::For(opaque, QSize(99, 60)).has_value());   // grows
  QVERIFY(!SmoothReduction::For(opaque, QSize(0, 10)).has_value());
  QVERIFY(!SmoothReduction::For(opaque.convertToFormat(QImage::Format_ARGB32), QSize(50, 25))
               .has_value());
}

QTEST_MAIN(SmoothReductionTest)
#include "smoothreduction_test.moc"
