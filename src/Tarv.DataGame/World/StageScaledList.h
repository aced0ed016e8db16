#pragma once
// Hands a main object and a list of further objects to the stage's focus object when the
// scene starts, each with its own scale or the component's.
// Owned by: its GameObject; attached objects are listed in Spawned. Thread: main thread.

#include <memory>
#include <vector>

#include "Tarv.DataGame/World/StageObjectHost.h"
#include "engine/scene/Math/Vector2.h"

namespace Tarv::DataGame {

struct StageScaledEntry {
  ENGINE_STRUCT_FIELDS(Object, Scale, UsesScale)
  Engine::Ref<Engine::GameObject> Object;
  Engine::Vector2 Scale{1.0f, 1.0f};
  bool UsesScale = false;
};

class StageScaledList final : public StageObjectHost {
  ENGINE_COMPONENT(StageScaledList, StageObjectHost)
  ENGINE_FIELDS(mainObject_, mainScale_, mainUsesScale_, entries_)

 public:
  StageScaledList() = default;

  void SetMain(Engine::Ref<Engine::GameObject> object, Engine::Vector2 scale, bool usesScale);
  std::vector<std::shared_ptr<StageScaledEntry>>& Entries() { return entries_; }

  // The main object, then every entry in order.
  void AttachAll();
  // Nothing for a missing object; otherwise it joins Spawned once and the stage takes it
  // with its scale, or the component's own x and y scale without usesScale.
  // NullReferenceError without a stage focus object.
  void Attach(const Engine::Ref<Engine::GameObject>& object, Engine::Vector2 scale,
              bool usesScale);

 protected:
  void StageObjects() override { AttachAll(); }

 private:
  Engine::Ref<Engine::GameObject> mainObject_;
  Engine::Vector2 mainScale_;
  bool mainUsesScale_ = false;
  std::vector<std::shared_ptr<StageScaledEntry>> entries_;
};

}  // namespace Tarv::DataGame
