// zenitrion_pictures: draws the three built-in chart pictures and the
// application icon and writes them as PNG files.
//
//   zenitrion_pictures <folder> [TK] [Mondphasen] [Tagbogen_D] [icons]
//
// Without names everything is drawn; the icon goes into <folder>/icons in the
// usual sizes. Needs a Qt platform for fonts;
// run headless with QT_QPA_PLATFORM=offscreen.
#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "app_icon.h"
#include "canvas.h"
#include "day_arc_grid.h"
#include "moon_phases.h"
#include "sky_dial.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr,
                 "usage: zenitrion_pictures <folder> [TK] [Mondphasen] [Tagbogen_D] [icons]\n");
    return 2;
  }
  const QDir folder(args.at(1));
  const QStringList wanted = args.mid(2);

  const std::vector<std::pair<QString, std::function<QImage()>>> pictures = {
      {QStringLiteral("TK"), pictures::DrawSkyDial},
      {QStringLiteral("Mondphasen"), pictures::DrawMoonPhaseRing},
      {QStringLiteral("Tagbogen_D"), pictures::DrawDayArcGrid},
  };
  int written = 0;
  if (wanted.isEmpty() || wanted.contains(QStringLiteral("icons"))) {
    folder.mkpath(QStringLiteral("icons"));
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
      const QString path = folder.filePath(QStringLiteral("icons/zenitrion-%1.png").arg(size));
      if (!pictures::DrawAppIcon(size).save(path)) return 1;
      std::printf("wrote %s\n", qPrintable(QDir::toNativeSeparators(path)));
      ++written;
    }
  }
  for (const auto& [name, draw] : pictures) {
    if (!wanted.isEmpty() && !wanted.contains(name)) continue;
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!pictures::WriteOpaquePng(draw(), path)) return 1;
    std::printf("wrote %s\n", qPrintable(QDir::toNativeSeparators(path)));
    ++written;
  }
  if (written == 0) {
    std::fprintf(stderr, "no such picture: %s\n", qPrintable(wanted.join(u' ')));
    return 2;
  }
  return 0;
}
