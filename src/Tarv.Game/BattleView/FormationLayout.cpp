/*
 * Places slots and the views parented to them by fixed offsets, and slides views over time.
 * RegisterSlot has to come first for a key, since it records the slot's local x and y; ApplyLayout
 * then parents a view and moves the slot, and ResetSlot puts the slot back. The PlaceView methods
 * and the move routine touch the view alone, in its parent's local space. Positions are written
 * with z at 0.
 */
#include "Tarv.Game/BattleView/FormationLayout.h"

#include <algorithm>
#include <utility>

#include "Tarv.Game/BattlePrep/BattleSideKeys.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game::BattleView {
namespace {
namespace Texts = Tarv::Game::BoardTexts;
using Sides = BattlePrep::BattleSideKeys;

Engine::Ref<Engine::Transform> RequireView(const Engine::Ref<Engine::GameObject>& view,
                                           const char* what) {
  if (!view) throw Engine::NullReferenceError(std::string("FormationLayout.") + what + ": no view");
  return view->GetTransform();
}

void SetLocal(const Engine::Ref<Engine::GameObject>& object, float x, float y) {
  object->GetTransform()->SetLocalPosition(Engine::Vector3{x, y, 0.0f});
}

// The x of kinds 3 to 5 (and of kind 4 after it zeroed the view).
float KindThreeX(bool playerMarked, bool opponentMarked) {
  if (playerMarked) return 1.1f - 1.0f;
  if (opponentMarked) return -1.0f;
  return 1.0f;
}

}  // namespace

void FormationLayout::RegisterSlot(const std::string& key,
                                   const Engine::Ref<Engine::GameObject>& slot) {
  if (!slot) throw Engine::NullReferenceError(std::string(Texts::kFormationNoSlotObject) + key);
  if (slots_.contains(key))
    throw Engine::ArgumentError(std::string(Texts::kFormationDuplicateSlot) + key);
  // The resting place is read once, here, so a slot must be registered before anything moves it; a
  // second registration throws instead of recording a moved slot.
  const Engine::Vector3 local = slot->GetTransform()->LocalPosition();
  slots_.emplace(key, Slot{slot, local.x, local.y});
}

Engine::Ref<Engine::GameObject> FormationLayout::GetSlot(const std::string& key) const {
  auto found = slots_.find(key);
  if (found == slots_.end())
    throw Engine::KeyNotFoundError(std::string(Texts::kFormationUnknownSlot) + key);
  return found->second.object;
}

void FormationLayout::ResetSlot(const std::string& key) {
  auto found = slots_.find(key);
  if (found == slots_.end())
    throw Engine::KeyNotFoundError(std::string(Texts::kFormationUnknownSlot) + key);
  // A slot object destroyed since registration is skipped quietly, while an unknown key throws.
  if (!found->second.object) return;
  SetLocal(found->second.object, found->second.baseX, found->second.baseY);
}

void FormationLayout::ApplyLayout(const std::optional<std::string>& kind,
                                  const Engine::Ref<Engine::GameObject>& view,
                                  const std::string& slotKey, const std::string& marker,
                                  Engine::Vector2 p1, Engine::Vector2 p2, bool useOffset,
                                  const std::string& side, bool pinned) {
  // A missing kind throws, but a kind outside the five returns before the slot key or the view is
  // looked at. Just the kind is trimmed; marker and side must match exactly.
  if (!kind) throw Engine::NullReferenceError(std::string(Texts::kFormationNoKind));
  const std::string trimmed = Engine::Utf8::Trim(*kind);
  int variant = 0;
  if (trimmed == Texts::kFormationKind1)
    variant = 1;
  else if (trimmed == Texts::kFormationKind2)
    variant = 2;
  else if (trimmed == Texts::kFormationKind3)
    variant = 3;
  else if (trimmed == Texts::kFormationKind4)
    variant = 4;
  else if (trimmed == Texts::kFormationKind5)
    variant = 5;
  if (variant == 0) return;  // kind 6 and unknown kinds leave view and slot alone

  auto found = slots_.find(slotKey);
  if (found == slots_.end())
    throw Engine::KeyNotFoundError(std::string(Texts::kFormationUnknownSlot) + slotKey);
  const Slot& slot = found->second;
  if (!slot.object)
    throw Engine::NullReferenceError(std::string(Texts::kFormationNoSlotObject) + slotKey);
  const Engine::Ref<Engine::Transform>& viewTransform = RequireView(view, "ApplyLayout");
  // Parented before the slot moves, so the view is carried along, and the kind 4 step below works
  // in the slot's local space. The second argument is true for kind 5 alone.
  viewTransform->SetParent(slot.object->GetTransform(), variant == 5);

  const bool marked = marker == Texts::kFormationMarker;
  const bool playerMarked = marked && side == Sides::PlayerSideKey;
  const bool opponentMarked = marked && side == Sides::OpponentSideKey;
  switch (variant) {
    case 1:
      if (useOffset) {
        // The side plays no part here. With p1.x = 5 and p2.x = 3 a marked slot goes to x 3.6, an
        // unmarked one to 1.2.
        const float offset = marked ? 1.6f : -0.8f;
        SetLocal(slot.object, p1.x - p2.x + offset, p1.y - p2.y);
      } else {
        // With p1.x = 5: 4 by default, 7.1 when marked for the player, 6 when marked for the
        // opponent. p2 isn't used.
        float x = p1.x - 1.0f;
        if (playerMarked) {
          x = (p1.x + 1.0f) + 1.1f;
        } else if (opponentMarked) {
          x = p1.x + 1.0f;
        }
        SetLocal(slot.object, x, p1.y);
      }
      break;
    case 2: {
      float x = 1.0f;
      if (playerMarked) {
        x = 0.2f;
      } else if (opponentMarked) {
        x = -0.2f;
      }
      // Kinds 2 to 5 ignore both points and take y from registration, not from where the slot is
      // now, so repeated layouts don't drift.
      SetLocal(slot.object, x, slot.baseY);
      break;
    }
    case 3:
    case 4:
      // Pinned wins over marker and side, and leaves a kind 4 view's own x as it was.
      if (pinned) {
        SetLocal(slot.object, 0.0f, slot.baseY);
        break;
      }
      if (variant == 4) {
        const Engine::Vector3 local = viewTransform->LocalPosition();
        viewTransform->SetLocalPosition(Engine::Vector3{0.0f, local.y, 0.0f});
      }
      SetLocal(slot.object, KindThreeX(playerMarked, opponentMarked), slot.baseY);
      break;
    default:
      SetLocal(slot.object, KindThreeX(playerMarked, opponentMarked), slot.baseY);
      break;
  }
}

void FormationLayout::PlaceViewAt(const Engine::Ref<Engine::GameObject>& view, Engine::Vector2 a,
                                  Engine::Vector2 b, const std::string& marker,
                                  const std::string& side) {
  const auto& transform = RequireView(view, "PlaceViewAt");
  // Just x is relative to b; y is a.y as given. With a.x = 4 and b.x = 1 the view goes to 3, or
  // 4.1 when marked on the player side.
  float x = a.x - b.x;
  if (side == Sides::PlayerSideKey && marker == Texts::kFormationMarker) x += 1.1f;
  transform->SetLocalPosition(Engine::Vector3{x, a.y, 0.0f});
}

void FormationLayout::PlaceViewX(const Engine::Ref<Engine::GameObject>& view, float x,
                                 Engine::Vector2 b, const std::string& marker) {
  const auto& transform = RequireView(view, "PlaceViewX");
  // With x = 4 and b.x = 1 this gives 4 when marked and 2 otherwise; the view keeps its y.
  const float placed = marker == Texts::kFormationMarker ? x + 1.0f - b.x : x - 1.0f - b.x;
  transform->SetLocalPosition(Engine::Vector3{placed, transform->LocalPosition().y, 0.0f});
}

void FormationLayout::PlaceViewOffset(const Engine::Ref<Engine::GameObject>& view,
                                      Engine::Vector2 a, Engine::Vector2 b,
                                      const std::string& marker) {
  const auto& transform = RequireView(view, "PlaceViewOffset");
  const float side = marker == Texts::kFormationMarker ? 1.0f : -1.0f;
  transform->SetLocalPosition(Engine::Vector3{a.x - b.x + side, a.y - b.y, 0.0f});
}

void FormationLayout::PlaceViewDelta(const Engine::Ref<Engine::GameObject>& view, Engine::Vector2 a,
                                     Engine::Vector2 b) {
  const auto& transform = RequireView(view, "PlaceViewDelta");
  transform->SetLocalPosition(Engine::Vector3{a.x - b.x, a.y - b.y, 0.0f});
}

Engine::Vector2 FormationLayout::Offset(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c) {
  return a - b + c;
}

float FormationLayout::RowOff(std::int32_t row) {
  if (row == 0) return 0.0f;
  if (row == 1) return 1.7f;
  return -1.7f;
}

Engine::Vector2 FormationLayout::RowDelta(std::int32_t from, std::int32_t to) {
  // From row 1 to row 2 this is -1.7 - 1.7 = -3.4.
  return {0.0f, RowOff(to) - RowOff(from)};
}

Engine::Vector2 FormationLayout::RowOffset(bool front, std::int32_t row) {
  if (front && row == 0) return {0.0f, 0.2f};
  return {0.0f, RowOff(row)};
}

std::array<std::int32_t, 2> FormationLayout::SortingPair(std::int32_t targetRow,
                                                         std::int32_t ownRow,
                                                         const std::string& kind) {
  const auto order = [](std::int32_t row) -> std::int32_t {
    if (row == 1) return 2;
    if (row == 2) return 6;
    return 4;
  };
  // Kind 1 puts both entries on the target's row. With target row 1 and own row 2 it gives {2, 2},
  // other kinds {6, 2}. The kind isn't trimmed here, unlike in ApplyLayout.
  if (kind == Texts::kFormationKind1) return {order(targetRow), order(targetRow)};
  const std::int32_t own = ownRow == 0 ? 4 : (ownRow == 1 ? 2 : 6);
  return {own, order(targetRow)};
}

Engine::CoroutineHandle FormationLayout::StartMove(const Engine::Ref<Engine::GameObject>& view,
                                                   Engine::Vector2 to, Engine::Vector2 /*ignored*/,
                                                   float seconds, Engine::Vector2 from) {
  return StartCoroutine(MoveRoutine(view, from, to, seconds));
}

Engine::CoroutineHandle FormationLayout::StartMoveKeepY(const Engine::Ref<Engine::GameObject>& view,
                                                        Engine::Vector2 a, Engine::Vector2 b,
                                                        float seconds, Engine::Vector2 from,
                                                        const std::string& /*marker*/) {
  const auto& transform = RequireView(view, "StartMoveKeepY");
  // The move starts at the view's current y, so from.y is unused, and ends at a.y; b only shifts
  // x.
  const float y0 = transform->LocalPosition().y;
  const Engine::Vector3 scale = transform->LocalScale();
  transform->SetLocalScale(Engine::Vector3{scale.x, scale.y, 0.0f});
  return StartCoroutine(
      MoveRoutine(view, Engine::Vector2{from.x, y0}, Engine::Vector2{a.x - b.x, a.y}, seconds));
}

// Parameters are taken by value because the coroutine outlives the call that started it.
Engine::Coroutine FormationLayout::MoveRoutine(Engine::Ref<Engine::GameObject> view,
                                               Engine::Vector2 from, Engine::Vector2 to,
                                               float seconds) {
  const float start = Engine::Time::ScaledTime();
  // With seconds at 0 or below the loop is skipped, so the division never sees zero and the view
  // jumps to the end. Moving from x 0 to 4 over 2 seconds, 0.5 seconds in gives t = 0.25 and x =
  // 1.
  while (Engine::Time::ScaledTime() < start + seconds) {
    // Checked again after each yield, since the view can be destroyed between frames.
    if (!view) co_return;
    const float t = std::clamp((Engine::Time::ScaledTime() - start) / seconds, 0.0f, 1.0f);
    const Engine::Vector2 at = from + (to - from) * t;
    view->GetTransform()->SetLocalPosition(Engine::Vector3{at.x, at.y, 0.0f});
    co_yield nullptr;
  }
  if (!view) co_return;
  // The last pass of the loop stops short of t = 1; this lands exactly on the target.
  view->GetTransform()->SetLocalPosition(Engine::Vector3{to.x, to.y, 0.0f});
}

}  // namespace Tarv::Game::BattleView
