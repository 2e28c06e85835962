/*
 * Keeps the markers painted on a chart, in painting order and in groups that share their words,
 * and finds and describes them. NeueGruppe opens a group and Hinzufuegen fills it, marking as
 * forgotten any marker of the group before that the new one covers exactly. vergessen_ runs
 * parallel to markierungen_, and Verdichten later removes the forgotten entries and renumbers the
 * groups. Pointers to markers hold only until the next Hinzufuegen or Leeren.
 */
#include "charts/marker_list.h"

#include <QLineF>
#include <QStringList>
#include <algorithm>

namespace charts {

namespace {
// A marker is found a little beyond its painted disc, in picture pixels.
constexpr double kTrefferZugabe = 2.0;
}  // namespace

void Markerliste::NeueGruppe(Worte worte) {
  // A group that got no markers is replaced rather than kept.
  if (!gruppen_.empty() && gruppen_.back().angelegt == 0) {
    gruppen_.back() = Gruppe{std::move(worte)};
    return;
  }
  gruppen_.push_back(Gruppe{std::move(worte)});
}

void Markerliste::Hinzufuegen(QPoint mitte, int radius) {
  if (gruppen_.empty()) NeueGruppe({});
  const int gruppe = static_cast<int>(gruppen_.size()) - 1;
  Gruppe& aktuelle = gruppen_.back();
  if (aktuelle.angelegt == 0) {
    // Counted at the first marker, so a group that stays empty never counts as shown.
    ++gezeigt_;
    // The markers of the group painted before this one: the run that ends
    // where this group starts.
    vorigeEnde_ = markierungen_.size();
    vorigeAnfang_ = vorigeEnde_;
    while (vorigeAnfang_ > 0 && markierungen_[vorigeAnfang_ - 1].gruppe == gruppe - 1) {
      --vorigeAnfang_;
    }
  }
  // Repeating a calculation paints every marker where the last one was.
  for (std::size_t i = vorigeAnfang_; i < vorigeEnde_; ++i) {
    const Markierung& alt = markierungen_[i];
    if (!vergessen_[i] && alt.mitte == mitte && alt.radius == radius) {
      // Only flagged here, so the indices of the run stay valid. One new marker forgets at most
      // one old one.
      vergessen_[i] = true;
      ++vergessene_;
      if (--gruppen_[static_cast<std::size_t>(alt.gruppe)].markierungen == 0) {
        // Nothing can ask for this group's words any more, so whatever their functions hold is
        // released; the entry stays to keep the group numbers valid.
        gruppen_[static_cast<std::size_t>(alt.gruppe)].worte = {};
      }
      break;
    }
  }
  markierungen_.push_back(Markierung{mitte, radius, gruppe, aktuelle.angelegt});
  vergessen_.push_back(false);
  ++aktuelle.markierungen;
  ++aktuelle.angelegt;
  // Compacts once the forgotten are at least as many as the rest: repeating a group of 27 leaves
  // 54 entries, 27 of them forgotten, at its last marker. This must stay the last step, because
  // Verdichten replaces gruppen_ and leaves the reference aktuelle dangling.
  if (vergessene_ > 0 && vergessene_ >= markierungen_.size() - vergessene_) Verdichten();
}

void Markerliste::Verdichten() {
  const int aktuelle = static_cast<int>(gruppen_.size()) - 1;
  // New numbers for the groups that keep markers, and the latest.
  std::vector<int> neu(gruppen_.size(), -1);
  std::vector<Gruppe> gruppen;
  for (std::size_t g = 0; g < gruppen_.size(); ++g) {
    if (gruppen_[g].markierungen > 0 || static_cast<int>(g) == aktuelle) {
      neu[g] = static_cast<int>(gruppen.size());
      gruppen.push_back(std::move(gruppen_[g]));
    }
  }
  std::vector<Markierung> markierungen;
  markierungen.reserve(markierungen_.size() - vergessene_);
  for (std::size_t i = 0; i < markierungen_.size(); ++i) {
    if (!vergessen_[i]) {
      Markierung m = markierungen_[i];
      // Never -1 here: a marker not forgotten keeps its group's count above zero, so that group
      // was kept. nummer stays as it was, since the words are looked up by it.
      m.gruppe = neu[static_cast<std::size_t>(m.gruppe)];
      markierungen.push_back(m);
    }
  }
  // The group before the current one: the run before the current group's.
  const int aktuelleNeu = static_cast<int>(gruppen.size()) - 1;
  std::size_t ende = markierungen.size();
  while (ende > 0 && markierungen[ende - 1].gruppe == aktuelleNeu) --ende;
  std::size_t anfang = ende;
  while (anfang > 0 && markierungen[anfang - 1].gruppe == aktuelleNeu - 1) --anfang;
  markierungen_ = std::move(markierungen);
  gruppen_ = std::move(gruppen);
  vergessen_.assign(markierungen_.size(), false);
  vergessene_ = 0;
  vorigeAnfang_ = anfang;
  vorigeEnde_ = ende;
}

void Markerliste::Leeren() {
  markierungen_.clear();
  gruppen_.clear();
  vergessen_.clear();
  vergessene_ = 0;
  vorigeAnfang_ = vorigeEnde_ = 0;
  gezeigt_ = 0;
}

const Markierung* Markerliste::An(QPointF punkt, double mindestRadius) const {
  // Backwards, so that of overlapping markers the one painted last, which lies on top, is found,
  // even if another centre is nearer.
  for (std::size_t i = markierungen_.size(); i-- > 0;) {
    const Markierung& m = markierungen_[i];
    if (vergessen_[i]) continue;
    // With radius 5 the reach is 7; a mindestRadius of 10 raises it to 10, one of 4 changes
    // nothing.
    const double reichweite = std::max(m.radius + kTrefferZugabe, mindestRadius);
    if (QLineF(punkt, QPointF(m.mitte)).length() <= reichweite) {
      return &m;
    }
  }
  return nullptr;
}

QString Markerliste::Text(const Markierung& m) const {
  const Worte& worte = gruppen_[static_cast<std::size_t>(m.gruppe)].worte;
  return worte.zeile ? worte.zeile(m.nummer) : QString();
}

QString Markerliste::Herkunft(const Markierung& m) const {
  const Worte& worte = gruppen_[static_cast<std::size_t>(m.gruppe)].worte;
  return worte.source ? worte.source() : QString();
}

QString Markerliste::Tooltip(const Markierung& m) const {
  const QString source = Herkunft(m);
  return source.isEmpty() ? Text(m) : Text(m) + QLatin1Char('\n') + source;
}

std::vector<const Markierung*> Markerliste::LetzteGruppe() const {
  std::vector<const Markierung*> letzte;
  if (markierungen_.empty()) return letzte;
  // Taken from the last marker, not from gruppen_, whose last group may still be empty. No check
  // of vergessen_ is needed, as only markers of earlier groups are ever forgotten.
  const int gruppe = markierungen_.back().gruppe;
  std::size_t anfang = markierungen_.size();
  while (anfang > 0 && markierungen_[anfang - 1].gruppe == gruppe) --anfang;
  for (std::size_t i = anfang; i < markierungen_.size(); ++i) letzte.push_back(&markierungen_[i]);
  return letzte;
}

// gezeigt_ is not lowered when markers are forgotten, so repeated calculations count here too.
int Markerliste::FruehereGruppen() const { return gezeigt_ > 0 ? gezeigt_ - 1 : 0; }

QString Markerliste::Beschreibung(const QString& fruehereEinzahl,
                                  const QString& fruehereMehrzahl) const {
  const std::vector<const Markierung*> letzte = LetzteGruppe();
  if (letzte.empty()) {
    return QStringLiteral("Keine Markierungen.");
  }
  QStringList zeilen;
  for (const Markierung* m : letzte) {
    zeilen.append(Text(*m));
  }
  QString text = zeilen.join(QStringLiteral("; "));
  const QString source = Herkunft(*letzte.front());
  if (!source.isEmpty()) {
    text += QStringLiteral(" (") + source + QLatin1Char(')');
  }
  text += QLatin1Char('.');
  const int frueher = FruehereGruppen();
  // After four groups this adds fruehereMehrzahl with 3 in its place marker; after two,
  // fruehereEinzahl as it stands.
  if (frueher > 0) {
    text += QStringLiteral(" Dazu ") +
            (frueher == 1 ? fruehereEinzahl : fruehereMehrzahl.arg(frueher)) + QLatin1Char('.');
  }
  return text;
}

}  // namespace charts
