#pragma once
// Engine::Resources: the built-in resources shipped with the program, in the content's own
// file formats under one folder (<data path>/Resources unless set): Load("Art/Loading")
// finds Art/Loading.png, .sprite.json, .asset.json, .prefab.json, .wav, .txt... Resources
// reference nothing by guid. A resource loads once and stays loaded for the run.
// Owned by: static state; the static reset forgets every loaded resource and the folder.
// Thread: main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Object.h"

namespace Engine {

class Sprite;

class Resources {
 public:
  Resources() = delete;

  static void SetRoot(std::filesystem::path folder);
  static std::filesystem::path Root();

  // The resource at path (without its file ending) if it is a T, else an empty Ref. A
  // malformed file is logged (with its path) and counts as absent.
  template <class T>
  static Ref<T> Load(std::string_view path) {
    // An image is a texture unless a sprite is asked for.
    return LoadObject(path, std::is_same_v<T, Sprite> ? "Sprite" : "").template As<T>();
  }
  // The same, untyped; type "Sprite" makes an image a sprite.
  static Ref<Object> LoadObject(std::string_view path, std::string_view type);
  // Completes on the next frame. Built-in resources stay loaded for the run (they are part
  // of the program and the content system keeps its own assets), so this frees nothing; it
  // is counted for diagnostics.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
  static std::int32_t UnloadUnusedAssetsCalls();

  // The resources built into the engine itself, by name: the two names of the built-in
  // font (both answer BuiltinFonts::Default(), DejaVu Sans; empty when the install lacks
  // it). ArgumentError for any other name.
  static constexpr std::string_view kBuiltinFontNames[] = {"DejaVuSans.ttf", "BuiltinSans.ttf"};
  template <class T>
  static Ref<T> GetBuiltinResource(std::string_view name) {
    return GetBuiltinResourceObject(name).template As<T>();
  }
  static Ref<Object> GetBuiltinResourceObject(std::string_view name);
};

}  // namespace Engine
