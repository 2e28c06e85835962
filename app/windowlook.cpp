#include "app/windowlook.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "app/contrast.h"

namespace app {

namespace {

// Shades the window derives aim a little above the legible minimum, so that
// a reading of their anti-aliased glyphs still finds it.
constexpr double kShadeContrast = 5.0;

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

// A surface is a filled control whose stored colours give it a background
// of its own: the two bars and the summary panel.
bool IsSurface(const QWidget* widget, const QPalette& stored) {
  return widget->autoFillBackground() && stored.isBrushSet(QPalette::Active, QPalette::Window);
}

// A tinted button: a push button whose stored colours give it a button colour.
bool IsTinted(const QWidget* widget, const QPalette& stored) {
  return qobject_cast<const QPushButton*>(widget) != nullptr &&
         stored.isBrushSet(QPalette::Active, QPalette::Button);
}

// The colour a control's text is set on: its own base or window colour when
// it paints one, else that of the nearest filled control around it.
QColor Beneath(const QWidget* widget) {
  const QPalette::ColorRole role = widget->backgroundRole();
  const QColor own = widget->palette().color(role);
  const bool paintsOwn = widget->autoFillBackground() ||
                         (qobject_cast<const QLineEdit*>(widget) != nullptr && own.alpha() > 0);
  if (paintsOwn || widget->parentWidget() == nullptr) return own;
  return Beneath(widget->parentWidget());
}

// Gives a control its colours unless it has them already: a palette set
// again costs a palette change event for it and every control inside it.
void SetPalette(QWidget* widget, const QPalette& palette) {
  if (widget->palette() != palette || widget->palette().resolveMask() != palette.resolveMask()) {
    widget->setPalette(palette);
  }
}

// The colours of a button's face, as its style draws it without text, each
// once: a gradient of a few thousand pixels has a few dozen colours, and the
// least contrast over them is the least over its pixels.
QList<QColor> DrawnFace(const QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.features = QStyleOptionButton::None;
  QImage face(button->size(), QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::transparent);
  {
    QPainter painter(&face);
    button->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, button);
  }
  const QRect contents =
      button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button) & face.rect();
  std::vector<QRgb> opaque;
  for (int y = contents.top(); y <= contents.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(face.constScanLine(y));
    for (int x = contents.left(); x <= contents.right(); ++x) {
      if (qAlpha(line[x]) == 255) opaque.push_back(line[x]);
    }
  }
  std::sort(opaque.begin(), opaque.end());
  opaque.erase(std::unique(opaque.begin(), opaque.end()), opaque.end());
  QList<QColor> colours;
  for (QRgb pixel : opaque) colours.append(QColor::fromRgb(pixel));
  if (colours.isEmpty()) colours.append(Beneath(button->parentWidget()));
  return colours;
}

}  // namespace

WindowLook::WindowLook(QWidget* window) : QObject(window), window_(window) {
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->testAttribute(Qt::WA_SetPalette)) stored_.emplace_back(widget, widget->palette());
  }
  window->installEventFilter(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
          &WindowLook::scheduleUpdate);
#endif
  update();
}

void WindowLook::update() {
  updatePending_ = false;
  scheme_ = DesktopColourScheme();
  const bool dark = scheme_ == ColourScheme::Dark;
  applySurfaces(dark);
  applyTexts(dark);
}

bool WindowLook::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::ApplicationPaletteChange:
      case QEvent::ThemeChange:
      case QEvent::StyleChange: scheduleUpdate(); break;
      default: break;
    }
  }
  return QObject::eventFilter(watched, event);
}

// A change of the desktop's look arrives as several events at once (theme,
// palette, style); the look is worked out once, after the last of them.
void WindowLook::scheduleUpdate() {
  if (updatePending_) return;
  updatePending_ = true;
  QTimer::singleShot(0, this, [this] {
    if (updatePending_) update();
  });
}

// In the dark scheme a surface takes the palette's base colour, with the
// palette's own text; disabled text on it is lightened until it reads.
void WindowLook::applySurfaces(bool dark) {
  for (const auto& [widget, stored] : stored_) {
    if (!IsSurface(widget, stored)) continue;
    if (!dark) {
      SetPalette(widget, stored);
      continue;
    }
    const QPalette desktop = QApplication::palette(widget);
    QPalette palette;
    for (QPalette::ColorGroup group : kGroups) {
      const QColor base = desktop.color(group, QPalette::Base);
      palette.setColor(group, QPalette::Window, base);
      palette.setColor(group, QPalette::Button, base);
      for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(group, text,
                         ShadeReaching(desktop.color(group, text), base, kShadeContrast));
      }
    }
    SetPalette(widget, palette);
  }
}

// A coloured text keeps its stored colour in the light scheme and takes a
// shade of its hue that reaches the legible contrast in the dark one; a
// tinted button's text reads best on the tint as drawn.
void WindowLook::applyTexts(bool dark) {
  for (const auto& [widget, stored] : stored_) {
    if (IsSurface(widget, stored)) continue;
    QPalette palette = stored;
    const QPalette::ColorRole text = widget->foregroundRole();
    if (dark && stored.isBrushSet(QPalette::Active, text)) {
      const QColor background = Beneath(widget);
      for (QPalette::ColorGroup group : kGroups) {
        palette.setColor(group, text,
                         ShadeReaching(stored.color(group, text), background, kShadeContrast));
      }
    }
    SetPalette(widget, palette);
    if (IsTinted(widget, stored)) {
      auto* button = static_cast<QPushButton*>(widget);
      const QList<QColor> face = DrawnFace(button);
      const QColor own = button->palette().color(QPalette::ButtonText);
      const QColor best = BetterTextOn(BetterTextOn(own, Qt::black, face), Qt::white, face);
      for (QPalette::ColorGroup group : kGroups)
        palette.setColor(group, QPalette::ButtonText, best);
      SetPalette(widget, palette);
    }
  }
}

}  // namespace app
