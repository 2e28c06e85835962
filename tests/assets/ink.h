// Telling the inks of the built-in pictures apart, pixel by pixel.
#pragma once

#include <QRgb>
#include <cstdlib>

namespace picturetest {

// Luminance limits for ink and for paper, 0–255.
inline constexpr int kInk = 100;
inline constexpr int kPaper = 235;

inline int luminance(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

// Neither yellow nor blue: the frame, the time axis, its ticks and most text
// of the day-arc grid are near-black greys; the next day's marks a mid grey.
inline bool neutral(QRgb c) {
  return std::abs(qRed(c) - qGreen(c)) < 16 && std::abs(qGreen(c) - qBlue(c)) < 16;
}

inline bool dark(QRgb c) { return luminance(c) < kInk; }
inline bool darkGrey(QRgb c) { return dark(c) && neutral(c); }
inline bool midGrey(QRgb c) { return neutral(c) && luminance(c) >= 90 && luminance(c) <= 170; }
inline bool red(QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; }
inline bool brown(QRgb c) {
  return qRed(c) - qBlue(c) > 60 && qRed(c) > qGreen(c) + 30 && luminance(c) < 130 && !red(c);
}

}  // namespace picturetest
