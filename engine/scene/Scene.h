#pragma once
// Engine::Scene: a handle to one loaded (or loading) scene: its name, build index, loaded
// state and root GameObjects. Handles compare by identity; a handle to an unloaded scene
// stays comparable but is no longer valid.
// Owned by: a plain value; the scene itself belongs to SceneManager. Thread: main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

class GameObject;

class Scene {
 public:
  Scene() = default;
  // A handle from its number (SceneManager hands these out; others are simply invalid).
  explicit Scene(std::int32_t handle) : handle_(handle) {}

  // False for the default handle and once the scene has been unloaded.
  bool IsValid() const;
  // True once its objects are in place and awake (and until it starts unloading).
  bool IsLoaded() const;
  // Also answered for a scene that has been unloaded; empty for the default handle.
  std::string Name() const;
  // The name as registered (built-in scenes) or given (content scenes).
  std::string Path() const;
  // Position among the built-in scenes; -1 for content scenes, the survive-scene-loads
  // scene and the default handle.
  std::int32_t BuildIndex() const;
  std::int32_t RootCount() const;
  // The live roots in order; empty for an invalid handle.
  std::vector<Ref<GameObject>> GetRootGameObjects() const;
  std::int32_t Handle() const { return handle_; }

  friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

 private:
  std::int32_t handle_ = 0;
};

}  // namespace Engine
