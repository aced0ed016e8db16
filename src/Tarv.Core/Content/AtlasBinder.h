#pragma once
// Late binding of sprite atlases: answers the engine's atlas requests by loading the atlas
// whose address is the tag from addressable content, once per tag; requests that arrive
// while it loads wait for it, later ones are answered at once. Started by a start-up hook;
// every handle is released when the program quits.
// Owned by: static state (tag -> entry). Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Addressables.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteAtlasManager.h"

namespace Tarv::Core {

struct AtlasCacheEntry {
  Engine::AssetHandle<Engine::SpriteAtlas> Handle;
  std::vector<Engine::SpriteAtlasManager::AtlasCallback> Waiters;
};

class AtlasBinder {
 public:
  AtlasBinder() = delete;

  // Start-up hook: one subscription each to the atlas requests and to quitting.
  static void Register();
  static void OnAtlasRequested(std::string tag, Engine::SpriteAtlasManager::AtlasCallback callback);
  static void OnLoadCompleted(const std::string& tag, const std::shared_ptr<AtlasCacheEntry>& entry,
                              const Engine::AssetHandle<Engine::SpriteAtlas>& handle);
  static void Teardown();

  static std::size_t EntryCount();
};

}  // namespace Tarv::Core
