#pragma once
// PagerTabButton: one tab of the data crafting screen. The screen binds each tab with itself as
// owner and the tab's number from 0; a click asks the owner to select that tab, and the owner
// shows or hides the tab's selected graphic. The fades run the graphic's alpha over scaled time
// (a paused game holds them), one step a frame, started by the caller on a component.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <utility>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace Tarv::UI::DataScreens {

class CraftingScreen;

class PagerTabButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(PagerTabButton, Engine::Behaviour)
  ENGINE_FIELDS(selectedGraphic_, index_)
  ENGINE_INVOKABLE(OnClick)

 public:
  PagerTabButton() = default;

  void Init(Engine::Ref<CraftingScreen> owner, std::int32_t index);
  void OnClick();
  void SetSelected(bool selected);
  void SetAlpha(float alpha);
  // Alpha 0 to 1 (fade-in) or 1 to 0 (fade-out) over the duration; a duration of 0 sets the end
  // alpha at once.
  Engine::Coroutine FadeIn(float duration);
  Engine::Coroutine FadeOut(float duration);

  std::int32_t Index() const { return index_; }
  const Engine::Ref<CraftingScreen>& Owner() const { return owner_; }
  const Engine::Ref<Engine::Graphic>& SelectedGraphic() const { return selectedGraphic_; }
  void SetSelectedGraphic(Engine::Ref<Engine::Graphic> graphic) { selectedGraphic_ = std::move(graphic); }

 private:
  static Engine::Coroutine Fade(Engine::Ref<PagerTabButton> self, float duration, bool in);

  Engine::Ref<Engine::Graphic> selectedGraphic_;
  std::int32_t index_ = 0;
  Engine::Ref<CraftingScreen> owner_;
};

}  // namespace Tarv::UI::DataScreens
