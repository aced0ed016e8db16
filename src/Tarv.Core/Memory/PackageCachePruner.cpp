#include "Tarv.Core/Memory/PackageCachePruner.h"

#include <algorithm>
#include <utility>

#include "engine/render/text/TextCaches.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::Core {
namespace {

// The text engine's caches (engine/render/text/TextCaches.h), as the pruner reaches them.
PackageCaches TextEngineCaches() {
  Engine::TextCacheMembers members = Engine::TextCaches::Members();
  PackageCaches caches;
  caches.weakReferences = members.loadedFontAssets;
  caches.entries = members.fontCaches;
  caches.entryObject = std::move(members.fontOfCache);
  caches.objects = members.globalFallbackChoices;
  caches.keyedObjects = members.tableFallbackChoices;
  return caches;
}

struct PrunerState {
  PackageCaches caches = TextEngineCaches();
  std::vector<std::int32_t> intKeys;
  std::vector<std::string> otherKeys;
};

PrunerState& State() {
  static PrunerState state;
  return state;
}

template <class Map, class Keys, class IsDead>
std::int32_t RemoveDead(Map& map, Keys& keys, IsDead isDead) {
  keys.clear();
  for (const auto& [key, value] : map) {
    if (isDead(value)) keys.push_back(key);
  }
  for (const auto& key : keys) map.erase(key);
  return static_cast<std::int32_t>(keys.size());
}

}  // namespace

void PackageCachePruner::Expose(PackageCaches caches) { State().caches = std::move(caches); }

std::int32_t PackageCachePruner::Prune() {
  (void)PruneDeadEntries();
  return TrimWeakList();
}

std::int32_t PackageCachePruner::PruneDeadEntries() {
  PrunerState& state = State();
  const PackageCaches& caches = state.caches;
  if (!caches.entryObject || caches.entries == nullptr || caches.objects == nullptr ||
      caches.keyedObjects == nullptr) {
    return -1;
  }
  const std::int32_t removed = RemoveDead(*caches.entries, state.intKeys, [&](const auto& entry) {
    return !entry || !caches.entryObject(entry);
  });
  RemoveDead(*caches.objects, state.intKeys, [](const auto& object) { return !object; });
  RemoveDead(*caches.keyedObjects, state.otherKeys, [](const auto& object) { return !object; });
  state.intKeys.clear();
  state.otherKeys.clear();
  return removed;
}

std::int32_t PackageCachePruner::TrimWeakList() {
  auto* list = State().caches.weakReferences;
  if (list == nullptr) return -1;
  return TrimList(*list);
}

std::int32_t PackageCachePruner::TrimList(std::vector<std::weak_ptr<void>>& list) {
  const std::size_t before = list.size();
  std::erase_if(list, IsDeadReference);
  const auto removed = static_cast<std::int32_t>(before - list.size());
  if (list.capacity() > kMinimumCapacity && list.size() <= list.capacity() / 4) {
    std::vector<std::weak_ptr<void>> shrunk;
    shrunk.reserve(std::max(kMinimumCapacity, 2 * list.size()));
    std::move(list.begin(), list.end(), std::back_inserter(shrunk));
    list.swap(shrunk);
  }
  return removed;
}

void PackageCachePruner::ResetStatics() { State() = PrunerState(); }

ENGINE_STATIC_RESET("Tarv::Core::PackageCachePruner",
                    { Tarv::Core::PackageCachePruner::ResetStatics(); })

}  // namespace Tarv::Core
