// A full player-state load against its anchor (goal: within 2x):
//  - PlayerStateManager::LoadFromState of a state record whose inventory holds 2,000 entries
//    spread over its eight arrays, each with an ISO time text;
//  - the anchor copies the same entries into plain structs with the same time parse.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Player.h"

namespace {

// Both benchmarks build an equal record with BigState before timing starts, then take it in over
// and over: one through the shared manager, the other by walking the eight arrays through
// pointers. Each reports the same number of items per round, so their rates can be compared
// directly.
constexpr int kEntries = 2000;

Tarv::Dto::StateRecord BigState() {
  Tarv::Dto::StateRecord state;
  state.profile.emplace();
  state.profile->name = "pat";
  state.counters.emplace();
  state.totals.emplace();
  state.loadout.emplace();
  state.loadout->ids.emplace();
  state.loadout->commitKey = "commit";
  state.roster.emplace();
  state.flags.emplace();
  state.pickList.emplace();
  state.inventory.emplace();
  Tarv::Dto::InventoryPartRecord& inventory = *state.inventory;
  Tarv::Dto::InventoryPartRecord::Entries* arrays[] = {
      &inventory.categoryA, &inventory.categoryB, &inventory.categoryC, &inventory.categoryD,
      &inventory.categoryE, &inventory.unlocks,   &inventory.extra,     &inventory.stackables};
  // The arrays are optionals, so each needs a value before the loop below can push into it.
  for (auto* array : arrays) array->emplace();
  for (int i = 0; i < kEntries; ++i) {
    // The offsets keep every part at two digits without padding: days 10 to 27, hours 10 to 22,
    // minutes 10 to 59. Entry 17 gets day 27, hour 14, minute 27.
    const std::string time = "2026-03-" + std::to_string(10 + i % 18) + "T" +
                             std::to_string(10 + i % 13) + ":" + std::to_string(10 + i % 50) +
                             ":07Z";
    (*arrays[i % 8])->push_back({"item_" + std::to_string(i), i, time});
  }
  return state;
}

void BM_LoadFromState(benchmark::State& state) {
  Engine::Player::Reset();
  const Tarv::Dto::StateRecord record = BigState();
  Engine::Ref<Tarv::Managers::PlayerStateManager> manager =
      Tarv::Managers::PlayerStateManager::Instance();
  for (auto _ : state) {
    // Manager and record stay the same, so from the second round on the load runs over a manager
    // that is already filled.
    manager->LoadFromState(&record);
    benchmark::DoNotOptimize(manager->Inventory.get());
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_LoadFromState);

// The field order matters, because the anchor fills this struct from a braced list.
struct PlainEntry {
  std::optional<std::string> id;
  std::int64_t amount = 0;
  std::optional<std::string> text;
  std::optional<Engine::DateTime> time;
};

void BM_PlainCopyAnchor(benchmark::State& state) {
  const Tarv::Dto::StateRecord record = BigState();
  const Tarv::Dto::InventoryPartRecord& inventory = *record.inventory;
  const Tarv::Dto::InventoryPartRecord::Entries* arrays[] = {
      &inventory.categoryA, &inventory.categoryB, &inventory.categoryC, &inventory.categoryD,
      &inventory.categoryE, &inventory.unlocks,   &inventory.extra,     &inventory.stackables};
  for (auto _ : state) {
    // Created inside the loop, so each round pays for allocating and freeing all the copies.
    std::vector<std::vector<PlainEntry>> copies(8);
    for (std::size_t a = 0; a < 8; ++a) {
      copies[a].reserve((*arrays[a])->size());
      for (const Tarv::Dto::InventoryEntryRecord& entry : **arrays[a]) {
        // Keeps the time both as text and parsed. An entry without a time gets an empty optional
        // and skips the parse.
        copies[a].push_back(
            {entry.id, entry.amount, entry.time,
             entry.time ? Engine::DateTime::TryParse(*entry.time,
                                                     Engine::DateTimeStyles::AssumeUniversal |
                                                         Engine::DateTimeStyles::AdjustToUniversal)
                        : std::nullopt});
      }
    }
    benchmark::DoNotOptimize(copies.data());
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_PlainCopyAnchor);

}  // namespace

BENCHMARK_MAIN();
