#pragma once
// Turns player data into the unit records that battles and team screens use: one profile per
// unit entry of the account, the player's own profile, the effect records of an action's
// effect lines; and, around battles, the progress values stored after a battle (with the
// level-up announcement), the team as content ids and the party display.
// The profile's derived stats: Speed = Stat1(level, attribute 0), MaxEnergy = Stat2(level,
// attribute 3), MaxHp = Stat5(level, attribute 4), RecoveryChance = Stat6(attribute 3),
// CritChance = Stat3(level, attribute 2), EvasionChance = Stat4(level, attribute 0), each over
// the sources (primary part, base definition, part 2) and the passive effects of the skills.
// Owned by: stateless. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Data/EffectRecord.h"
#include "Tarv.Game/BattlePrep/BattleRecords.h"
#include "Tarv.Game/BattlePrep/LevelUpPresenter.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::DataGame {
class PartyUnit;
class EnemyUnit;
}  // namespace Tarv::DataGame
namespace Tarv::Managers {
class PlayerStateManager;
}

namespace Tarv::Game::BattlePrep {

// The five part families of a unit, by the profile field they fill.
enum class PartFamily { Primary, Part2, Part3, Part4, Base };

// Where the builders' loads go. The defaults load the definitions through the asset cache
// (the family's definition key) and build the skills with the skill-set builder; tests and
// tools install their own.
struct PrepLoaders {
  using Source = Engine::Ref<Data::EffectSource>;
  using SkillList = Managers::UnitProfile::SkillList;
  // None for a blank id or a missing definition (the formulas then see no effects from it).
  std::function<Engine::Task<Source>(PartFamily family, Text id)> LoadDefinition;
  std::function<Engine::Task<SkillList>(std::vector<ActionRecordPtr> actions, std::int64_t level)>
      BuildActions;
  // The skills the player's own character brings (its stat formulas' passive effects come
  // from them). The default brings none: the player state's owned entries are definitions.
  std::function<SkillList(const Managers::PlayerStateManager& state)> PlayerSkills;

  static PrepLoaders Default();
};

// The party view of a team screen: its slots by (slot name, number); numbers 2 and 3 are used.
class PartyView {
 public:
  virtual ~PartyView() = default;
  virtual DataGame::PartyUnit* PartySlot(const std::string& name, std::int32_t number) = 0;
  virtual DataGame::EnemyUnit* TeamSlot(const std::string& name, std::int32_t number) = 0;
};

class BattlePrep {
 public:
  BattlePrep() = delete;

  using Profile = std::shared_ptr<Managers::UnitProfile>;
  using ProfileList = std::vector<Profile>;

  // ---- Unit profiles
  // One profile per entry, in order (IsOwnUnit false); entries are built one after another,
  // the five definition loads and the skill build of one entry together. NullReferenceError
  // for no list or an absent entry.
  static Engine::Task<ProfileList> BuildUnitsAsync(const std::vector<UnitEntryPtr>* entries,
                                                   PrepLoaders loaders = PrepLoaders::Default());
  // The player's own character from the player-state manager (IsOwnUnit true): the profile
  // record's name, level (wallet value E), variant, small value F (the badge) and player id
  // (the points); the attribute record; from the loadout the name colour (label B), the
  // body colours (label C), the id list and the five definitions of its slots E (primary
  // part), B (part 2), D (part 4), C (part 3) and A (base), loaded together. A missing
  // manager, profile record, attribute record or loadout fails the task (NullReferenceError).
  static Engine::Task<Profile> BuildPlayerUnitAsync(PrepLoaders loaders = PrepLoaders::Default());
  // Fills the six derived stats from the profile's level, attributes, items and skills.
  static void ComputeStats(Managers::UnitProfile& profile);
  // Absent or empty: an empty list.
  static Data::EffectRecordList ToEffectRecords(const std::vector<EffectLine>* lines);

  // ---- Around battles
  // apply false: nothing stored, no callback. Otherwise stores the level (wallet value E, its
  // event), the progress (the profile's value I, the experience the next level needs; no
  // event) and value A (its event), and answers the callback that starts PresentLevelUpAsync
  // (not awaited) with this level. NullReferenceError without a manager or profile record.
  static std::function<void()> ApplyPlayerValues(bool apply, std::int64_t level,
                                                 std::int64_t progress, std::int64_t valueA,
                                                 PrepLoaders loaders = PrepLoaders::Default());
  // Loads the loadout's primary part, part 2 and base definition together, then announces on
  // the level-up presenter of registry slot 6 (none there: nothing) the given level and the
  // derived values (pool A = Stat5, pool B = Stat2, speed = Stat1) of the level and attributes
  // the player state holds when the loads are done.
  static Engine::Task<void> PresentLevelUpAsync(std::int64_t level,
                                                PrepLoaders loaders = PrepLoaders::Default());
  // The team (the pick list) as the content texts of its members, in order, leaving out the
  // ids LabelLookup does not know; no team: empty.
  static std::vector<std::string> GetTeamList();
  // Binds the team members' visuals to the team slots 2 and 3, then fills the party slots
  // left over with the account's other unit profiles (only as many as fit exactly). An empty
  // team does nothing; no team, no view or a missing slot fails the task, and slots already
  // shown stay shown.
  static Engine::Task<void> ShowPartyAsync(PartyView* view);
  // One or two ids: the members' visuals load (two together), then their slots show; none or
  // three and more: nothing.
  static Engine::Task<void> BindTeamSlotsAsync(PartyView* view,
                                               std::shared_ptr<const std::vector<std::string>> ids);

  // The slot name text the party view's lookups take.
  static constexpr const char* kSlotName = "slot";
};

}  // namespace Tarv::Game::BattlePrep
