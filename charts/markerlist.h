// What has been painted on a chart since it was last restored: each marker's
// place and size, and what it stands for, for tooltips and screen readers.
// The pictures themselves stay plain bitmaps.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

namespace charts {

// One painted marker.
struct Marker {
  QPoint centre;   // centre, picture pixels
  int radius = 0;  // radius of the painted disc, picture pixels
  int group = 0;   // the calculation or click that painted it: its group in the list
  int index = 0;   // its place among the markers of its group, from 0
};

// The markers of one chart in painting order. What a marker stands for is
// written only when it is asked for: a user reads a few tooltips, while a
// click paints up to 27 markers.
class MarkerList {
 public:
  // The words of a group's markers.
  struct Texts {
    // The line of marker `index`: "Sonne: Rektaszension 2 h 51 min, ...".
    std::function<QString(int index)> line;
    // The calculation the group comes from: "5.5.2018 21:02:52, Leipzig";
    // none when empty.
    std::function<QString()> source;
  };

  // Starts a new group: the markers added next belong to one calculation.
  void StartGroup(Texts texts);
  // Adds a marker to the current group. A marker of an earlier group that
  // it covers exactly (same centre and radius) can never be pointed at
  // again and is forgotten, so repeating a calculation costs no memory.
  void Add(QPoint centre, int radius);
  // Forgets every marker, as when the chart is restored.
  void Clear();

  // The marker under a point, or nullptr: the last painted one whose centre
  // lies within its radius plus 2 picture pixels, or within minimumRadius.
  //   point          picture pixels
  //   minimumRadius  picture pixels, e.g. 6 screen pixels at the display scale
  const Marker* MarkerAt(QPointF point, double minimumRadius) const;

  // A marker's line, and the calculation it comes from (may be empty).
  QString LineOf(const Marker& m) const;
  QString SourceOf(const Marker& m) const;
  // Tooltip text of a marker: its line, and its calculation on a second line.
  QString Tooltip(const Marker& m) const;

  // The markers of the latest group, in painting order.
  std::vector<const Marker*> LastGroup() const;
  // How many groups were painted before the latest one and are still shown.
  int EarlierGroupCount() const;
  bool IsEmpty() const { return markers_.empty(); }
  // Markers kept, and groups whose words are kept: what the list holds.
  std::size_t MarkerCount() const { return markers_.size(); }
  std::size_t GroupCount() const { return groups_.size(); }

  // The markers in words, for a screen reader: the latest group's lines
  // joined, its calculation in brackets, and how many earlier groups are
  // still shown ("Dazu 2 frühere Paare.").
  //   earlierSingular  e.g. "ein früheres Paar"
  //   earlierPlural    e.g. "%1 frühere Paare"
  QString Description(const QString& earlierSingular, const QString& earlierPlural) const;

 private:
  struct Group {
    Texts texts;
    int kept = 0;   // of its markers still kept
    int added = 0;  // of its markers ever added
  };
  // Drops forgotten markers and groups left without markers, once they are
  // as many as the kept ones, so that forgetting costs no more than adding.
  void Compact();

  std::vector<Marker> markers_;     // in painting order, so groups are runs
  std::vector<Group> groups_;       // every group that still has markers, and the latest
  std::vector<bool> forgotten_;     // per marker: covered by a later group's
  std::size_t forgottenCount_ = 0;  // how many are
  std::size_t previousBegin_ = 0;   // the markers of the group before the
  std::size_t previousEnd_ = 0;     //   current one, as indices
  int shownGroups_ = 0;             // groups with at least one marker painted
};

}  // namespace charts
