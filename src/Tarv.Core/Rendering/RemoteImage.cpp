/*
 * Passes loads on to RemoteSpriteCache with the shared size limit and leaves the test for a
 * current request to the waiter itself.
 */
#include "Tarv.Core/Rendering/RemoteImage.h"

#include <utility>

#include "Tarv.Core/Rendering/RemoteSpriteCache.h"
#include "engine/ui/Image.h"

namespace Tarv::Core {

Engine::Coroutine RemoteImage::LoadInto(std::string address, Engine::Ref<Engine::Image> target) {
  return RemoteSpriteCache::LoadInto(std::move(address), std::move(target), kMaxSize);
}

bool RemoteImage::IsRequestCurrent(const RemoteImageWaiter& waiter) { return waiter.IsCurrent(); }

}  // namespace Tarv::Core
