#pragma once
// How the battle rules and the board views drive a unit's figure without knowing its
// component: the seven named animations, a state by name, and the three animation moments
// (A: the action's hit, B: the defeat's end, C: the evade's end) that advance a battle step.
// Moments arrive only when the figure's animation raises them; an idle figure raises none.
// UnitAnimator implements it.
// Owned by: the implementing figure. Thread: main thread only.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/runtime/Task.h"

namespace Tarv::Managers {
class UnitProfile;
}

namespace Tarv::DataGame {

class UnitFigure {
 public:
  using Moment = std::function<void()>;

  virtual ~UnitFigure() = default;

  virtual void PlayStateA() = 0;
  virtual void PlayStateB() = 0;
  virtual void PlayStateC() = 0;
  virtual void PlayStateD() = 0;
  virtual void PlayStateE() = 0;
  virtual void PlayStateF() = 0;
  virtual void PlayStateG() = 0;
  virtual void Play(std::string_view stateName) = 0;
  // Each replaces the previous callback; an empty function is none.
  virtual void SetEventA(Moment callback) = 0;
  virtual void SetEventB(Moment callback) = 0;
  virtual void SetEventC(Moment callback) = 0;
  // Dresses the figure as the profile says; fails with the dressing's failure.
  virtual Engine::Task<void> ApplyProfileAsync(std::shared_ptr<Managers::UnitProfile> profile) = 0;
};

}  // namespace Tarv::DataGame
