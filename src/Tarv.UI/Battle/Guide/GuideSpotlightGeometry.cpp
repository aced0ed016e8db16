/*
 * Works out from plain rectangles where the pieces of a guide step go. The padded, clipped hole
 * from HighlightRect feeds the blocker and outline boxes and, inside a CalloutScene, the search
 * for the callout. FindBubblePosition tries pointer sides, gaps and bubble places, weighing
 * overlap first and score second. PlaceDescription runs after it, because it avoids the bubble and
 * pointer boxes already chosen. No state is kept between calls, so equal input gives an equal
 * layout.
 */
#include "Tarv.UI/Battle/Guide/GuideSpotlightGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Math/Mathf.h"

namespace Tarv::UI::Panels {
namespace {

using Engine::Rect;
using Engine::Vector2;
using G = GuideSpotlightGeometry;

// The primary hole's margin that the bubble and the pointer keep clear of.
constexpr float kHoleMargin = 22.0f;
// The view margin a placed box keeps.
constexpr float kViewMargin = 24.0f;
// Pointer sprite: its reach (88 minus the 8 of the bob and its 20 half length) and half sizes.
constexpr float kPointerReach = 88.0f;
constexpr float kPointerBobTravel = 8.0f;
constexpr float kPointerHalfLength = 20.0f;
constexpr float kPointerHalfWide = 20.0f;
constexpr float kPointerHalfTall = 24.0f;
constexpr float kBubbleSpacing = 8.0f;
constexpr float kSweepStep = 20.0f;
constexpr float kSweepOverhang = 30.0f;
constexpr float kDropAcross = 2.0f;
constexpr float kCleanCost = 1.0f;
constexpr float kSoftWeight = 8.0f;
constexpr float kDescriptionGap = 36.0f;

Rect FromEdges(float left, float bottom, float right, float top) {
  return Rect(left, bottom, right - left, top - bottom);
}

}  // namespace

// ---- holes, blockers, outlines

Rect GuideSpotlightGeometry::HighlightRect(const Rect& r, std::int32_t shape, const Rect& bounds) {
  const float pad = shape == kShapeCircle ? 7.0f : 3.0f;
  Rect box(r.X() - pad, r.Y() - pad, r.Width() + 2.0f * pad, r.Height() + 2.0f * pad);
  // Squaring comes before clipping, so a 100 by 40 target gives a 114 by 114 circle box, and only
  // the view's edge can make it uneven.
  if (shape == kShapeCircle) box = Square(box, std::max(box.Width(), box.Height()));
  const float x = std::max(box.X(), bounds.X());
  const float y = std::max(box.Y(), bounds.Y());
  return Rect(x, y, std::min(bounds.XMax(), box.XMax()) - x, std::min(bounds.YMax(), box.YMax()) - y);
}

std::array<Rect, G::kBlockerCount> GuideSpotlightGeometry::LayoutBlockers(const Rect& first,
                                                                          const Rect& second,
                                                                          bool two,
                                                                          const Rect& bounds) {
  std::array<Rect, kBlockerCount> boxes{};
  const Rect& b = bounds;
  // The boxes above and below span the whole view while left and right fill only the hole's own
  // height, so the four do not overlap and no part is dimmed twice.
  const auto oneHole = [&](const Rect& h) {
    boxes[0] = FromEdges(b.XMin(), h.YMax(), b.XMax(), b.YMax());
    boxes[1] = FromEdges(b.XMin(), b.YMin(), b.XMax(), h.YMin());
    boxes[2] = FromEdges(b.XMin(), h.YMin(), h.XMin(), h.YMax());
    boxes[3] = FromEdges(h.XMax(), h.YMin(), b.XMax(), h.YMax());
  };
  if (!two) {
    oneHole(first);
    return boxes;
  }
  const bool firstIsLeft = first.X() <= second.X();
  const Rect& l = firstIsLeft ? first : second;
  const Rect& r = firstIsLeft ? second : first;
  // Strictly greater, so holes that merely touch in x also take the union below. Here both holes
  // share one band from the lower bottom to the higher top: boxes 0 to 4 go round and between the
  // two columns, 5 and 6 fill the rest of the left column, 7 and 8 that of the right one.
  if (r.XMin() > l.XMax()) {
    const float top = std::max(l.YMax(), r.YMax());
    const float down = std::min(l.YMin(), r.YMin());
    boxes[0] = FromEdges(b.XMin(), top, b.XMax(), b.YMax());
    boxes[1] = FromEdges(b.XMin(), b.YMin(), b.XMax(), down);
    boxes[2] = FromEdges(b.XMin(), down, l.XMin(), top);
    boxes[3] = FromEdges(r.XMax(), down, b.XMax(), top);
    boxes[4] = FromEdges(l.XMax(), down, r.XMin(), top);
    boxes[5] = FromEdges(l.XMin(), l.YMax(), l.XMax(), top);
    boxes[6] = FromEdges(l.XMin(), down, l.XMax(), l.YMin());
    boxes[7] = FromEdges(r.XMin(), r.YMax(), r.XMax(), top);
    boxes[8] = FromEdges(r.XMin(), down, r.XMax(), r.YMin());
    return boxes;
  }
  // The union leaves the space between the two holes open as well; separate columns would overlap
  // here.
  oneHole(Rect::MinMaxRect(std::min(l.XMin(), r.XMin()), std::min(l.YMin(), r.YMin()),
                           std::max(l.XMax(), r.XMax()), std::max(l.YMax(), r.YMax())));
  return boxes;
}

std::array<Rect, 4> GuideSpotlightGeometry::FrameBars(const Rect& r, float t) {
  return {Rect(r.XMin() - t, r.YMax(), r.Width() + 2.0f * t, t),
          Rect(r.XMin() - t, r.YMin() - t, r.Width() + 2.0f * t, t),
          Rect(r.XMin() - t, r.YMin(), t, r.Height()), Rect(r.XMax(), r.YMin(), t, r.Height())};
}

Rect GuideSpotlightGeometry::Grow(const Rect& r, float amount) {
  return Rect(r.X() - amount, r.Y() - amount, r.Width() + 2.0f * amount, r.Height() + 2.0f * amount);
}

Rect GuideSpotlightGeometry::Square(const Rect& r, float side) {
  const Vector2 c = r.Center();
  return Rect(c.x - side / 2.0f, c.y - side / 2.0f, side, side);
}

std::array<Rect, 2> GuideSpotlightGeometry::RoundedOutline(const Rect& r) {
  return {Grow(r, 6.0f), Grow(r, 6.0f + 8.0f)};
}

std::array<Rect, 2> GuideSpotlightGeometry::CircleOutline(const Rect& r) {
  // The thin ring's inner edge (radius 116 of its 128) lands on the circle of the larger side.
  const float inner = std::max(r.Width(), r.Height()) / 0.90625f;
  return {Square(r, inner), Square(r, inner + 16.0f)};
}

// ---- the callout search

float GuideSpotlightGeometry::OverlapArea(const Rect& a, const Rect& b) {
  const float w = std::min(a.XMax(), b.XMax()) - std::max(a.XMin(), b.XMin());
  // Boxes that only touch, and boxes of negative size such as a hole clipped away outside the
  // view, share no area.
  if (w <= 0.0f) return 0.0f;
  const float h = std::min(a.YMax(), b.YMax()) - std::max(a.YMin(), b.YMin());
  if (h <= 0.0f) return 0.0f;
  return w * h;
}

bool GuideSpotlightGeometry::IsSmallRect(const Rect& r, const Rect& bounds) {
  // An entry covering a quarter of the view or more would penalise nearly every place alike, so it
  // is not counted. In a 1920 by 1080 view the limit is 518400 square units: 800 by 600 counts,
  // 960 by 540 does not.
  return r.Width() > 0.0f && r.Height() > 0.0f &&
         bounds.Width() * bounds.Height() * 0.25f > r.Width() * r.Height();
}

float GuideSpotlightGeometry::HardListOverlap(const CalloutScene& scene, const Rect& r) {
  float sum = 0.0f;
  for (std::int32_t j = 0; j < scene.hard.count; ++j) {
    if (scene.hard.isTarget[static_cast<std::size_t>(j)]) continue;
    sum += OverlapArea(r, scene.hard.rects[static_cast<std::size_t>(j)]);
  }
  return sum;
}

float GuideSpotlightGeometry::HardOverlapCost(const CalloutScene& scene, const Rect& r, bool two) {
  float cost = OverlapArea(r, Grow(scene.hole0, kHoleMargin));
  if (two) cost += OverlapArea(r, scene.hole1);
  return cost + HardListOverlap(scene, r);
}

// The result goes into the score and not into the cost, so soft entries steer the choice between
// places but cannot make one unclean.
float GuideSpotlightGeometry::SoftPenalty(const CalloutScene& scene, const Rect& r) {
  float sum = 0.0f;
  for (std::int32_t j = 0; j < scene.soft.count; ++j) {
    const auto at = static_cast<std::size_t>(j);
    if (scene.soft.isTarget[at] || !IsSmallRect(scene.soft.rects[at], scene.bounds)) continue;
    sum += OverlapArea(r, scene.soft.rects[at]) * kSoftWeight;
  }
  return sum;
}

Vector2 GuideSpotlightGeometry::ClampInside(Vector2 c, Vector2 size, const Rect& b) {
  // The low edge is tested first and wins when the box is too big for the view: 300 wide in a view
  // from 0 to 320, a centre at 160 moves to 174 and the right margin gives way.
  const float lowX = b.XMin() + kViewMargin + size.x / 2.0f;
  if (lowX > c.x) {
    c.x = lowX;
  } else {
    const float highX = b.XMax() - kViewMargin - size.x / 2.0f;
    if (c.x > highX) c.x = highX;
  }
  const float lowY = b.YMin() + kViewMargin + size.y / 2.0f;
  if (lowY > c.y) {
    c.y = lowY;
  } else {
    const float highY = b.YMax() - kViewMargin - size.y / 2.0f;
    if (c.y > highY) c.y = highY;
  }
  return c;
}

// With the constants this is gap + 60 - 8 * bob, from the hole's edge to the pointer's centre: for
// gap 0, 60 at rest and 52 at the full bob.
float GuideSpotlightGeometry::PointerDistance(float gap, float bob) {
  return gap + kPointerReach - kPointerBobTravel - kPointerHalfLength - kPointerBobTravel * bob;
}

Vector2 GuideSpotlightGeometry::PointerPosition(const Rect& h, std::int32_t side, float gap,
                                                float bob) {
  const float d = PointerDistance(gap, bob);
  const Vector2 c = h.Center();
  switch (side) {
    case kSideAbove: return {c.x, h.YMax() + d};
    case kSideBelow: return {c.x, h.YMin() - d};
    case kSideLeft: return {h.XMin() - d, c.y};
    default: return {h.XMax() + d, c.y};
  }
}

Rect GuideSpotlightGeometry::PointerRect(const Rect& h, std::int32_t side, float gap) {
  // Half the bob, so the box the search tests stays still while the drawn pointer swings 4 units
  // to either side. At gap 0 its near edge is 60 - 4 - 24 = 32 units from the hole, 10 beyond the
  // margin.
  const Vector2 c = PointerPosition(h, side, gap, 0.5f);
  const bool vertical = side == kSideAbove || side == kSideBelow;
  const float halfW = vertical ? kPointerHalfWide : kPointerHalfTall;
  const float halfH = vertical ? kPointerHalfTall : kPointerHalfWide;
  return Rect(c.x - halfW, c.y - halfH, 2.0f * halfW, 2.0f * halfH);
}

// Reaches from the hole's edge to the pointer's far edge, so an obstacle between the two is found
// as well as one under the pointer.
Rect GuideSpotlightGeometry::PointerCorridor(const Rect& h, const Rect& p, std::int32_t side) {
  switch (side) {
    case kSideAbove: return FromEdges(p.XMin(), h.YMax(), p.XMax(), p.YMax());
    case kSideBelow: return FromEdges(p.XMin(), p.YMin(), p.XMax(), h.YMin());
    case kSideLeft: return FromEdges(p.XMin(), p.YMin(), h.XMin(), p.YMax());
    default: return FromEdges(h.XMax(), p.YMin(), p.XMax(), p.YMax());
  }
}

Vector2 GuideSpotlightGeometry::BubbleCentre(const Rect& p, std::int32_t side, Vector2 size,
                                             float extra) {
  const float q = extra + kBubbleSpacing;
  const Vector2 c = p.Center();
  switch (side) {
    case kSideAbove: return {c.x, p.YMax() + q + size.y / 2.0f};
    case kSideBelow: return {c.x, p.YMin() - q - size.y / 2.0f};
    case kSideLeft: return {p.XMin() - q - size.x / 2.0f, c.y};
    default: return {p.XMax() + q + size.x / 2.0f, c.y};
  }
}

Rect GuideSpotlightGeometry::BoxAround(Vector2 c, Vector2 size) {
  return Rect(c.x - size.x / 2.0f, c.y - size.y / 2.0f, size.x, size.y);
}

GuideSpotlightGeometry::BubblePlacement GuideSpotlightGeometry::FindBubblePosition(
    const CalloutScene& scene, Vector2 size) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  BubblePlacement best;
  float bestScore = kLargest;
  float bestCost = kLargest;
  static constexpr std::array<float, 1> kBeyond = {0.0f};
  for (std::int32_t s = 0; s < 4; ++s) {
    const std::int32_t rank =
        s == scene.preferredSide ? 0 : SideRanks[static_cast<std::size_t>(s)] + 1;
    for (const float g : GapTable) {
      const Rect p = PointerRect(scene.hole0, s, g);
      const Rect corridor = PointerCorridor(scene.hole0, p, s);
      // Only the avoid list is charged for the corridor: it starts at the hole, so the margin test
      // would charge it on any side. The corridor contains the pointer's box, hence a hard entry
      // under the pointer counts twice.
      const float pointerCost = HardOverlapCost(scene, p, scene.two) + HardListOverlap(scene, corridor);
      for (std::int32_t k = 0; k < 4; ++k) {
        // On the opposite side the bubble would lie back over the hole.
        if (k == OppositeSide(s)) continue;
        const bool perpendicular = k != s;
        const bool sweepX = k == kSideAbove || k == kSideBelow;
        const float* extras = perpendicular ? ExtraTable.data() : kBeyond.data();
        const std::size_t extraCount = perpendicular ? ExtraTable.size() : kBeyond.size();
        for (std::size_t ei = 0; ei < extraCount; ++ei) {
          const float e = extras[ei];
          const Vector2 base = BubbleCentre(p, k, size, e);
          const float range = (sweepX ? size.x : size.y) * 0.5f + kSweepOverhang;
          // The bubble slides until its end is 30 units past the pointer's centre. An extent of
          // 100 gives t from -80 to 80 in nine places; the 0.01 keeps the last one despite
          // rounding.
          for (float t = -range; t <= range + 0.01f; t += kSweepStep) {
            const Vector2 candidate = sweepX ? Vector2(base.x + t, base.y) : Vector2(base.x, base.y + t);
            const Vector2 c = ClampInside(candidate, size, scene.bounds);
            const float across = sweepX ? std::abs(c.y - candidate.y) : std::abs(c.x - candidate.x);
            // Clamping may slide the bubble along its side, but a push across means there is no
            // room here and could put it over the pointer.
            if (across > kDropAcross) continue;
            const float along = sweepX ? std::abs(c.x - base.x) : std::abs(c.y - base.y);
            // Lower is better. With the pointer left while above is preferred (rank 2), a bubble
            // beside it, 50 off centre, with e 16 and g 40 scores 20 + 80 + 60 + 4.8 + 12 = 176.8.
            const float plain = along * 0.4f +
                                (static_cast<float>(rank) * 40.0f + (perpendicular ? 60.0f : 0.0f) +
                                 e * 0.3f) +
                                g * 0.3f;
            // Once a clean place is taken only a lower score can win, and the soft penalty
            // only adds: a candidate already scoring as much is passed over unweighed.
            if (best.clean && plain >= bestScore) continue;
            const Rect r = BoxAround(c, size);
            const float cost = HardOverlapCost(scene, r, scene.two) + pointerCost;
            const float score = plain + SoftPenalty(scene, r);
            const bool clean = cost <= kCleanCost;
            bool replace = false;
            if (clean) {
              // A clean place beats an unclean one whatever their scores; between unclean ones the
              // smaller overlap decides and the score only breaks a tie. Equal scores keep the
              // earlier place.
              replace = !best.clean || score < bestScore;
            } else if (!best.clean) {
              replace = cost < bestCost ||
                        (Engine::Mathf::Approximately(cost, bestCost) && score < bestScore);
            }
            if (!replace) continue;
            best = BubblePlacement{c, s, g, clean};
            bestScore = score;
            bestCost = cost;
          }
        }
      }
    }
  }
  return best;
}

Vector2 GuideSpotlightGeometry::PlaceDescription(const CalloutScene& scene, Vector2 size,
                                                 const Rect& bubble, const Rect& pointer) {
  const Rect& h1 = scene.hole1;
  const Vector2 c1 = h1.Center();
  const std::array<Vector2, 4> candidates = {
      Vector2(c1.x, h1.YMin() - kDescriptionGap - size.y / 2.0f),
      Vector2(h1.XMax() + kDescriptionGap + size.x / 2.0f, c1.y),
      Vector2(h1.XMin() - kDescriptionGap - size.x / 2.0f, c1.y),
      Vector2(c1.x, h1.YMax() + kDescriptionGap + size.y / 2.0f)};
  Vector2 winner;
  float bestScore = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Vector2 c = ClampInside(candidates[i], size, scene.bounds);
    const Rect r = BoxAround(c, size);
    const float shift = (c - candidates[i]).Magnitude();
    // A shift costs 6 a unit, so 10 units of clamping (60) outweigh the 15 between first and last
    // candidate. The hard cost is asked without the second hole, which has its own term here,
    // while the primary hole is charged by both.
    const float score = shift * 6.0f +
                        (OverlapArea(r, scene.hole0) * 20.0f + OverlapArea(r, bubble) * 30.0f +
                         OverlapArea(r, h1) * 20.0f + OverlapArea(r, pointer) * 30.0f +
                         HardOverlapCost(scene, r, false) * 40.0f + static_cast<float>(i) * 5.0f) +
                        SoftPenalty(scene, r);
    if (i == 0 || score < bestScore) {
      bestScore = score;
      winner = c;
    }
  }
  return winner;
}

}  // namespace Tarv::UI::Panels
