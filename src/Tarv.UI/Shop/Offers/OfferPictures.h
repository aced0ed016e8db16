#pragma once
// The offer pictures' getter: the sprite under the offers' picture folder and the offer key,
// loaded through the asset cache and leased to the ambient lease scope (the caller enters
// the scope of the object that shows it). Tests put a loader of their own here; it is reset
// with the engine's statics.
// Owned by: static state. Thread: main thread.

#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class OfferPictures {
 public:
  OfferPictures() = delete;

  using Loader = std::function<Engine::Task<Engine::Ref<Engine::Sprite>>(std::string key)>;

  // The folder key of an offer key.
  static std::string FolderKey(const std::string& key);
  // None for an empty key or a missing picture.
  static Engine::Task<Engine::Ref<Engine::Sprite>> GetFolderAsset3948Async(std::string key);
  // An empty loader restores the asset cache's.
  static void SetLoader(Loader loader);
};

}  // namespace Tarv::UI
