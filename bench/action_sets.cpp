// Building the action lists of all catalogued action sets for one stats record, beside its
// floor: copying the same entries out of prebuilt vectors (what any builder must at least
// do: allocate and fill every entry and its effect lines). Goal: within 2x of the floor.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"

namespace {

using Tarv::DataGame::ActionSets::ActionSetBase;

struct Units {
  std::vector<Engine::Ref<ActionSetBase>> sets;
  std::shared_ptr<Tarv::DataGame::EnemyStats> stats;
};

// One unit object per catalogued set, each woken (its anchors bound where it has children).
Units MakeUnits() {
  Engine::Player::Reset();
  Units units;
  units.stats = std::make_shared<Tarv::DataGame::EnemyStats>();
  units.stats->BaseValue = 150;
  units.stats->MaxHp = 1000;
  units.stats->Level = 25;
  for (const auto* decl : ActionSetBase::AllDeclarations()) {
    auto object = Engine::GameObject::Create("Unit");
    auto set = object->AddComponent(decl->TypeName).As<ActionSetBase>();
    set->SetStats(units.stats);
    units.sets.push_back(set);
  }
  return units;
}

void BM_BuildAllSets(benchmark::State& state) {
  Units units = MakeUnits();
  std::size_t entries = 0;
  for (auto _ : state) {
    entries = 0;
    for (const auto& set : units.sets) {
      // The base steps write the shared record: give every set the same start.
      units.stats->BaseValue = 150;
      set->BuildEntries();
      entries += set->Entries().size();
    }
    benchmark::DoNotOptimize(entries);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * entries));
  state.counters["sets"] = static_cast<double>(units.sets.size());
  Engine::Player::Reset();
}
BENCHMARK(BM_BuildAllSets);

void BM_CopyPrebuiltEntries(benchmark::State& state) {
  Units units = MakeUnits();
  std::vector<Tarv::DataGame::ContentDefinition::EntryList> prebuilt;
  for (const auto& set : units.sets) {
    units.stats->BaseValue = 150;
    set->BuildEntries();
    prebuilt.push_back(set->Entries());
  }
  std::size_t entries = 0;
  for (auto _ : state) {
    entries = 0;
    for (std::size_t i = 0; i < units.sets.size(); ++i) {
      Tarv::DataGame::ContentDefinition::EntryList copy;
      copy.reserve(prebuilt[i].size());
      for (const auto& entry : prebuilt[i]) {
        copy.push_back(std::make_shared<Tarv::DataGame::DefinitionEntry>(*entry));
      }
      units.sets[i]->Entries() = std::move(copy);
      entries += units.sets[i]->Entries().size();
    }
    benchmark::DoNotOptimize(entries);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * entries));
  Engine::Player::Reset();
}
BENCHMARK(BM_CopyPrebuiltEntries);

}  // namespace

BENCHMARK_MAIN();
