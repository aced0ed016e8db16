#pragma once
// Hands one or two objects to the stage's focus object with a focus weight and offset when
// the scene starts, each at its own scale or at the component's.
// Owned by: its GameObject; attached objects are listed in Spawned. Thread: main thread.

#include "Tarv.DataGame/World/StageObjectHost.h"
#include "engine/scene/Math/Vector2.h"

namespace Tarv::DataGame {

class StageScaledPair final : public StageObjectHost {
  ENGINE_COMPONENT(StageScaledPair, StageObjectHost)
  ENGINE_FIELDS(firstObject_, firstScale_, firstUsesScale_, secondObject_, secondScale_,
                secondUsesScale_, focusOffset_, focusWeight_)

 public:
  StageScaledPair() = default;

  static constexpr float kDefaultFocusWeight = 0.4f;

  void SetFirst(Engine::Ref<Engine::GameObject> object, Engine::Vector2 scale, bool usesScale);
  void SetSecond(Engine::Ref<Engine::GameObject> object, Engine::Vector2 scale, bool usesScale);
  void SetFocus(Engine::Vector2 offset, float weight) {
    focusOffset_ = offset;
    focusWeight_ = weight;
  }

  // Each appends its object to Spawned (also when it is listed already) and attaches it.
  void AttachFirst();
  void AttachSecond();
  // The stage takes the object with FocusWeight and (FocusOffset, 0); then its local scale
  // becomes (scale, 1), or (the component's own x and y scale, 1) without usesScale.
  // NullReferenceError for a missing object or stage focus object.
  void Attach(const Engine::Ref<Engine::GameObject>& object, Engine::Vector2 scale,
              bool usesScale);

 protected:
  // The objects that are set.
  void StageObjects() override;

 private:
  Engine::Ref<Engine::GameObject> firstObject_;
  Engine::Vector2 firstScale_;
  bool firstUsesScale_ = false;
  Engine::Ref<Engine::GameObject> secondObject_;
  Engine::Vector2 secondScale_;
  bool secondUsesScale_ = false;
  Engine::Vector2 focusOffset_;
  float focusWeight_ = kDefaultFocusWeight;
};

}  // namespace Tarv::DataGame
