// Built-in resources in data: a reference field reads {"resource": "<path>"} (the resource as
// its file makes it: a texture, a controller, a clip, a prefab...) or {"sprite": "<path>"}
// (an image file read as a sprite), both loaded with Resources::Load. Built-in documents
// have no guids, so without these a built-in screen could name no controller, clip or
// sprite. engine/scene reads references and cannot see Resources, hence the spellings
// installed here at static init.

#include <optional>
#include <string>

#include "engine/content/Resources.h"
#include "engine/scene/Debug.h"
#include "engine/scene/SerializedFields.h"

namespace Engine {
namespace {

Ref<Object> LoadNamed(std::string_view path, std::string_view type) {
  Ref<Object> found = Resources::LoadObject(path, type);
  if (!found) {
    Debug::LogError("a reference names the built-in resource '" + std::string(path) +
                    "', which is not there (or does not load); the field stays empty");
  }
  return found;
}

// Dumps keep the guid form: a loaded object does not remember the path it came from.
std::optional<std::string> NotSpelled(const Object&) { return std::nullopt; }

const bool kResourceReferencesInstalled =
    detail::RegisterNamedReference(
        {"resource", [](std::string_view path) { return LoadNamed(path, ""); }, NotSpelled}) &&
    detail::RegisterNamedReference(
        {"sprite", [](std::string_view path) { return LoadNamed(path, "Sprite"); }, NotSpelled});

}  // namespace
}  // namespace Engine
