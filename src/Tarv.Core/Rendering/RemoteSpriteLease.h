#pragma once
// RemoteSpriteLease: carried by an image object while it shows a remote sprite. It holds one
// reference on one cache entry, and a generation that tells the image's current load from
// older ones still waiting.
// Owned by: its GameObject (added on demand by the loading routine). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Core/Rendering/RemoteSpriteCache.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::Core {

class RemoteSpriteLease final : public Engine::Behaviour {
  ENGINE_COMPONENT(RemoteSpriteLease, Engine::Behaviour)

 public:
  RemoteSpriteLease() = default;

  // The lease on the component's object, added when missing. NullReferenceError for an
  // absent component.
  static Engine::Ref<RemoteSpriteLease> GetOrAdd(const Engine::Ref<Engine::Component>& component);

  std::int32_t Generation() const { return generation_; }
  const RemoteSpriteCache::EntryPtr& Entry() const { return entry_; }
  const std::optional<std::string>& Address() const { return address_; }

  std::int32_t NextGeneration() { return ++generation_; }
  bool IsCurrent(std::int32_t generation) const { return generation == generation_; }
  // Acquires the new entry before it releases the old one, so an entry set again on the same
  // lease never passes through the idle state (where a trim could evict it).
  void Set(std::string address, RemoteSpriteCache::EntryPtr entry);
  void Clear();

 protected:
  // A destroyed image gives its reference back.
  void OnDestroy() override;

 private:
  std::int32_t generation_ = 0;
  RemoteSpriteCache::EntryPtr entry_;
  std::optional<std::string> address_;
};

}  // namespace Tarv::Core
