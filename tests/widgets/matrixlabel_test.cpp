// MatrixLabel: cell layout, the dots painted for a text, capitals, the 17-cell
// limit and characters without a glyph.
#include <QSignalSpy>
#include <QTest>

#include "app/widgets/matrixlabel.h"
#include "tests/widgets/pixels.h"

using widgets::MatrixLabel;

using widgettest::Argb;
using widgettest::GrabImage;
using widgettest::PixelAt;

namespace {

// The colours are compared for exact equality, alpha byte included, so a dot's centre must be the
// full opaque colour; a blend with the black background fails.
constexpr QRgb kLime = 0xFF00FF00;
constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kBlack = 0xFF000000;

// The read-out the compute command shows: exactly 17 characters.
const QString kSiderealText = QStringLiteral("Sternzeit : 11:47");

// Every character the program writes on the label, as capitals.
const QString kShownCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß0123456789:-.,+/°()=?");

// Each call builds a fresh label at its size hint, 280 × 30, so two results have the same
// dimensions and can be compared as whole images. The label is never shown: grabbing renders it
// off screen, and the returned image outlives it.
QImage Paint(const QString& text) {
  MatrixLabel label;
  label.resize(label.sizeHint());
  label.setText(text);
  return GrabImage(label);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// _data supplies the rows its namesake runs through, once per row. No test leaves anything for the
// next, since each builds its own labels.
class MatrixLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void cellLayout();
  void paintsGlyph_data();
  void paintsGlyph();
  void showsCapitals_data();
  void showsCapitals();
  void showsSeventeenCellsOnly();
  void unknownCharacterIsUnlit_data();
  void unknownCharacterIsUnlit();
  void everyShownCharacterHasItsOwnGlyph();
  void textChangedOnlyOnChange();
};

void MatrixLabelTest::cellLayout() {
  // 17 cells of 14 × 20, 2 apart, 5 of margin on each side.
  MatrixLabel label;
  // Width: 17 × 14 for the cells, 16 × 2 between them and 2 × 5 of margin, 238 + 32 + 10 = 280.
  // Height: 20 + 10 = 30.
  QCOMPARE(label.sizeHint(), QSize(280, 30));
  label.resize(label.sizeHint());
  QCOMPARE(label.dotRect(0, 0, 0), QRectF(5, 5, 2, 2));
  QCOMPARE(label.dotRect(1, 0, 0), QRectF(5 + 14 + 2, 5, 2, 2));
  QCOMPARE(label.dotRect(16, 6, 4).bottomRight(), QPointF(280 - 5, 30 - 5));
  // Twice the size scales the layout, anchored top-left.
  label.resize(560, 80);
  // The width allows a factor of 560 / 280 = 2, the height 80 / 30, about 2.67. The smaller one
  // counts, so the cells end at y = 50 and the spare height stays below them.
  QCOMPARE(label.dotRect(16, 6, 4).bottomRight(), QPointF(560 - 10, 60 - 10));
}

void MatrixLabelTest::paintsGlyph_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("cell");
  QTest::addColumn<QStringList>("dots");  // '#' lit, '.' unlit, top row first
  QTest::addColumn<QSize>("size");

  // The natural size, and the label's in a window at a phone's width, where a
  // dot and its gap are less than three pixels wide.
  for (const QSize size : {QSize(280, 30), QSize(255, 27)}) {
    // The size goes into each row's name, so that the five glyphs, repeated at both sizes, still
    // have distinct names in a failure report.
    const QByteArray at =
        QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
    QTest::addRow("S of Sternzeit, %s", at.constData())
        << kSiderealText << 0
        << QStringList{".####", "#....", "#....", ".###.", "....#", "....#", "####."} << size;
    // "Sternzeit" fills cells 0 to 8 and a space cell 9, which puts the colon in cell 10.
    QTest::addRow("colon after Sternzeit, %s", at.constData())
        << kSiderealText << 10
        << QStringList{".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."} << size;
    QTest::addRow("1 of the hours, %s", at.constData())
        << kSiderealText << 12
        << QStringList{"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."} << size;
    QTest::addRow("7, the last cell, %s", at.constData())
        << kSiderealText << 16
        << QStringList{"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."} << size;
    QTest::addRow("lower-case umlaut, dots on top, %s", at.constData())
        << QStringLiteral("Mondhöhe") << 5
        << QStringList{".#.#.", ".....", ".###.", "#...#", "#...#", "#...#", ".###."} << size;
  }
}

void MatrixLabelTest::paintsGlyph() {
  QFETCH(QString, text);
  QFETCH(int, cell);
  QFETCH(QStringList, dots);
  QFETCH(QSize, size);
  MatrixLabel label;
  label.resize(size);
  label.setText(text);
  const QImage image = GrabImage(label);

  for (int row = 0; row < MatrixLabel::kRows; ++row) {
    for (int column = 0; column < MatrixLabel::kColumns; ++column) {
      const bool lit = dots[row][column] == u'#';
      // The character is passed as written in the text, not as a capital: for the "ö" of
      // "Mondhöhe" dotLit itself has to give the capital's pattern.
      QCOMPARE(MatrixLabel::dotLit(text[cell], row, column), lit);
      const QRectF dot = label.dotRect(cell, row, column);
      const QRgb centre = PixelAt(image, dot.center());
      QVERIFY2(
          centre == (lit ? kLime : kGrey),
          qPrintable(
              QStringLiteral("row %1 column %2: got %3").arg(row).arg(column).arg(Argb(centre))));
      // The gap right of the dot and the one below it stay black.
      const QPointF right(dot.right() + dot.width() / 4, dot.center().y());
      // A quarter of a dot past its edge is the middle of the gap: at the natural size a dot is 2
      // wide and the gap 1, so the sample lies 0.5 into it.
      const QPointF below(dot.center().x(), dot.bottom() + dot.height() / 4);
      QCOMPARE(Argb(PixelAt(image, right)), Argb(kBlack));
      if (row + 1 < MatrixLabel::kRows) QCOMPARE(Argb(PixelAt(image, below)), Argb(kBlack));
    }
  }
}

void MatrixLabelTest::showsCapitals_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("capitals");
  QTest::newRow("letters") << QStringLiteral("sternzeit lst") << QStringLiteral("STERNZEIT LST");
  QTest::newRow("umlauts") << QStringLiteral("äöü") << QStringLiteral("ÄÖÜ");
  // QString::toUpper would make "SS" of the sharp s, moving the A from cell 1 to cell 2; the
  // capital ẞ keeps it in place.
  QTest::newRow("sharp s keeps one cell") << QStringLiteral("ßa") << QStringLiteral("ẞA");
}

void MatrixLabelTest::showsCapitals() {
  QFETCH(QString, text);
  QFETCH(QString, capitals);
  const QImage shown = Paint(text);
  // Without this check, two blank labels would pass the comparison below.
  QVERIFY(shown != Paint(QString()));
  QCOMPARE(shown, Paint(capitals));
}

void MatrixLabelTest::showsSeventeenCellsOnly() {
  const QImage seventeen = Paint(kSiderealText);
  QCOMPARE(Paint(kSiderealText + QStringLiteral("88")), seventeen);
  // Nothing but black right of the last cell.
  MatrixLabel label;
  // This label only supplies coordinates, so it needs the same size as the one Paint grabbed. The
  // last dot ends at x = 275, and the loops sample the centres of the 5 × 30 logical pixels of the
  // right margin.
  label.resize(label.sizeHint());
  const qreal lastRight =
      label.dotRect(MatrixLabel::kCells - 1, 0, MatrixLabel::kColumns - 1).right();
  for (qreal y = 0.5; y < 30; y += 1.0)
    for (qreal x = lastRight + 0.5; x < 280; x += 1.0)
      QCOMPARE(Argb(PixelAt(seventeen, QPointF(x, y))), Argb(kBlack));
}

void MatrixLabelTest::unknownCharacterIsUnlit_data() {
  QTest::addColumn<QChar>("character");
  QTest::newRow("hash") << QChar(u'#');
  QTest::newRow("euro sign") << QChar(u'€');
  QTest::newRow("accented letter") << QChar(u'é');
}

void MatrixLabelTest::unknownCharacterIsUnlit() {
  QFETCH(QChar, character);
  MatrixLabel label;
  label.resize(label.sizeHint());
  label.setText(QString(character) + QStringLiteral("A"));
  const QImage image = GrabImage(label);
  for (int row = 0; row < MatrixLabel::kRows; ++row) {
    for (int column = 0; column < MatrixLabel::kColumns; ++column) {
      QVERIFY(!MatrixLabel::dotLit(character, row, column));
      // Unlit means grey, not black: the dots of a character without a glyph are still painted.
      QCOMPARE(Argb(PixelAt(image, label.dotRect(0, row, column).center())), Argb(kGrey));
    }
  }
}

void MatrixLabelTest::everyShownCharacterHasItsOwnGlyph() {
  // A missing or copied glyph shows up as an empty or a repeated pattern.
  QHash<QString, QChar> seen;
  for (const QChar c : kShownCharacters) {
    QString pattern;
    for (int row = 0; row < MatrixLabel::kRows; ++row)
      for (int column = 0; column < MatrixLabel::kColumns; ++column)
        pattern += MatrixLabel::dotLit(c, row, column) ? u'#' : u'.';
    // Checked before the search for duplicates, so a second missing glyph is reported as missing
    // and not as a lookalike of the first.
    QVERIFY2(pattern.contains(u'#'), qPrintable(QStringLiteral("no glyph for %1").arg(c)));
    QVERIFY2(!seen.contains(pattern),
             qPrintable(QStringLiteral("%1 looks like %2").arg(c).arg(seen.value(pattern))));
    seen.insert(pattern, c);
  }
  // The space is the one written character whose pattern must be empty, so it is kept out of the
  // list above and checked here.
  for (int row = 0; row < MatrixLabel::kRows; ++row)
    for (int column = 0; column < MatrixLabel::kColumns; ++column)
      QVERIFY(!MatrixLabel::dotLit(u' ', row, column));
}

void MatrixLabelTest::textChangedOnlyOnChange() {
  MatrixLabel label;
  // The spy is connected before the first write, so its count covers both; they carry the same
  // string and may announce only one change.
  QSignalSpy changed(&label, &MatrixLabel::textChanged);
  label.setProperty("text", QStringLiteral("LST:"));
  label.setText(QStringLiteral("LST:"));
  QCOMPARE(changed.count(), 1);
  QCOMPARE(label.text(), QStringLiteral("LST:"));
}

// Creates the QApplication that widgets need before any test constructs a label.
QTEST_MAIN(MatrixLabelTest)
#include "matrixlabel_test.moc"
