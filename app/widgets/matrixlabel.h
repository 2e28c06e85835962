// An LED dot-matrix label: one row of 17 character cells of 5 × 7 dots.
#pragma once

#include <QString>
#include <QWidget>

namespace widgets {

// Letters show as capitals; each character of the text takes one cell, and
// characters beyond the 17th are not shown. Its natural size is 280 × 30;
// a widget of another size shows the same layout scaled uniformly to fit,
// anchored at the top-left corner, on black.
class MatrixLabel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

 public:
  static constexpr int kCells = 17;
  static constexpr int kRows = 7;
  static constexpr int kColumns = 5;

  explicit MatrixLabel(QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);

  // Whether the dot at row (0 at the top) and column (0 at the left) is lit
  // in the glyph of c, shown as its capital. False for characters without a
  // glyph and for rows or columns out of range.
  static bool dotLit(QChar c, int row, int column);

  // The square that holds one dot, in widget coordinates; the dot is the
  // circle inscribed in it.
  QRectF dotRect(int cell, int row, int column) const;

  QSize sizeHint() const override;

 signals:
  void textChanged(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  qreal scale() const;  // widget units per design unit
  // The dot's square set on whole device pixels, at least one wide, ending
  // at least a pixel before the next dot to the right and below.
  QRectF dotOnPixels(int cell, int row, int column, qreal dpr) const;

  QString text_;
};

}  // namespace widgets
