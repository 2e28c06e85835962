// The three built-in chart pictures, embedded in the program.
#pragma once

#include <QImage>
#include <QStringView>

namespace assets {

// The built-in picture of that name at its own pixel size, opaque, in
// QImage::Format_RGB32 (0xffRRGGBB, the fastest format to paint on and to
// scale); a null QImage for a name that is not built in. The names are those
// of assets/CMakeLists.txt ("TK", "Mondphasen", "Tagbogen_D"), case-sensitive. The picture shares
// the pixels built into the program, read-only, and costs no copy until the caller paints on it,
// when QImage makes the copy of its own.
QImage Picture(QStringView name);

}  // namespace assets
