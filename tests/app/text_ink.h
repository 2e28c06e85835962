// Reading a control's text off the screen: how much of it shows and how well
// it stands out. The window is grabbed over the control once as it stands and
// once with the control's text taken away; the pixels that differ are the
// text's ink.
#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "app/contrast.h"

namespace textink {

// The line edit that shows a field's text: the control itself, or the
// editor inside a spin box or date field.
inline QLineEdit* Editor(QWidget* control) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit;
  if (qobject_cast<QAbstractSpinBox*>(control) != nullptr) return control->findChild<QLineEdit*>();
  return nullptr;
}

// Whether a control shows a text of its own that this reading understands.
inline bool HasText(QWidget* control) {
  return Editor(control) != nullptr || qobject_cast<QAbstractButton*>(control) != nullptr ||
         qobject_cast<QLabel*>(control) != nullptr || qobject_cast<QComboBox*>(control) != nullptr;
}

// The text a control shows.
inline QString ShownText(QWidget* control) {
  if (QLineEdit* edit = Editor(control)) return edit->displayText();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* list = qobject_cast<QComboBox*>(control)) return list->currentText();
  return {};
}

// Replaces the text a control shows without telling anyone: the control's
// signals (and a field's reaction to its editor) stay quiet.
inline void ReplaceText(QWidget* control, const QString& text) {
  if (QLineEdit* edit = Editor(control)) {
    const QSignalBlocker quiet(edit);
    edit->setText(text);
    edit->setCursorPosition(0);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
  } else if (auto* list = qobject_cast<QComboBox*>(control)) {
    const QSignalBlocker quiet(list);
    list->setItemText(list->currentIndex(), text);
  }
}

// The font the text is set in.
inline QFont TextFont(QWidget* control) {
  if (QLineEdit* edit = Editor(control)) return edit->font();
  return control->font();
}

// The screen pixels over a control, device pixels, as the window shows them.
inline QImage Grab(QWidget* control) {
  QWidget* window = control->window();
  const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
  return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// Bounding box of the pixels in which two images of one size differ.
inline QRect DifferenceBox(const QImage& a, const QImage& b) {
  QRect box;
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (rowA[x] != rowB[x]) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// What the control's text looks like on the screen.
struct Ink {
  QString text;       // the text shown
  QRect box;          // its ink, device pixels within the control
  QSize unclipped;    // the ink of the same text set alone in the same font, device pixels
  double contrast{};  // the highest contrast of an ink pixel against the pixel beneath it
  QColor colour;      // that ink pixel
  QColor background;  // the pixel beneath it

  // Whether the whole text shows: its ink is as wide and as tall as the
  // text's own, within a device pixel or two of glyph placement.
  bool Fits(double devicePixelRatio) const {
    const int slack = 1 + static_cast<int>(std::ceil(devicePixelRatio));
    return box.width() + slack >= unclipped.width() && box.height() + slack >= unclipped.height();
  }
};

// The ink of a text set alone, black on white, in a font at a pixel ratio.
inline QSize UnclippedInk(const QString& text, const QFont& font, double devicePixelRatio) {
  const QFontMetricsF metrics(font);
  const QSizeF logical(metrics.horizontalAdvance(text) + 4 * metrics.height(),
                       3 * metrics.height());
  QImage blank((logical * devicePixelRatio).toSize(), QImage::Format_RGB32);
  blank.setDevicePixelRatio(devicePixelRatio);
  blank.fill(Qt::white);
  QImage inked = blank;
  {
    QPainter painter(&inked);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(2 * metrics.height(), metrics.height() + metrics.ascent()), text);
  }
  return DifferenceBox(inked, blank).size();
}

// Reads the control's text off the window's pixels.
inline Ink Read(QWidget* control) {
  Ink ink;
  ink.text = ShownText(control);
  const QImage shown = Grab(control);
  ReplaceText(control, QString());
  const QImage bare = Grab(control);
  ReplaceText(control, ink.text);
  ink.box = DifferenceBox(shown, bare);
  ink.unclipped = UnclippedInk(ink.text, TextFont(control), shown.devicePixelRatio());
  for (int y = ink.box.top(); y <= ink.box.bottom(); ++y) {
    for (int x = ink.box.left(); x <= ink.box.right(); ++x) {
      const QColor over = shown.pixelColor(x, y);
      const QColor under = bare.pixelColor(x, y);
      const double ratio = app::ContrastRatio(over, under);
      if (ratio > ink.contrast) {
        ink.contrast = ratio;
        ink.colour = over;
        ink.background = under;
      }
    }
  }
  return ink;
}

}  // namespace textink
