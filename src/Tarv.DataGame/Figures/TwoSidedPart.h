#pragma once
// On a two-sided part prefab: a part that a character wears twice, once per facing, each
// instance keeping only the object of its facing.
// Owned by: its GameObject. Thread: main thread.

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::DataGame {

class TwoSidedPart final : public Engine::Behaviour {
  ENGINE_COMPONENT(TwoSidedPart, Engine::Behaviour)
  ENGINE_FIELDS(sideAObject_, sideBObject_, isTwoSided_)

 public:
  TwoSidedPart() = default;

  void Set(Engine::Ref<Engine::GameObject> sideA, Engine::Ref<Engine::GameObject> sideB,
           bool twoSided);
  bool IsTwoSided() const { return isTwoSided_; }
  Engine::Ref<Engine::GameObject> SideAObject() const { return sideAObject_; }
  Engine::Ref<Engine::GameObject> SideBObject() const { return sideBObject_; }

  // Facing A (when its object exists): destroys B's object and shows A's; facing B the
  // reverse; any other text changes nothing.
  void SetSide(std::string_view side);

 private:
  Engine::Ref<Engine::GameObject> sideAObject_;
  Engine::Ref<Engine::GameObject> sideBObject_;
  bool isTwoSided_ = false;
};

}  // namespace Tarv::DataGame
