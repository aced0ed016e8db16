#pragma once
// One entry of the player's roster as the screens show it: its definition, the backend's values
// copied from its record, and the two questions the screens ask of it.
// Owned by: the roster store's list (shared with the screens). Thread: main thread.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Character/Roster/RosterDefinition.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

struct RosterUnitEntry {
  Engine::Ref<RosterDefinition> Definition;
  std::string Name;
  std::int64_t Level = 0;
  std::int64_t Progress = 0;
  std::optional<std::int64_t> ProgressMax;
  std::int64_t ValueA = 0;
  std::int64_t ValueB = 0;
  std::int64_t ValueC = 0;
  std::int64_t ValueC2 = 0;
  std::int64_t ValueD = 0;
  std::int64_t ValueD2 = 0;
  bool Active = false;
  std::string Variant;
  std::vector<std::string> Tags;
  std::vector<std::string> Skills;

  // The entry's identity: its definition's key.
  const std::string& Key() const { return Definition->Key; }
  // The given name, else the definition's display name.
  const std::string& DisplayName() const { return Name.empty() ? Definition->DisplayName : Name; }
  bool HasSkill(std::string_view skillKey) const {
    return std::find(Skills.begin(), Skills.end(), skillKey) != Skills.end();
  }
};

}  // namespace Tarv::UI
