#include "Tarv.DataGame/Battle/WeightedPick.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/Random.h"

namespace Tarv::DataGame {
namespace {

void RequireEntries(const DefinitionEntryList& entries, const char* operation) {
  for (const auto& entry : entries) {
    if (!entry) {
      throw Engine::NullReferenceError(std::string(operation) + ": the entry list holds no entry");
    }
  }
}

std::int32_t CheckedWeightSum(std::int64_t sum) {
  if (sum < std::numeric_limits<std::int32_t>::min() ||
      sum > std::numeric_limits<std::int32_t>::max()) {
    throw Engine::InvalidOperationError(
        "weighted pick: the sum of the weights overflows a 32-bit integer");
  }
  return static_cast<std::int32_t>(sum);
}

}  // namespace

std::shared_ptr<DefinitionEntry> WeightedPick::PickByOrder(const DefinitionEntryList& entries) {
  if (entries.empty()) {
    throw Engine::InvalidOperationError("pick by order: the entry list is empty");
  }
  RequireEntries(entries, "pick by order");
  // The rotation asks order 1, then 2, ... up to the largest order; the answer is the smallest
  // order of 1 or more among the open, ready entries, first in list order. Finding it in one
  // pass keeps a content order near INT32_MAX from costing billions of passes.
  std::shared_ptr<DefinitionEntry> next;
  for (const auto& entry : entries) {
    if (entry->Locked || entry->RemainingCooldown >= 1 || entry->Order < 1) continue;
    if (!next || entry->Order < next->Order) next = entry;
  }
  if (next) return next;
  for (const auto& entry : entries) {
    if (entry->ActionFlagB) return entry;
  }
  return nullptr;
}

std::shared_ptr<DefinitionEntry> WeightedPick::PickWeighted(const DefinitionEntryList* entries,
                                                            Engine::RandomStream& stream) {
  if (entries == nullptr || entries->empty()) return nullptr;
  RequireEntries(*entries, "weighted pick");
  if (entries->size() == 1) return entries->front();

  DefinitionEntryList sorted = *entries;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a->Weight < b->Weight; });
  std::int64_t total = 0;
  for (const auto& entry : sorted) {
    total += entry->Weight;
    CheckedWeightSum(total);
  }

  const double x = stream.NextDouble();
  const std::int32_t threshold =
      Engine::SaturatingCast<std::int32_t>(static_cast<double>(total) * x);
  std::int64_t running = 0;
  for (const auto& entry : sorted) {
    running += entry->Weight;
    if (running >= threshold) return entry;
  }
  return nullptr;
}

}  // namespace Tarv::DataGame
