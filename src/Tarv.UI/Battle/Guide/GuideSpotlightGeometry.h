#pragma once
// GuideSpotlightGeometry: where the guide spotlight puts its pieces, as plain rectangle
// arithmetic the overlay runs every frame: the padded hole of a target, the dimming blockers
// around one or two holes, the outline boxes, and the callout search that chooses the side of
// the pointer and the place of the bubble and of the description box. Everything is in the
// local space of the overlay's root with y growing upward; a Rect is (x, y, width, height).
// Nothing here allocates: the avoid lists are fixed arrays filled by the overlay.
// Owned by: nothing (static functions and value types). Thread: any.

#include <array>
#include <cstdint>

#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector2.h"

namespace Tarv::UI::Panels {

class GuideSpotlightGeometry {
 public:
  GuideSpotlightGeometry() = delete;

  // Sides of a target: 0 above, 1 below, 2 left, 3 right.
  static constexpr std::int32_t kSideAbove = 0;
  static constexpr std::int32_t kSideBelow = 1;
  static constexpr std::int32_t kSideLeft = 2;
  static constexpr std::int32_t kSideRight = 3;
  // Outline shapes: a frame of bars, a rounded rectangle, a circle.
  static constexpr std::int32_t kShapeBars = 0;
  static constexpr std::int32_t kShapeRounded = 1;
  static constexpr std::int32_t kShapeCircle = 2;

  static constexpr std::int32_t kMaxAvoid = 16;
  static constexpr std::int32_t kBlockerCount = 9;

  // ---- The callout tables (our choice; docs/ui.md gives the reasons)
  // Gaps between the primary hole and the pointer, nearest first: the first keeps the pointer
  // just clear of the hole's 22-unit margin; the wider ones step round a neighbour in the way.
  static constexpr std::array<float, 4> GapTable = {0.0f, 16.0f, 40.0f, 72.0f};
  // Extra distances of a bubble that stands beside the pointer rather than beyond it.
  static constexpr std::array<float, 4> ExtraTable = {0.0f, 16.0f, 40.0f, 80.0f};
  // Rank - 1 of each pointer side that is not the step's preferred one: the wide bubble fits
  // above or below a control better than beside it, so those sides come first.
  static constexpr std::array<std::int32_t, 4> SideRanks = {0, 0, 1, 1};

  // ---- Avoid lists, as the overlay hands them over each frame
  struct AvoidList {
    std::array<Engine::Rect, kMaxAvoid> rects{};
    // The entry is one of the step's targets: it does not count against a placement.
    std::array<bool, kMaxAvoid> isTarget{};
    std::int32_t count = 0;
  };

  struct CalloutScene {
    Engine::Rect bounds;  // the view, B
    Engine::Rect hole0;   // the primary hole, H0
    Engine::Rect hole1;   // the second hole, H1 (read when `two`)
    bool two = false;
    std::int32_t preferredSide = kSideAbove;
    AvoidList hard;
    AvoidList soft;
  };

  struct BubblePlacement {
    Engine::Vector2 centre;
    std::int32_t side = 0;
    float gap = 0.0f;
    bool clean = false;
  };

  // ---- Holes, blockers and outlines
  // Padded by 7 (circle, then squared round the centre) or 3, then clipped to the bounds; a
  // target outside the view keeps a size of 0 or less.
  static Engine::Rect HighlightRect(const Engine::Rect& r, std::int32_t shape,
                                    const Engine::Rect& bounds);
  // The nine blocker boxes around one hole or two; unused ones are (0, 0, 0, 0). Two holes that
  // overlap horizontally are treated as their union. Sizes may be negative: the placing clamps.
  static std::array<Engine::Rect, kBlockerCount> LayoutBlockers(const Engine::Rect& first,
                                                                const Engine::Rect& second,
                                                                bool two,
                                                                const Engine::Rect& bounds);
  // Four bars of thickness t framing r: top, bottom, left, right.
  static std::array<Engine::Rect, 4> FrameBars(const Engine::Rect& r, float thickness);
  static Engine::Rect Grow(const Engine::Rect& r, float amount);
  // The square of the given side centred on r's centre.
  static Engine::Rect Square(const Engine::Rect& r, float side);
  // The inner and outer ring boxes of a rounded outline and of a circle outline.
  static std::array<Engine::Rect, 2> RoundedOutline(const Engine::Rect& r);
  static std::array<Engine::Rect, 2> CircleOutline(const Engine::Rect& r);

  // ---- The callout search
  static std::int32_t OppositeSide(std::int32_t side) { return side ^ 1; }
  static float OverlapArea(const Engine::Rect& a, const Engine::Rect& b);
  static bool IsSmallRect(const Engine::Rect& r, const Engine::Rect& bounds);
  static float HardListOverlap(const CalloutScene& scene, const Engine::Rect& r);
  static float HardOverlapCost(const CalloutScene& scene, const Engine::Rect& r, bool two);
  static float SoftPenalty(const CalloutScene& scene, const Engine::Rect& r);
  static Engine::Vector2 ClampInside(Engine::Vector2 centre, Engine::Vector2 size,
                                     const Engine::Rect& bounds);
  static float PointerDistance(float gap, float bob);
  static Engine::Vector2 PointerPosition(const Engine::Rect& hole, std::int32_t side, float gap,
                                         float bob);
  static Engine::Rect PointerRect(const Engine::Rect& hole, std::int32_t side, float gap);
  static Engine::Rect PointerCorridor(const Engine::Rect& hole, const Engine::Rect& pointer,
                                      std::int32_t side);
  static Engine::Vector2 BubbleCentre(const Engine::Rect& pointer, std::int32_t side,
                                      Engine::Vector2 size, float extra);
  static Engine::Rect BoxAround(Engine::Vector2 centre, Engine::Vector2 size);
  // The best bubble centre with its pointer side and gap; (0, 0), side 0, gap 0 and not clean
  // when every candidate was dropped.
  static BubblePlacement FindBubblePosition(const CalloutScene& scene, Engine::Vector2 size);
  // The description box's centre beside the second hole.
  static Engine::Vector2 PlaceDescription(const CalloutScene& scene, Engine::Vector2 size,
                                          const Engine::Rect& bubble, const Engine::Rect& pointer);
};

}  // namespace Tarv::UI::Panels
