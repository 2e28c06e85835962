// Build step: turns a committed PNG picture into the raw pixel form that the
// program embeds (see raw_pixels.h).
//   zenitrion_rawpixels <input.png> <output.zpix>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cstdio>

#include "assets/rawpixels/raw_pixels.h"

// Decodes the input image and writes a header and its pixel rows in the layout that
// assets::Picture() reads. It returns 2 for a wrong argument count and 1 when reading or writing
// fails.
int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <input.png> <output.zpix>\n", argv[0]);
    return 2;
  }
  // Converting a null image gives a null image, so the one check below also catches a failed load.
  const QImage image =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  out.write(assets::rawpixels::kMagic, sizeof assets::rawpixels::kMagic);
  // Picture() reads these words by position, so their order must stay; 4 + 3 * 4 bytes make
  // kHeaderBytes.
  for (const qsizetype value :
       {qsizetype(image.width()), qsizetype(image.height()), image.bytesPerLine()}) {
    const quint32 word = qToLittleEndian(static_cast<quint32>(value));
    out.write(reinterpret_cast<const char*>(&word), sizeof word);
  }
  out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  return out.error() == QFileDevice::NoError ? 0 : 1;
}
