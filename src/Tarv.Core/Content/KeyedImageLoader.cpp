#include "Tarv.Core/Content/KeyedImageLoader.h"

#include <unordered_map>
#include <utility>

#include "Tarv.Core/Content/AssetCache.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"

namespace Tarv::Core {
namespace KeyedImageSteps {

struct KeyedImageBinding {
  std::string key;
  std::uint64_t request = 0;
  Engine::Ref<Engine::Image> image;  // to drop the bindings of images that are gone
};

struct KeyedImageState {
  std::unordered_map<std::string, Engine::Ref<Engine::Sprite>> sprites;
  std::unordered_map<std::int32_t, KeyedImageBinding> bindings;  // by the image's instance id
  std::uint64_t nextRequest = 0;
};

KeyedImageState& KeyedImages() {
  static KeyedImageState state;
  return state;
}

void ClearOnSceneUnloaded(Engine::Scene) { KeyedImageLoader::ClearCache(); }
void ClearOnLowMemory() { KeyedImageLoader::ClearCache(); }

// Added again on every load (after a remove), so a reset of the events between runs never
// leaves the cache without its clearing.
void EnsureClearHooks() {
  auto& unloaded = Engine::SceneManager::SceneUnloaded();
  unloaded.Remove(Engine::Delegate<Engine::Scene>(&ClearOnSceneUnloaded));
  unloaded.Add(Engine::Delegate<Engine::Scene>(&ClearOnSceneUnloaded));
  auto& low = Engine::Application::LowMemory();
  low.Remove(Engine::Delegate<>(&ClearOnLowMemory));
  low.Add(Engine::Delegate<>(&ClearOnLowMemory));
}

}  // namespace KeyedImageSteps

using namespace KeyedImageSteps;

Engine::Task<bool> KeyedImageLoader::Load(std::string key, Engine::Ref<Engine::Image> image) {
  if (key.empty() || !image) co_return false;
  EnsureClearHooks();
  const std::int32_t imageId = image->GetInstanceID();
  const std::uint64_t request = ++KeyedImages().nextRequest;
  KeyedImages().bindings[imageId] = KeyedImageBinding{key, request, image};

  Engine::Ref<Engine::Sprite> sprite;
  if (auto cached = KeyedImages().sprites.find(key);
      cached != KeyedImages().sprites.end() && cached->second) {
    sprite = cached->second;
  } else {
    sprite = co_await AssetCache::LoadAsync<Engine::Sprite>(key);
    if (sprite) KeyedImages().sprites[key] = sprite;
  }
  // The image may have gone, or been asked for another key, while the sprite loaded.
  if (!image) co_return false;
  auto bound = KeyedImages().bindings.find(imageId);
  if (bound == KeyedImages().bindings.end() || bound->second.request != request) co_return false;
  if (!sprite) co_return false;
  image->SetSprite(sprite);
  co_return true;
}

std::string KeyedImageLoader::BoundKey(const Engine::Ref<Engine::Image>& image) {
  if (!image) return {};
  auto bound = KeyedImages().bindings.find(image->GetInstanceID());
  return bound == KeyedImages().bindings.end() ? std::string() : bound->second.key;
}

std::size_t KeyedImageLoader::CachedCount() { return KeyedImages().sprites.size(); }

void KeyedImageLoader::ClearCache() {
  KeyedImages().sprites.clear();
  // Bindings of images that are gone are dropped with it.
  std::erase_if(KeyedImages().bindings, [](const auto& entry) { return !entry.second.image; });
}

void KeyedImageLoader::Reset() {
  KeyedImages().sprites.clear();
  KeyedImages().bindings.clear();
}

}  // namespace Tarv::Core

ENGINE_STATIC_RESET("Tarv::Core::KeyedImageLoader", { Tarv::Core::KeyedImageLoader::Reset(); })
