#pragma once
// Engine::TextCaches: what the text engine remembers between generations: shaped runs
// and measurements per (font asset, font features, text), and which fallback font asset
// supplied a character. All of it is bounded (entries not used recently go first) and only
// saves work: clearing it changes no result.
// Owned by: static state, cleared by the static reset. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

struct TextCacheSizes {
  std::int32_t fontCaches = 0;  // font assets with cached work
  std::int32_t shapedRuns = 0;  // over all font assets
  std::int64_t shapedCharacters = 0;
  std::int32_t measurements = 0;     // over all font assets
  std::int32_t fallbackChoices = 0;  // global list and per-table choices together
};

// The caches as members a maintenance pass can walk and prune (the shapes the game's
// PackageCachePruner takes). Pointers stay valid for the program's life; entries may be
// erased from them between generations, never during one.
struct TextCacheMembers {
  // Every font asset made, in creation order (weak: expired once freed).
  std::vector<std::weak_ptr<void>>* loadedFontAssets = nullptr;
  // Per font asset instance id: its cached runs and measurements.
  std::unordered_map<std::int32_t, std::shared_ptr<void>>* fontCaches = nullptr;
  // The font asset that a fontCaches entry belongs to.
  std::function<Ref<Object>(const std::shared_ptr<void>&)> fontOfCache;
  // Fallback choices through the global fallback list, by code point.
  std::unordered_map<std::int32_t, Ref<Object>>* globalFallbackChoices = nullptr;
  // Fallback choices through a font asset's own table, by asset and code point.
  std::unordered_map<std::string, Ref<Object>>* tableFallbackChoices = nullptr;
};

class TextCaches {
 public:
  TextCaches() = delete;

  static TextCacheSizes Sizes();
  static void Clear();
  static TextCacheMembers Members();
};

}  // namespace Engine
