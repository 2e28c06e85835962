#include "assets/pictures.h"

#include <QString>

// The resource file is compiled into this static library. Registering it
// explicitly here makes the linker keep its object file in every program that
// calls picture(), however the library is linked.
static void registerPictureResources() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(pictures);
    return true;
  }();
  (void)registered;
}

namespace assets {

QImage picture(QStringView name) {
  if (name != u"TK" && name != u"Mondphasen" && name != u"Tagbogen_D") return {};
  registerPictureResources();
  const QImage image(QStringLiteral(":/pictures/") + name.toString() + QStringLiteral(".png"));
  return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace assets
