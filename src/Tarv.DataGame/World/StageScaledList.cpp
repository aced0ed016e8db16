#include "Tarv.DataGame/World/StageScaledList.h"

#include <algorithm>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"

namespace Tarv::DataGame {

void StageScaledList::SetMain(Engine::Ref<Engine::GameObject> object, Engine::Vector2 scale,
                              bool usesScale) {
  mainObject_ = std::move(object);
  mainScale_ = scale;
  mainUsesScale_ = usesScale;
}

void StageScaledList::AttachAll() {
  Attach(mainObject_, mainScale_, mainUsesScale_);
  // A snapshot: the stage may call back into the scene while it takes an object.
  const auto entries = entries_;
  for (const auto& entry : entries) {
    if (!entry) continue;  // a missing entry is skipped like a missing object
    Attach(entry->Object, entry->Scale, entry->UsesScale);
  }
}

void StageScaledList::Attach(const Engine::Ref<Engine::GameObject>& object,
                             Engine::Vector2 scale, bool usesScale) {
  if (!object) return;
  auto& spawned = SpawnedList();
  if (std::find(spawned.begin(), spawned.end(), object) == spawned.end()) spawned.push_back(object);
  Tarv::Core::SceneReferenceRegistry::GetSlot3()->Attach(object, usesScale ? scale : OwnScale());
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::StageScaledList)
