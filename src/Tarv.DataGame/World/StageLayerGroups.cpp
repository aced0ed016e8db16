/*
 * Turns the configured groups into layer objects under the stage's focus object. Build checks the
 * focus object and takes the scale once, then CreateGroup makes, registers and fills one layer per
 * usable group. The layers go into the base class's spawned list, which is destroyed with the
 * component.
 */
#include "Tarv.DataGame/World/StageLayerGroups.h"

#include <string>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame {

void StageLayerGroups::Build() {
  auto focus = Tarv::Core::SceneReferenceRegistry::GetSlot3();
  if (!focus) {
    Engine::Debug::LogWarning(std::string(DataGameTexts::kNoStageFocusLead) + Name() +
                              std::string(DataGameTexts::kNoStageFocusTail));
    return;
  }
  const Engine::Vector2 scale = OwnScale();
  // A snapshot: the stage may call back into the scene while it takes a layer.
  const auto groups = groups_;
  for (const auto& group : groups) {
    if (!group || group->Objects.empty()) continue;
    CreateGroup(*focus.Get(), *group, scale);
  }
}

void StageLayerGroups::CreateGroup(Tarv::Core::IAnchorHandlerSlot& focus,
                                   const StageLayerGroup& group, Engine::Vector2 scale) {
  Engine::Ref<Engine::GameObject> layer =
      Engine::GameObject::Create(Engine::Format(DataGameTexts::kLayerGroupNameFormat, group.Index));
  // Listed before the stage takes it, so DestroySpawned covers the layer whatever the later steps
  // do.
  SpawnedList().push_back(layer);
  focus.AddLayer(layer, scale, group.Index);
  // Set after AddLayer so that this position is the one that stands. Offset (2, 1) with scale
  // (0.5, 2) gives (-1, -2, 0).
  layer->GetTransform()->SetLocalPosition(
      Engine::Vector3(-group.Offset.x * scale.x, -group.Offset.y * scale.y, 0.0f));
  for (const auto& object : group.Objects) {
    if (!object) continue;
    object->GetTransform()->SetParent(layer->GetTransform(), false);
  }
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::StageLayerGroups)
