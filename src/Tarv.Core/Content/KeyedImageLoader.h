#pragma once
// Puts the sprite a key names into an image, through a keyed sprite cache shared by every
// caller: only the latest request of an image is applied (a per-image binding remembers the
// key and a request number), so a slow first load never overwrites a newer one. The cache is
// cleared when a scene unloads and on low memory; the sprites themselves stay the asset
// cache's. An empty key or a missing image ends the load at once.
// Owned by: static state. Thread: main thread.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace Tarv::Core {

class KeyedImageLoader {
 public:
  KeyedImageLoader() = delete;

  // Answers whether this request's sprite was assigned (false: empty key, no image, no
  // sprite, or a newer request of the image took over).
  static Engine::Task<bool> Load(std::string key, Engine::Ref<Engine::Image> image);
  // The key of the image's latest request ("" when none).
  static std::string BoundKey(const Engine::Ref<Engine::Image>& image);
  static std::size_t CachedCount();
  static void ClearCache();
  // Also forgets every binding (between tests, on a full restart).
  static void Reset();
};

}  // namespace Tarv::Core
