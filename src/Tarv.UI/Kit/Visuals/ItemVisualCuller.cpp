/*
 * Projects the corners of registered item views into the viewport's local space and switches the
 * views that stick out to their icon. Registering, scrolling and enabling just set a frame
 * countdown, which Update spends, so many scroll events within one frame cost a single Refresh.
 * Awake must find the scroll view before OnEnable subscribes to it. Views list themselves in their
 * OnEnable and leave in OnDisable; Refresh also drops those destroyed in between.
 */
#include "Tarv.UI/Kit/Visuals/ItemVisualCuller.h"

#include <algorithm>

#include "Tarv.UI/Kit/Visuals/ItemVisualView.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI {
namespace {

// Corners within this many units outside the visible rect still count as inside.
constexpr float kTolerance = 1.0f;

}  // namespace

// A view already listed is not added twice, but the countdown still restarts, so its cell is
// measured again.
void ItemVisualCuller::Register(const Engine::Ref<ItemVisualView>& view) {
  const bool listed = std::any_of(views_.begin(), views_.end(),
                                  [&](const auto& v) { return v.Identity() == view.Identity(); });
  if (!listed) views_.push_back(view);
  pendingFrames_ = 2;
}

void ItemVisualCuller::Unregister(const Engine::Ref<ItemVisualView>& view) {
  std::erase_if(views_, [&](const auto& v) { return v.Identity() == view.Identity(); });
}

Engine::Ref<Engine::RectTransform> ItemVisualCuller::GetViewport() {
  if (!scrollView_) scrollView_ = GetComponent<Engine::ScrollRect>();
  if (scrollView_ && scrollView_->Viewport()) return scrollView_->Viewport();
  Engine::Ref<Engine::RectTransform> own = GetTransform().As<Engine::RectTransform>();
  if (!own) {
    throw Engine::InvalidCastError("ItemVisualCuller on '" + Name() +
                                   "': the object has no RectTransform to cull against");
  }
  return own;
}

// With a rect at (-200, -300) of 400 x 600 and padding (10, 20, 30, 40), the result starts at
// (-190, -280) and measures 360 x 540.
Engine::Rect ItemVisualCuller::GetVisibleRect(
    const Engine::Ref<Engine::RectTransform>& viewport) const {
  const Engine::Rect r = viewport->Rect();
  if (!mask_) return r;
  // Padding is (left, bottom, right, top).
  const Engine::Vector4 insets = mask_->Padding();
  const float x = r.X() + insets.x;
  const float y = r.Y() + insets.y;
  return Engine::Rect(x, y, r.X() + r.Width() - insets.z - x, r.Y() + r.Height() - insets.w - y);
}

// If visible spans x from -190 to 170, a corner at 171 still passes and one at 171.5 fails the
// cell. corners_ is scratch space: after an early return it mixes new and old corners.
bool ItemVisualCuller::IsInside(const Engine::Ref<Engine::RectTransform>& viewport,
                                const Engine::Rect& visible,
                                const Engine::Ref<Engine::RectTransform>& item) {
  const std::array<Engine::Vector3, 4> world = item->GetWorldCorners();
  for (std::size_t i = 0; i < corners_.size(); ++i) {
    corners_[i] = viewport->InverseTransformPoint(world[i]);
    const Engine::Vector3& c = corners_[i];
    if (c.x < visible.X() - kTolerance || c.x > visible.X() + visible.Width() + kTolerance ||
        c.y < visible.Y() - kTolerance || c.y > visible.Y() + visible.Height() + kTolerance) {
      return false;
    }
  }
  return true;
}

void ItemVisualCuller::Refresh() {
  const Engine::Ref<Engine::RectTransform> viewport = GetViewport();
  const Engine::Rect visible = GetVisibleRect(viewport);
  // Runs backwards, so erasing a dead entry shifts only entries already visited.
  for (std::size_t i = views_.size(); i-- > 0;) {
    const Engine::Ref<ItemVisualView> view = views_[i];
    if (!view) {
      views_.erase(views_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const Engine::Ref<Engine::RectTransform> rect =
        view->GetTransform().As<Engine::RectTransform>();
    // A view without a RectTransform counts as outside and prefers its icon.
    const bool inside = rect && IsInside(viewport, visible, rect);
    view->SetPreferImage(!inside);
  }
}

void ItemVisualCuller::Awake() {
  scrollView_ = GetComponent<Engine::ScrollRect>();
  // Looked up once, on the viewport's own object; without a mask the whole rect counts as visible.
  mask_ = GetViewport()->GetComponent<Engine::RectMask2D>();
}

void ItemVisualCuller::OnScrolled(Engine::Vector2) { MarkDirty(); }

void ItemVisualCuller::OnEnable() {
  if (scrollView_) {
    scrollView_->OnValueChanged().AddListener(
        Engine::Delegate<Engine::Vector2>::Bind(this, &ItemVisualCuller::OnScrolled));
  }
  pendingFrames_ = 2;
}

void ItemVisualCuller::OnDisable() {
  if (scrollView_) {
    scrollView_->OnValueChanged().RemoveListener(
        Engine::Delegate<Engine::Vector2>::Bind(this, &ItemVisualCuller::OnScrolled));
  }
}

void ItemVisualCuller::Update() {
  if (pendingFrames_ <= 0) return;
  --pendingFrames_;
  Refresh();
}

}  // namespace Tarv::UI
