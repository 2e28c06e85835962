#include "app/widgets/smoothreduction.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace widgets {

namespace {

// Fixed-point precision: a span's weights add up to 1 << kWeightBits; the
// fractional start of a footprint has kPositionBits bits.
constexpr int kWeightBits = 14;
constexpr int kPositionBits = 16;
// A row's weighted sum is cut by this many bits before it is weighted by
// its row, so that the column sum fits in 32 bits: 8 + 14 - 4 + 14 = 32.
constexpr int kRowSumCut = 4;
constexpr int kResultCut = 2 * kWeightBits - kRowSumCut;
constexpr QRgb kOpaque = 0xFF000000;

// The three colour channels of weighted pixels, summed two to a 64-bit word:
// red in the upper 32 bits and blue in the lower, green alone. No sum
// exceeds 32 bits (255 << 24 at most), so the halves never spill into each
// other and each half is the exact sum of its channel.
struct Sum {
  std::uint64_t redBlue = 0;
  std::uint64_t green = 0;

  static std::uint64_t RedBlue(QRgb pixel) {
    return (static_cast<std::uint64_t>(pixel & 0x00FF0000u) << 16) | (pixel & 0x000000FFu);
  }
  void add(QRgb pixel, std::uint64_t weight) {
    redBlue += RedBlue(pixel) * weight;
    green += ((pixel >> 8) & 0xFFu) * weight;
  }
  // Adds a row's sum, each channel cut by kRowSumCut bits first.
  void addCut(const Sum& row, std::uint64_t weight) {
    constexpr std::uint64_t kHalves = 0xFFFFFFFF'0FFFFFFFu;  // drops red's cut bits from blue
    redBlue += ((row.redBlue >> kRowSumCut) & kHalves) * weight;
    green += (row.green >> kRowSumCut) * weight;
  }
  QRgb pixel() const {
    const auto red = static_cast<QRgb>((redBlue >> 32) >> kResultCut);
    const auto blue = static_cast<QRgb>((redBlue & 0xFFFFFFFFu) >> kResultCut);
    const auto greenValue = static_cast<QRgb>(green >> kResultCut);
    return kOpaque | (red << 16) | (greenValue << 8) | blue;
  }
};

}  // namespace

std::optional<SmoothReduction> SmoothReduction::For(const QImage& picture, QSize size) {
  if (picture.format() != QImage::Format_RGB32 || size.width() <= 0 || size.height() <= 0 ||
      size.width() >= picture.width() || size.height() >= picture.height()) {
    return std::nullopt;
  }
  SmoothReduction reduction;
  if (!MakeAxis(picture.width(), size.width(), reduction.x_) ||
      !MakeAxis(picture.height(), size.height(), reduction.y_)) {
    return std::nullopt;
  }
  return reduction;
}

bool SmoothReduction::MakeAxis(int from, int to, Axis& axis) {
  axis.sourceLength = from;
  // Picture pixels per result pixel, and the weight of one whole picture
  // pixel (rounded up, so a footprint never reaches past the picture).
  const std::int64_t step = (static_cast<std::int64_t>(from) << kPositionBits) / to;
  const int whole = ((to << kWeightBits) + from - 1) / from;
  axis.spans.resize(static_cast<std::size_t>(to));
  axis.weights.clear();
  std::int64_t position = 0;
  for (Span& span : axis.spans) {
    constexpr std::int64_t kOne = std::int64_t{1} << kPositionBits;
    constexpr std::int64_t kFraction = kOne - 1;
    // The first pixel counts with the part of it the footprint covers, each
    // further one whole while more than a whole weight is left, the last
    // with what is left (none at all: then the footprint ends before it).
    span.first = static_cast<int>(position >> kPositionBits);
    span.weight = static_cast<int>(axis.weights.size());
    const int firstWeight =
        static_cast<int>(((kOne - (position & kFraction)) * whole) >> kPositionBits);
    axis.weights.push_back(static_cast<unsigned>(firstWeight));
    int left = (1 << kWeightBits) - firstWeight;
    while (left > whole) {
      left -= whole;
      axis.weights.push_back(static_cast<unsigned>(whole));
    }
    if (left > 0) axis.weights.push_back(static_cast<unsigned>(left));
    span.last = span.first + static_cast<int>(axis.weights.size()) - span.weight - 1;
    if (span.last >= from) return false;
    position += step;
  }
  return true;
}

std::pair<int, int> SmoothReduction::AxisReach(const Axis& axis, int lo, int hi) {
  // Spans advance with the result pixel, so those that overlap lo..hi form
  // one run: from the first that ends at or after lo, while they start at or
  // before hi.
  const auto begin = std::partition_point(axis.spans.begin(), axis.spans.end(),
                                          [lo](const Span& s) { return s.last < lo; });
  const auto end =
      std::partition_point(begin, axis.spans.end(), [hi](const Span& s) { return s.first <= hi; });
  return {static_cast<int>(begin - axis.spans.begin()), static_cast<int>(end - axis.spans.begin())};
}

QRect SmoothReduction::Reach(const QRect& changed) const {
  const QRect inside = changed & QRect(QPoint(0, 0), From());
  if (inside.isEmpty()) return {};
  const auto [x0, x1] = AxisReach(x_, inside.left(), inside.right());
  const auto [y0, y1] = AxisReach(y_, inside.top(), inside.bottom());
  return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)).normalized() & QRect(QPoint(0, 0), To());
}

QImage SmoothReduction::Reduce(const QImage& picture) const {
  QImage result(To(), QImage::Format_RGB32);
  ReduceInto(picture, result, result.rect());
  return result;
}

void SmoothReduction::ReduceInto(const QImage& picture, QImage& result, const QRect& target) const {
  const QRect area = target & result.rect();
  if (area.isEmpty()) return;
  const int width = area.width();
  // Each picture row the area's footprints take in, summed along the row
  // once for every result column; neighbouring result rows share a row.
  const int firstRow = y_.spans[static_cast<std::size_t>(area.top())].first;
  const int lastRow = y_.spans[static_cast<std::size_t>(area.bottom())].last;
  const auto index = [width, firstRow](int row, int x) {
    return static_cast<std::size_t>(row - firstRow) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
  };
  std::vector<Sum> rowSums(index(lastRow + 1, 0));
  const uchar* pixels = picture.constBits();
  const qsizetype stride = picture.bytesPerLine();
  for (int row = firstRow; row <= lastRow; ++row) {
    const auto* in = reinterpret_cast<const QRgb*>(pixels + row * stride);
    Sum* out = &rowSums[index(row, 0)];
    for (int x = 0; x < width; ++x) {
      const Span& columns =
          x_.spans[static_cast<std::size_t>(area.left()) + static_cast<std::size_t>(x)];
      const unsigned* weight = &x_.weights[static_cast<std::size_t>(columns.weight)];
      for (int column = columns.first; column <= columns.last; ++column, ++weight) {
        out[x].add(in[column], *weight);
      }
    }
  }
  uchar* resultPixels = result.bits();
  const qsizetype resultStride = result.bytesPerLine();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const Span& rows = y_.spans[static_cast<std::size_t>(y)];
    auto* out = reinterpret_cast<QRgb*>(resultPixels + y * resultStride) + area.left();
    for (int x = 0; x < width; ++x) {
      const unsigned* weight = &y_.weights[static_cast<std::size_t>(rows.weight)];
      Sum total;
      for (int row = rows.first; row <= rows.last; ++row, ++weight) {
        total.addCut(rowSums[index(row, x)], *weight);
      }
      out[x] = total.pixel();
    }
  }
}

}  // namespace widgets
