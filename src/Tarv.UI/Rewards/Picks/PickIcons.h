#pragma once
// The icon a pick or track cell draws for a reward shown by kind: its own icon for the kind
// when its document gives one, else the shared icon of that kind (a built-in document cannot
// name a sprite, so the shipped cells have none of their own).
// Owned by: stateless. Thread: main thread.

#include <string_view>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/SharedIcons.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::PickIcons {

inline Engine::Ref<Engine::Sprite> ForKind(std::string_view kind,
                                           const Engine::Ref<Engine::Sprite>& own) {
  if (own) return own;
  if (kind == Config::KeyTexts::kGrantBalance)
    return Core::SharedIcons::Get(Core::SharedIcons::kGrantKindAIcon);
  if (kind == Config::KeyTexts::kGrantWalletB)
    return Core::SharedIcons::Get(Core::SharedIcons::kGrantKindBIcon);
  if (kind == Config::KeyTexts::kGrantStatusA)
    return Core::SharedIcons::Get(Core::SharedIcons::kGrantKindDIcon);
  return {};
}

}  // namespace Tarv::UI::PickIcons
