// The three built-in chart pictures, embedded in the program.
#pragma once

#include <QImage>
#include <QStringView>

namespace assets {

// The built-in picture of that name ("TK", "Mondphasen", "Tagbogen_D") at its
// own pixel size, opaque, in QImage::Format_RGB32 (0xffRRGGBB, the fastest
// format to paint on and to scale); a null QImage for an unknown name. Names
// are case-sensitive. The picture shares the pixels built into the program,
// read-only, and costs no copy until the caller paints on it, when QImage
// makes the copy of its own.
QImage Picture(QStringView name);

}  // namespace assets
