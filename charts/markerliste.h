// What has been painted on a chart since it was last restored: each marker's
// place, size and what it stands for, for tooltips and screen readers. The
// pictures themselves stay plain bitmaps.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <vector>

namespace charts {

// One painted marker.
struct Markierung {
  QPoint mitte;      // centre, picture pixels
  int radius = 0;    // radius of the painted disc, picture pixels
  QString text;      // what it shows, one line: "Sonne: Rektaszension 2 h 51 min, ..."
  QString herkunft;  // the calculation it comes from: "5.5.2018 21:02:52, Leipzig"; may be empty
  int gruppe = 0;    // markers painted by one calculation or click share a number
};

// The markers of one chart in painting order.
class Markerliste {
 public:
  // Starts a new group: the markers added next belong to one calculation.
  void NeueGruppe();
  // Adds a marker to the current group.
  void Hinzufuegen(QPoint mitte, int radius, const QString& text, const QString& herkunft);
  // Forgets every marker, as when the chart is restored.
  void Leeren();

  // The marker under a point, or nullptr: the last painted one whose centre
  // lies within its radius plus 2 picture pixels, or within mindestRadius.
  //   punkt          picture pixels
  //   mindestRadius  picture pixels, e.g. 6 screen pixels at the display scale
  const Markierung* An(QPointF punkt, double mindestRadius) const;

  // Tooltip text of a marker: its line, and its calculation on a second line.
  static QString Tooltip(const Markierung& m);

  // The markers of the latest group, in painting order.
  std::vector<const Markierung*> LetzteGruppe() const;
  // How many groups were painted before the latest one and are still shown.
  int FruehereGruppen() const;
  bool Leer() const { return markierungen_.empty(); }

  // The markers in words, for a screen reader: the latest group's lines
  // joined, its calculation in brackets, and how many earlier groups are
  // still shown ("Dazu 2 frühere Paare.").
  //   fruehereEinzahl  e.g. "ein früheres Paar"
  //   fruehereMehrzahl e.g. "%1 frühere Paare"
  QString Beschreibung(const QString& fruehereEinzahl, const QString& fruehereMehrzahl) const;

 private:
  std::vector<Markierung> markierungen_;  // in painting order, so groups are runs
  int gruppe_ = 0;                        // number of the current group
  int gruppen_ = 0;                       // groups with at least one marker
};

}  // namespace charts
