/*
 * Computes a rect mask's clip area and tells the maskable graphics below when to fetch it again.
 * Most changes arrive through the component's callbacks, which call MarkClippingDirty. Movement of
 * the mask or its parents is found by polling instead: CheckMovedMasks compares each enabled
 * mask's canvas rect with the last one recorded. The list of enabled masks is shared static state,
 * kept up by OnEnable and OnDisable.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneChanges.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {
namespace {

struct MaskState {
  std::vector<Ref<RectMask2D>> enabled;  // in enabling order
  std::int64_t clipUpdates = 0;
};

MaskState& State() {
  // Built on the first call, so load-time code can use it whatever the initialisation order.
  static MaskState state;
  return state;
}

ENGINE_STATIC_RESET("Engine::RectMask2D", { State() = MaskState{}; })

// Registered at load: the check runs at the start of every update's Clipping stage.
const bool kHooked = [] {
  CanvasUpdateRegistry::AddStageHook(CanvasUpdateStage::Clipping, &RectMask2D::CheckMovedMasks);
  return true;
}();

// Also drops references whose mask is gone, so the list sheds dead entries whenever a mask is
// enabled or disabled.
void Forget(const RectMask2D& mask) {
  std::vector<Ref<RectMask2D>>& list = State().enabled;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&mask](const Ref<RectMask2D>& item) {
                              return !item || item.Get() == &mask;
                            }),
             list.end());
}

}  // namespace

void RectMask2D::SetPadding(Vector4 value) {
  if (value.x == padding_.x && value.y == padding_.y && value.z == padding_.z &&
      value.w == padding_.w) {
    return;
  }
  padding_ = value;
  MarkClippingDirty();
}

Ref<RectTransform> RectMask2D::RectTransform() const {
  return GetTransform().As<Engine::RectTransform>();
}

Rect RectMask2D::PaddedRect() const {
  const Ref<Engine::RectTransform> rect = RectTransform();
  if (!rect) return {};
  const Engine::Rect r = rect->Rect();
  // For example, a rect from -50 to 50 in x with padding x 10 and z 20 becomes -40 to 30.
  return Engine::Rect::MinMaxRect(r.XMin() + padding_.x, r.YMin() + padding_.y,
                                  r.XMax() - padding_.z, r.YMax() - padding_.w);
}

Rect RectMask2D::CanvasRect() const {
  const Engine::Rect padded = PaddedRect();
  const Ref<Canvas> canvas = Canvas::FindCanvasOf(*GetGameObject());
  if (!canvas) return padded;
  // Applied right to left: from the mask's local space to the world, then into the root canvas's
  // space, where clips of nested masks can be compared.
  const Matrix4x4 toCanvas = canvas->RootCanvas()->GetTransform()->WorldToLocalMatrix() *
                             GetTransform()->LocalToWorldMatrix();
  const Vector3 corners[4] = {{padded.XMin(), padded.YMin(), 0.0f},
                              {padded.XMin(), padded.YMax(), 0.0f},
                              {padded.XMax(), padded.YMax(), 0.0f},
                              {padded.XMax(), padded.YMin(), 0.0f}};
  // Starting inverted lets the first corner set all four bounds. Under rotation the box outgrows
  // the rect: a 10 by 10 square turned by 45 degrees gives one about 14.1 wide.
  float xMin = std::numeric_limits<float>::infinity();
  float yMin = xMin;
  float xMax = -xMin;
  float yMax = -xMin;
  for (const Vector3& corner : corners) {
    const Vector3 p = toCanvas.MultiplyPoint3x4(corner);
    xMin = std::min(xMin, p.x);
    yMin = std::min(yMin, p.y);
    xMax = std::max(xMax, p.x);
    yMax = std::max(yMax, p.y);
  }
  return Engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) const {
  if (!IsActiveAndEnabled()) return true;
  const Ref<Engine::RectTransform> rect = RectTransform();
  if (!rect) return true;
  const std::optional<Vector2> local =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera);
  // A screen point with no local point on the rect's plane counts as outside.
  if (!local) return false;
  const Engine::Rect padded = PaddedRect();
  // With the maximum edge excluded, x = 10 lies outside a mask from 0 to 10 but inside a neighbour
  // from 10 to 20.
  return local->x >= padded.XMin() && local->x < padded.XMax() && local->y >= padded.YMin() &&
         local->y < padded.YMax();
}

void RectMask2D::MarkClippingDirty() {
  SceneChanges::Mark();
  // Every maskable graphic below (and on this object): their clips may change, also when
  // this mask has just gone.
  ++State().clipUpdates;
  for (const Ref<MaskableGraphic>& graphic : GetGameObject()->GetComponentsInChildren<MaskableGraphic>()) {
    // Only queues the graphic; inactive ones ignore the call and are queued when enabled.
    if (graphic) graphic->SetClippingDirty();
  }
}

void RectMask2D::CheckMovedMasks() {
  // Iterates over a copy, so a change to the shared list during the loop cannot invalidate it.
  const std::vector<Ref<RectMask2D>> masks = State().enabled;
  for (const Ref<RectMask2D>& mask : masks) {
    if (!mask || !mask->IsActiveAndEnabled()) continue;
    const Engine::Rect now = mask->CanvasRect();
    // An unmoved mask costs just this comparison. A resize that already marked the graphics is
    // seen here too, so it can raise the update count twice.
    if (mask->checked_ && now == mask->lastCanvasRect_) continue;
    // The first check only records: enabling the mask marked its graphics already.
    const bool moved = mask->checked_;
    mask->lastCanvasRect_ = now;
    mask->checked_ = true;
    if (moved) mask->MarkClippingDirty();
  }
}

std::int64_t RectMask2D::ClipUpdateCount() { return State().clipUpdates; }

void RectMask2D::OnEnable() {
  // Removing any earlier entry first keeps each mask in the list once.
  Forget(*this);
  State().enabled.emplace_back(this);
  // Discards the rect recorded before the mask was disabled, so the next check records afresh and
  // does not report a move.
  checked_ = false;
  MarkClippingDirty();
}

void RectMask2D::OnDisable() {
  Forget(*this);
  // Runs without the enabled test the callbacks below use, because the graphics must drop this
  // mask's clip just when it stops acting.
  MarkClippingDirty();
}

void RectMask2D::OnTransformParentChanged() {
  if (IsActiveAndEnabled()) MarkClippingDirty();
}

void RectMask2D::OnRectTransformDimensionsChange() {
  if (IsActiveAndEnabled()) MarkClippingDirty();
}

void RectMask2D::OnDidApplyAnimationProperties() {
  if (IsActiveAndEnabled()) MarkClippingDirty();
}

void RectMask2D::OnFieldsChanged() {
  if (IsActiveAndEnabled()) MarkClippingDirty();
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::RectMask2D)
