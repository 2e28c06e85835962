// The raw pixel form in which the pictures are built into the program: a
// 16-byte header (magic "ZPIX", width, height, bytes per line, each a
// little-endian 32-bit word) followed by the rows in QImage::Format_ARGB32.
// Decoding it is a copy, where a PNG would need inflating and unfiltering at
// every start.
#pragma once

#include <cstdint>

namespace assets::rawpixels {

inline constexpr char kMagic[4] = {'Z', 'P', 'I', 'X'};
inline constexpr int kHeaderBytes = 16;

}  // namespace assets::rawpixels
