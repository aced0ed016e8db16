#pragma once
// Engine::SpriteAtlasManager: late binding of sprite atlases. When a sprite needs the atlas
// of a tag that is not loaded, the renderer raises AtlasRequested with the tag and a callback;
// whoever can load the atlas (the game's atlas binder) answers through the callback, at once
// or later.
// Owned by: static state; the static reset removes every handler. Thread: main thread only.

#include <functional>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {

class SpriteAtlas;

class SpriteAtlasManager {
 public:
  using AtlasCallback = std::function<void(Ref<SpriteAtlas>)>;
  using AtlasRequestedEvent = Event<std::string, AtlasCallback>;

  SpriteAtlasManager() = delete;

  // (tag, callback taking the atlas)
  static AtlasRequestedEvent& AtlasRequested();
  // Asks for the atlas of the tag: raises AtlasRequested. Answers whether anyone listens.
  static bool RequestAtlas(const std::string& tag, AtlasCallback callback);
};

}  // namespace Engine
