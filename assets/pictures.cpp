#include "assets/pictures.h"

#include <QResource>
#include <QString>
#include <QtEndian>
#include <cstdint>
#include <cstring>

#include "assets/rawpixels/raw_pixels.h"

// The resource file is compiled into this static library. Registering it
// explicitly here makes the linker keep its object file in every program that
// calls assets::Picture(), however the library is linked.
static void RegisterPictureResources() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(pictures);
    return true;
  }();
  (void)registered;
}

namespace assets {

namespace {

quint32 HeaderWord(const uchar* data, int index) {
  return qFromLittleEndian<quint32>(data + 4 * static_cast<qsizetype>(index + 1));
}

}  // namespace

QImage Picture(QStringView name) {
  RegisterPictureResources();
  const QResource resource(QStringLiteral(":/pictures/") + name.toString());
  const uchar* data = resource.data();
  if (data == nullptr || resource.size() < rawpixels::kHeaderBytes ||
      resource.compressionAlgorithm() != QResource::NoCompression ||
      std::memcmp(data, rawpixels::kMagic, sizeof rawpixels::kMagic) != 0) {
    return {};
  }
  const int width = static_cast<int>(HeaderWord(data, 0));
  const int height = static_cast<int>(HeaderWord(data, 1));
  const qsizetype bytesPerLine = HeaderWord(data, 2);
  if (resource.size() < rawpixels::kHeaderBytes + bytesPerLine * height) {
    return {};
  }
  // The pictures are opaque, so their ARGB32 words read the same as RGB32.
  // Where the rows lie aligned as QImage needs them, the picture is the
  // resource itself: nothing is copied, and only the pages the program reads
  // are loaded; the first painting on it makes a copy of its own.
  const uchar* rows = data + rawpixels::kHeaderBytes;
  if (reinterpret_cast<std::uintptr_t>(rows) % alignof(QRgb) == 0 &&
      bytesPerLine % static_cast<qsizetype>(sizeof(QRgb)) == 0) {
    return QImage(rows, width, height, bytesPerLine, QImage::Format_RGB32);
  }
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    std::memcpy(image.scanLine(y), data + rawpixels::kHeaderBytes + y * bytesPerLine,
                static_cast<std::size_t>(width) * 4);
  }
  return image;
}

}  // namespace assets
