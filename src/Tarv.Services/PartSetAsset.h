#pragma once
// A part set of the EquipmentC family: the prefab that a joined key names.
// Owned by: the content system (a loaded data asset). Thread: main thread only.

#include "engine/content/ScriptableObject.h"
#include "engine/scene/GameObject.h"

namespace Tarv::Services {

class PartSetAsset final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(PartSetAsset, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(prefab)

 public:
  Engine::Ref<Engine::GameObject> prefab;
};

}  // namespace Tarv::Services
