/*
 * Loads one currency sprite on demand and keeps it in function-local statics. The first LoadAsync
 * starts Pump, and calls made while that load runs wait on the same completion source. Later calls
 * get the cached sprite at once.
 */
#include "Tarv.UI/Kit/Cells/CurrencyIconCache.h"

#include <exception>
#include <string>
#include <utility>

#include "Tarv.Core/Content/AssetCache.h"

namespace Tarv::UI {
namespace {

constexpr std::string_view kCurrencyIconKey = "Sprites/Currency/coin";

Engine::Ref<Engine::Sprite>& Cached() {
  static Engine::Ref<Engine::Sprite> cached;
  return cached;
}
std::optional<Engine::TaskCompletionSource<Engine::Ref<Engine::Sprite>>>& InFlight() {
  static std::optional<Engine::TaskCompletionSource<Engine::Ref<Engine::Sprite>>> inFlight;
  return inFlight;
}
CurrencyIconCache::Loader& CurrentLoader() {
  static CurrencyIconCache::Loader loader = CurrencyIconCache::ContentLoader();
  return loader;
}

// Gives each caller a task of its own over the one shared load.
Engine::Task<Engine::Ref<Engine::Sprite>> Await(Engine::Task<Engine::Ref<Engine::Sprite>> shared) {
  Engine::Task<Engine::Ref<Engine::Sprite>> handle = std::move(shared);
  Engine::Ref<Engine::Sprite> value = co_await handle;
  co_return value;
}

}  // namespace

CurrencyIconCache::Loader CurrencyIconCache::ContentLoader() {
  return [] { return Core::AssetCache::LoadAsync<Engine::Sprite>(kCurrencyIconKey); };
}

void CurrencyIconCache::SetLoader(Loader loader) { CurrentLoader() = std::move(loader); }

void CurrencyIconCache::ResetStatics() {
  Cached() = {};
  InFlight().reset();
  CurrentLoader() = ContentLoader();
}

Engine::Ref<Engine::Sprite> CurrencyIconCache::GetCached() { return Cached(); }

Engine::Task<void> CurrencyIconCache::Pump(
    Engine::TaskCompletionSource<Engine::Ref<Engine::Sprite>> source) {
  Engine::Ref<Engine::Sprite> sprite;
  try {
    sprite = co_await CurrentLoader()();
  } catch (...) {
    // A failed load reaches the waiters as a null sprite, not as an exception.
    sprite = {};
  }
  // A null result is not cached, so the next LoadAsync tries again.
  if (sprite) Cached() = sprite;
  // Reset before the result is set: a waiter that resumes and calls LoadAsync must not join the
  // finished load.
  InFlight().reset();
  source.TrySetResult(sprite);
}

Engine::Task<Engine::Ref<Engine::Sprite>> CurrencyIconCache::LoadAsync() {
  if (Cached()) return Engine::FromResult(Cached());
  if (InFlight()) return Await(InFlight()->GetTask());
  InFlight().emplace();
  // A copy, because Pump empties InFlight() before it completes the source.
  Engine::TaskCompletionSource<Engine::Ref<Engine::Sprite>> source = *InFlight();
  // Taken before the pump starts: a load that finishes at once has forgotten it already.
  Engine::Task<Engine::Ref<Engine::Sprite>> shared = source.GetTask();
  Pump(source).Forget();
  return Await(std::move(shared));
}

}  // namespace Tarv::UI
