// The menu panels' paths beside their anchors, in one run:
//   BM_GroupBattleSheets / BM_PlainSheetLoop: the group battle's parallel preparation of its
//     stat sheets (the player, two party members, four opponents; every definition served
//     from memory, every load already complete), each sheet renamed and raised by the facility
//     bonuses and all awaited together; against the same stat formulas and profile fills
//     written as one loop (goal: within 1.5x).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.DataGame/Battle/StatFormulas.h"
#include "Tarv.Dto/Endpoints/AccountRecord395.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/BattlePrep/UnitEntryWire.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/PlayerRecords.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Battle/Modes/DuelModeController.h"
#include "engine/runtime/Task.h"
#include "tests/support/world/TestWorld.h"

namespace {

using namespace Tarv;
using UI::BattleModes::ModeBattleController;
using Prep = Game::BattlePrep::BattlePrep;
using Source = Game::BattlePrep::PrepLoaders::Source;

constexpr int kPartyMembers = 2;
constexpr int kOpponents = 4;

std::shared_ptr<Data::EffectSource> MakeSource(float value) {
  auto source = Engine::ScriptableObject::CreateInstance<Data::EffectSource>();
  auto effect = Engine::ScriptableObject::CreateInstance<Data::EffectDefinition>();
  effect->Key = "hp";
  effect->Value = value;
  source->Effects.push_back(effect);
  return source;
}

Dto::AccountRecord395 Member(int index) {
  Dto::AccountRecord395 record;
  record.name = "member-" + std::to_string(index);
  record.level = 10 + index;
  record.largeValue = 100 + index;
  record.attribute0 = 5;
  record.attribute1 = 6;
  record.attribute2 = 7;
  record.attribute3 = 8;
  record.attribute4 = 9;
  record.partId1 = "primary";
  record.partId2 = "posed";
  record.baseId = "base";
  return record;
}

struct Fixture {
  Fixture() {
    sources = {MakeSource(3.0f), MakeSource(2.0f), MakeSource(1.0f)};
    state = Managers::PlayerStateManager::Instance();
    state->Profile = std::make_shared<Managers::PlayerProfile>();
    state->Profile->TextA = "Kestrel";
    state->Profile->WalletE = 12;
    state->Attributes = std::make_shared<Managers::AttributeRecord>();
    auto loadout = std::make_shared<Managers::UnitLoadout>();
    loadout->CategoryEId = "primary";
    loadout->CategoryBId = "posed";
    loadout->CategoryAId = "base";
    state->SetLoadout(loadout);
    for (int i = 0; i < kPartyMembers; ++i) {
      party.push_back(Game::BattlePrep::UnitEntryFromWire(Member(i)));
    }
    for (int i = 0; i < kOpponents; ++i) {
      opponents.push_back(std::make_shared<const Dto::AccountRecord395>(Member(10 + i)));
    }
    controller = world.CreateWith<UI::BattleModes::DuelModeController>("Sheets");
    controller->GetGameObject()->SetActive(false);
    UI::BattleModes::ModeBattleLoaders loaders;
    loaders.Prep.LoadDefinition = [this](Game::BattlePrep::PartFamily family,
                                         Game::BattlePrep::Text id) {
      if (!id || id->empty()) return Engine::FromResult(Source());
      switch (family) {
        case Game::BattlePrep::PartFamily::Primary:
          return Engine::FromResult(Source(sources[0]));
        case Game::BattlePrep::PartFamily::Base:
          return Engine::FromResult(Source(sources[1]));
        case Game::BattlePrep::PartFamily::Part2:
          return Engine::FromResult(Source(sources[2]));
        default:
          return Engine::FromResult(Source());
      }
    };
    loaders.Prep.BuildActions = [](std::vector<Game::BattlePrep::ActionRecordPtr>, std::int64_t) {
      return Engine::FromResult(Game::BattlePrep::PrepLoaders::SkillList());
    };
    loaders.Prep.PlayerSkills = [](const Managers::PlayerStateManager&) {
      return Game::BattlePrep::PrepLoaders::SkillList();
    };
    controller->SetLoaders(std::move(loaders));
  }

  Orlith::Testing::TestWorld world;
  std::array<std::shared_ptr<Data::EffectSource>, 3> sources;
  Engine::Ref<Managers::PlayerStateManager> state;
  std::vector<Game::BattlePrep::UnitEntryPtr> party;
  std::vector<std::shared_ptr<const Dto::AccountRecord395>> opponents;
  Engine::Ref<UI::BattleModes::DuelModeController> controller;
};

UI::BattleModes::SheetRules Rules(const char* group) {
  UI::BattleModes::SheetRules rules;
  rules.bonuses = true;
  rules.levels = {0, 1, 2, 3};
  const std::string tag = group;
  rules.rename = [tag](const std::optional<std::string>& name) -> std::optional<std::string> {
    return "[" + tag + "]" + name.value_or("");
  };
  return rules;
}

Engine::Task<void> PlayerSheet(Engine::Ref<UI::BattleModes::DuelModeController> controller,
                               std::vector<std::shared_ptr<Managers::UnitProfile>>* out) {
  out->push_back(co_await controller->BuildPlayerSheetAsync(Rules("TID")));
}
Engine::Task<void> PartySheets(Engine::Ref<UI::BattleModes::DuelModeController> controller,
                               const std::vector<Game::BattlePrep::UnitEntryPtr>* party,
                               std::vector<std::shared_ptr<Managers::UnitProfile>>* out) {
  Prep::ProfileList built = co_await Prep::BuildUnitsAsync(party, controller->Loaders().Prep);
  const UI::BattleModes::SheetRules rules = Rules("TID");
  for (const auto& profile : built) {
    profile->Name = rules.rename(profile->Name);
    profile->MaxHp = ModeBattleController::WithBonus(
        profile->MaxHp, ModeBattleController::BonusPercent(rules.levels[1]));
    profile->MaxEnergy = ModeBattleController::WithBonus(
        profile->MaxEnergy, ModeBattleController::BonusPercent(rules.levels[2]));
    out->push_back(profile);
  }
}
Engine::Task<void> OpponentSheet(Engine::Ref<UI::BattleModes::DuelModeController> controller,
                                 std::shared_ptr<const Dto::AccountRecord395> record,
                                 std::vector<std::shared_ptr<Managers::UnitProfile>>* out) {
  out->push_back(co_await controller->BuildOpponentSheetAsync(std::move(record), Rules("EMB")));
}

void BM_GroupBattleSheets(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) {
    std::vector<std::shared_ptr<Managers::UnitProfile>> profiles;
    profiles.reserve(1 + kPartyMembers + kOpponents);
    std::vector<Engine::Task<void>> sheets;
    sheets.reserve(2 + kOpponents);
    sheets.push_back(PlayerSheet(fixture.controller, &profiles));
    sheets.push_back(PartySheets(fixture.controller, &fixture.party, &profiles));
    for (const auto& record : fixture.opponents) {
      sheets.push_back(OpponentSheet(fixture.controller, record, &profiles));
    }
    Engine::Task<void> all = ModeBattleController::AwaitSheets(std::move(sheets));
    if (!all.IsCompleted()) state.SkipWithError("the sheets did not complete at once");
    all.Result();
    benchmark::DoNotOptimize(profiles.data());
  }
}
BENCHMARK(BM_GroupBattleSheets);

// The anchor: the same seven profiles filled and their six stats computed in one loop.
void BM_PlainSheetLoop(benchmark::State& state) {
  Fixture fixture;
  using Formulas = DataGame::StatFormulas;
  std::vector<Dto::AccountRecord395> units;
  units.push_back(Member(-1));
  for (int i = 0; i < kPartyMembers; ++i) units.push_back(Member(i));
  for (int i = 0; i < kOpponents; ++i) units.push_back(Member(10 + i));
  const Data::EffectRecordList extra;
  for (auto _ : state) {
    std::vector<std::shared_ptr<Managers::UnitProfile>> profiles;
    profiles.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
      const Dto::AccountRecord395& unit = units[i];
      auto profile = std::make_shared<Managers::UnitProfile>();
      profile->Name = std::string(i < 1 + kPartyMembers ? "[TID]" : "[EMB]") + unit.name.value_or("");
      profile->Level = unit.level;
      profile->Points = unit.largeValue;
      profile->AttributeA = unit.attribute0;
      profile->AttributeB = unit.attribute1;
      profile->AttributeC = unit.attribute2;
      profile->AttributeD = unit.attribute3;
      profile->AttributeE = unit.attribute4;
      profile->IsOwnUnit = i == 0;
      profile->SetSourceC(fixture.sources[0]);
      profile->SetSourceB(fixture.sources[1]);
      profile->SetSourceA(fixture.sources[2]);
      const auto c = profile->SourceC();
      const auto b = profile->SourceB();
      const auto a = profile->SourceA();
      profile->Speed = Formulas::Stat1(unit.level, profile->AttributeA, c, b, a, &extra);
      profile->MaxEnergy = ModeBattleController::WithBonus(
          Formulas::Stat2(unit.level, profile->AttributeD, c, b, a, &extra), 60);
      profile->MaxHp = ModeBattleController::WithBonus(
          Formulas::Stat5(unit.level, profile->AttributeE, c, b, a, &extra), 30);
      profile->RecoveryChance = Formulas::Stat6(profile->AttributeD, c, b, a, &extra);
      profile->CritChance = Formulas::Stat3(unit.level, profile->AttributeC, c, b, a, &extra);
      profile->EvasionChance = Formulas::Stat4(unit.level, profile->AttributeA, c, b, a, &extra);
      profiles.push_back(std::move(profile));
    }
    benchmark::DoNotOptimize(profiles.data());
  }
}
BENCHMARK(BM_PlainSheetLoop);

}  // namespace

BENCHMARK_MAIN();
