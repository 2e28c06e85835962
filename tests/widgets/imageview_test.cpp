// ImageView: the bitmap property, and how the picture is fitted and painted.
#include <QAccessible>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <iterator>
#include <vector>

#include "app/widgets/imageview.h"
#include "tests/support/colours.h"
#include "tests/widgets/pixels.h"

using widgets::ImageView;

using widgettest::Argb;
using widgettest::GrabImage;
using widgettest::PixelAt;

namespace {

constexpr QRgb kPicture = 0xFF2060A0;
constexpr QRgb kMarker = testsupport::claGoldenrod;

// A picture whose every pixel differs from its neighbours, so that any
// slip of a reduction shows.
QImage Noise(QSize size) {
  QImage noise(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      noise.setPixel(x, y, 0xFF000000 | static_cast<QRgb>((x * 7919 + y * 104729) & 0xFFFFFF));
  return noise;
}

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
  void paintingInPlaceShowsWhatANewViewShows_data();
  void paintingInPlaceShowsWhatANewViewShows();
  void resizedViewShowsWhatANewViewShows();
  void restoringCopiesBackWhatWasPainted();
  void descriptionIsAskedForWhenRead();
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

void ImageViewTest::paintingInPlaceShowsWhatANewViewShows_data() {
  QTest::addColumn<QSize>("widget");
  QTest::addColumn<QSize>("picture");
  QTest::newRow("sky dial") << QSize(200, 200) << QSize(428, 428);
  QTest::newRow("day-arc grid, letterboxed") << QSize(369, 153) << QSize(1000, 400);
  QTest::newRow("shown larger than its pixels") << QSize(200, 100) << QSize(60, 30);
}

// Painting a few pixels where the picture is scales again only the part of
// the view they reach; the view then shows what a view given the painted
// picture anew shows, at every scale factor the test runs at.
void ImageViewTest::paintingInPlaceShowsWhatANewViewShows() {
  QFETCH(QSize, widget);
  QFETCH(QSize, picture);
  const QImage noise = Noise(picture);
  ImageView view;
  view.resize(widget);
  view.setBitmap(noise);
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  const QRect spots[] = {{10, 10, 12, 12}, {picture.width() - 5, 3, 12, 12}, {0, 0, 1, 1}};
  view.paintBitmap([&](QImage& image) {
    QPainter painter(&image);
    for (const QRect& spot : spots) painter.fillRect(spot, QColor::fromRgba(kMarker));
    return std::vector<QRect>(std::begin(spots), std::end(spots));
  });
  QCoreApplication::processEvents();
  const QImage shown = widgettest::ShownImage(view);
  QVERIFY(!shown.isNull());

  ImageView fresh;
  fresh.resize(widget);
  fresh.setBitmap(view.bitmap());
  QCOMPARE(shown, GrabImage(fresh).convertToFormat(QImage::Format_RGB32));
}

// A view made smaller, as the window makes the sky dial at a phone's width,
// shows its picture reduced to the new size, before and after painting on it
// there: what it kept for the old size is not used at the new one.
void ImageViewTest::resizedViewShowsWhatANewViewShows() {
  ImageView view;
  view.resize(200, 200);
  view.setBitmap(Noise(QSize(428, 428)));
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  const auto paintSpot = [&view](QRect spot) {
    view.paintBitmap([spot](QImage& image) {
      QPainter(&image).fillRect(spot, QColor::fromRgba(kMarker));
      return std::vector<QRect>{spot};
    });
    QCoreApplication::processEvents();
  };
  const auto asNew = [&view] {
    ImageView fresh;
    fresh.resize(view.size());
    fresh.setBitmap(view.bitmap());
    return GrabImage(fresh).convertToFormat(QImage::Format_RGB32);
  };
  paintSpot({100, 100, 12, 12});
  view.resize(182, 182);
  QTRY_COMPARE(widgettest::ShownImage(view).size(), view.size() * view.devicePixelRatioF());
  QCOMPARE(widgettest::ShownImage(view), asNew());
  paintSpot({300, 200, 12, 12});
  QCOMPARE(widgettest::ShownImage(view), asNew());
}

// Restoring copies back just what was painted since the picture was set; the
// picture is then the original to the last pixel.
void ImageViewTest::restoringCopiesBackWhatWasPainted() {
  QImage original(100, 60, QImage::Format_RGB32);
  original.fill(kPicture);
  for (int x = 0; x < 100; ++x) original.setPixel(x, x % 60, 0xFF000000 | static_cast<QRgb>(x));
  ImageView view;
  view.resize(50, 30);
  view.setBitmap(original);
  for (int round = 0; round < 3; ++round) {
    view.paintBitmap([](QImage& image) {
      image.setPixel(70, 40, kMarker);
      image.setPixel(15, 17, kMarker);
      return std::vector<QRect>{{70, 40, 1, 1}, {15, 17, 1, 1}};
    });
    QCOMPARE(Argb(view.bitmap().pixel(70, 40)), Argb(kMarker));
    view.restoreBitmap(original);
    QCOMPARE(view.bitmap(), original);
  }
}

void ImageViewTest::descriptionIsAskedForWhenRead() {
  ImageView view;
  view.setAccessibleDescription(QStringLiteral("Ein Bild."));
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&view);
  QVERIFY(face != nullptr);
  QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Ein Bild."));
  int asked = 0;
  view.setDescriptionLookup([&asked] {
    ++asked;
    return QStringLiteral("Ein Bild mit Punkten.");
  });
  QCOMPARE(asked, 0);
  QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Ein Bild mit Punkten."));
  QCOMPARE(asked, 1);
}

QTEST_MAIN(ImageViewTest)
#include "imageview_test.moc"
