/*
 * Turns the names of the four lists into content keys, prepares that content and loads it into
 * entry lists. PreloadAsync drives the sequence: AddContentKeys gathers the keys, ContentPreparer
 * takes them, and one LoadEntriesAsync per list fills a temporary array that replaces lists_ at
 * the end. ContentKey is the one place where a key is built, so preparing and loading ask for the
 * same strings.
 */
#include "Tarv.UI/Battle/Catalogue/EntryCatalogue.h"

#include <memory>
#include <utility>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.UI/Battle/Catalogue/CatalogueTexts.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI::Panels {

std::string EntryCatalogue::ContentKey(std::string_view name) {
  std::string key(CatalogueTable::kKeyPrefix);
  key += name;
  key += CatalogueTable::kKeySuffix;
  return key;
}

void EntryCatalogue::AddContentKeys(std::vector<std::string>& keys) {
  for (CatalogueTable::Names names : CatalogueTable::kLists) AddPrefixedKeys(keys, names);
}

void EntryCatalogue::AddPrefixedKeys(std::vector<std::string>& keys, CatalogueTable::Names names) {
  for (std::string_view name : names) keys.push_back(ContentKey(name));
}

Engine::Task<void> EntryCatalogue::LoadEntriesAsync(CatalogueTable::Names names, Entries& target,
                                                    const Counts* counts) {
  std::vector<Engine::Task<Engine::Ref<CatalogueEntry>>> loads;
  loads.reserve(names.size());
  for (std::string_view name : names) {
    loads.push_back(Core::AssetCache::LoadAsync<CatalogueEntry>(ContentKey(name)));
  }
  std::vector<Engine::Ref<CatalogueEntry>> loaded = co_await Engine::WhenAll(std::move(loads));
  // Cleared only after the await, so a load that throws leaves the target's old entries in place.
  // The results come in the order of the loads, which is why loaded[i] pairs with names[i] below.
  target.clear();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Engine::Ref<CatalogueEntry>& entry = loaded[i];
    if (!entry) {
      Engine::Debug::LogWarning(std::string(CatalogueTexts::kMissingEntryLog) +
                                std::string(names[i]));
      continue;
    }
    // Written on every load, even as 0, because the entry is a shared cached asset and may still
    // hold the count of an earlier load.
    std::int32_t count = 0;
    if (counts) {
      if (auto it = counts->find(names[i]); it != counts->end()) count = it->second;
    }
    entry->Count = count;
    target.push_back(entry);
  }
}

Engine::Task<void> EntryCatalogue::PreloadAsync(Counts counts) {
  std::vector<std::string> keys;
  AddContentKeys(keys);
  // Taken before the first await; after each one it tells whether the component still exists
  // before a member is touched.
  Engine::Ref<EntryCatalogue> self(this);
  co_await Core::ContentPreparer::PrepareAsync(
      std::move(keys), {}, std::string(CatalogueTexts::kCatalogueProgressLabel), true);
  if (!self) co_return;
  // The four loads start together, each into a list of its own that outlives this component
  // (it may go while they run); the screen's lists change only once all have loaded.
  auto shared = std::make_shared<Counts>(std::move(counts));
  auto loaded = std::make_shared<std::array<Entries, 4>>(lists_);
  std::vector<Engine::Task<void>> loads;
  for (std::size_t k = 0; k < CatalogueTable::kLists.size(); ++k) {
    loads.push_back(LoadEntriesAsync(CatalogueTable::kLists[k], (*loaded)[k], shared.get()));
  }
  co_await Engine::WhenAll(std::move(loads));
  if (self) lists_ = std::move(*loaded);
}

}  // namespace Tarv::UI::Panels
