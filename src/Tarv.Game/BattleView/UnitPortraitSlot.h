#pragma once
// Shows one unit's visual prefab as a frozen portrait in a rectangle of the interface (the
// turn gauge's markers and the board's portrait row use one slot per unit): the prefab is
// instantiated under the slot, posed through its animator which is then stopped, mirrored and
// enlarged, and the slot's rectangle moves up or down by the unit's kind.
// Owned by: its GameObject. Thread: main thread.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::Game::BattleView {

class UnitPortraitSlot : public Engine::Behaviour {
  ENGINE_COMPONENT(UnitPortraitSlot, Engine::Behaviour)

 public:
  // The animator states the portrait is posed in: the model kind's, every other kind's.
  static constexpr const char* kModelPoseState = "Portrait";
  static constexpr const char* kPoseState = "Idle";
  // Where the rectangle goes: raised and lowered sides, the model kind; the portrait's scale.
  static constexpr float kRaisedY = 4.0f;
  static constexpr float kLoweredY = -70.0f;
  static constexpr float kModelY = -35.0f;
  static constexpr float kPortraitScale = 20.0f;

  UnitPortraitSlot() = default;

  // Replaces the portrait with an instance of the prefab posed for the kind. An absent
  // prefab only clears.
  void Spawn(const Engine::Ref<Engine::GameObject>& prefab, const std::string& kind, bool raised);
  // Deactivates and destroys the portrait (at once outside play) and forgets it.
  void Clear();
  // Destroys this slot's child at the sibling index of the other slot's portrait; nothing when
  // the other slot has none.
  void ClearMatching(const Engine::Ref<UnitPortraitSlot>& other);

  const Engine::Ref<Engine::GameObject>& Instance() const { return instance_; }

 private:
  Engine::Ref<Engine::GameObject> instance_;
};

}  // namespace Tarv::Game::BattleView
