#pragma once
// One of the fixed encounters as the content describes it: its name, the player level it
// needs, the description the selection screen shows and its two numbers (shown as they are).
// Content files name it {"type": "EncounterDefinition", "fields": {...}}.
// Owned by: the content system (loaded assets). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/content/ScriptableObject.h"

namespace Tarv::Data {

class EncounterDefinition : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(EncounterDefinition, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(Name, RequiredLevel, Description, NumberA, NumberB)

 public:
  EncounterDefinition() = default;

  std::optional<std::string> Name;
  std::uint32_t RequiredLevel = 0;
  std::optional<std::string> Description;
  std::int64_t NumberA = 0;
  std::int64_t NumberB = 0;
};

}  // namespace Tarv::Data
