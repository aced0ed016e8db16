#pragma once
// Engine::SceneManager: the loaded scenes, the active one, the built-in scenes (builder
// functions registered by name; their build index is their registration order) and the
// survive-scene-loads scene (build index -1). Loads and unloads are operations that complete
// on a later frame, in the player's scene phase (after queued continuations, before Start).
// Owned by: static state; the static reset drops every scene without messages and forgets
// the registered built-in scenes. Thread: main thread only.
//
// A single load unloads every other loaded scene (OnDisable/OnDestroy, then sceneUnloaded
// for each), then the new scene's objects get Awake/OnEnable, it becomes the active scene
// (activeSceneChanged) and sceneLoaded follows. An additive load leaves the others and the
// active scene alone. Objects that GameObject::Create or Instantiate make while a builder
// runs go into the scene being built and wake only when it is in place.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace Engine {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Builds a scene's objects; GameObject::Create inside it places them in that scene.
using SceneBuilder = std::function<void(Scene scene)>;

class SceneManager {
 public:
  SceneManager() = delete;

  // The name of the scene that survives scene loads.
  static constexpr std::string_view kSurvivingSceneName = "DontDestroyOnLoad";

  // ---- Built-in scenes ----
  // Registers a built-in scene; answers its build index. A name registered twice, or an
  // empty builder, is an ArgumentError.
  static std::int32_t RegisterBuiltInScene(std::string name, SceneBuilder builder);
  static std::int32_t SceneCountInBuildSettings();
  // The registered name of a build index; ArgumentOutOfRangeError outside the list.
  static std::string BuiltInSceneName(std::int32_t buildIndex);

  // ---- Loading ----
  // Starts loading a built-in scene by name (or by the last segment of a "Folder/Name" path)
  // or build index. An unknown scene logs an error and answers nullptr, as no operation.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::int32_t buildIndex,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // Loads a scene that is not built in (content scenes from data): build index -1.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name, SceneBuilder builder,
                                                        LoadSceneMode mode);
  // Starts unloading a loaded scene. An invalid scene or the surviving scene is an
  // ArgumentError; the last loaded scene cannot be unloaded (a warning, and nullptr).
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  // ---- Loaded scenes ----
  // Loaded scenes, in load order, without the surviving scene.
  static std::int32_t SceneCount();
  // IndexOutOfRangeError outside 0..SceneCount()-1.
  static Scene GetSceneAt(std::int32_t index);
  // A loaded scene by name (or path), or an invalid Scene.
  static Scene GetSceneByName(std::string_view name);
  static Scene GetSceneByBuildIndex(std::int32_t buildIndex);
  static Scene GetActiveScene();
  // GetActiveScene().Handle() (0 when no loaded scene is active) without building a Scene:
  // the asset cache asks on every load, hits included.
  static std::int32_t ActiveSceneHandle() noexcept { return liveActiveHandle_; }
  // False (and nothing changes) for a scene that is not loaded.
  static bool SetActiveScene(Scene scene);
  // Moves a root GameObject into another loaded scene; ArgumentError otherwise.
  static void MoveGameObjectToScene(const Ref<GameObject>& object, Scene scene);

  // ---- Events ----
  static Event<Scene, LoadSceneMode>& SceneLoaded();
  static Event<Scene>& SceneUnloaded();
  // (previous active scene, new active scene)
  static Event<Scene, Scene>& ActiveSceneChanged();

 private:
  friend class Scene;
  friend class GameObject;
  friend class Transform;
  friend class Object;
  friend class ObjectTree;
  friend class Player;
  friend class PrefabData;

  struct SceneState;
  struct Operation;
  struct BuiltInScene;
  struct Data;
  static Data& Manager();
  // The active handle when that scene is in the loaded list (or the surviving scene), else
  // 0; kept by SetActiveHandle, NewScene and RemoveScene, the only writers of what it reads.
  static inline std::int32_t liveActiveHandle_ = 0;
  static void SetActiveHandle(std::int32_t handle);
  static void RefreshLiveActive();
  static SceneState* Find(std::int32_t handle);
  // A loaded scene, or the record of one that was unloaded (names only).
  static const SceneState* FindOrDeparted(std::int32_t handle);
  static const BuiltInScene* FindBuiltIn(std::string_view nameOrPath);
  static SceneState& NewScene(std::string name, std::string path, std::int32_t buildIndex);
  static void RemoveScene(std::int32_t handle);
  static std::shared_ptr<AsyncOperation> QueueLoad(std::string name, std::string path,
                                                   SceneBuilder builder, std::int32_t buildIndex,
                                                   LoadSceneMode mode);
  static std::int32_t BuildScene(Operation& op);
  static void UnloadNow(std::int32_t handle, bool chooseNewActive);
  static void WakeScene(std::int32_t handle);
  static void ActivateLoadedScene(Operation& op);
  // The scene new objects go to: the one being built, else the active one (made first
  // when nothing is loaded).
  static std::int32_t CreationSceneHandle();
  static bool ObjectsMayBeActive(std::int32_t handle);
  static void AddRoot(std::int32_t handle, std::shared_ptr<GameObject> root, std::int32_t index);
  static std::shared_ptr<GameObject> RemoveRoot(GameObject& root);
  static std::int32_t RootIndex(const GameObject& root);
  static void SetRootIndex(GameObject& root, std::int32_t index);
  static void MoveToSurvivingScene(GameObject& root);
  static std::vector<Ref<GameObject>> AllRootsForSearch();

  // The player's side.
  static void ProcessOperations();
  static void LoadFirstScene();
  static void UnloadAllForQuit();
  static void Reset();
};

}  // namespace Engine
