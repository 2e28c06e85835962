// The twelve zodiac sign symbols as vector outlines for stroking.
#pragma once

#include <QPainterPath>

namespace pictures {

// Signs in the order the sun enters them from the vernal equinox.
enum class ZodiacSign {
  Aries,
  Taurus,
  Gemini,
  Cancer,
  Leo,
  Virgo,
  Libra,
  Scorpio,
  Sagittarius,
  Capricorn,
  Aquarius,
  Pisces
};

constexpr int kZodiacSignCount = 12;

// Centre line of the sign's symbol in a box from −1 to 1 in x and y, y down,
// meant to be stroked with round caps. The symbol fills most of the box and
// is visually centred at the origin.
QPainterPath ZodiacGlyph(ZodiacSign sign);

}  // namespace pictures
