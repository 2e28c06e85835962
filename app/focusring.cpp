#include "app/focusring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>

#include "app/contrast.h"

namespace app {

namespace {

// The ring's own style: QFocusFrame asks its style where the frame goes. On
// the control's own rectangle (no margins, which would reach over the
// neighbours), drawn above the control and everything else, unmasked.
class RingStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_FocusFrame_AboveWidget) return 1;
    if (hint == SH_FocusFrame_Mask) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// A style as another draws a control without the keyboard focus: the focus
// states taken out of every option, no focus rectangle.
class UnfocusedStyle : public QProxyStyle {
 public:
  explicit UnfocusedStyle(const QString& key) : QProxyStyle(key) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameFocusRect) return;
    const Unfocused unfocused(option);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const Unfocused unfocused(option);
    QProxyStyle::drawControl(element, option, painter, widget);
  }
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const Unfocused unfocused(option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }

 private:
  // Takes the focus states out of an option for one drawing call. A widget
  // makes its options afresh for every call, as objects of its own.
  class Unfocused {
   public:
    explicit Unfocused(const QStyleOption* option)
        : option_(const_cast<QStyleOption*>(option)), state_(option->state) {
      option_->state &= ~(State_HasFocus | State_KeyboardFocusChange | State_FocusAtBorder);
    }
    ~Unfocused() { option_->state = state_; }
    Unfocused(const Unfocused&) = delete;
    Unfocused& operator=(const Unfocused&) = delete;

   private:
    QStyleOption* option_;
    QStyle::State state_;
  };
};

// Tells whether the user last worked the application with the keyboard or
// with a pointer (mouse, finger, pen), from every input event.
class KeyboardUse : public QObject {
 public:
  explicit KeyboardUse(QObject* parent, std::function<void(bool)> changed)
      : QObject(parent), changed_(std::move(changed)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: Set(true); break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::TouchBegin:
      case QEvent::TabletPress: Set(false); break;
      default: break;
    }
    return false;
  }

 private:
  void Set(bool keyboard) {
    if (keyboard == keyboard_) return;
    keyboard_ = keyboard;
    changed_(keyboard);
  }

  std::function<void(bool)> changed_;
  bool keyboard_ = false;
};

// The control of the window's layout that a focus widget belongs to: itself,
// or the named control it is an inner part of (the line edit inside a date
// field). None for a widget of another window (a pop-up).
QWidget* ControlOf(QWidget* widget, const QWidget* window) {
  if (widget == nullptr || widget->window() != window) return nullptr;
  for (QWidget* w = widget; w != nullptr && w != window; w = w->parentWidget()) {
    const QString name = w->objectName();
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) return w;
  }
  return nullptr;
}

}  // namespace

FocusRing::FocusRing(QWidget* window) : QFocusFrame(window), window_(window) {
  auto* style = new RingStyle;
  style->setParent(this);
  setStyle(style);
  hide();
  new KeyboardUse(this, [this](bool keyboard) {
    keyboard_ = keyboard;
    follow();
  });
  connect(qApp, &QApplication::focusChanged, this, &FocusRing::follow);
}

void FocusRing::follow() {
  QWidget* control = keyboard_ ? ControlOf(QApplication::focusWidget(), window_) : nullptr;
  if (control == widget()) return;
  if (widget() != nullptr) {
    setWidget(nullptr);
    // The control the ring leaves gets its own style back once the event
    // that moved the focus is through: it may be a control on its way out
    // (the focus leaves it as it is destroyed), and one that is gone keeps
    // nothing to give back.
    QTimer::singleShot(0, this, &FocusRing::giveBackStyles);
  }
  if (control == nullptr) return;
  drawUnfocused(control);
  setWidget(control);
  takeColours();
}

void FocusRing::drawUnfocused(QWidget* control) {
  const auto same = [control](const Restyled& r) { return r.control == control; };
  if (std::find_if(restyled_.begin(), restyled_.end(), same) != restyled_.end()) return;
  restyled_.push_back(
      {control, control->testAttribute(Qt::WA_SetStyle) ? control->style() : nullptr});
  const QString name = control->style()->name();
  QStyle*& unfocused = unfocusedStyles_[name];
  if (unfocused == nullptr) {
    unfocused = new UnfocusedStyle(name);
    unfocused->setParent(this);
  }
  control->setStyle(unfocused);
}

void FocusRing::giveBackStyles() {
  std::vector<Restyled> kept;
  for (Restyled& r : restyled_) {
    if (r.control == nullptr) continue;
    if (r.control == widget()) {
      kept.push_back(r);
      continue;
    }
    r.control->setStyle(r.own);
  }
  restyled_ = std::move(kept);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget() && !coloursPending_) {
    switch (event->type()) {
      case QEvent::Resize:
      case QEvent::PaletteChange:
      case QEvent::StyleChange:
      case QEvent::EnabledChange:
        // Once the control has settled and drawn itself anew.
        coloursPending_ = true;
        QTimer::singleShot(0, this, [this] {
          coloursPending_ = false;
          if (widget() != nullptr) takeColours();
        });
        break;
      default: break;
    }
  }
  return QFocusFrame::eventFilter(watched, event);
}

void FocusRing::takeColours() {
  QWidget* control = widget();
  const QRect area(control->mapTo(window_, QPoint(0, 0)), control->size());
  const bool shown = isVisible();
  if (shown) hide();
  const QImage pixels = window_->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  if (shown) show();

  const qreal ratio = pixels.devicePixelRatio();
  const int band = qRound(kWidth * ratio);
  ring_ = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
  ring_.setDevicePixelRatio(ratio);
  ring_.fill(Qt::transparent);
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      const bool inBand =
          x < band || y < band || x >= pixels.width() - band || y >= pixels.height() - band;
      if (!inBand) continue;
      const QColor covered = pixels.pixelColor(x, y);
      const bool darker = ContrastRatio(covered, black) >= ContrastRatio(covered, white);
      ring_.setPixelColor(x, y, darker ? black : white);
    }
  }
  update();
}

void FocusRing::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), ring_);
}

}  // namespace app
