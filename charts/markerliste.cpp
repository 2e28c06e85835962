/*
 * Keeps painted markers together with their finished texts, finds the one under a point and puts
 * the latest group into words. NeueGruppe only advances a number; Hinzufuegen stores it in each
 * marker, so a group is a run of equal numbers in one vector. Returned marker pointers hold only
 * until the next Hinzufuegen or Leeren.
 */
#include "charts/markerliste.h"

#include <QLineF>
#include <QStringList>
#include <algorithm>

namespace charts {

namespace {
// A marker is found a little beyond its painted disc, in picture pixels.
constexpr double kTrefferZugabe = 2.0;
}  // namespace

void Markerliste::NeueGruppe() { ++gruppe_; }

void Markerliste::Hinzufuegen(QPoint mitte, int radius, const QString& text,
                              const QString& herkunft) {
  // A group is counted at its first marker: after two NeueGruppe calls in a row the number has
  // risen by 2, but gruppen_ grows by 1.
  if (markierungen_.empty() || markierungen_.back().gruppe != gruppe_) {
    ++gruppen_;
  }
  markierungen_.push_back(Markierung{mitte, radius, text, herkunft, gruppe_});
}

void Markerliste::Leeren() {
  markierungen_.clear();
  // gruppe_ runs on, since group numbers are only compared for equality.
  gruppen_ = 0;
}

const Markierung* Markerliste::An(QPointF punkt, double mindestRadius) const {
  for (auto it = markierungen_.rbegin(); it != markierungen_.rend(); ++it) {
    const double reichweite = std::max(it->radius + kTrefferZugabe, mindestRadius);
    if (QLineF(punkt, QPointF(it->mitte)).length() <= reichweite) {
      return &*it;
    }
  }
  return nullptr;
}

QString Markerliste::Tooltip(const Markierung& m) {
  return m.herkunft.isEmpty() ? m.text : m.text + QLatin1Char('\n') + m.herkunft;
}

std::vector<const Markierung*> Markerliste::LetzteGruppe() const {
  std::vector<const Markierung*> letzte;
  for (auto it = markierungen_.rbegin();
       it != markierungen_.rend() && it->gruppe == markierungen_.back().gruppe; ++it) {
    // The walk goes backwards, so each marker is put in front to restore painting order.
    letzte.insert(letzte.begin(), &*it);
  }
  return letzte;
}

int Markerliste::FruehereGruppen() const { return gruppen_ > 0 ? gruppen_ - 1 : 0; }

QString Markerliste::Beschreibung(const QString& fruehereEinzahl,
                                  const QString& fruehereMehrzahl) const {
  const std::vector<const Markierung*> letzte = LetzteGruppe();
  if (letzte.empty()) {
    return QStringLiteral("Keine Markierungen.");
  }
  QStringList zeilen;
  for (const Markierung* m : letzte) {
    zeilen.append(m->text);
  }
  QString text = zeilen.join(QStringLiteral("; "));
  if (!letzte.front()->herkunft.isEmpty()) {
    text += QStringLiteral(" (") + letzte.front()->herkunft + QLatin1Char(')');
  }
  text += QLatin1Char('.');
  const int frueher = FruehereGruppen();
  if (frueher > 0) {
    text += QStringLiteral(" Dazu ") +
            (frueher == 1 ? fruehereEinzahl : fruehereMehrzahl.arg(frueher)) + QLatin1Char('.');
  }
  return text;
}

}  // namespace charts
