#pragma once
// How the battle rules play an action's overlay (a cut-in) without knowing its component:
// they install the reached moment (the hit lands) and the finished moment (the step is over)
// and show it. The player reports reached before finished, each exactly once, also when
// showing fails or the animation never finishes, and then removes itself. ActionCutIn
// implements it.
// Owned by: the implementing overlay (it destroys itself when finished). Thread: main thread.

#include <functional>
#include <string>

#include "Tarv.DataGame/Figures/UnitView.h"
#include "engine/scene/GameObject.h"

namespace Tarv::DataGame {

class EffectPlayer {
 public:
  using Moment = std::function<void()>;

  virtual ~EffectPlayer() = default;

  // Set before Show; an empty function is none.
  virtual void SetOnReached(Moment callback) = 0;
  virtual void SetOnFinished(Moment callback) = 0;
  // Fire and forget: unitA acts, its view is lifted just above unitB's. The units are read
  // during the call only.
  virtual void Show(std::string presentationKey, UnitView* unitA, UnitView* unitB,
                    std::string caption, Engine::Ref<Engine::GameObject> anchor) = 0;
};

}  // namespace Tarv::DataGame
