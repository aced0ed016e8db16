#pragma once
// The player's own stats as every screen outside a battle shows them: the same level,
// attributes, three equipped effect sources and passive effects as the player's unit in a
// battle, so a header, a group card and a level-up never disagree with the fight.
// Pairing (as the battle and the character sheet): maximum HP = Stat5 over attribute E
// (Attribute4), the second pool (energy) = Stat2 over attribute D (Attribute3), speed = Stat1
// over attribute A (Attribute0).
// Owned by: stateless, its loaders replaceable by tests. Thread: main thread.

#include <array>
#include <cstdint>

#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Data/EffectRecord.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::Managers {
class PlayerStateManager;
}
namespace Tarv::Game::BattlePrep {
struct PrepLoaders;
}

namespace Tarv::UI {

class PlayerStats {
 public:
  PlayerStats() = delete;

  using Source = Engine::Ref<Data::EffectSource>;

  // What the formulas take besides the level and an attribute: the sources in the formulas'
  // order (primary part, base definition, part 2) and the passive effects of the player's skills.
  struct Inputs {
    std::array<Source, 3> sources;
    Data::EffectRecordList extra;
  };

  // Loads the loadout's primary part, part 2 and base definition one after another and
  // gathers the passive effects; no loadout gives no sources.
  static Engine::Task<Inputs> LoadAsync();
  // The passive effects alone (no load), as the battle collects them for the player.
  static Data::EffectRecordList ListEffects(const Managers::PlayerStateManager& state);

  // Level = the profile's level truncated to 32 bits; missing records count as 0.
  static std::int32_t MaxHp(const Managers::PlayerStateManager& state, const Inputs& inputs);
  static std::int32_t MaxPool(const Managers::PlayerStateManager& state, const Inputs& inputs);
  static std::int32_t Speed(const Managers::PlayerStateManager& state, const Inputs& inputs);

  // Where the loads go (the battle's own loaders by default).
  static Game::BattlePrep::PrepLoaders& Loaders();
  static void ResetStatics();
};

}  // namespace Tarv::UI
