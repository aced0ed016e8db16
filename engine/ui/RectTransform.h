#pragma once
// Engine::RectTransform: the Transform of UI objects, a rectangle placed in its parent's
// rectangle. The stored truth is the anchors (two points in the parent rect, 0..1 across
// it), the pivot (a point of the own rect, 0..1 across it), the size delta (the own size
// minus the anchors' span) and the anchored position (the pivot's offset from the anchor
// reference point, lerp(anchorMin, anchorMax, pivot) of the parent rect). Everything else is
// derived:
//   rect      size = (anchorMax - anchorMin) * parentSize + sizeDelta, position = -pivot * size,
//             computed on every read from the parent chain (a value set in code shows at
//             once); under a plain Transform (or none) the parent rect is empty, at the
//             parent's origin.
//   offsets   offsetMin = anchoredPosition - sizeDelta * pivot,
//             offsetMax = anchoredPosition + sizeDelta * (1 - pivot).
//   position  the local x, y follow the rect values whenever they or the parent's rect
//             change; setting the local or world position (tweens, SetParent keeping the
//             world position) rewrites the anchored position instead. z, rotation and scale
//             are plain Transform values.
// When a rect's size really changes (set here, or a parent's resize reaching a stretched
// child) OnRectTransformDimensionsChange goes to the object's behaviours, parents first,
// once the whole subtree has its new values.
// Owned by: its GameObject (always its first component). Thread: main thread only.

#include <array>
#include <vector>

#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Transform.h"

namespace Engine {

class RectTransform final : public Transform {
  ENGINE_COMPONENT(RectTransform, Transform)
  ENGINE_FIELDS(anchorMin_, anchorMax_, anchoredPosition_, sizeDelta_, pivot_)

 public:
  enum class Axis : std::int32_t { Horizontal = 0, Vertical = 1 };

  RectTransform() = default;

  // ---- The stored values ----
  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 value);
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 value);
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  // Inline: texts rising and markers sliding move every frame.
  void SetAnchoredPosition(Vector2 value) {
    if (value.x == anchoredPosition_.x && value.y == anchoredPosition_.y) return;
    anchoredPosition_ = value;
    if (!synced_) {
      ValuesChanged();
      return;
    }
    // Moved in a synced rect: a move changes neither the rect nor anything below it, so only
    // the local position follows, the sum a whole sync forms (its anchor reference plus the
    // anchored position, per axis: bit for bit the same values).
    const Vector2 local(syncedOrigin_.x + value.x, syncedOrigin_.y + value.y);
    Vector3 position = LocalPosition();
    position.x = local.x;
    position.y = local.y;
    SetLocalPositionQuietly(position);
    SceneChanges::Mark();
    syncedLocal_ = local;
  }

  // ---- Derived values ----
  // Setting an offset rewrites the size delta and the anchored position so that the
  // opposite offset stays; a component given unchanged stays exactly (x-only writes keep y).
  Vector2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  void SetOffsetMin(Vector2 value);
  Vector2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2::One() - pivot_); }
  void SetOffsetMax(Vector2 value);
  // The rect in the own local space (see the header comment).
  Engine::Rect Rect() const;
  // The corners of the rect in local space and through the local-to-world matrix:
  // bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // ---- Commands ----
  // The size delta on one axis such that the rect has this size along it.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Derives the local position of this rect and of every rect below it again from the
  // stored values, and reports sizes that changed. Needed only after fields were written
  // behind the setters' back (FindField); the setters keep everything current.
  void ForceUpdateRectTransforms();

 protected:
  void OnParentChanged() override;
  void OnChildrenChanged() override;
  void OnReparentedKeepingWorld() override;
  void OnLocalValuesChanged() override;
  void OnFieldsChanged() override;

 private:
  friend class Canvas;

  // The parent's rect, or the empty rect at the origin under a plain Transform or none.
  Engine::Rect ParentRect() const;
  // The anchor reference point in the parent's local space.
  Vector2 AnchorReference(const Engine::Rect& parentRect) const;
  // Sets every stored value and the local position at once (a canvas driving its rect), with
  // one round of updates.
  void Drive(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta,
             Vector3 localPosition);
  // After a stored value or the parent changed: brings the subtree up to date, then reports
  // the sizes that changed.
  void ValuesChanged();
  // Re-derives the local position and the synced rect from the parent's rect; answers
  // whether the rect changed and tells whether its size did.
  bool SyncSelf(const Engine::Rect& parentRect, bool& sizeChanged);
  // SyncSelf, then the children's when this rect changed (or always, with force); collects
  // the objects whose size changed, parents first.
  void Sync(const Engine::Rect& parentRect, std::vector<Ref<GameObject>>& resized, bool force);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0.0f, 0.0f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 pivot_{0.5f, 0.5f};

  // The rect as last synced (to tell real changes), the local x, y the sync wrote (to tell a
  // local position set from outside) and the anchor reference it found in the parent's rect
  // (a move's local position is that plus the anchored position). Unset until the first sync.
  // Every change of what the reference depends on (the anchors, the pivot, the parent, the
  // parent's rect) syncs this rect again, so the reference is current whenever it is synced.
  Engine::Rect syncedRect_;
  Vector2 syncedLocal_;
  Vector2 syncedOrigin_;
  bool synced_ = false;
};

}  // namespace Engine
