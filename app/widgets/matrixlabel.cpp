#include "app/widgets/matrixlabel.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "app/widgets/accessibility.h"

namespace widgets {

namespace {

// Design units, one per pixel at the natural size. A dot is kDotSize across
// on a pitch of kDotPitch, so five columns fill the cell width and seven
// rows the cell height exactly: 5·3 − 1 = 14, 7·3 − 1 = 20.
constexpr int kCellWidth = 14;
constexpr int kCellHeight = 20;
constexpr int kCellGap = 2;
constexpr int kMargin = 5;  // on every side
constexpr int kDotSize = 2;
constexpr int kDotPitch = 3;
constexpr int kCellPitch = kCellWidth + kCellGap;
constexpr int kWidth =
    2 * kMargin + MatrixLabel::kCells * kCellWidth + (MatrixLabel::kCells - 1) * kCellGap;
constexpr int kHeight = 2 * kMargin + kCellHeight;
static_assert(kWidth == 280 && kHeight == 30);
static_assert(MatrixLabel::kColumns * kDotPitch - (kDotPitch - kDotSize) == kCellWidth);
static_assert(MatrixLabel::kRows * kDotPitch - (kDotPitch - kDotSize) == kCellHeight);

// Below this many device pixels a circle is only a blur; the dot is then
// drawn as its full square, which keeps it sharp and at its true colour.
constexpr qreal kRoundDotPixels = 3.0;

constexpr QRgb kLitColour = 0xFF00FF00;    // lime
constexpr QRgb kUnlitColour = 0xFF808080;  // grey
constexpr QRgb kBackground = 0xFF000000;

// One glyph: seven rows from the top, each five bits, 0x10 the left column.
struct Glyph {
  char16_t code;
  std::array<std::uint8_t, MatrixLabel::kRows> rows;
};

constexpr Glyph kGlyphs[] = {
    {u'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {u'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {u'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {u'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {u'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {u'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {u'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {u'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {u'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {u'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {u'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {u'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {u'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {u'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {u'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {u'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {u'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {u'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {u'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {u'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {u'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {u'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {u'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {u'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {u'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
    {u'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    // Umlauts: the two dots in the top row over a letter five rows high.
    {u'Ä', {0x0A, 0x00, 0x0E, 0x11, 0x1F, 0x11, 0x11}},
    {u'Ö', {0x0A, 0x00, 0x0E, 0x11, 0x11, 0x11, 0x0E}},
    {u'Ü', {0x0A, 0x00, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {u'ß', {0x0C, 0x12, 0x12, 0x16, 0x11, 0x11, 0x16}},
    {u'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {u'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {u'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {u'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {u'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {u'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {u'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {u'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {u'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {u'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {u' ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {u':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {u'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {u'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {u',', {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}},
    {u'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
    {u'/', {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00}},
    {u'°', {0x0E, 0x0A, 0x0E, 0x00, 0x00, 0x00, 0x00}},
    {u'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}},
    {u')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {u'=', {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00}},
    {u'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
};

// The glyph that shows c, or nullptr. Letters map to their capitals one
// character for one, so 'ß' keeps its own glyph (as does capital 'ẞ').
const Glyph* GlyphOf(QChar c) {
  char16_t code = c.toUpper().unicode();
  if (code == u'ẞ') code = u'ß';
  for (const Glyph& glyph : kGlyphs)
    if (glyph.code == code) return &glyph;
  return nullptr;
}

}  // namespace

MatrixLabel::MatrixLabel(QWidget* parent) : QWidget(parent) {
  // Every pixel is painted, black where there is no dot.
  setAttribute(Qt::WA_OpaquePaintEvent);
  InstallWidgetAccessibility();
}

QString MatrixLabel::text() const { return text_; }

void MatrixLabel::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update();
  // A screen reader reads the label by its text: tell it the text changed.
  QAccessibleEvent changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  emit textChanged(text_);
}

bool MatrixLabel::dotLit(QChar c, int row, int column) {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return false;
  const Glyph* glyph = GlyphOf(c);
  return glyph != nullptr && (glyph->rows[row] >> (kColumns - 1 - column) & 1) != 0;
}

QRectF MatrixLabel::dotRect(int cell, int row, int column) const {
  const qreal s = scale();
  return QRectF((kMargin + cell * kCellPitch + column * kDotPitch) * s,
                (kMargin + row * kDotPitch) * s, kDotSize * s, kDotSize * s);
}

QRectF MatrixLabel::dotOnPixels(int cell, int row, int column, qreal dpr) const {
  const QRectF dot = dotRect(cell, row, column);
  // Where the next dot to the right and the next one down begin.
  const QPointF next = dotRect(cell, row + 1, column + 1).topLeft();
  // First and one-past-last device pixel along one axis: at least one.
  const auto span = [dpr](qreal start, qreal end, qreal nextStart) {
    const int first = qRound(start * dpr);
    return std::pair{first,
                     std::max(first + 1, std::min(qRound(end * dpr), qRound(nextStart * dpr) - 1))};
  };
  const auto [left, right] = span(dot.left(), dot.right(), next.x());
  const auto [top, bottom] = span(dot.top(), dot.bottom(), next.y());
  return {left / dpr, top / dpr, (right - left) / dpr, (bottom - top) / dpr};
}

QSize MatrixLabel::sizeHint() const { return QSize(kWidth, kHeight); }

qreal MatrixLabel::scale() const {
  return qMin(width() / qreal(kWidth), height() / qreal(kHeight));
}

void MatrixLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(kBackground));

  const qreal dotPixels = kDotSize * scale() * painter.device()->devicePixelRatioF();
  const bool round = dotPixels >= kRoundDotPixels;
  painter.setRenderHint(QPainter::Antialiasing, round);
  painter.setPen(Qt::NoPen);
  const QBrush lit(QColor::fromRgba(kLitColour));
  const QBrush unlit(QColor::fromRgba(kUnlitColour));

  // Below one device pixel per design unit the gaps of one unit between the
  // dots would close up in places: each square is then set on whole device
  // pixels and ends a pixel before the next begins.
  const qreal dpr = painter.device()->devicePixelRatioF();
  const bool onPixels = scale() * dpr < 1.0;

  for (int cell = 0; cell < kCells; ++cell) {
    const QChar c = cell < text_.size() ? text_.at(cell) : QChar(u' ');
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const QBrush& brush = dotLit(c, row, column) ? lit : unlit;
        const QRectF dot =
            onPixels ? dotOnPixels(cell, row, column, dpr) : dotRect(cell, row, column);
        if (round) {
          painter.setBrush(brush);
          painter.drawEllipse(dot);
        } else {
          painter.fillRect(dot, brush);
        }
      }
    }
  }
}

}  // namespace widgets
