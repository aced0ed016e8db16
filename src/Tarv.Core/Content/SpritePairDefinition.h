#pragma once
// The content's definition of a sprite pair with a prefab: two sprites and the prefab they
// belong to. The asset cache's memory estimate counts all three with the definition.
// Owned by: the content system (a loaded data asset). Thread: main thread only.

#include "engine/content/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"

namespace Tarv::Core {

class SpritePairDefinition : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(SpritePairDefinition, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(sprite, prefab, secondSprite)

 public:
  Engine::Ref<Engine::Sprite> sprite;
  Engine::Ref<Engine::GameObject> prefab;
  Engine::Ref<Engine::Sprite> secondSprite;
};

}  // namespace Tarv::Core
