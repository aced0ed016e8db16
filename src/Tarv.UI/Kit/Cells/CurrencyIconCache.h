#pragma once
// The currency icon, loaded once by its fixed content key and kept for the run: GetCached
// answers it once a load has finished (none before); LoadAsync loads it (a finished load is
// answered at once; loads in flight share one request). A failed load answers none and the
// next call tries again. Tests replace the loader.
// Owned by: static state. Thread: main thread.

#include <functional>
#include <optional>

#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class CurrencyIconCache {
 public:
  CurrencyIconCache() = delete;

  using Loader = std::function<Engine::Task<Engine::Ref<Engine::Sprite>>()>;

  static Engine::Ref<Engine::Sprite> GetCached();
  static Engine::Task<Engine::Ref<Engine::Sprite>> LoadAsync();

  // The content load by the fixed key (the default).
  static Loader ContentLoader();
  static void SetLoader(Loader loader);
  // Forgets the icon and any load in flight; the content loader again.
  static void ResetStatics();

 private:
  static Engine::Task<void> Pump(Engine::TaskCompletionSource<Engine::Ref<Engine::Sprite>> source);
};

}  // namespace Tarv::UI
