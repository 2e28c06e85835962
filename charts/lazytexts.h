// The words of a group of markers written only when first asked for: a
// click paints up to 27 markers, of which a user reads a few tooltips. The
// observation layer writes the words (UTF-8) from what a calculation left;
// these helpers keep that writing for later and give the marker list its
// Texts.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "charts/markerlist.h"

namespace charts {

// A result written once, the first time it is asked for.
template <class Result>
class LazyTexts {
 public:
  explicit LazyTexts(std::function<Result()> write) : write_(std::move(write)) {}
  const Result& Written() {
    if (!texts_) {
      texts_ = std::make_unique<Result>(write_());
      write_ = nullptr;
    }
    return *texts_;
  }

 private:
  std::function<Result()> write_;
  std::unique_ptr<Result> texts_;
};

// A group's words from the texts `write` gives when first asked: the line
// of marker n, and the calculation the group comes from.
template <class Result>
MarkerList::Texts MarkerTextsFrom(std::function<Result()> write,
                                  const std::function<std::string(const Result&, int)>& line,
                                  const std::function<std::string(const Result&)>& source) {
  auto texts = std::make_shared<LazyTexts<Result>>(std::move(write));
  return {
      .line = [texts, line](int n) { return QString::fromStdString(line(texts->Written(), n)); },
      .source = [texts, source] { return QString::fromStdString(source(texts->Written())); }};
}

}  // namespace charts
