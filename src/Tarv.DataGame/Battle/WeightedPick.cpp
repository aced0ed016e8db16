#include "Tarv.DataGame/Battle/WeightedPick.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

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

const DefinitionEntry& Require(const std::shared_ptr<DefinitionEntry>& entry,
                               const char* selector) {
  if (!entry) {
    throw Engine::NullReferenceError(std::string("WeightedPick.") + selector + ": no entry");
  }
  return *entry;
}

// factor^(level / 100) x multiplier x level. The multiplication by 2 is exact, so the
// grouping does not change the product; the level is widened first so that 2 x level cannot
// overflow.
std::int64_t Growth(double factor, double multiplier, std::int32_t level) {
  const std::int32_t steps = level / 100;
  const double value =
      std::pow(factor, static_cast<double>(steps)) * (multiplier * static_cast<double>(level));
  return Engine::SaturatingCast<std::int64_t>(std::nearbyint(value));
}

}  // namespace

std::int32_t WeightedPick::WeightComparison(const std::shared_ptr<DefinitionEntry>& a,
                                            const std::shared_ptr<DefinitionEntry>& b) {
  const std::int32_t left = Require(a, "WeightComparison").Weight;
  const std::int32_t right = Require(b, "WeightComparison").Weight;
  return left < right ? -1 : (left > right ? 1 : 0);
}

std::int32_t WeightedPick::WeightOf(const std::shared_ptr<DefinitionEntry>& entry) {
  return Require(entry, "WeightOf").Weight;
}

std::int32_t WeightedPick::OrderOf(const std::shared_ptr<DefinitionEntry>& entry) {
  return Require(entry, "OrderOf").Order;
}

bool WeightedPick::IsUnlocked(const std::shared_ptr<DefinitionEntry>& entry) {
  return !Require(entry, "IsUnlocked").Locked;
}

bool WeightedPick::IsFallback(const std::shared_ptr<DefinitionEntry>& entry) {
  return Require(entry, "IsFallback").Basic;
}

bool WeightedPick::ReadyAtOrder::IsReadyAt(const std::shared_ptr<DefinitionEntry>& entry) const {
  const DefinitionEntry& checked = Require(entry, "ReadyAtOrder.IsReadyAt");
  return checked.CooldownLeft <= 0 && checked.Order == OrderNumber;
}

std::int64_t WeightedPick::GrowthA(std::int32_t level) { return Growth(1.5, 2.0, level); }

std::int64_t WeightedPick::GrowthB(std::int32_t level) { return Growth(5.0, 1.0, level); }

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
    if (!IsUnlocked(entry)) continue;
    const std::int32_t order = OrderOf(entry);
    if (order < 1 || (next && order >= OrderOf(next))) continue;
    if (ReadyAtOrder{order}.IsReadyAt(entry)) next = entry;
  }
  if (next) return next;
  for (const auto& entry : entries) {
    if (IsFallback(entry)) return entry;
  }
  return nullptr;
}

std::shared_ptr<DefinitionEntry> WeightedPick::PickWeighted(const DefinitionEntryList* entries,
                                                            Engine::RandomStream& stream) {
  if (entries == nullptr || entries->empty()) return nullptr;
  RequireEntries(*entries, "weighted pick");
  if (entries->size() == 1) return entries->front();

  DefinitionEntryList sorted = *entries;
  // Stable: entries of equal weight keep their list order, which the all-zero and the
  // equal-weight draws depend on.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return WeightComparison(a, b) < 0; });
  std::int64_t total = 0;
  for (const auto& entry : sorted) {
    total += WeightOf(entry);
    CheckedWeightSum(total);
  }

  const double x = stream.NextDouble();
  const std::int32_t threshold =
      Engine::SaturatingCast<std::int32_t>(static_cast<double>(total) * x);
  std::int64_t running = 0;
  for (const auto& entry : sorted) {
    running += WeightOf(entry);
    if (running >= threshold) return entry;
  }
  return nullptr;
}

}  // namespace Tarv::DataGame
