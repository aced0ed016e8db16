#pragma once
// What a reward cell shows of one granted reward: the icon with an optional frame over it,
// the alternative icon and asset key of the item's definition, the amount and the kind.
// Owned by: a plain value. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"

namespace Tarv::Services {

struct RewardDisplayEntry {
  Engine::Ref<Engine::Sprite> Overlay;
  std::string Id;
  Engine::Ref<Engine::Sprite> Icon;
  Engine::Ref<Engine::Sprite> AlternativeIcon;
  std::optional<std::string> AssetKey;
  std::int64_t Amount = 0;  // 64-bit, as grants are
  std::string Kind;
};

}  // namespace Tarv::Services
