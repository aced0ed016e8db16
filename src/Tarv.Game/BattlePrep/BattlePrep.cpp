#include "Tarv.Game/BattlePrep/BattlePrep.h"

#include <utility>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.DataGame/Battle/SkillSetBuilder.h"
#include "Tarv.DataGame/Battle/StatFormulas.h"
#include "Tarv.Game/BattlePrep/BattleContent.h"
#include "Tarv.Services/ServicesTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Game::BattlePrep {
namespace {
using Formulas = DataGame::StatFormulas;

[[noreturn]] void NotYet(const char* what) {
  throw Engine::NotSupportedError(std::string("BattlePrep.") + what + ": not available yet");
}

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

Engine::Task<PrepLoaders::Source> LoadDefinitionFromCache(PartFamily family, Text id) {
  if (!id || id->empty()) co_return PrepLoaders::Source();
  co_return co_await Core::AssetCache::LoadAsync<Data::EffectSource>(DefinitionKeyOf(family, *id));
}

// The entry list's action records name effects only: the skills a unit uses come from its
// skill ids, so the default build has no skills to add.
Engine::Task<PrepLoaders::SkillList> NoSkills(std::vector<ActionRecordPtr>, std::int64_t) {
  co_return PrepLoaders::SkillList();
}

std::string TextOrEmpty(const Text& text) { return text.value_or(std::string()); }

Engine::Task<BattlePrep::Profile> BuildOneAsync(const UnitEntryRecord& entry,
                                                const PrepLoaders& loaders) {
  // All six loads start before any is awaited.
  std::vector<Engine::Task<PrepLoaders::Source>> parts;
  parts.push_back(loaders.LoadDefinition(PartFamily::Primary, entry.PartId1));
  parts.push_back(loaders.LoadDefinition(PartFamily::Part2, entry.PartId2));
  parts.push_back(loaders.LoadDefinition(PartFamily::Part4, entry.PartId4));
  parts.push_back(loaders.LoadDefinition(PartFamily::Part3, entry.PartId3));
  parts.push_back(loaders.LoadDefinition(PartFamily::Base, entry.BaseId));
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
  if (entry.Model) profile->StateData = std::make_shared<const Dto::DataModel>(*entry.Model);
  profile->AttributeA = entry.Attribute0;
  profile->AttributeB = entry.Attribute1;
  profile->AttributeC = entry.Attribute2;
  profile->AttributeD = entry.Attribute3;
  profile->AttributeE = entry.Attribute4;
  profile->IsOwnUnit = false;
  profile->SetSourceC(loaded[0]);
  profile->SetSourceA(loaded[1]);
  profile->SetBodyItem(loaded[2]);
  profile->SetBaseVisualItem(loaded[3]);
  profile->SetSourceB(loaded[4]);
  std::vector<std::string> itemIds;
  itemIds.reserve(entry.ItemIds.size());
  for (const Text& id : entry.ItemIds) itemIds.push_back(TextOrEmpty(id));
  profile->SkillIds = std::move(itemIds);
  profile->Skills = std::move(skills);
  BattlePrep::ComputeStats(*profile);
  co_return profile;
}

}  // namespace

PrepLoaders PrepLoaders::Default() { return PrepLoaders{&LoadDefinitionFromCache, &NoSkills}; }

Engine::Task<BattlePrep::ProfileList> BattlePrep::BuildUnitsAsync(
    const std::vector<UnitEntryPtr>* entries, PrepLoaders loaders) {
  // Tasks start at once: the list is read before the first wait, and a fault lands in the task.
  if (entries == nullptr)
    throw Engine::NullReferenceError("BattlePrep.BuildUnitsAsync: no entry list");
  const std::vector<UnitEntryPtr> list = *entries;
  ProfileList profiles;
  profiles.reserve(list.size());
  for (const UnitEntryPtr& entry : list) {
    if (!entry) throw Engine::NullReferenceError("BattlePrep.BuildUnitsAsync: an absent entry");
    profiles.push_back(co_await BuildOneAsync(*entry, loaders));
  }
  co_return profiles;
}

Engine::Task<BattlePrep::Profile> BattlePrep::BuildPlayerUnitAsync(PrepLoaders) {
  NotYet("BuildPlayerUnitAsync");
}

void BattlePrep::ComputeStats(Managers::UnitProfile& profile) {
  const Data::EffectRecordList extra =
      DataGame::SkillSetBuilder::CollectPassiveEffects(profile.Skills ? &*profile.Skills : nullptr);
  const auto level = static_cast<std::int32_t>(profile.Level);
  const auto c = profile.SourceC();  // the primary part
  const auto b = profile.SourceB();  // the base definition
  const auto a = profile.SourceA();  // part 2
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
    records.push_back(std::make_shared<Data::EffectRecord>(
        line.Key, line.Third, static_cast<float>(line.First), static_cast<float>(line.Second), 0, 0,
        std::string(), std::string()));
  }
  return records;
}

std::function<void()> BattlePrep::ApplyPlayerValues(bool apply, std::int64_t, std::int64_t,
                                                    std::int64_t) {
  if (!apply) return {};
  NotYet("ApplyPlayerValues");
}
std::vector<std::string> BattlePrep::GetTeamList() { NotYet("GetTeamList"); }
Engine::Task<void> BattlePrep::ShowPartyAsync(PartyView*) { NotYet("ShowPartyAsync"); }
Engine::Task<void> BattlePrep::BindTeamSlotsAsync(PartyView*,
                                                  std::shared_ptr<const std::vector<std::string>>) {
  NotYet("BindTeamSlotsAsync");
}

}  // namespace Tarv::Game::BattlePrep
