/*
 * Keeps an image's claim on a cache entry balanced: Set acquires the entry it stores, and
 * replacing, clearing or destroying gives the old one back.
 */
#include "Tarv.Core/Rendering/RemoteSpriteLease.h"

#include <utility>

#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"

namespace Tarv::Core {

Engine::Ref<RemoteSpriteLease> RemoteSpriteLease::GetOrAdd(
    const Engine::Ref<Engine::Component>& component) {
  if (!component) throw Engine::NullReferenceError("RemoteSpriteLease.GetOrAdd: no component");
  Engine::Ref<Engine::GameObject> object = component->GetGameObject();
  Engine::Ref<RemoteSpriteLease> lease = object->GetComponent<RemoteSpriteLease>();
  if (!lease) lease = object->AddComponent<RemoteSpriteLease>();
  return lease;
}

void RemoteSpriteLease::Set(std::string address, RemoteSpriteCache::EntryPtr entry) {
  if (entry) RemoteSpriteCache::AcquireSteps(*entry);
  RemoteSpriteCache::EntryPtr previous = std::move(entry_);
  if (previous) RemoteSpriteCache::ReleaseSteps(*previous);
  entry_ = std::move(entry);
  address_ = std::move(address);
}

// Both fields are emptied before the release, so a second call, such as OnDestroy after an
// explicit Clear, releases nothing. The generation stays, so a waiting load still passes
// IsCurrent.
void RemoteSpriteLease::Clear() {
  RemoteSpriteCache::EntryPtr previous = std::move(entry_);
  entry_.reset();
  address_.reset();
  if (previous) RemoteSpriteCache::ReleaseSteps(*previous);
}

void RemoteSpriteLease::OnDestroy() { Clear(); }

}  // namespace Tarv::Core
