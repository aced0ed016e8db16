#include "engine/render/text/TextCaches.h"

#include "engine/render/text/FontAsset.h"
#include "engine/render/text/internal/TextCacheState.h"
#include "engine/runtime/StaticReset.h"

namespace Engine {
namespace detail {
namespace {

// Per font asset. Ten thousand labels of one font fit; so does a long text's runs.
constexpr std::size_t kMaxRuns = 16384;
constexpr std::size_t kMaxRunCharacters = 1 << 18;
constexpr std::size_t kMaxMeasurements = 16384;
constexpr std::size_t kMaxMeasurementBytes = 1 << 21;

// Plain integers with constant initialisation: readable and writable even while other
// statics are being destroyed (a font asset freed at exit reports its end here).
std::uint64_t setupGeneration = 1;
bool stateGone = false;

struct StateHolder {
  TextCacheState state;
  ~StateHolder() { stateGone = true; }
};

StateHolder& Holder() {
  static StateHolder holder;
  return holder;
}

ENGINE_STATIC_RESET("TextCaches", {
  CacheState() = TextCacheState();
  FontSetupChanged();
})

}  // namespace

FontTextCache::FontTextCache()
    : runs(kMaxRuns, kMaxRunCharacters), measurements(kMaxMeasurements, kMaxMeasurementBytes) {}

TextCacheState& CacheState() {
  TextCacheState& state = Holder().state;
  return state;
}

void FontSetupChanged() {
  if (!stateGone) ++setupGeneration;
}

void ForgetStaleChoices() {
  TextCacheState& state = CacheState();
  if (state.setupGeneration == setupGeneration) return;
  state.setupGeneration = setupGeneration;
  state.globalFallback.clear();
  state.tableFallback.clear();
  for (auto& [id, entry] : state.fontCaches) {
    static_cast<FontTextCache*>(entry.get())->measurements.Clear();
  }
}

FontTextCache& CacheOf(const FontAsset& asset) {
  TextCacheState& state = CacheState();
  std::shared_ptr<void>& slot = state.fontCaches[asset.GetInstanceID()];
  auto* cache = static_cast<FontTextCache*>(slot.get());
  if (cache == nullptr || cache->fontAsset.Identity() != LifeOf(asset).get()) {
    // Caches of freed or destroyed assets go whenever the map has doubled, as the list of
    // font assets does, whether or not anything prunes them.
    if (state.fontCaches.size() >= 64 &&
        (state.fontCaches.size() & (state.fontCaches.size() - 1)) == 0) {
      std::erase_if(state.fontCaches, [](const auto& item) {
        return !item.second || !static_cast<FontTextCache*>(item.second.get())->fontAsset;
      });
    }
    auto made = std::make_shared<FontTextCache>();
    made->fontAsset = Ref<Object>(const_cast<FontAsset*>(&asset));
    cache = made.get();
    state.fontCaches[asset.GetInstanceID()] = std::move(made);
  }
  return *cache;
}

}  // namespace detail

TextCacheSizes TextCaches::Sizes() {
  detail::TextCacheState& state = detail::CacheState();
  TextCacheSizes sizes;
  sizes.fontCaches = static_cast<std::int32_t>(state.fontCaches.size());
  for (const auto& [id, entry] : state.fontCaches) {
    auto* cache = static_cast<detail::FontTextCache*>(entry.get());
    sizes.shapedRuns += static_cast<std::int32_t>(cache->runs.Size());
    sizes.shapedCharacters += static_cast<std::int64_t>(cache->runs.Weight());
    sizes.measurements += static_cast<std::int32_t>(cache->measurements.Size());
  }
  sizes.fallbackChoices =
      static_cast<std::int32_t>(state.globalFallback.size() + state.tableFallback.size());
  return sizes;
}

void TextCaches::Clear() {
  detail::TextCacheState& state = detail::CacheState();
  state.fontCaches.clear();
  state.globalFallback.clear();
  state.tableFallback.clear();
}

TextCacheMembers TextCaches::Members() {
  detail::TextCacheState& state = detail::CacheState();
  TextCacheMembers members;
  members.loadedFontAssets = &state.loadedFontAssets;
  members.fontCaches = &state.fontCaches;
  members.fontOfCache = [](const std::shared_ptr<void>& entry) {
    return entry ? static_cast<detail::FontTextCache*>(entry.get())->fontAsset : Ref<Object>();
  };
  members.globalFallbackChoices = &state.globalFallback;
  members.tableFallbackChoices = &state.tableFallback;
  return members;
}

}  // namespace Engine
