/*
 * Turns unit entries and the player's own state into profiles with derived stats, and uses the
 * same loads and formulas to announce a level-up and to fill the party display. Definitions and
 * skills come in through the PrepLoaders functions, are set on a profile, and ComputeStats then
 * derives the stats from what is there, so it has to run last. The class holds no state: it reads
 * and writes the player-state manager, which is fetched again after a wait instead of being kept
 * across it. Bad input throws inside the coroutines, so the error arrives through the awaited
 * task. Display slots are activated after their content has loaded.
 */
#include "Tarv.Game/BattlePrep/BattlePrep.h"

#include <utility>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Managers/PlayerState/LabelLookup.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/scene/GameObject.h"
#include "Tarv.DataGame/Battle/SkillSetBuilder.h"
#include "Tarv.DataGame/Battle/StatFormulas.h"
#include "Tarv.Game/BattlePrep/BattleContent.h"
#include "Tarv.Services/ServicesTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Game::BattlePrep {
namespace {
using Formulas = DataGame::StatFormulas;

// Four families get their key from BattleContent. Base leaves the switch and builds its key from
// the unit prefix, the id and the definition suffix.
std::string DefinitionKeyOf(PartFamily family, const std::string& id) {
  switch (family) {
    case PartFamily::Primary:
      return BattleContent::DefinitionKey(KeyFamily::PrimaryPart, id);
    case PartFamily::Part2:
      return BattleContent::DefinitionKey(KeyFamily::Part2, id);
    case PartFamily::Part3:
      return BattleContent::DefinitionKey(KeyFamily::Part3, id);
    case PartFamily::Part4:
      return BattleContent::DefinitionKey(KeyFamily::Part4, id);
    case PartFamily::Base:
      break;
  }
  return std::string(Services::ServicesTexts::kUnitPrefix) + id +
         std::string(Services::ServicesTexts::kDefinitionSuffix);
}

// An absent or empty id gives an empty source without asking the cache. An id of spaces is not
// caught here and would be looked up.
Engine::Task<PrepLoaders::Source> LoadDefinitionFromCache(PartFamily family, Text id) {
  if (!id || id->empty()) co_return PrepLoaders::Source();
  co_return co_await Core::AssetCache::LoadAsync<Data::EffectSource>(DefinitionKeyOf(family, *id));
}

// The entry list's action records name effects only: the skills a unit uses come from its
// skill ids, so the default build has no skills to add.
Engine::Task<PrepLoaders::SkillList> NoSkills(std::vector<ActionRecordPtr>, std::int64_t) {
  co_return PrepLoaders::SkillList();
}

// The player's two owned entry collections are content definitions, which carry no skill
// records: the player's own character brings no skills of its own.
PrepLoaders::SkillList NoPlayerSkills(const Managers::PlayerStateManager&) { return {}; }

// The reference is for use up to the next co_await. Code that needs the manager after a wait calls
// this again, which also catches a manager that went away meanwhile.
Managers::PlayerStateManager& RequireManager(const char* step) {
  Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  if (!manager) throw Engine::NullReferenceError(std::string(step) + ": no player state");
  return *manager;
}

// Returns a plain reference without sharing ownership, so the caller's shared_ptr has to keep the
// object alive. Some callers drop the result and use the call as a check alone.
template <class T>
T& RequirePart(const std::shared_ptr<T>& part, const char* step, const char* what) {
  if (!part) throw Engine::NullReferenceError(std::string(step) + ": no " + what);
  return *part;
}

// The definitions of the player's five figure and stat sources, by the loadout slot each is
// equipped in: the two-sided (primary) part E, the posed part B, the body D, the base visual
// C and the base definition A.
struct PlayerSources {
  PrepLoaders::Source Primary, Part2, Part4, Part3, Base;
};

// Turns an absent text into an empty one, so a list converted with it keeps its length and
// positions.
std::string TextOrEmpty(const Text& text) { return text.value_or(std::string()); }

// Both parameters are references held across waits, so the entry and the loaders must outlive the
// task. BuildUnitsAsync ensures this by awaiting each call while its own copies are alive.
Engine::Task<BattlePrep::Profile> BuildOneAsync(const UnitEntryRecord& entry,
                                                const PrepLoaders& loaders) {
  // All six loads start before any is awaited.
  std::vector<Engine::Task<PrepLoaders::Source>> parts;
  // The push order fixes the indexes read below: 0 primary, 1 part 2, 2 part 4, 3 part 3, 4 base.
  // Part 4 comes before part 3, unlike in the enum, so a reordering here must be matched in the
  // setters.
  parts.push_back(loaders.LoadDefinition(PartFamily::Primary, entry.PartId1));
  parts.push_back(loaders.LoadDefinition(PartFamily::Part2, entry.PartId2));
  parts.push_back(loaders.LoadDefinition(PartFamily::Part4, entry.PartId4));
  parts.push_back(loaders.LoadDefinition(PartFamily::Part3, entry.PartId3));
  parts.push_back(loaders.LoadDefinition(PartFamily::Base, entry.BaseId));
  // The skill build yields a different type from the definition loads, so it is kept as a task of
  // its own beside the vector.
  Engine::Task<PrepLoaders::SkillList> actions =
      loaders.BuildActions(entry.ActionRecords, static_cast<std::int64_t>(entry.Level));
  std::vector<PrepLoaders::Source> loaded = co_await Engine::WhenAll(std::move(parts));
  PrepLoaders::SkillList skills = co_await actions;

  auto profile = std::make_shared<Managers::UnitProfile>();
  profile->Name = entry.Name;
  profile->ColourName = entry.Caption;
  profile->Variant = entry.VariantText;
  profile->Colours = entry.DetailText;
  profile->TextA = entry.ExtraText1;
  profile->TextB = entry.ExtraText2;
  profile->TextC = entry.ExtraText3;
  profile->Level = entry.Level;
  profile->Points = entry.LargeValue;
  profile->BadgeIndex = entry.SmallValue;
  // The profile gets its own copy of the model, so later changes to the entry do not reach it.
  // Without a model, StateData stays as the new profile had it.
  if (entry.Model) profile->StateData = std::make_shared<const Dto::DataModel>(*entry.Model);
  profile->AttributeA = entry.Attribute0;
  profile->AttributeB = entry.Attribute1;
  profile->AttributeC = entry.Attribute2;
  profile->AttributeD = entry.Attribute3;
  profile->AttributeE = entry.Attribute4;
  profile->IsOwnUnit = false;
  // The source letters do not follow the part numbers: C takes the primary part, A takes part 2
  // and B takes the base definition. ComputeStats relies on this mapping.
  profile->SetSourceC(loaded[0]);
  profile->SetSourceA(loaded[1]);
  profile->SetBodyItem(loaded[2]);
  profile->SetBaseVisualItem(loaded[3]);
  profile->SetSourceB(loaded[4]);
  std::vector<std::string> itemIds;
  itemIds.reserve(entry.ItemIds.size());
  // Absent ids are kept as empty strings: three ids with the second absent still give three
  // entries.
  for (const Text& id : entry.ItemIds) itemIds.push_back(TextOrEmpty(id));
  profile->SkillIds = std::move(itemIds);
  profile->Skills = std::move(skills);
  // Needs the level, attributes, three sources and skills set above; anything assigned after this
  // call would be missing from the stats.
  BattlePrep::ComputeStats(*profile);
  co_return profile;
}

}  // namespace

// A caller's own set may leave PlayerSkills empty, because it is tested before use. LoadDefinition
// and BuildActions are called untested, and an empty std::function throws when called.
PrepLoaders PrepLoaders::Default() {
  return PrepLoaders{&LoadDefinitionFromCache, &NoSkills, &NoPlayerSkills};
}

Engine::Task<BattlePrep::ProfileList> BattlePrep::BuildUnitsAsync(
    const std::vector<UnitEntryPtr>* entries, PrepLoaders loaders) {
  // Tasks start at once: the list is read before the first wait, and a fault lands in the task.
  if (entries == nullptr)
    throw Engine::NullReferenceError("BattlePrep.BuildUnitsAsync: no entry list");
  // The copy separates the loop from the caller's vector, which may change or go away once the
  // first wait begins.
  const std::vector<UnitEntryPtr> list = *entries;
  ProfileList profiles;
  profiles.reserve(list.size());
  for (const UnitEntryPtr& entry : list) {
    // One absent entry fails the whole task, and the profiles already built are dropped with it,
    // since the list is handed over at the end.
    if (!entry) throw Engine::NullReferenceError("BattlePrep.BuildUnitsAsync: an absent entry");
    profiles.push_back(co_await BuildOneAsync(*entry, loaders));
  }
  co_return profiles;
}

// Takes the same path as a unit entry, with the ids read from the loadout and the skills from
// PlayerSkills in place of an action build.
Engine::Task<BattlePrep::Profile> BattlePrep::BuildPlayerUnitAsync(PrepLoaders loaders) {
  constexpr const char* kStep = "BattlePrep.BuildPlayerUnitAsync";
  Managers::PlayerStateManager& manager = RequireManager(kStep);
  // Held by the task: a state load meanwhile replaces the manager's records, not these.
  const std::shared_ptr<Managers::PlayerProfile> record = manager.Profile;
  const std::shared_ptr<Managers::AttributeRecord> attributes = manager.Attributes;
  const std::shared_ptr<Managers::UnitLoadout> loadout = manager.Loadout();
  // The three checks come before the loads, so a missing record fails the task without starting
  // any of them.
  RequirePart(record, kStep, "profile record");
  RequirePart(attributes, kStep, "attribute record");
  RequirePart(loadout, kStep, "loadout");

  std::vector<Engine::Task<PrepLoaders::Source>> loads;
  // Same index order as in BuildOneAsync: slots E, B, D, C, A land at 0 to 4, and the setters
  // below depend on it.
  loads.push_back(loaders.LoadDefinition(PartFamily::Primary, loadout->CategoryEId));
  loads.push_back(loaders.LoadDefinition(PartFamily::Part2, loadout->CategoryBId));
  loads.push_back(loaders.LoadDefinition(PartFamily::Part4, loadout->CategoryDId));
  loads.push_back(loaders.LoadDefinition(PartFamily::Part3, loadout->CategoryCId));
  loads.push_back(loaders.LoadDefinition(PartFamily::Base, loadout->CategoryAId));
  std::vector<PrepLoaders::Source> loaded = co_await Engine::WhenAll(std::move(loads));
  // The manager is fetched anew because it may have gone during the wait. The skills therefore
  // reflect the state after the loads, while name, level and attributes come from the records held
  // since before them.
  PrepLoaders::SkillList skills =
      loaders.PlayerSkills ? loaders.PlayerSkills(RequireManager(kStep)) : PrepLoaders::SkillList();

  auto profile = std::make_shared<Managers::UnitProfile>();
  profile->Name = record->TextA;
  profile->ColourName = loadout->LabelB;
  profile->Level = record->WalletE;
  profile->BadgeIndex = static_cast<std::int32_t>(record->ValueF);
  profile->Variant = record->VariantText;
  profile->Points = record->ValueH;
  profile->AttributeA = attributes->Attribute0;
  profile->AttributeB = attributes->Attribute1;
  profile->AttributeC = attributes->Attribute2;
  profile->AttributeD = attributes->Attribute3;
  profile->AttributeE = attributes->Attribute4;
  profile->IsOwnUnit = true;
  profile->SetSourceC(loaded[0]);
  profile->SetSourceA(loaded[1]);
  profile->SetBodyItem(loaded[2]);
  profile->SetBaseVisualItem(loaded[3]);
  profile->SetSourceB(loaded[4]);
  profile->Colours = loadout->LabelC;
  profile->SkillIds = loadout->IdList;
  profile->Skills = std::move(skills);
  ComputeStats(*profile);
  co_return profile;
}

// Overwrites the six derived fields and nothing else, so it can be run again after an input
// changes. Attribute A feeds both Speed and EvasionChance, attribute D both MaxEnergy and
// RecoveryChance; attribute B is not read.
void BattlePrep::ComputeStats(Managers::UnitProfile& profile) {
  // A profile without a skill list passes null here, which is distinct from passing an empty list.
  const Data::EffectRecordList extra =
      DataGame::SkillSetBuilder::CollectPassiveEffects(profile.Skills ? &*profile.Skills : nullptr);
  const auto level = static_cast<std::int32_t>(profile.Level);
  const auto c = profile.SourceC();  // the primary part
  const auto b = profile.SourceB();  // the base definition
  const auto a = profile.SourceA();  // part 2
  // The sources go in as primary part, base definition, part 2, so the letters run c, b, a.
  // PresentLevelUpAsync passes them in the same order, and the two must stay alike for the
  // announced values to match the profile's.
  profile.Speed = Formulas::Stat1(level, profile.AttributeA, c, b, a, &extra);
  profile.MaxEnergy = Formulas::Stat2(level, profile.AttributeD, c, b, a, &extra);
  profile.MaxHp = Formulas::Stat5(level, profile.AttributeE, c, b, a, &extra);
  profile.RecoveryChance = Formulas::Stat6(profile.AttributeD, c, b, a, &extra);
  profile.CritChance = Formulas::Stat3(level, profile.AttributeC, c, b, a, &extra);
  profile.EvasionChance = Formulas::Stat4(level, profile.AttributeA, c, b, a, &extra);
}

Data::EffectRecordList BattlePrep::ToEffectRecords(const std::vector<EffectLine>* lines) {
  Data::EffectRecordList records;
  if (lines == nullptr) return records;
  records.reserve(lines->size());
  for (const EffectLine& line : *lines) {
    // Third is passed ahead of First and Second, which become floats. A float holds whole numbers
    // exactly up to 16,777,216; 16,777,217 would be stored as 16,777,216.
    records.push_back(std::make_shared<Data::EffectRecord>(
        line.Key, line.Third, static_cast<float>(line.First), static_cast<float>(line.Second), 0, 0,
        std::string(), std::string()));
  }
  return records;
}

// With apply false the returned function is empty, and calling an empty std::function throws, so
// the caller has to test it first.
std::function<void()> BattlePrep::ApplyPlayerValues(bool apply, std::int64_t level,
                                                    std::int64_t progress, std::int64_t valueA,
                                                    PrepLoaders loaders) {
  if (!apply) return {};
  constexpr const char* kStep = "BattlePrep.ApplyPlayerValues";
  Managers::PlayerStateManager& manager = RequireManager(kStep);
  // Both checks come before the first write, so a missing manager or profile record leaves the
  // stored values untouched.
  RequirePart(manager.Profile, kStep, "profile record");
  manager.SetWalletValueE(level);
  manager.Profile->ValueI = progress;
  manager.SetWalletValueA(valueA);
  // Level and loaders are captured by value, so the callback can run long after this call returns.
  // Each call of it starts another presentation.
  return [level, loaders = std::move(loaders)] {
    // Started, not awaited: a failure ends here and reaches the unobserved-task handler.
    PresentLevelUpAsync(level, loaders).Forget();
  };
}

// The level parameter is announced but not used in the formulas. If 12 is passed and the state
// holds 13 when the loads finish, the presenter gets 12 with the values for 13.
Engine::Task<void> BattlePrep::PresentLevelUpAsync(std::int64_t level, PrepLoaders loaders) {
  constexpr const char* kStep = "BattlePrep.PresentLevelUpAsync";
  Managers::PlayerStateManager& manager = RequireManager(kStep);
  const std::shared_ptr<Managers::UnitLoadout> loadout = manager.Loadout();
  RequirePart(loadout, kStep, "loadout");
  std::vector<Engine::Task<PrepLoaders::Source>> loads;
  // Three loads are enough here, because the stat formulas take no other parts. The indexes are 0
  // primary, 1 part 2, 2 base.
  loads.push_back(loaders.LoadDefinition(PartFamily::Primary, loadout->CategoryEId));
  loads.push_back(loaders.LoadDefinition(PartFamily::Part2, loadout->CategoryBId));
  loads.push_back(loaders.LoadDefinition(PartFamily::Base, loadout->CategoryAId));
  std::vector<PrepLoaders::Source> loaded = co_await Engine::WhenAll(std::move(loads));

  // The values are those of the state as it is now, which may have changed since the call.
  Managers::PlayerStateManager& now = RequireManager(kStep);
  // These references into the manager's records are usable because no wait follows them in this
  // method.
  const Managers::PlayerProfile& record = RequirePart(now.Profile, kStep, "profile record");
  const Managers::AttributeRecord& attributes =
      RequirePart(now.Attributes, kStep, "attribute record");
  const PrepLoaders::SkillList skills =
      loaders.PlayerSkills ? loaders.PlayerSkills(now) : PrepLoaders::SkillList();
  const Data::EffectRecordList extra = DataGame::SkillSetBuilder::CollectPassiveEffects(&skills);
  const auto stored = static_cast<std::int32_t>(record.WalletE);
  const PrepLoaders::Source& primary = loaded[0];
  const PrepLoaders::Source& part2 = loaded[1];
  const PrepLoaders::Source& base = loaded[2];
  const std::int64_t poolB =
      Formulas::Stat2(stored, attributes.Attribute3, primary, base, part2, &extra);
  const std::int64_t poolA =
      Formulas::Stat5(stored, attributes.Attribute4, primary, base, part2, &extra);
  const std::int64_t speed =
      Formulas::Stat1(stored, attributes.Attribute0, primary, base, part2, &extra);
  const Core::SlotRef<Core::IBattlePopupSlot> slot = Core::SceneReferenceRegistry::GetSlot6();
  // The cast gives null both for an empty slot and for an occupant of another type, and in either
  // case nothing is announced.
  if (auto* presenter = dynamic_cast<LevelUpPresenter*>(slot.Get())) {
    presenter->Announce(level, poolA, poolB, speed);
  }
}

// Dropped ids close the gap: with three picks and the second unknown, the result has two texts and
// the third pick sits at index 1. ShowPartyAsync decides by this shortened length, not by the pick
// list's.
std::vector<std::string> BattlePrep::GetTeamList() {
  Managers::PlayerStateManager& manager = RequireManager("BattlePrep.GetTeamList");
  std::vector<std::string> team;
  if (!manager.PickList) return team;
  for (const std::int64_t id : *manager.PickList) {
    if (std::optional<std::string> text = Managers::LabelLookup::GetText(id)) {
      team.push_back(std::move(*text));
    }
  }
  return team;
}

namespace {

Engine::Task<void> BindProfileAsync(PartyView& view, std::int32_t slot,
                                    std::shared_ptr<Managers::UnitProfile> profile) {
  DataGame::PartyUnit* unit = view.PartySlot(BattlePrep::kSlotName, slot);
  if (unit == nullptr) {
    throw Engine::NullReferenceError("BattlePrep.ShowPartyAsync: no party slot " +
                                     std::to_string(slot));
  }
  // The Ref tells after the wait whether the unit still exists, which the raw pointer cannot.
  Engine::Ref<DataGame::PartyUnit> alive(unit);
  co_await unit->SetProfileAsync(std::move(profile));
  if (!alive) {
    throw Engine::NullReferenceError("BattlePrep.ShowPartyAsync: party slot " +
                                     std::to_string(slot) + " went while it loaded");
  }
}

// Looks the slot up again by number, so no pointer is carried over from before the load. Called
// after the bind, so the slot does not appear before its profile is set.
void ActivatePartySlot(PartyView& view, std::int32_t slot) {
  DataGame::PartyUnit* unit = view.PartySlot(BattlePrep::kSlotName, slot);
  if (unit == nullptr) {
    throw Engine::NullReferenceError("BattlePrep.ShowPartyAsync: no party slot " +
                                     std::to_string(slot));
  }
  unit->GetGameObject()->SetActive(true);
}

DataGame::EnemyUnit& RequireTeamSlot(PartyView& view, std::int32_t slot) {
  DataGame::EnemyUnit* unit = view.TeamSlot(BattlePrep::kSlotName, slot);
  if (unit == nullptr) {
    throw Engine::NullReferenceError("BattlePrep.BindTeamSlotsAsync: no team slot " +
                                     std::to_string(slot));
  }
  return *unit;
}

}  // namespace

Engine::Task<void> BattlePrep::ShowPartyAsync(PartyView* view) {
  constexpr const char* kStep = "BattlePrep.ShowPartyAsync";
  Managers::PlayerStateManager& manager = RequireManager(kStep);
  if (!manager.PickList) throw Engine::NullReferenceError(std::string(kStep) + ": no team");
  // Tested before the view, so an empty team completes normally even when the view is null.
  if (manager.PickList->empty()) co_return;
  if (view == nullptr) throw Engine::NullReferenceError(std::string(kStep) + ": no party view");
  const std::vector<std::string> team = GetTeamList();
  co_await BindTeamSlotsAsync(view, std::make_shared<const std::vector<std::string>>(team));
  // Two members occupy slots 2 and 3, which leaves no room for other profiles.
  if (team.size() == 2) co_return;

  // Works on a copy taken after the team's visuals have loaded, so changes to the manager's
  // entries during the binds below do not disturb it.
  const Managers::PlayerStateManager::Profiles others = RequireManager(kStep).GetEntriesCopy();
  if (others.empty()) co_return;
  // The number just below the first free slot: one team member holds slot 2, so first is 2 and the
  // profile goes to 3; with no member first is 1 and it goes to 2.
  const std::int32_t first = team.size() == 1 ? 2 : 1;
  if (others.size() == 1) {
    co_await BindProfileAsync(*view, first + 1, others[0]);
    ActivatePartySlot(*view, first + 1);
  } else if (others.size() == 2) {
    // The team can be empty although the pick list was not, when LabelLookup knew none of its ids.
    if (team.empty()) {
      std::vector<Engine::Task<void>> binds;
      binds.push_back(BindProfileAsync(*view, 2, others[0]));
      binds.push_back(BindProfileAsync(*view, 3, others[1]));
      co_await Engine::WhenAll(std::move(binds));
      ActivatePartySlot(*view, 2);
      ActivatePartySlot(*view, 3);
    } else if (team.size() == 1) {
      // others[1] goes to slot 3, as it does with an empty team; others[0] is not shown, since the
      // member holds slot 2.
      co_await BindProfileAsync(*view, 3, others[1]);
      ActivatePartySlot(*view, 3);
    }
  }
}

// The task shares ownership of the ids, so they stay alive through the loads; the view is a raw
// pointer that the caller has to keep alive.
Engine::Task<void> BattlePrep::BindTeamSlotsAsync(
    PartyView* view, std::shared_ptr<const std::vector<std::string>> ids) {
  if (!ids || ids->empty()) co_return;
  if (view == nullptr)
    throw Engine::NullReferenceError("BattlePrep.BindTeamSlotsAsync: no party view");
  if (ids->size() == 1) {
    DataGame::EnemyUnit& slot2 = RequireTeamSlot(*view, 2);
    Engine::Ref<DataGame::EnemyUnit> alive(&slot2);
    co_await slot2.LoadVisualAsync((*ids)[0]);
    if (!alive) throw Engine::NullReferenceError("BattlePrep.BindTeamSlotsAsync: slot 2 went");
    slot2.GetGameObject()->SetActive(true);
  } else if (ids->size() == 2) {
    // Both slots are looked up before either load starts, so a missing slot 3 fails the task with
    // slot 2 untouched.
    DataGame::EnemyUnit& slot2 = RequireTeamSlot(*view, 2);
    DataGame::EnemyUnit& slot3 = RequireTeamSlot(*view, 3);
    Engine::Ref<DataGame::EnemyUnit> alive2(&slot2);
    Engine::Ref<DataGame::EnemyUnit> alive3(&slot3);
    std::vector<Engine::Task<void>> loads;
    loads.push_back(slot2.LoadVisualAsync((*ids)[0]));
    loads.push_back(slot3.LoadVisualAsync((*ids)[1]));
    co_await Engine::WhenAll(std::move(loads));
    // Checked together before either is activated: if one slot went during the loads, the other is
    // not shown either.
    if (!alive2 || !alive3)
      throw Engine::NullReferenceError("BattlePrep.BindTeamSlotsAsync: a team slot went");
    slot2.GetGameObject()->SetActive(true);
    slot3.GetGameObject()->SetActive(true);
  }
}

}  // namespace Tarv::Game::BattlePrep
