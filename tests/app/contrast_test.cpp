// WCAG 2 contrast, and the shades and text colours the window derives from it.
#include <gtest/gtest.h>

#include <QColor>

#include "app/contrast.h"
#include "tests/app/wcag.h"

namespace {

// Half a unit of the second decimal: a quoted 4.54 accepts 4.535 to 4.545.
constexpr double kRatio1e2 = 0.005;  // ratios are quoted to two decimals

struct RatioCase {
  QRgb a;
  QRgb b;
  double ratio;
  const char* source;
};

class ContrastRatioTest : public testing::TestWithParam<RatioCase> {};

TEST_P(ContrastRatioTest, MatchesPublishedValues) {
  const RatioCase& c = GetParam();
  EXPECT_NEAR(app::ContrastRatio(QColor(c.a), QColor(c.b)), c.ratio, kRatio1e2) << c.source;
  EXPECT_DOUBLE_EQ(app::ContrastRatio(QColor(c.a), QColor(c.b)),
                   app::ContrastRatio(QColor(c.b), QColor(c.a)))
      << "either order";
}

// The two greys lie on either side of 4.5:1, so a slight luminance error shows. Plain teal's
// luminance is about 0.170: white gives 1.05 / 0.220 = 4.77, black 0.220 / 0.05 = 4.40.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContrastRatioTest,
    testing::Values(RatioCase{0x000000, 0xffffff, 21.0, "the largest ratio, WCAG 2"},
                    RatioCase{0x808080, 0x808080, 1.0, "a colour on itself"},
                    RatioCase{0x767676, 0xffffff, 4.54, "WebAIM: the lightest grey for 4.5:1"},
                    RatioCase{0x777777, 0xffffff, 4.48, "WebAIM: one step lighter fails"},
                    RatioCase{0xffffff, 0x008080, 4.77, "white on plain teal"},
                    RatioCase{0x000000, 0x008080, 4.40, "black on plain teal"}));

struct ShadeCase {
  QRgb colour;
  QRgb background;
  const char* what;
};

class ShadeReachingTest : public testing::TestWithParam<ShadeCase> {};

// The shade keeps hue and saturation, reaches the ratio, and is the nearest
// such shade: one lightness step back falls short.
TEST_P(ShadeReachingTest, NearestShadeOfTheSameHueThatReaches) {
  const ShadeCase& c = GetParam();
  const QColor colour(c.colour);
  const QColor background(c.background);
  const QColor shade = app::ShadeReaching(colour, background, wcag::kTextContrast);
  EXPECT_GE(app::ContrastRatio(shade, background), wcag::kTextContrast) << c.what;
  EXPECT_EQ(shade.hslHue(), colour.hslHue()) << c.what;
  // Converting between RGB and HSL rounds, hence the margin of 2 on the 0 to 255 scale.
  EXPECT_NEAR(shade.hslSaturation(), colour.hslSaturation(), 2) << c.what;
  // Points from the shade back to the starting colour: -1 after lightening, +1 after darkening. An
  // unchanged colour would also get +1, so each case must start below the ratio.
  const int back = shade.lightness() > colour.lightness() ? -1 : 1;
  const QColor nearer =
      QColor::fromHsl(shade.hslHue(), shade.hslSaturation(), shade.lightness() + back);
  EXPECT_LT(app::ContrastRatio(nearer, background), wcag::kTextContrast) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShadeReachingTest,
    testing::Values(ShadeCase{0xa52a2a, 0x242424, "brown on a dark field: lighter"},
                    ShadeCase{0x00008b, 0x242424, "dark blue on a dark field: lighter"},
                    ShadeCase{0x00008b, 0x323232, "dark blue on a dark window: lighter"},
                    ShadeCase{0xffd700, 0xffffff, "gold on white: darker"}));

TEST(ShadeReaching, AColourThatReadsStaysAsItIs) {
  // Brown on white already has about 7.1:1. QColor's == compares the colour spec too, so the
  // result must still be an RGB colour.
  EXPECT_EQ(app::ShadeReaching(QColor(0xa52a2a), Qt::white, wcag::kTextContrast), QColor(0xa52a2a));
}

// A grey's hue is -1 in QColor, so equal channels are checked instead. The start, about 4.0:1,
// falls short, so the shade has to move.
TEST(ShadeReaching, GreyHasNoHueAndStaysGrey) {
  const QColor shade = app::ShadeReaching(QColor(0x828282), QColor(0x242424), wcag::kTextContrast);
  EXPECT_EQ(shade.red(), shade.green());
  EXPECT_EQ(shade.green(), shade.blue());
  EXPECT_GE(app::ContrastRatio(shade, QColor(0x242424)), wcag::kTextContrast);
}

// The winner changes argument position between cases, so position alone cannot decide. The last is
// close: black's least contrast is about 2.26, white's 2.21.
TEST(BetterTextOn, TakesTheHigherOfTheLeastContrasts) {
  // Plain teal: white wins; teal as Fusion draws it, lighter: black wins.
  EXPECT_EQ(app::BetterTextOn(Qt::black, Qt::white, {QColor(0x008080)}), QColor(Qt::white));
  // Black has about 6.9 and 5.7 on these two, white 3.0 and 3.7, so black wins by 5.7 to 3.0.
  EXPECT_EQ(app::BetterTextOn(Qt::black, Qt::white, {QColor(0x29a4a4), QColor(0x259494)}),
            QColor(Qt::black));
  // A gradient counts by its worst pixel: black reads on the light end.
  EXPECT_EQ(app::BetterTextOn(Qt::white, Qt::black, {QColor(0x005050), QColor(0x40c0c0)}),
            QColor(Qt::black));
}

}  // namespace
