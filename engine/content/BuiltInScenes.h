#pragma once
// Built-in scenes from scene files shipped with the program: every <folder>/<Name>.scene.json
// becomes the built-in scene <Name>, built from its file whenever it loads. Built-in scenes
// reference no content assets (they load before any content is there).
// Owned by: stateless (the scene manager keeps the registrations). Thread: main thread.

#include <cstdint>
#include <filesystem>

namespace Engine {

class BuiltInScenes {
 public:
  BuiltInScenes() = delete;

  // <data path>/scenes.
  static std::filesystem::path DefaultFolder();
  // Registers the folder's scene files in name order, skipping names registered already;
  // answers how many were registered. A missing folder registers nothing.
  static std::int32_t RegisterFolder(const std::filesystem::path& folder);
};

}  // namespace Engine
