#pragma once
// ShowHidePanel: a notice shown and hidden as a whole through its animated show/hide
// component; the session screens use it while the realtime connection is being restored.
// It keeps no state: whether it shows is the animation's, and callers that need to know
// whether they showed it keep their own flag.
// Owned by: its GameObject. Thread: main thread only.

#include <utility>

#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"

namespace Tarv::UI {

class ShowHidePanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(ShowHidePanel, Engine::Behaviour)
  ENGINE_FIELDS(showHide_)
  ENGINE_INVOKABLE(Show, Hide)

 public:
  ShowHidePanel() = default;

  // A panel without its animation does nothing.
  void Show();
  void Hide();

  const Engine::Ref<AnimatedShowHide>& ShowHide() const { return showHide_; }
  void SetShowHide(Engine::Ref<AnimatedShowHide> value) { showHide_ = std::move(value); }

 private:
  Engine::Ref<AnimatedShowHide> showHide_;
};

}  // namespace Tarv::UI
