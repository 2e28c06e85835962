// ImageView: the bitmap property, and how the picture is fitted and painted.
#include <QPainter>
#include <QTest>

#include "app/widgets/imageview.h"
#include "tests/widgets/pixels.h"

using widgettest::Argb;
using widgettest::GrabImage;
using widgettest::PixelAt;

namespace {

constexpr QRgb kPicture = 0xFF2060A0;
constexpr QRgb kMarker = 0xFFDAA520;

QImage Filled(QSize size, QRgb colour) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

}  // namespace

class ImageViewTest : public QObject {
  Q_OBJECT

 private slots:
  void bitmapIsACopy();
  void bitmapPropertyIsLive();
  void fitsCentred_data();
  void fitsCentred();
  void nullBitmapPaintsNothing();
  void devicePixelsAreCopiedOneToOne();
  void loaderRunsOnceWhenFirstNeeded();
};

void ImageViewTest::bitmapIsACopy() {
  ImageView view;
  QImage source = Filled(QSize(10, 5), kPicture);
  view.setBitmap(source);
  QCOMPARE(view.bitmap(), source);
  source.fill(kMarker);
  QCOMPARE(Argb(view.bitmap().pixel(0, 0)), Argb(kPicture));
  QImage copy = view.bitmap();
  copy.fill(kMarker);
  QCOMPARE(Argb(view.bitmap().pixel(0, 0)), Argb(kPicture));
}

void ImageViewTest::bitmapPropertyIsLive() {
  // Read, paint in picture pixels, write back, as the chart code does.
  ImageView view;
  view.resize(369, 153);
  view.setProperty("bitmap", Filled(QSize(1000, 400), kPicture));
  const QImage before = GrabImage(view);

  QImage picture = view.property("bitmap").value<QImage>();
  {
    QPainter painter(&picture);
    painter.fillRect(QRect(400, 100, 200, 200), QColor::fromRgba(kMarker));
  }
  view.setProperty("bitmap", picture);

  QCOMPARE(Argb(view.bitmap().pixel(500, 200)), Argb(kMarker));
  QCOMPARE(Argb(view.bitmap().pixel(100, 200)), Argb(kPicture));
  const QImage after = GrabImage(view);
  QCOMPARE(Argb(PixelAt(after, QPointF(184.5, 76.5))), Argb(kMarker));
  QCOMPARE(Argb(PixelAt(before, QPointF(184.5, 76.5))), Argb(kPicture));
}

void ImageViewTest::fitsCentred_data() {
  QTest::addColumn<QSize>("widget");
  QTest::addColumn<QSize>("picture");
  QTest::addColumn<QRectF>("shown");  // where the picture must appear, logical units

  // 369/1000 = 0.369: 369 × 147.6, with 2.7 free above and below.
  QTest::newRow("day-arc grid, letterboxed")
      << QSize(369, 153) << QSize(1000, 400) << QRectF(0, 2.7, 369, 147.6);
  // 200/428 on both axes.
  QTest::newRow("sky dial, square in square")
      << QSize(200, 200) << QSize(428, 428) << QRectF(0, 0, 200, 200);
  // 100/400 = 0.25: 25 × 100, 87.5 free left and right.
  QTest::newRow("tall picture, pillarboxed")
      << QSize(200, 100) << QSize(100, 400) << QRectF(87.5, 0, 25, 100);
}

void ImageViewTest::fitsCentred() {
  QFETCH(QSize, widget);
  QFETCH(QSize, picture);
  QFETCH(QRectF, shown);
  ImageView view;
  view.resize(widget);
  view.setBitmap(Filled(picture, kPicture));
  const QImage image = GrabImage(view);

  // Inside: the centre and points a pixel in from each edge.
  const QPointF inside[] = {shown.center(), shown.topLeft() + QPointF(1.5, 1.5),
                            shown.bottomRight() - QPointF(1.5, 1.5)};
  for (const QPointF& p : inside) QCOMPARE(Argb(PixelAt(image, p)), Argb(kPicture));

  // Outside: the free bands, a pixel clear of the picture's edge.
  const QRectF band = QRectF(QPointF(0, 0), QSizeF(widget)).adjusted(0.5, 0.5, -0.5, -0.5);
  const QPointF outside[] = {{band.center().x(), band.top()},
                             {band.center().x(), band.bottom()},
                             {band.left(), band.center().y()},
                             {band.right(), band.center().y()}};
  for (const QPointF& p : outside) {
    if (shown.adjusted(-1, -1, 1, 1).contains(p)) continue;
    QVERIFY2(PixelAt(image, p) != kPicture,
             qPrintable(QStringLiteral("picture painted at (%1, %2)").arg(p.x()).arg(p.y())));
  }
}

void ImageViewTest::nullBitmapPaintsNothing() {
  ImageView view;
  view.resize(100, 100);
  QPalette palette = view.palette();
  palette.setColor(QPalette::Window, QColor::fromRgba(kMarker));
  view.setPalette(palette);
  const QImage image = GrabImage(view);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) QCOMPARE(Argb(image.pixel(x, y)), Argb(kMarker));
}

void ImageViewTest::devicePixelsAreCopiedOneToOne() {
  // A picture exactly as large as the widget in device pixels is shown pixel
  // for pixel: a one-pixel checkerboard survives, not blurred to grey. The
  // widget's size is a whole number of device pixels at the scale factors
  // this test runs at (1, 1.25, 1.5, 2).
  ImageView view;
  const qreal dpr = view.devicePixelRatioF();
  const QSize logical(40, 20);
  QImage checkers((QSizeF(logical) * dpr).toSize(), QImage::Format_ARGB32);
  for (int y = 0; y < checkers.height(); ++y)
    for (int x = 0; x < checkers.width(); ++x)
      checkers.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
  view.resize(logical);
  view.setBitmap(checkers);
  QImage expected = checkers;
  expected.setDevicePixelRatio(dpr);
  QCOMPARE(GrabImage(view), expected);
}

void ImageViewTest::loaderRunsOnceWhenFirstNeeded() {
  ImageView view;
  view.resize(100, 50);
  int loads = 0;
  view.setBitmapLoader([&loads] {
    ++loads;
    return Filled(QSize(10, 5), kPicture);
  });
  QCOMPARE(loads, 0);
  QCOMPARE(view.bitmap().size(), QSize(10, 5));  // read: loaded now
  QCOMPARE(Argb(PixelAt(GrabImage(view), QPointF(50, 25))), Argb(kPicture));
  QCOMPARE(loads, 1);

  // Painting first loads it too; a bitmap set before it is needed wins.
  ImageView painted;
  painted.resize(100, 50);
  painted.setBitmapLoader([&loads] {
    ++loads;
    return Filled(QSize(10, 5), kPicture);
  });
  QCOMPARE(Argb(PixelAt(GrabImage(painted), QPointF(50, 25))), Argb(kPicture));
  QCOMPARE(loads, 2);
  ImageView replaced;
  replaced.setBitmapLoader([&loads] {
    ++loads;
    return QImage();
  });
  replaced.setBitmap(Filled(QSize(4, 4), kMarker));
  QCOMPARE(Argb(replaced.bitmap().pixel(0, 0)), Argb(kMarker));
  QCOMPARE(loads, 2);
}

QTEST_MAIN(ImageViewTest)
#include "imageview_test.moc"
