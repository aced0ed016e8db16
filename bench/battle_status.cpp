// Status lookups of the battle rules against their anchors (goal: within 2x of each); the
// rules make hundreds of these per hit:
//  - StatusTable::FindBuff of a catalogue key on an entered unit against
//    std::unordered_map<std::string, StatusEntry>::find of the same key;
//  - the multi-instance fallback, FindBuff(Buff86) with two active instances and the plain
//    entry inactive, against a linear scan of a vector of the unit's 87 entries comparing base
//    keys.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"

namespace {

namespace K = Tarv::Config::BattleKeys;
using Tarv::Core::StatusEntry;
using Tarv::Game::StatusTable;

const std::string kUnit = "0f8e5a3c-2b1d-4c6e-9a7f-1d2c3b4a5e6f";

Engine::Ref<StatusTable> MakeTable() {
  Engine::Player::Reset();
  Engine::Ref<StatusTable> table =
      Engine::GameObject::Create("Status table")->AddComponent<StatusTable>();
  table->InitUnit(kUnit);
  return table;
}

void BM_FindBuffCatalogueKey(benchmark::State& state) {
  Engine::Ref<StatusTable> table = MakeTable();
  const std::string key(K::Buff40);
  table->ApplyBuff(kUnit, key, 3, 1.0f, kUnit, std::nullopt, "", "");
  for (auto _ : state) benchmark::DoNotOptimize(table->FindBuff(kUnit, key));
}
BENCHMARK(BM_FindBuffCatalogueKey);

void BM_UnorderedMapFind(benchmark::State& state) {
  std::unordered_map<std::string, StatusEntry> entries;
  for (const auto& [storedKey, entry] : MakeTable()->BuffTable(kUnit)) entries[storedKey] = *entry;
  const std::string key(K::Buff40);
  for (auto _ : state) benchmark::DoNotOptimize(entries.find(key));
}
BENCHMARK(BM_UnorderedMapFind);

void BM_FindBuffInstanceFallback(benchmark::State& state) {
  Engine::Ref<StatusTable> table = MakeTable();
  const std::string key(K::Buff86);
  table->ApplyBuff(kUnit, key, 3, 1.0f, kUnit, std::nullopt, "t", "a");
  table->ApplyBuff(kUnit, key, 3, 2.0f, kUnit, std::nullopt, "t", "b");
  for (auto _ : state) benchmark::DoNotOptimize(table->FindBuff(kUnit, key));
}
BENCHMARK(BM_FindBuffInstanceFallback);

void BM_VectorScanOfBaseKeys(benchmark::State& state) {
  std::vector<StatusEntry> entries;
  for (const auto& [storedKey, entry] : MakeTable()->BuffTable(kUnit)) {
    entries.push_back(*entry);
    entries.back().Key = storedKey;
  }
  // The plain entry inactive; the two instances at the end, as the table holds them.
  for (const char* source : {"ta", "tb"}) {
    StatusEntry instance;
    instance.Key = std::string(K::Buff86) + "#" + source;
    instance.Count = 4;
    entries.push_back(instance);
  }
  const std::string key(K::Buff86);
  for (auto _ : state) {
    const StatusEntry* found = nullptr;
    for (const StatusEntry& entry : entries) {
      if (entry.Count < 1) continue;
      const std::string_view stored = *entry.Key;
      if (stored.substr(0, stored.find('#')) == key) {
        found = &entry;
        break;
      }
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_VectorScanOfBaseKeys);

}  // namespace

BENCHMARK_MAIN();
