#include "engine/content/Resources.h"

#include <fstream>
#include <map>

#include "engine/content/BuiltinFonts.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/internal/AssetReader.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/SerializedFields.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

struct ResourceState {
  std::optional<fs::path> root;
  // path + '\n' + type -> the loaded resource (null: looked for and not there)
  std::map<std::string, detail::ReadAsset, std::less<>> loaded;
  // path + '\n' + type -> why a malformed file did not load. A file is read once, so a later
  // load repeats the reason rather than answering nothing silently (the first log may have
  // gone by long before the caller that needs the file asks for it).
  std::map<std::string, std::string, std::less<>> failures;
  std::int32_t unloadCalls = 0;
};

ResourceState& State() {
  static ResourceState state;
  return state;
}

ENGINE_STATIC_RESET("Resources", { State() = ResourceState(); })

// The endings a resource file may have, in the order they are tried.
constexpr std::string_view kEndings[] = {
    ".png", ".jpg", ".jpeg", ".sprite.json", ".asset.json", ".prefab.json", ".spriteatlas.json",
    ".ttf", ".otf", ".font.json", ".textsprites.json", ".textsettings.json",
    ".wav", ".controller.json", ".anim.json", ".material.json", ".txt", ".json", ".bytes"};


// Built-in resources in data: a reference field reads {"resource": "<path>"} (the resource as
// its file makes it: a texture, a controller, a clip, a prefab...) or {"sprite": "<path>"}
// (an image file read as a sprite), both loaded with Resources::Load. Built-in documents have
// no guids, so without these a built-in screen could name no controller, clip or sprite.
// engine/scene reads references and cannot see Resources, hence the spellings installed here
// at static init, in this file: a registration in an object file of its own would be dropped
// by the linker wherever nothing else in that file is referenced.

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

void Resources::SetRoot(fs::path folder) {
  State().root = std::move(folder);
  State().loaded.clear();
  State().failures.clear();
}

fs::path Resources::Root() {
  if (State().root) return *State().root;
  return fs::path(Application::DataPath()) / "Resources";
}

Ref<Object> Resources::LoadObject(std::string_view path, std::string_view type) {
  ResourceState& state = State();
  const std::string key = std::string(path) + "\n" + std::string(type);
  if (auto it = state.loaded.find(key); it != state.loaded.end()) {
    if (auto failed = state.failures.find(key); failed != state.failures.end()) {
      Debug::LogError(failed->second);
    }
    return it->second.result;
  }
  if (!ContentCatalog::IsSafeRelativePath(path)) return nullptr;
  const fs::path root = Root();
  for (std::string_view ending : kEndings) {
    const std::string file = std::string(path) + std::string(ending);
    std::ifstream in(root / file, std::ios::binary);
    if (!in) continue;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    try {
      detail::ReadAsset read = detail::ReadAssetFile(bytes, file, type, "resource " + file, {});
      state.loaded[key] = read;
      return read.result;
    } catch (const Error& error) {
      std::string reason = std::string("Resources.Load: ") + error.what();
      Debug::LogError(reason);
      state.failures[key] = std::move(reason);
      state.loaded[key] = detail::ReadAsset{};
      return nullptr;
    }
  }
  state.loaded[key] = detail::ReadAsset{};
  return nullptr;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
  ++State().unloadCalls;
  auto operation = std::make_shared<AsyncOperation>();
  operation->SetProgress(0.0f);
  std::weak_ptr<AsyncOperation> weak = operation;
  Dispatcher::PostNextFrame([weak] {
    if (auto live = weak.lock()) live->Complete();
  });
  return operation;
}

std::int32_t Resources::UnloadUnusedAssetsCalls() { return State().unloadCalls; }

Ref<Object> Resources::GetBuiltinResourceObject(std::string_view name) {
  for (std::string_view font : kBuiltinFontNames) {
    if (name == font) return BuiltinFonts::Default();
  }
  throw ArgumentError("Resources.GetBuiltinResource: '" + std::string(name) +
                      "' is not a built-in resource");
}

}  // namespace Engine
