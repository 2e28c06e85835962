// The markers of a chart (charts::MarkerList): which marker a point finds,
// the words of the latest group and the count of the earlier ones, and which
// markers a newer group forgets.
#include <gtest/gtest.h>

#include <QPoint>
#include <QPointF>
#include <QString>
#include <utility>
#include <vector>

#include "charts/marker.h"
#include "charts/markerlist.h"

namespace {

// A group's words from fixed lines and origin.
charts::MarkerList::Texts Texts(const std::vector<const char*>& lines, const QString& source) {
  return {.line = [lines](int n) { return QString::fromUtf8(lines[static_cast<std::size_t>(n)]); },
          .source = [source] { return source; }};
}

// The markers of a chart: found within their disc plus 2 picture pixels or
// the given minimum reach, the last painted first; groups counted per
// calculation until the chart is restored.
TEST(MarkerListTest, FindsTheLastPaintedMarkerWithinReach) {
  charts::MarkerList list;
  list.StartGroup(Texts({"erster", "zweiter"}, QString()));
  list.Add(QPoint(100, 100), 5);
  list.Add(QPoint(104, 100), 5);
  struct Row {
    QPointF at;
    double minimum;
    const char* found;  // nullptr: none
    const char* why;
  } rows[] = {
      {{104, 100}, 0, "zweiter", "on the later marker's centre"},
      {{100, 100}, 0, "zweiter", "overlapping: the one painted last wins"},
      {{94, 100}, 0, "erster", "6 px from the first: radius 5 plus 2"},
      {{93, 100}, 0, "erster", "7 px: just within radius plus 2"},
      {{92.9, 100}, 0, nullptr, "7.1 px: beyond radius plus 2"},
      {{88, 100}, 12.0, "erster", "12 px: just within the minimum reach"},
      {{90, 100}, 12.0, "erster", "10 px, but a minimum reach of 12"},
      {{100, 115}, 12.0, nullptr, "15 px: beyond the minimum reach too"},
  };
  for (const Row& row : rows) {
    const charts::Marker* m = list.MarkerAt(row.at, row.minimum);
    if (row.found == nullptr) {
      EXPECT_EQ(m, nullptr) << row.why;
    } else {
      ASSERT_NE(m, nullptr) << row.why;
      EXPECT_EQ(list.LineOf(*m), QString::fromUtf8(row.found)) << row.why;
    }
  }
}

TEST(MarkerListTest, DescribesTheLatestGroupAndCountsTheEarlierOnes) {
  charts::MarkerList list;
  const QString one = QStringLiteral("ein früheres Paar");
  const QString many = QStringLiteral("%1 frühere Paare");
  EXPECT_EQ(list.Description(one, many), QStringLiteral("Keine Markierungen."));
  EXPECT_EQ(list.EarlierGroupCount(), 0) << "nothing painted yet";
  for (const char* city : {"Paris", "Berlin", "Leipzig"}) {
    list.StartGroup(Texts({"Sonne", "Mond"}, QString::fromUtf8(city)));
    list.Add(QPoint(1, 1), 5);
    list.Add(QPoint(2, 2), 5);
  }
  EXPECT_EQ(list.Description(one, many),
            QStringLiteral("Sonne; Mond (Leipzig). Dazu 2 frühere Paare."));
  EXPECT_EQ(list.EarlierGroupCount(), 2);
  list.StartGroup({});  // a group with nothing painted does not count
  EXPECT_EQ(list.EarlierGroupCount(), 2);
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  list.StartGroup(Texts({"Sonne"}, QStringLiteral("Rostock")));
  list.Add(QPoint(1, 1), 5);
  EXPECT_EQ(list.Description(one, many), QStringLiteral("Sonne (Rostock)."));
}

// A calculation repeated paints every marker where the last one was: the
// covered markers are forgotten, so a long session of repeats keeps no more
// than one calculation's markers, while the earlier calculations are still
// counted and the latest answers the pointer. Markers of one group that
// fall on one another are both kept.
TEST(MarkerListTest, RepeatedCalculationsKeepOneSetOfMarkers) {
  charts::MarkerList list;
  for (int round = 0; round < 1000; ++round) {
    const QString source = QString::number(round);
    list.StartGroup(Texts({"Sonne", "Mond", "Mond"}, source));
    list.Add(QPoint(10, 10), 5);
    list.Add(QPoint(40, 10), 5);
    list.Add(QPoint(40, 10), 5);
  }
  EXPECT_LE(list.MarkerCount(), 6u);
  EXPECT_LE(list.GroupCount(), 2u);
  EXPECT_EQ(list.EarlierGroupCount(), 999);
  const charts::Marker* sun = list.MarkerAt(QPointF(10, 10), 0);
  ASSERT_NE(sun, nullptr);
  EXPECT_EQ(list.Tooltip(*sun), QStringLiteral("Sonne\n999"));
  EXPECT_EQ(list.Description(QStringLiteral("eine"), QStringLiteral("%1 frühere")),
            QStringLiteral("Sonne; Mond; Mond (999). Dazu 999 frühere."));

  // Markers that differ are all kept, each with its own group's words.
  list.StartGroup(Texts({"Sonne"}, QStringLiteral("neu")));
  list.Add(QPoint(20, 30), 5);
  const charts::Marker* alt = list.MarkerAt(QPointF(10, 10), 0);
  ASSERT_NE(alt, nullptr);
  EXPECT_EQ(list.Tooltip(*alt), QStringLiteral("Sonne\n999"));
  EXPECT_EQ(list.Tooltip(*list.MarkerAt(QPointF(20, 30), 0)), QStringLiteral("Sonne\nneu"));
}

// Paints one group: its markers' lines are its name and their number ("B1"),
// its calculation is its name.
void Paint(charts::MarkerList& list, const char* name, const std::vector<QPoint>& points) {
  QString group = QString::fromUtf8(name);
  list.StartGroup({.line = [group](int n) { return group + QString::number(n); },
                   .source = [group] { return group; }});
  for (const QPoint& p : points) list.Add(p, 5);
}

QString TooltipAt(const charts::MarkerList& list, QPoint point) {
  const charts::Marker* m = list.MarkerAt(QPointF(point), 0);
  return m == nullptr ? QStringLiteral("(keiner)") : list.Tooltip(*m);
}

// Forgetting: a marker forgets one marker of the group painted just before
// its own, and only one that it covers exactly; the list is compacted once
// the forgotten are as many as the kept. MarkerCount() counts what the list
// holds, forgotten markers included until a compaction drops them.
TEST(MarkerListTest, ForgetsOneCoveredMarkerOfThePreviousGroupOnly) {
  const QPoint p(10, 10), q(40, 10), r(70, 10), s(100, 10);
  struct Row {
    const char* why;
    std::vector<std::pair<const char*, std::vector<QPoint>>> groups;
    std::size_t markers, groupsKept;
  } rows[] = {
      {"one for one: B's p forgets one of A's two, so one of three is forgotten",
       {{"A", {p, p}}, {"B", {p}}},
       3,
       2},
      {"a marker two groups back is not forgotten",
       {{"A", {p}}, {"B", {q}}, {"C", {p}}, {"D", {p}}, {"E", {p}}, {"F", {p}}},
       3,
       3},
      {"a group that got no markers is replaced, so C follows A",
       {{"A", {p}}, {"B", {}}, {"C", {p}}},
       1,
       1},
      {"after a compaction within C, C's s still forgets B's s",
       {{"A", {p, q, r}}, {"B", {p, q, s}}, {"C", {p, q, s}}, {"D", {p, q, s}}},
       4,
       2},
  };
  for (const Row& row : rows) {
    charts::MarkerList list;
    for (const auto& [name, points] : row.groups) Paint(list, name, points);
    EXPECT_EQ(list.MarkerCount(), row.markers) << row.why;
    EXPECT_EQ(list.GroupCount(), row.groupsKept) << row.why;
  }
}

// A group some of whose markers are covered keeps the words of the rest
// through a compaction, and an emptied list starts afresh.
TEST(MarkerListTest, PartlyCoveredGroupsKeepTheirWords) {
  const QPoint p(10, 10), q(40, 10), x(70, 40);
  charts::MarkerList list;
  Paint(list, "A", {q, p});
  Paint(list, "B", {p});
  EXPECT_EQ(list.MarkerCount(), 3u) << "one forgotten of three: not yet compacted";
  Paint(list, "C", {p});
  EXPECT_EQ(list.MarkerCount(), 2u) << "compacted: A's q and C's p";
  EXPECT_EQ(list.GroupCount(), 2u) << "B has no marker left";
  EXPECT_EQ(list.EarlierGroupCount(), 2) << "B is still counted as shown";
  EXPECT_EQ(TooltipAt(list, q), QStringLiteral("A0\nA"));
  EXPECT_EQ(TooltipAt(list, p), QStringLiteral("C0\nC"));

  list.StartGroup({});
  Paint(list, "D", {x});
  EXPECT_EQ(TooltipAt(list, x), QStringLiteral("D0\nD")) << "the empty group gave way to D";
  EXPECT_EQ(TooltipAt(list, q), QStringLiteral("A0\nA"));

  // Emptied while a marker is forgotten: nothing of it reaches the next one.
  list.Clear();
  Paint(list, "E", {p, q});
  Paint(list, "G", {p});
  list.Clear();
  EXPECT_EQ(list.MarkerCount(), 0u);
  EXPECT_EQ(list.GroupCount(), 0u);
  EXPECT_EQ(list.EarlierGroupCount(), 0);
  Paint(list, "F", {p, x});
  EXPECT_EQ(TooltipAt(list, p), QStringLiteral("F0\nF"));
  EXPECT_EQ(TooltipAt(list, x), QStringLiteral("F1\nF"));
  EXPECT_EQ(list.MarkerCount(), 2u);
}

}  // namespace
