/*
 * Remembers the markers painted on a chart so that a point can be turned back into words.
 * StartGroup opens a group with its text functions, Add appends markers to it, and the texts are
 * produced only on demand. Markers name their group by its index in groups_, and forgotten_ runs
 * parallel to markers_, so these vectors must change together. Add only flags covered markers;
 * Compact drops them later and renumbers the groups. Marker pointers handed out hold only until
 * the next Add or Clear.
 */
#include "charts/markerlist.h"

#include <QLineF>
#include <QStringList>
#include <algorithm>

namespace charts {

namespace {
// A marker is found a little beyond its painted disc, in picture pixels.
constexpr double kReachBeyondDisc = 2.0;
}  // namespace

void MarkerList::StartGroup(Texts texts) {
  // A group that got no markers is replaced rather than kept.
  if (!groups_.empty() && groups_.back().added == 0) {
    groups_.back() = Group{std::move(texts)};
    return;
  }
  groups_.push_back(Group{std::move(texts)});
}

void MarkerList::Add(QPoint centre, int radius) {
  // Without a started group, as after Clear, markers go into one without text functions, and their
  // texts come out empty.
  if (groups_.empty()) StartGroup({});
  const int group = static_cast<int>(groups_.size()) - 1;
  Group& current = groups_.back();
  if (current.added == 0) {
    ++shownGroups_;
    // The markers of the group painted before this one: the run that ends
    // where this group starts.
    previousEnd_ = markers_.size();
    previousBegin_ = previousEnd_;
    while (previousBegin_ > 0 && markers_[previousBegin_ - 1].group == group - 1) {
      --previousBegin_;
    }
  }
  // Repeating a calculation paints every marker where the last one was.
  for (std::size_t i = previousBegin_; i < previousEnd_; ++i) {
    // The run ends before the current group, so equal markers within one group are both kept.
    const Marker& earlier = markers_[i];
    if (!forgotten_[i] && earlier.centre == centre && earlier.radius == radius) {
      forgotten_[i] = true;
      ++forgottenCount_;
      // An emptied group gives up its texts at once but keeps its place, since markers hold
      // indices into groups_ until Compact renumbers them.
      if (--groups_[static_cast<std::size_t>(earlier.group)].kept == 0) {
        groups_[static_cast<std::size_t>(earlier.group)].texts = {};
      }
      break;
    }
  }
  markers_.push_back(Marker{centre, radius, group, current.added});
  forgotten_.push_back(false);
  ++current.kept;
  ++current.added;
  // Three markers painted twice: at the sixth Add 3 are forgotten and 3 kept, so the list is
  // compacted. This must stay the last step, because Compact replaces the vector that `current`
  // refers into.
  if (forgottenCount_ > 0 && forgottenCount_ >= markers_.size() - forgottenCount_) Compact();
}

void MarkerList::Compact() {
  const int current = static_cast<int>(groups_.size()) - 1;
  // New numbers for the groups that keep markers, and the latest.
  std::vector<int> renumbered(groups_.size(), -1);
  std::vector<Group> groups;
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    if (groups_[g].kept > 0 || static_cast<int>(g) == current) {
      renumbered[g] = static_cast<int>(groups.size());
      groups.push_back(std::move(groups_[g]));
    }
  }
  std::vector<Marker> markers;
  markers.reserve(markers_.size() - forgottenCount_);
  for (std::size_t i = 0; i < markers_.size(); ++i) {
    if (!forgotten_[i]) {
      Marker m = markers_[i];
      // Never -1: a marker not forgotten counts in its group's `kept`, so that group got a new
      // number.
      m.group = renumbered[static_cast<std::size_t>(m.group)];
      markers.push_back(m);
    }
  }
  // The group before the current one: the run before the current group's.
  const int currentRenumbered = static_cast<int>(groups.size()) - 1;
  std::size_t end = markers.size();
  while (end > 0 && markers[end - 1].group == currentRenumbered) --end;
  // Add may be in the middle of a group, so its range must be found again in the new vector. If
  // the group before was dropped whole, the next older one takes its place.
  std::size_t begin = end;
  while (begin > 0 && markers[begin - 1].group == currentRenumbered - 1) --begin;
  markers_ = std::move(markers);
  groups_ = std::move(groups);
  forgotten_.assign(markers_.size(), false);
  forgottenCount_ = 0;
  previousBegin_ = begin;
  previousEnd_ = end;
}

void MarkerList::Clear() {
  markers_.clear();
  groups_.clear();
  forgotten_.clear();
  forgottenCount_ = 0;
  previousBegin_ = previousEnd_ = 0;
  shownGroups_ = 0;
}

const Marker* MarkerList::MarkerAt(QPointF point, double minimumRadius) const {
  for (std::size_t i = markers_.size(); i-- > 0;) {
    const Marker& m = markers_[i];
    if (forgotten_[i]) continue;
    // With a minimum of 6, radius 10 reaches 12 pixels, while radius 3 reaches 6 rather than 5.
    const double reach = std::max(m.radius + kReachBeyondDisc, minimumRadius);
    if (QLineF(point, QPointF(m.centre)).length() <= reach) {
      return &m;
    }
  }
  return nullptr;
}

QString MarkerList::LineOf(const Marker& m) const {
  const Texts& texts = groups_[static_cast<std::size_t>(m.group)].texts;
  return texts.line ? texts.line(m.index) : QString();
}

QString MarkerList::SourceOf(const Marker& m) const {
  const Texts& texts = groups_[static_cast<std::size_t>(m.group)].texts;
  return texts.source ? texts.source() : QString();
}

QString MarkerList::Tooltip(const Marker& m) const {
  const QString source = SourceOf(m);
  return source.isEmpty() ? LineOf(m) : LineOf(m) + QLatin1Char('\n') + source;
}

std::vector<const Marker*> MarkerList::LastGroup() const {
  std::vector<const Marker*> last;
  if (markers_.empty()) return last;
  // Read from the last marker, not from groups_, so a group started but still empty does not count
  // as the latest. Forgotten markers need no check here, as Add flags only those of earlier
  // groups.
  const int group = markers_.back().group;
  std::size_t begin = markers_.size();
  while (begin > 0 && markers_[begin - 1].group == group) --begin;
  for (std::size_t i = begin; i < markers_.size(); ++i) last.push_back(&markers_[i]);
  return last;
}

int MarkerList::EarlierGroupCount() const { return shownGroups_ > 0 ? shownGroups_ - 1 : 0; }

QString MarkerList::Description(const QString& earlierSingular,
                                const QString& earlierPlural) const {
  const std::vector<const Marker*> last = LastGroup();
  if (last.empty()) {
    return QStringLiteral("Keine Markierungen.");
  }
  QStringList lines;
  for (const Marker* m : last) {
    lines.append(LineOf(*m));
  }
  QString text = lines.join(QStringLiteral("; "));
  const QString source = SourceOf(*last.front());
  if (!source.isEmpty()) {
    text += QStringLiteral(" (") + source + QLatin1Char(')');
  }
  text += QLatin1Char('.');
  const int earlier = EarlierGroupCount();
  if (earlier > 0) {
    text += QStringLiteral(" Dazu ") +
            (earlier == 1 ? earlierSingular : earlierPlural.arg(earlier)) + QLatin1Char('.');
  }
  return text;
}

}  // namespace charts
