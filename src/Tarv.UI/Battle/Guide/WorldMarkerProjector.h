#pragma once
// WorldMarkerProjector: a world object drawn by sprite renderers as a rectangle in screen
// pixels (origin bottom left), optionally united with the screen rectangles of interface
// elements that belong to it (a name plate). The guide hands its rectangle to the spotlight as
// a target. Nothing is clipped to the screen: an object behind the camera still gives the box
// of its projected corners. The empty rectangle is (0, 0, 0, 0).
// Owned by: its user (a plain object). Thread: main thread only.

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math/Bounds.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI::Panels {

class WorldMarkerProjector {
 public:
  explicit WorldMarkerProjector(Engine::Ref<Engine::Component> target)
      : target_(std::move(target)) {}

  // The box of the target's visible sprites (enabled, with a sprite, active in the hierarchy).
  // The renderers are collected once, when the list is still empty: later additions under the
  // target are not seen, destroyed ones are skipped.
  Engine::Rect GetScreenRect();
  Engine::Rect GetScreenRectWithUi(const Engine::Ref<Engine::RectTransform>& a,
                                   const Engine::Ref<Engine::RectTransform>& b);

  static Engine::Rect ScreenRectOf(const Engine::Ref<Engine::RectTransform>& rect);
  // A side of 0 or less counts as no rectangle: the other one is answered.
  static Engine::Rect UnionRect(const Engine::Rect& a, const Engine::Rect& b);
  static Engine::Rect ProjectBounds(const Engine::Bounds& box, const Engine::Camera& camera);
  // The first canvas among the target's children (inactive ones too) names the camera when it
  // has one; otherwise the main camera.
  static Engine::Ref<Engine::Camera> WorldCameraFor(const Engine::Ref<Engine::Component>& target);
  // None for an element under an overlay canvas (its corners are screen points already).
  static Engine::Ref<Engine::Camera> UiCameraFor(const Engine::Ref<Engine::Component>& element);

  std::size_t RendererCount() const { return renderers_.size(); }

 private:
  Engine::Ref<Engine::Component> target_;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers_;
};

}  // namespace Tarv::UI::Panels
