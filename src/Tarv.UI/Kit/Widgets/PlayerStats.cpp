/*
 * Computes maximum HP, the second pool and speed for the player outside a battle. A caller first
 * awaits LoadAsync for the Inputs, then hands them with the player state to MaxHp, MaxPool or
 * Speed; these load nothing and read the level and attributes afresh on each call. LoadAsync and
 * ListEffects share one static set of loaders, which ResetStatics puts back to the default.
 */
#include "Tarv.UI/Kit/Widgets/PlayerStats.h"

#include <memory>
#include <utility>

#include "Tarv.DataGame/Battle/SkillSetBuilder.h"
#include "Tarv.DataGame/Battle/StatFormulas.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/PlayerRecords.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::UI {

namespace {

using Formulas = DataGame::StatFormulas;
using Game::BattlePrep::PartFamily;
using Game::BattlePrep::PrepLoaders;

std::int32_t LevelOf(const Managers::PlayerStateManager& state) {
  return state.Profile ? static_cast<std::int32_t>(state.Profile->WalletE) : 0;
}

Managers::AttributeRecord AttributesOf(const Managers::PlayerStateManager& state) {
  return state.Attributes ? *state.Attributes : Managers::AttributeRecord();
}

}  // namespace

PrepLoaders& PlayerStats::Loaders() {
  static PrepLoaders loaders = PrepLoaders::Default();
  return loaders;
}

// Assigns into the existing object, so references obtained from Loaders() stay valid.
void PlayerStats::ResetStatics() { Loaders() = PrepLoaders::Default(); }

Data::EffectRecordList PlayerStats::ListEffects(const Managers::PlayerStateManager& state) {
  const PrepLoaders& loaders = Loaders();
  const PrepLoaders::SkillList skills =
      loaders.PlayerSkills ? loaders.PlayerSkills(state) : PrepLoaders::SkillList();
  return DataGame::SkillSetBuilder::CollectPassiveEffects(&skills);
}

Engine::Task<PlayerStats::Inputs> PlayerStats::LoadAsync() {
  // A copy, so that replacing or resetting the shared loaders while a load is suspended cannot mix
  // two sets within these three loads.
  const PrepLoaders loaders = Loaders();
  Inputs inputs;
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  // The shared pointer keeps the loadout alive across the awaits, even if the state lets go of it.
  const std::shared_ptr<Managers::UnitLoadout> loadout = state ? state->Loadout() : nullptr;
  if (loadout && loaders.LoadDefinition) {
    Engine::Task<Source> primary = loaders.LoadDefinition(PartFamily::Primary, loadout->CategoryEId);
    inputs.sources[0] = co_await std::move(primary);
    Engine::Task<Source> part2 = loaders.LoadDefinition(PartFamily::Part2, loadout->CategoryBId);
    // Slots follow the formulas' order, not the load order: part 2 loads second but belongs in
    // slot 2, and the base loads last into slot 1.
    inputs.sources[2] = co_await std::move(part2);
    Engine::Task<Source> base = loaders.LoadDefinition(PartFamily::Base, loadout->CategoryAId);
    inputs.sources[1] = co_await std::move(base);
  }
  // The state may have gone while the loads ran: the effects are those of the state now.
  state = Managers::PlayerStateManager::TryGetInstance();
  // Without a state the effects stay empty, while sources already loaded are still returned.
  if (state) inputs.extra = ListEffects(*state);
  co_return inputs;
}

std::int32_t PlayerStats::MaxHp(const Managers::PlayerStateManager& state, const Inputs& inputs) {
  const auto& s = inputs.sources;
  return Formulas::Stat5(LevelOf(state), AttributesOf(state).Attribute4, s[0], s[1], s[2], &inputs.extra);
}

std::int32_t PlayerStats::MaxPool(const Managers::PlayerStateManager& state, const Inputs& inputs) {
  const auto& s = inputs.sources;
  return Formulas::Stat2(LevelOf(state), AttributesOf(state).Attribute3, s[0], s[1], s[2], &inputs.extra);
}

std::int32_t PlayerStats::Speed(const Managers::PlayerStateManager& state, const Inputs& inputs) {
  const auto& s = inputs.sources;
  return Formulas::Stat1(LevelOf(state), AttributesOf(state).Attribute0, s[0], s[1], s[2], &inputs.extra);
}

}  // namespace Tarv::UI

ENGINE_STATIC_RESET("Tarv::UI::PlayerStats", { Tarv::UI::PlayerStats::ResetStatics(); })
