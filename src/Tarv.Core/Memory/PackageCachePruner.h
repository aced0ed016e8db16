#pragma once
// Drops dead entries from the text package's private static caches: a list of weak
// references and three dictionaries whose entries point at engine objects. The package
// exposes those members (it has no reflection to be searched by): the text engine's list of
// font assets, its per-font-asset caches and its two fallback-choice maps
// (Engine::TextCaches::Members), from the start and again after the static reset. While a
// member is missing (Expose without it), the pruner changes nothing and answers -1. Removal
// always happens after the walk of a dictionary, never during it.
// Owned by: static state (the exposed members and two reusable key lists), cleared by the
// static reset. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Tarv::Core {

// The package's caches, as the pruner reaches them.
struct PackageCaches {
  std::vector<std::weak_ptr<void>>* weakReferences = nullptr;                  // W
  std::unordered_map<std::int32_t, std::shared_ptr<void>>* entries = nullptr;  // D1
  // E: the engine object an entry of D1 holds.
  std::function<Engine::Ref<Engine::Object>(const std::shared_ptr<void>&)> entryObject;
  std::unordered_map<std::int32_t, Engine::Ref<Engine::Object>>* objects = nullptr;      // D2
  std::unordered_map<std::string, Engine::Ref<Engine::Object>>* keyedObjects = nullptr;  // D3
};

class PackageCachePruner {
 public:
  PackageCachePruner() = delete;

  static constexpr std::size_t kMinimumCapacity = 256;

  // Replaces what was exposed before (tests); the text engine's caches until then.
  static void Expose(PackageCaches caches);

  // PruneDeadEntries, then answers TrimWeakList.
  static std::int32_t Prune();
  // Entries removed from D1; -1 when E or any of the three dictionaries is missing.
  static std::int32_t PruneDeadEntries();
  // References removed from W; -1 when W is missing.
  static std::int32_t TrimWeakList();
  // Removes dead references; a list of capacity above 256 that is at most a quarter full
  // shrinks to max(256, 2 * count). Answers how many were removed.
  static std::int32_t TrimList(std::vector<std::weak_ptr<void>>& list);
  // Absent or expired.
  static bool IsDeadReference(const std::weak_ptr<void>& reference) { return reference.expired(); }

  static void ResetStatics();
};

}  // namespace Tarv::Core
