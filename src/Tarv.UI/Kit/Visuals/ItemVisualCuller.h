#pragma once
// ItemVisualCuller: sits on a scroll view and, after each scroll movement, tells every item
// visual below it whether its cell lies wholly inside the visible viewport; cells outside
// show their static icon instead of the heavy visual. Refreshes run in the two frames after
// a change, so that layout done in the first frame is seen by the second.
// Owned by: its GameObject; it lists views by Ref. Thread: main thread only.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Tarv::UI {

class ItemVisualView;

class ItemVisualCuller final : public Engine::Behaviour {
  ENGINE_COMPONENT(ItemVisualCuller, Engine::Behaviour)

 public:
  ItemVisualCuller() = default;

  void Register(const Engine::Ref<ItemVisualView>& view);
  void Unregister(const Engine::Ref<ItemVisualView>& view);
  void MarkDirty() { pendingFrames_ = 2; }
  void Refresh();

  // The scroll view's viewport, else the own rect (InvalidCastError when it is none).
  Engine::Ref<Engine::RectTransform> GetViewport();
  // The viewport's rect shrunk by the mask's insets.
  Engine::Rect GetVisibleRect(const Engine::Ref<Engine::RectTransform>& viewport) const;
  // All four corners within one unit of the visible rect.
  bool IsInside(const Engine::Ref<Engine::RectTransform>& viewport, const Engine::Rect& visible,
                const Engine::Ref<Engine::RectTransform>& item);

  std::size_t ViewCount() const { return views_.size(); }
  std::int32_t PendingFrames() const { return pendingFrames_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnScrolled(Engine::Vector2 position);

  std::vector<Engine::Ref<ItemVisualView>> views_;
  std::array<Engine::Vector3, 4> corners_{};
  Engine::Ref<Engine::ScrollRect> scrollView_;
  Engine::Ref<Engine::RectMask2D> mask_;
  std::int32_t pendingFrames_ = 0;
};

}  // namespace Tarv::UI
