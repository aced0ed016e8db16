#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/SceneChanges.h"
#include "engine/ui/GraphicRegistry.h"

namespace Engine {
namespace {

// Vector2's == is approximate; "really changed" means any change at all.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

Vector2 SizeIn(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta) {
  return (anchorMax - anchorMin) * parentRect.Size() + sizeDelta;
}

// The parent as a rect, asked on every sync: the class is final, so its exact type decides,
// and the two common answers are pointer comparisons (no dynamic_cast's name compares).
const RectTransform* AsRectTransformFast(const Transform* transform) {
  if (transform == nullptr) return nullptr;
  const std::type_info& type = typeid(*transform);
  if (&type == &typeid(RectTransform)) return static_cast<const RectTransform*>(transform);
  if (&type == &typeid(Transform)) return nullptr;
  return dynamic_cast<const RectTransform*>(transform);
}

}  // namespace

// ---- The stored values ----

void RectTransform::SetAnchorMin(Vector2 value) {
  if (Same(value, anchorMin_)) return;
  anchorMin_ = value;
  ValuesChanged();
}

void RectTransform::SetAnchorMax(Vector2 value) {
  if (Same(value, anchorMax_)) return;
  anchorMax_ = value;
  ValuesChanged();
}

void RectTransform::SetPivot(Vector2 value) {
  if (Same(value, pivot_)) return;
  pivot_ = value;
  ValuesChanged();
  // The rect moved in its own space without changing size: a graphic's mesh follows.
  GraphicRegistry::RectMoved(*this);
}

void RectTransform::SetSizeDelta(Vector2 value) {
  if (Same(value, sizeDelta_)) return;
  sizeDelta_ = value;
  ValuesChanged();
}

void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 offset = value - OffsetMin();
  const Vector2 sizeDelta = sizeDelta_ - offset;
  const Vector2 anchored = anchoredPosition_ + offset * (Vector2::One() - pivot_);
  if (Same(sizeDelta, sizeDelta_) && Same(anchored, anchoredPosition_)) return;
  sizeDelta_ = sizeDelta;
  anchoredPosition_ = anchored;
  ValuesChanged();
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 offset = value - OffsetMax();
  const Vector2 sizeDelta = sizeDelta_ + offset;
  const Vector2 anchored = anchoredPosition_ + offset * pivot_;
  if (Same(sizeDelta, sizeDelta_) && Same(anchored, anchoredPosition_)) return;
  sizeDelta_ = sizeDelta;
  anchoredPosition_ = anchored;
  ValuesChanged();
}

// ---- Derived values ----

Rect RectTransform::ParentRect() const {
  if (const RectTransform* parent = AsRectTransformFast(RawParent())) return parent->Rect();
  return {};
}

Vector2 RectTransform::AnchorReference(const Engine::Rect& parentRect) const {
  const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parentRect.Min() + anchor * parentRect.Size();
}

Rect RectTransform::Rect() const {
  const Vector2 size = SizeIn(ParentRect(), anchorMin_, anchorMax_, sizeDelta_);
  return {-pivot_ * size, size};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Engine::Rect rect = Rect();
  return {Vector3{rect.XMin(), rect.YMin(), 0.0f}, Vector3{rect.XMin(), rect.YMax(), 0.0f},
          Vector3{rect.XMax(), rect.YMax(), 0.0f}, Vector3{rect.XMax(), rect.YMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  const Matrix4x4 toWorld = LocalToWorldMatrix();
  for (Vector3& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
  return corners;
}

// ---- Commands ----

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const Vector2 parentSize = ParentRect().Size();
  Vector2 sizeDelta = sizeDelta_;
  sizeDelta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(sizeDelta);
}

void RectTransform::ForceUpdateRectTransforms() {
  std::vector<Ref<GameObject>> resized;
  Sync(ParentRect(), resized, true);
  for (const Ref<GameObject>& object : resized) {
    if (object) object->SendRectTransformDimensionsChange();
  }
}

void RectTransform::Drive(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta,
                          Vector3 localPosition) {
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  pivot_ = pivot;
  sizeDelta_ = sizeDelta;
  anchoredPosition_ = Vector2(localPosition.x, localPosition.y) - AnchorReference(ParentRect());
  Vector3 local = LocalPosition();
  local.z = localPosition.z;
  SetLocalPositionQuietly(local);
  ValuesChanged();
}

// ---- Keeping the derived values current ----

void RectTransform::OnParentChanged() { ValuesChanged(); }

// Children added, removed or reordered change the draw order of the graphics below.
void RectTransform::OnChildrenChanged() { GraphicRegistry::ChildrenChanged(*this); }

void RectTransform::OnLocalValuesChanged() {
  const Vector3 local = LocalPosition();
  if (synced_ && local.x == syncedLocal_.x && local.y == syncedLocal_.y) return;
  // Moved from outside (a local or world position setter): the anchored position follows.
  anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference(ParentRect());
  syncedLocal_ = Vector2(local.x, local.y);
}

void RectTransform::OnReparentedKeepingWorld() {
  // The anchor reference is the new parent's: an unchanged local position is still a new
  // anchored position.
  const Vector3 local = LocalPosition();
  anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference(ParentRect());
  syncedLocal_ = Vector2(local.x, local.y);
}

void RectTransform::OnFieldsChanged() {
  // Read from data, copied, or written by an animation: the rect values are the truth, the
  // local x, y among the fields are not. A copied tree's objects are not active yet, so
  // only an animated rect reports a size change.
  ValuesChanged();
}

void RectTransform::ValuesChanged() {
  SceneChanges::Mark();
  std::vector<Ref<GameObject>> resized;
  Sync(ParentRect(), resized, false);
  // Every rect of the subtree is current before the first handler runs.
  for (const Ref<GameObject>& object : resized) {
    if (object) object->SendRectTransformDimensionsChange();
  }
}

bool RectTransform::SyncSelf(const Engine::Rect& parentRect, bool& sizeChanged) {
  SceneChanges::Mark();
  syncedOrigin_ = AnchorReference(parentRect);
  const Vector2 local = syncedOrigin_ + anchoredPosition_;
  Vector3 position = LocalPosition();
  position.x = local.x;
  position.y = local.y;
  SetLocalPositionQuietly(position);
  syncedLocal_ = local;

  const Vector2 size = SizeIn(parentRect, anchorMin_, anchorMax_, sizeDelta_);
  const Engine::Rect rect(-pivot_ * size, size);
  const bool first = !synced_;
  // The first sync has no earlier size to differ from: nothing is reported for it.
  sizeChanged = !first && (size.x != syncedRect_.Width() || size.y != syncedRect_.Height());
  const bool changed = first || rect != syncedRect_;
  syncedRect_ = rect;
  synced_ = true;
  return changed;
}

void RectTransform::Sync(const Engine::Rect& parentRect, std::vector<Ref<GameObject>>& resized,
                         bool force) {
  bool sizeChanged = false;
  const bool changed = SyncSelf(parentRect, sizeChanged);
  GameObject* owner = OwnerUnchecked();
  if (sizeChanged && owner != nullptr) resized.emplace_back(owner);
  if (!changed && !force) return;
  const Engine::Rect rect = syncedRect_;
  for (std::int32_t i = 0; i < ChildCount(); ++i) {
    Ref<RectTransform> child = GetChild(i).As<RectTransform>();
    if (child) child->Sync(rect, resized, force);
  }
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::RectTransform)
