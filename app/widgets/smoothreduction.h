// Shrinking an opaque picture by area averaging, a rectangle of the result at
// a time.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>
#include <utility>
#include <vector>

namespace widgets {

// The reduction QImage::scaled(size, Qt::IgnoreAspectRatio,
// Qt::SmoothTransformation) makes of an opaque picture (QImage::Format_RGB32)
// when it shrinks on both axes, computed with the same integer arithmetic, so
// that every pixel comes out the same; but any rectangle of the result can be
// computed on its own. After a few picture pixels have been painted on, only
// the result's pixels they reach are computed again.
//
// Each result pixel averages the picture pixels under its footprint: along
// each axis the footprint starts at a fractional position, so its first pixel
// counts with part of a full weight and its last with what remains; weights
// are fixed point with 14 fractional bits, the row sums are cut to 10 bits
// before the column sum, and the total is cut to 8 bits per channel.
class SmoothReduction {
 public:
  // The reduction of `picture` to `size`, when it is a case this class
  // computes: an opaque 32-bit picture (QImage::Format_RGB32) that shrinks
  // on both axes to a size that is not empty, and whose footprints stay
  // inside the picture; nothing otherwise.
  static std::optional<SmoothReduction> For(const QImage& picture, QSize size);

  QSize From() const { return {x_.sourceLength, y_.sourceLength}; }
  QSize To() const {
    return {static_cast<int>(x_.spans.size()), static_cast<int>(y_.spans.size())};
  }

  // The rectangle of result pixels whose footprints take in any picture pixel
  // of `changed` (picture pixels); empty when none does.
  QRect Reach(const QRect& changed) const;

  // The whole result, as QImage::scaled gives it.
  QImage Reduce(const QImage& picture) const;

  // Computes the result pixels inside `target` from `picture` into `result`,
  // which has the size To() and format QImage::Format_RGB32.
  void ReduceInto(const QImage& picture, QImage& result, const QRect& target) const;

 private:
  // The footprint of one result pixel along one axis: picture pixels first to
  // last, each with its weight in weights[weight + k]; the weights add up to
  // 1 << 14.
  struct Span {
    int first = 0;
    int last = 0;
    int weight = 0;
  };
  struct Axis {
    int sourceLength = 0;
    std::vector<Span> spans;        // one per result pixel
    std::vector<unsigned> weights;  // of every span, one after the other
  };
  SmoothReduction() = default;
  // The spans of an axis that shrinks from `from` to `to` pixels; false when
  // a footprint would take in a pixel past the end.
  static bool MakeAxis(int from, int to, Axis& axis);
  // The result pixels along an axis whose spans take in picture pixels
  // lo to hi, as a first and one-past-last index.
  static std::pair<int, int> AxisReach(const Axis& axis, int lo, int hi);

  Axis x_;
  Axis y_;
};

}  // namespace widgets
