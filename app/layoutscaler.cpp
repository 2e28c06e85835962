#include "app/layoutscaler.h"

#include <QEvent>
#include <QLayout>
#include <QStackedWidget>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace app {

namespace {

// A control of the stored layout: named, and not one of Qt's inner parts or
// a pop-up of its own.
bool IsControl(const QWidget* widget, const QWidget* window) {
  const QString name = widget->objectName();
  return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && widget->window() == window;
}

// A length or a position scaled and rounded to whole pixels.
int Scaled(int length, double scale) { return static_cast<int>(std::lround(length * scale)); }

// A rectangle with each edge at `scale` times its place, rounded: rectangles
// that meet still meet, and one inside another stays inside.
QRect ScaledEdges(const QRect& rect, double scale) {
  const int left = Scaled(rect.x(), scale);
  const int top = Scaled(rect.y(), scale);
  return {left, top, Scaled(rect.x() + rect.width(), scale) - left,
          Scaled(rect.y() + rect.height(), scale) - top};
}

// A least and a greatest size scaled so that they hold every size
// ScaledEdges can give the control: down for the least, up for the greatest,
// and "no limit" stays so.
QSize ScaledLeast(QSize size, double scale) {
  return {static_cast<int>(std::floor(size.width() * scale)),
          static_cast<int>(std::floor(size.height() * scale))};
}
QSize ScaledGreatest(QSize size, double scale) {
  const auto up = [scale](int length) {
    return length >= QWIDGETSIZE_MAX ? length : static_cast<int>(std::ceil(length * scale));
  };
  return {up(size.width()), up(size.height())};
}

QFont ScaledFont(const QFont& font, double scale) {
  QFont scaled = font;
  if (font.pointSizeF() > 0) {
    scaled.setPointSizeF(font.pointSizeF() * scale);
  } else if (font.pixelSize() > 0) {
    scaled.setPixelSize(std::max(1, Scaled(font.pixelSize(), scale)));
  }
  return scaled;
}

constexpr QSize kNoLeast(0, 0);
constexpr QSize kNoGreatest(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

}  // namespace

LayoutScaler::LayoutScaler(QWidget* window)
    : QObject(window), window_(window), layoutSize_(window->size()) {
  std::vector<QWidget*> widgets{window};
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (IsControl(widget, window)) widgets.push_back(widget);
  }
  for (QWidget* widget : widgets) {
    if (widget->layout() != nullptr) layouts_.emplace_back(widget->layout());
  }
  // The layouts place their controls at the layout's size now, before the
  // window is first shown, so that every place can be read.
  for (const QPointer<QLayout>& layout : layouts_) {
    layout->invalidate();
    layout->activate();
  }
  for (QWidget* widget : widgets) {
    if (widget->testAttribute(Qt::WA_SetFont)) fonts_.push_back({widget, widget->font()});
    if (widget == window) continue;
    // A page of a stack fills it whenever it is shown, but the stack's
    // layout places only the page shown now.
    QWidget* parent = widget->parentWidget();
    const QRect place = qobject_cast<QStackedWidget*>(parent) != nullptr
                            ? QRect(parent->mapTo(window, QPoint(0, 0)), parent->size())
                            : QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    controls_.push_back({.widget = widget,
                         .geometry = widget->geometry(),
                         .placed = place,
                         .parentCorner = parent->mapTo(window, QPoint(0, 0)),
                         .minimum = widget->minimumSize(),
                         .maximum = widget->maximumSize()});
  }
  window->setMinimumSize(static_cast<int>(std::ceil(layoutSize_.width() * kLeastScale)),
                         static_cast<int>(std::ceil(layoutSize_.height() * kLeastScale)));
  window->installEventFilter(this);
}

bool LayoutScaler::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Resize) fit();
  return false;
}

void LayoutScaler::fit() {
  const double scale = std::min(double(window_->width()) / layoutSize_.width(),
                                double(window_->height()) / layoutSize_.height());
  if (scale >= 1.0) {
    if (scale_ < 1.0) restore();
  } else if (scale != scale_) {
    reduce(scale);
  }
}

void LayoutScaler::reduce(double scale) {
  if (scale_ == 1.0) {
    for (const QPointer<QLayout>& layout : layouts_) {
      if (layout != nullptr) layout->setEnabled(false);
    }
  }
  scale_ = scale;
  for (const OwnFont& own : fonts_) {
    if (own.widget != nullptr) own.widget->setFont(ScaledFont(own.font, scale));
  }
  for (const Control& control : controls_) {
    QWidget* widget = control.widget;
    if (widget == nullptr) continue;
    if (control.minimum != kNoLeast) widget->setMinimumSize(ScaledLeast(control.minimum, scale));
    if (control.maximum != kNoGreatest) {
      widget->setMaximumSize(ScaledGreatest(control.maximum, scale));
    }
    const QPoint parentCorner(Scaled(control.parentCorner.x(), scale),
                              Scaled(control.parentCorner.y(), scale));
    widget->setGeometry(ScaledEdges(control.placed, scale).translated(-parentCorner));
  }
}

void LayoutScaler::restore() {
  scale_ = 1.0;
  for (const OwnFont& own : fonts_) {
    if (own.widget != nullptr) own.widget->setFont(own.font);
  }
  for (const Control& control : controls_) {
    QWidget* widget = control.widget;
    if (widget == nullptr) continue;
    if (control.minimum != kNoLeast) widget->setMinimumSize(control.minimum);
    if (control.maximum != kNoGreatest) widget->setMaximumSize(control.maximum);
    widget->setGeometry(control.geometry);
  }
  for (const QPointer<QLayout>& layout : layouts_) {
    if (layout == nullptr) continue;
    layout->setEnabled(true);
    layout->invalidate();
    layout->activate();
  }
}

}  // namespace app
