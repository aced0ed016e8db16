#pragma once
// The own unit's appearance: the object the matchup intro shows, and as a session that ends as
// a loss plays it out: stopped, reset to its first state, replayed once, and hidden when the
// replay reports done.
// Owned by: the view that implements it. Thread: main thread.

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class ILossAppearance {
 public:
  using Callback = std::function<void()>;
  virtual ~ILossAppearance() = default;
  // Stops the running routine (the turn countdown and the animation) and hides the countdown.
  virtual void StopRoutineAndHide() = 0;
  virtual void ResetStateValue() = 0;
  virtual void SetAppearanceDone(Callback done) = 0;
  virtual void ReplayAppearanceState() = 0;
  virtual void HideAppearance() = 0;
  virtual Engine::Ref<Engine::GameObject> AppearanceObject() = 0;
};

}  // namespace Tarv::UI
