#include "engine/render/SpriteAtlasManager.h"

#include "engine/runtime/StaticReset.h"

namespace Engine {

SpriteAtlasManager::AtlasRequestedEvent& SpriteAtlasManager::AtlasRequested() {
  static AtlasRequestedEvent requested;
  return requested;
}

bool SpriteAtlasManager::RequestAtlas(const std::string& tag, AtlasCallback callback) {
  AtlasRequestedEvent& requested = AtlasRequested();
  if (requested.Empty()) return false;
  requested.Invoke(tag, std::move(callback));
  return true;
}

ENGINE_STATIC_RESET("SpriteAtlasManager", { SpriteAtlasManager::AtlasRequested().Clear(); })

}  // namespace Engine
