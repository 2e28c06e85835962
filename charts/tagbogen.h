// Plotting the sun's altitude hour by hour on the day-arc grid picture, in
// its own pixels (geometry/charts.h).
#pragma once

#include <QImage>
#include <QPoint>
#include <array>

#include "geometry/charts.h"
#include "observation/beobachtung.h"

namespace charts {

// Number of hourly dots: 0 h of the captured date to 2 h of the next day.
inline constexpr int kTagbogenPunkte = geometry::tagbogen::kHours;

// Centre of a day-arc dot: a column per hour from the altitude axis, a row
// per degree upward from the time axis, the row cut toward zero.
//   dot       0 to 26, the hour after 0 h of the captured date
//   altitude  degrees
QPoint TagbogenPunkt(int dot, double altitude);

// One dot of the day arc: where it is painted and the altitude it stands for.
struct TagbogenWert {
  QPoint mitte;        // centre, picture pixels
  double hoehe = 0.0;  // the sun's altitude at that hour, degrees
};

// The 27 dots of the sun's altitude for the date of the state's MJD (from
// 0 h, cut toward zero), at the city's Laenge and Breite, with the sun fixed
// at its position for T and the plain sidereal time of each hour. Leaves LST,
// RaSonne and DecSonne as the last hour's values.
std::array<TagbogenWert, kTagbogenPunkte> TagbogenWerte(observation::Beobachtung& b);

// Centres of the 27 dots of the sun's altitude for the date of the state's
// MJD (from 0 h, cut toward zero), at the city's Laenge and Breite, with the
// sun fixed at its position for T and the plain sidereal time of each hour.
// Leaves LST, RaSonne and DecSonne as the last hour's values.
std::array<QPoint, kTagbogenPunkte> TagbogenPunkte(observation::Beobachtung& b);

// Paints the 27 goldenrod dots of TagbogenWerte onto the day-arc grid.
//   return  the dots painted, in painting order
std::array<TagbogenWert, kTagbogenPunkte> ZeichneTagbogen(QImage& grid,
                                                          observation::Beobachtung& b);

// Radius of a day-arc dot, picture pixels.
inline constexpr int kTagbogenPunktRadius = 5;

}  // namespace charts
