#pragma once
// RemoteImage: how list cells and popups load a remote image into an interface image, at the
// size they all use (256 pixels a side at most).
// Owned by: stateless. Thread: main thread only.

#include <cstdint>
#include <string>

#include "Tarv.Core/Rendering/RemoteImageQueue.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Image;
}

namespace Tarv::Core {

class RemoteImage {
 public:
  RemoteImage() = delete;

  static constexpr std::int32_t kMaxSize = 256;

  // RemoteSpriteCache::LoadInto(address, target, kMaxSize): the caller runs it as a coroutine
  // on its own component.
  static Engine::Coroutine LoadInto(std::string address, Engine::Ref<Engine::Image> target);
  // The guard handed to the loader: the target and its lease still exist and no newer load
  // into the target started since.
  static bool IsRequestCurrent(const RemoteImageWaiter& waiter);
};

}  // namespace Tarv::Core
