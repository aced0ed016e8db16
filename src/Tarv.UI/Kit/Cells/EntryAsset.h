#pragma once
// EntryAsset: a content asset that counted cells show: a name, a number (the owned or
// offered amount), a second number, a description, an icon and an optional prefab visual.
// Owned by: the content system (loaded assets). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/content/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class EntryAsset final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(EntryAsset, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(Name, Number, Number2, Description, Icon, Prefab)

 public:
  EntryAsset() = default;

  std::optional<std::string> Name;
  std::int64_t Number = 0;
  std::int64_t Number2 = 0;
  std::optional<std::string> Description;
  Engine::Ref<Engine::Sprite> Icon;
  Engine::Ref<Engine::GameObject> Prefab;
};

}  // namespace Tarv::UI
