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

#include "app/colour_scheme.h"
#include "app/contrast.h"

namespace app {

namespace {

// The contrast every text colour the window derives reaches on its background:
// a margin above the 4.5:1 that WCAG 2 asks of normal text (level AA), so
// that a reading of the anti-aliased glyphs, whose edges blend into the
// background, still finds 4.5:1.
constexpr double kShadeContrast = 5.0;

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

// The light scheme's colours. The read-outs and the tinted buttons have the
// named colours brown, dark blue, gold and teal, as CSS and SVG name them;
// the bars and the summary panel have the program's own.
constexpr QRgb kBrown = 0xFFA52A2A;
constexpr QRgb kDarkBlue = 0xFF00008B;
constexpr QRgb kGold = 0xFFFFD700;
constexpr QRgb kTeal = 0xFF008080;
constexpr QRgb kNavy = 0xFF1F3A5F;   // the top bar: white reads on it at 11.5:1
constexpr QRgb kMist = 0xFFE8ECF2;   // the bottom bar, a pale blue-grey
constexpr QRgb kSlate = 0xFF505A69;  // the footer's text: 5.9:1 on the mist
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kClear = 0x00FFFFFF;  // no colour: what lies beneath shows

// One colour of one control in the light scheme.
struct ControlColour {
  const char* control;  // its object name in TB.ui
  QPalette::ColorRole role;
  QRgb colour;
};

constexpr ControlColour kLightColours[] = {
    // The top bar: the title and the page buttons white on navy.
    {"TopToolBar", QPalette::Window, kNavy},
    {"TopToolBar", QPalette::Button, kNavy},
    {"TopToolBar", QPalette::WindowText, kWhite},
    {"TopToolBar", QPalette::ButtonText, kWhite},
    // The sun's altitude brown, the moon's dark blue.
    {"SohEdt", QPalette::Text, kBrown},
    {"MohEdt", QPalette::Text, kDarkBlue},
    // "TB-Sonne" gold, the second page's "KS neu" teal, the day arc's city
    // dark blue.
    {"Tbsonne", QPalette::Button, kGold},
    {"Ksneu", QPalette::Button, kTeal},
    {"OrtswahlBtn", QPalette::WindowText, kDarkBlue},
    // The summary panel white; its fields show it through.
    {"Pn_Aktdaten", QPalette::Window, kWhite},
    {"AusdatEdt", QPalette::Base, kClear},
    {"AuszeitEdt", QPalette::Base, kClear},
    {"AushoeheEdt", QPalette::Base, kClear},
    {"AusMoonageEdt", QPalette::Base, kClear},
    // The bottom bar: the footer slate on mist.
    {"BottomToolBar", QPalette::Window, kMist},
    {"BottomToolBar", QPalette::WindowText, kSlate},
};

// A disabled control's own colours are drawn at half opacity, faded into what
// lies beneath; a clear colour stays clear.
constexpr int kDisabledAlpha = 128;

// The light palette of a control: the table's colours for it, alike in an
// active and an inactive window; none set for a control the table leaves out.
QPalette LightPalette(const QString& control) {
  QPalette palette;
  for (const ControlColour& c : kLightColours) {
    if (control != QLatin1String(c.control)) continue;
    QColor colour = QColor::fromRgba(c.colour);
    palette.setColor(QPalette::Active, c.role, colour);
    palette.setColor(QPalette::Inactive, c.role, colour);
    colour.setAlpha(std::min(colour.alpha(), kDisabledAlpha));
    palette.setColor(QPalette::Disabled, c.role, colour);
  }
  return palette;
}

// A surface is a filled control whose light colours give it a background of
// its own: the two bars and the summary panel.
bool IsSurface(const QWidget* widget, const QPalette& light) {
  return widget->autoFillBackground() && light.isBrushSet(QPalette::Active, QPalette::Window);
}

// A tinted button: a push button whose light colours give it a button colour.
bool IsTinted(const QWidget* widget, const QPalette& light) {
  return qobject_cast<const QPushButton*>(widget) != nullptr &&
         light.isBrushSet(QPalette::Active, QPalette::Button);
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

// Each control keeps its light palette as it resolves it, with the colours it
// takes from around it where the table sets none, so that setting it again
// changes nothing; a control comes after the controls around it.
WindowLook::WindowLook(QWidget* window) : QObject(window), window_(window) {
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    const QPalette light = LightPalette(widget->objectName());
    if (light.resolveMask() == 0) continue;
    widget->setPalette(light);
    light_.emplace_back(widget, widget->palette());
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
  const bool dark = DesktopColourScheme() == ColourScheme::Dark;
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
  for (const auto& [widget, light] : light_) {
    if (!IsSurface(widget, light)) continue;
    if (!dark) {
      SetPalette(widget, light);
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

// A coloured text keeps its light colour in the light scheme and takes a
// shade of its hue that reaches the legible contrast in the dark one; a
// tinted button's text reads best on the tint as drawn.
void WindowLook::applyTexts(bool dark) {
  for (const auto& [widget, light] : light_) {
    if (IsSurface(widget, light)) continue;
    QPalette palette = light;
    const QPalette::ColorRole text = widget->foregroundRole();
    if (dark && light.isBrushSet(QPalette::Active, text)) {
      const QColor background = Beneath(widget);
      for (QPalette::ColorGroup group : kGroups) {
        palette.setColor(group, text,
                         ShadeReaching(light.color(group, text), background, kShadeContrast));
      }
    }
    SetPalette(widget, palette);
    if (IsTinted(widget, light)) {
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
