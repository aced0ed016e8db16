#pragma once
// One effect as content writes it: the asset that effect records are copied from, and the
// base of the assets that carry a list of them (items, passive sources) for the stat formulas.
// Owned by: the content system (loaded assets); everyone else holds Ref<EffectDefinition>.
// Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ScriptableObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::Data {

class EffectDefinition : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(EffectDefinition, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(Key, Turns, Value, Chance, ExtraA, ExtraB, Params, Tag)

 public:
  EffectDefinition() = default;

  std::string Key;
  std::int32_t Turns = 0;
  float Value = 0.0f;
  float Chance = 0.0f;
  std::int32_t ExtraA = 0;
  std::int32_t ExtraB = 0;
  std::string Params;
  std::string Tag;
};

// An item definition as the stat formulas and the figure read it: the effect definitions it
// carries, in content order (the list may hold empty or destroyed references, which every
// reader skips), and the item's id (what the figure's part of that item is filed under).
class EffectSource : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(EffectSource, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(Effects, Id)

 public:
  EffectSource() = default;

  std::vector<Engine::Ref<EffectDefinition>> Effects;
  std::optional<std::string> Id;
};

}  // namespace Tarv::Data
