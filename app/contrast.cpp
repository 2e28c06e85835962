#include "app/contrast.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

// sRGB channel (0 to 1) to linear light, with the WCAG 2 breakpoint.
double Linear(double channel) {
  return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Step of the HSL lightness while looking for a shade, in Qt's 0..255 scale.
constexpr int kLightnessStep = 1;

double LeastContrast(const QColor& text, const QList<QColor>& background) {
  double least = std::numeric_limits<double>::infinity();
  for (const QColor& pixel : background) least = std::min(least, ContrastRatio(text, pixel));
  return least;
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ShadeReaching(const QColor& colour, const QColor& background, double ratio) {
  if (ContrastRatio(colour, background) >= ratio) return colour;
  // Go the way that has more contrast to give: toward white or toward black.
  const bool lighten = ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background);
  const QColor hsl = colour.toHsl();
  const int hue = hsl.hslHue();
  const int saturation = hsl.hslSaturation();
  for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255;
       lightness += lighten ? kLightnessStep : -kLightnessStep) {
    const QColor shade = QColor::fromHsl(hue, saturation, lightness, colour.alpha()).toRgb();
    if (ContrastRatio(shade, background) >= ratio) return shade;
  }
  QColor end = lighten ? QColor(Qt::white) : QColor(Qt::black);
  end.setAlpha(colour.alpha());
  return end;
}

QColor BetterTextOn(const QColor& first, const QColor& second, const QList<QColor>& background) {
  return LeastContrast(first, background) >= LeastContrast(second, background) ? first : second;
}

}  // namespace app
