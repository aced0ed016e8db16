#pragma once
// Which content a unit visual shows and which variant sprite sets it offers, whether it is a
// summon's visual or an ordinary unit visual, and the content key of a variant.
// Owned by: static operations. Thread: main thread only.

#include <optional>
#include <string>
#include <vector>

#include "engine/content/AssetReference.h"
#include "engine/scene/GameObject.h"

namespace Tarv::DataGame::VisualIdentity {

// The summon definition's id, else the unit settings' key, else the object's name without
// the clone suffix, trimmed. ArgumentNullError for a missing object.
std::string GetContentId(const Engine::Ref<Engine::GameObject>& visual);
// The summon definition's or the unit settings' variant sprite sets; empty, never none.
std::vector<Engine::AssetReference> GetVariantSprites(
    const Engine::Ref<Engine::GameObject>& visual);
// None when id or variant is blank; else prefix + id + separator + trimmed variant.
std::optional<std::string> MakeVariantKey(const std::optional<std::string>& id,
                                          const std::optional<std::string>& variant);

}  // namespace Tarv::DataGame::VisualIdentity
