#include "charts/tagbogen.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "charts/marker.h"
#include "ephemeris/ephemeris.h"
#include "geometry/charts.h"

namespace charts {

namespace {

namespace geo = geometry::tagbogen;

constexpr double kZeroRow = geo::kZeroRow;  // as a double, for the altitude's row

// One hour in days, added to the running day value after each dot; the sum
// is accumulated, not recomputed, so hour 24 is a hair short of the next day.
constexpr double kHourInDays = 0.041666666666666664;

}  // namespace

QPoint TagbogenPunkt(int dot, double altitude) {
  return QPoint(geo::kFirstColumn + geo::kColumnStep * dot,
                static_cast<int>(kZeroRow - geo::kPixelsPerDegree * altitude));
}

std::array<TagbogenWert, kTagbogenPunkte> TagbogenWerte(observation::Beobachtung& b) {
  std::array<TagbogenWert, kTagbogenPunkte> werte;
  double day = std::trunc(b.MJD);  // 0 h of the captured date
  for (int dot = 0; dot < kTagbogenPunkte; ++dot) {
    b.LST = ephemeris::LokSternzeit(day, b.Laenge);
    ephemeris::SonnePosition(b.T, b.RaSonne, b.DecSonne);
    double altitude = 0.0;
    ephemeris::Hoehenwinkel(b.RaSonne, b.DecSonne, b.Breite, b.LST, altitude);
    werte[static_cast<std::size_t>(dot)] = TagbogenWert{TagbogenPunkt(dot, altitude), altitude};
    day = day + kHourInDays;
  }
  return werte;
}

std::array<QPoint, kTagbogenPunkte> TagbogenPunkte(observation::Beobachtung& b) {
  std::array<QPoint, kTagbogenPunkte> centres;
  const std::array<TagbogenWert, kTagbogenPunkte> werte = TagbogenWerte(b);
  std::transform(werte.begin(), werte.end(), centres.begin(),
                 [](const TagbogenWert& w) { return w.mitte; });
  return centres;
}

std::array<TagbogenWert, kTagbogenPunkte> ZeichneTagbogen(QImage& grid,
                                                          observation::Beobachtung& b) {
  const std::array<TagbogenWert, kTagbogenPunkte> werte = TagbogenWerte(b);
  QPainter painter(&grid);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const TagbogenWert& wert : werte) {
    FillDot(painter, wert.mitte, kTagbogenPunktRadius, claGoldenrod);
  }
  return werte;
}

}  // namespace charts
