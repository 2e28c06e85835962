#include "charts/stamp.h"

#include <QImage>
#include <vector>

namespace charts {

namespace {

struct Stempel {
  QString schluessel;
  QImage::Format format = QImage::Format_Invalid;  // of the charts it is checked for
  QPainter::RenderHints hinweise;
  QImage bild;          // the shape on transparency, cut to what it covers
  QPoint versatz;       // where `bild` lies in the rectangle the shape is painted in
  bool gleich = false;  // gives the very pixels painting the shape gives
};

// A patch of every colour there is, in no order: a blend that rounds
// otherwise shows on some pixel of it.
QImage Rauschen(QSize groesse, QImage::Format format) {
  QImage bild(groesse, format);
  for (int y = 0; y < groesse.height(); ++y) {
    auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
    for (int x = 0; x < groesse.width(); ++x) {
      zeile[x] = 0xFF000000u |
                 ((static_cast<QRgb>(x) * 7919u + static_cast<QRgb>(y) * 104729u) & 0x00FFFFFFu);
    }
  }
  return bild;
}

// Whether a stamp can stand for painting on this painter at all: onto a
// 32-bit picture, plain painting over, without transformation or opacity.
bool Stempelbar(const QPainter& painter) {
  const auto* bild = dynamic_cast<const QImage*>(painter.device());
  return bild != nullptr &&
         (bild->format() == QImage::Format_RGB32 ||
          bild->format() == QImage::Format_ARGB32_Premultiplied) &&
         painter.transform().isIdentity() && painter.opacity() == 1.0 &&
         painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

Stempel Mache(const QString& schluessel, QImage::Format format, QPainter::RenderHints hinweise,
              QSize groesse, const std::function<void(QPainter&)>& malen) {
  Stempel stempel;
  stempel.schluessel = schluessel;
  stempel.format = format;
  stempel.hinweise = hinweise;
  QImage durchsichtig(groesse, QImage::Format_ARGB32_Premultiplied);
  durchsichtig.fill(Qt::transparent);
  {
    QPainter p(&durchsichtig);
    p.setRenderHints(hinweise);
    malen(p);
  }
  // Cut to the pixels the shape covers.
  QRect bedeckt;
  for (int y = 0; y < groesse.height(); ++y) {
    const auto* zeile = reinterpret_cast<const QRgb*>(durchsichtig.constScanLine(y));
    for (int x = 0; x < groesse.width(); ++x) {
      if (zeile[x] != 0) bedeckt |= QRect(x, y, 1, 1);
    }
  }
  stempel.bild = durchsichtig.copy(bedeckt);
  stempel.versatz = bedeckt.topLeft();

  // Painted anew and stamped, onto noise in the chart's format.
  QImage gemalt = Rauschen(groesse, format);
  QImage gestempelt = gemalt.copy();
  {
    QPainter p(&gemalt);
    p.setRenderHints(hinweise);
    malen(p);
  }
  {
    QPainter p(&gestempelt);
    p.drawImage(stempel.versatz, stempel.bild);
  }
  stempel.gleich = gemalt == gestempelt;
  return stempel;
}

}  // namespace

QRect Stempeln(QPainter& painter, const QString& schluessel, QRect bereich,
               const std::function<void(QPainter&)>& malen) {
  if (!Stempelbar(painter)) {
    painter.save();
    painter.translate(bereich.topLeft());
    malen(painter);
    painter.restore();
    return bereich;
  }
  const QImage::Format format = static_cast<const QImage*>(painter.device())->format();
  const QPainter::RenderHints hinweise = painter.renderHints();
  // The charts stamp a few shapes (four discs and a label); each is made
  // once, on the one thread that paints.
  static std::vector<Stempel> stempel;
  const Stempel* gefunden = nullptr;
  for (const Stempel& s : stempel) {
    if (s.schluessel == schluessel && s.format == format && s.hinweise == hinweise) gefunden = &s;
  }
  if (gefunden == nullptr) {
    stempel.push_back(Mache(schluessel, format, hinweise, bereich.size(), malen));
    gefunden = &stempel.back();
  }
  if (!gefunden->gleich) {
    painter.save();
    painter.translate(bereich.topLeft());
    malen(painter);
    painter.restore();
    return bereich;
  }
  const QPoint ecke = bereich.topLeft() + gefunden->versatz;
  painter.drawImage(ecke, gefunden->bild);
  return QRect(ecke, gefunden->bild.size());
}

}  // namespace charts
