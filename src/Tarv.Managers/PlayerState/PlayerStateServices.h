#pragma once
// What the player-state manager needs from the player-state code above it (the player data
// builder, the unit profiles' leases, the inventory's counters, the loadout's apply step,
// the definition loads of the inventory's timers and of the loadout),
// as one set of replaceable services: that code sits above the managers and installs its
// own at start-up; until it does, the defaults build empty content and do nothing else.
// Owned by: static state, back to the defaults by the static reset. Thread: main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Managers/PlayerState/ItemClasses.h"
#include "Tarv.Managers/PlayerState/RosterEntry.h"
#include "Tarv.Managers/PlayerState/TimerItemDefinition.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::Managers {

class PlayerInventory;
class UnitLoadout;

// The content derived from the roster: a 16-bit value, two lists of content definitions,
// sprites and texts by key.
struct OwnedContent {
  std::int16_t Value = 0;
  std::vector<Engine::Ref<Data::DataDefinition>> ListA;
  std::vector<Engine::Ref<Data::DataDefinition>> ListB;
  std::unordered_map<std::string, Engine::Ref<Engine::Object>> Sprites;
  std::unordered_map<std::string, std::string> Texts;
};

// The six values a loadout change passes through to the apply step unchanged.
struct LoadoutChange {
  std::array<std::optional<std::string>, 6> Values;
};

struct PlayerStateServices {
  using Roster = std::vector<std::shared_ptr<RosterEntry>>;
  using Profiles = std::vector<std::shared_ptr<UnitProfile>>;

  // Builds the owned content of the roster; what it loads is leased to the ambient lease
  // scope of the calling flow.
  std::function<Engine::Task<std::shared_ptr<OwnedContent>>(Roster roster, std::int64_t value)>
      BuildOwnedContent;
  // A new scope retaining the cache entries of every asset the profiles hold.
  std::function<std::shared_ptr<Core::AssetLeaseScope>(const Profiles& profiles)>
      CreateProfileLeases;
  // Starts the inventory's pass over its keyed counters (not awaited by the caller).
  std::function<Engine::Task<void>(std::shared_ptr<PlayerInventory> inventory)> RefreshCounters;
  std::function<Engine::Task<void>(std::shared_ptr<UnitLoadout> loadout, LoadoutChange change)>
      ApplyLoadout;

  // The content loads of the player state (the content getters sit above the managers and
  // install theirs at start-up). Each answers none for a none id or a missing definition;
  // what it loads is leased to the ambient lease scope of the calling flow.
  template <class T>
  using DefinitionGetter =
      std::function<Engine::Task<Engine::Ref<T>>(std::optional<std::string> id)>;
  DefinitionGetter<TimerItemDefinition> GetTimerItemDefinition;
  DefinitionGetter<CategoryAItemDefinition> GetCategoryADefinition;
  DefinitionGetter<CategoryBItemDefinition> GetCategoryBDefinition;
  DefinitionGetter<CategoryCItemDefinition> GetCategoryCDefinition;
  DefinitionGetter<CategoryEItemDefinition> GetCategoryEDefinition;

  static PlayerStateServices& Current();
  // Replaces every service; an empty function keeps the default for that service.
  static void Install(PlayerStateServices services);
  static PlayerStateServices Defaults();
};

}  // namespace Tarv::Managers
