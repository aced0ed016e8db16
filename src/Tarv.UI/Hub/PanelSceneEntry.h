#pragma once
// The entry of a scene whose whole content is one animated panel: the scene's start shows the
// panel, and closing it goes back to the common return scene, once however often it closes.
// A scene without its panel logs an error and goes back at once.
// Owned by: its GameObject (the panel's scene). Thread: main thread.

#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class PanelSceneEntry final : public Engine::Behaviour {
  ENGINE_COMPONENT(PanelSceneEntry, Engine::Behaviour)
  ENGINE_FIELDS(panel_)

 public:
  PanelSceneEntry() = default;

  // Shows the overlay and opens the return scene; only the first call does anything.
  void Leave();
  bool Leaving() const { return leaving_; }

 protected:
  void Start() override;

 private:
  Engine::Ref<AnimatedShowHide> panel_;
  bool leaving_ = false;
};

}  // namespace Tarv::UI
