#pragma once
// The five sprites the reward displays share, filled by the session reset hub when it
// wakes: the icon of grant kind B, the icon of grant kind A (and of the other currencies),
// the icon of grant kind D, the accent frame, and a fifth sprite. Empty until then.
// Owned by: static Refs (the sprites belong to the content system); the static reset empties
// them. Thread: main thread.

#include <array>
#include <cstddef>

#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"

namespace Tarv::Core {

class SharedIcons {
 public:
  SharedIcons() = delete;

  // The slots, in the order the hub fills them.
  static constexpr std::size_t kGrantKindBIcon = 0;
  static constexpr std::size_t kGrantKindAIcon = 1;
  static constexpr std::size_t kGrantKindDIcon = 2;
  static constexpr std::size_t kAccentFrame = 3;
  static constexpr std::size_t kCount = 5;
  static const Engine::Ref<Engine::Sprite>& Get(std::size_t slot);
  static void Set(std::size_t slot, Engine::Ref<Engine::Sprite> sprite);
  static void ResetStatics();
};

}  // namespace Tarv::Core
