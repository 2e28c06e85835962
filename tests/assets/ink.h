// Telling the inks of the built-in pictures apart, pixel by pixel.
#pragma once

#include <QRgb>
#include <cstdlib>

namespace picturetest {

// Luminance limits for ink and for paper, 0–255.
inline constexpr int kInk = 100;
inline constexpr int kPaper = 235;

inline int Luminance(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

// Neither yellow nor blue: the frame, the time axis, its ticks and most text
// of the day-arc grid are near-black greys; the next day's marks a mid grey.
inline bool Neutral(QRgb c) {
  return std::abs(qRed(c) - qGreen(c)) < 16 && std::abs(qGreen(c) - qBlue(c)) < 16;
}

inline bool Dark(QRgb c) { return Luminance(c) < kInk; }
inline bool DarkGrey(QRgb c) { return Dark(c) && Neutral(c); }
inline bool MidGrey(QRgb c) { return Neutral(c) && Luminance(c) >= 90 && Luminance(c) <= 170; }
inline bool Red(QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; }
inline bool Brown(QRgb c) {
  return qRed(c) - qBlue(c) > 60 && qRed(c) > qGreen(c) + 30 && Luminance(c) < 130 && !Red(c);
}

}  // namespace picturetest
