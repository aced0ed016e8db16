#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Time.h"
#include "engine/scene/internal/Lifecycle.h"

namespace Engine {

struct SceneManager::SceneState {
  std::int32_t handle = 0;
  std::string name;
  std::string path;
  std::int32_t buildIndex = -1;
  bool loaded = false;  // objects are in place and may be active
  bool unloadRequested = false;
  bool surviving = false;
  std::vector<std::shared_ptr<GameObject>> roots;
};

struct SceneManager::BuiltInScene {
  std::string name;  // the last segment of the path
  std::string path;  // as registered
  SceneBuilder builder;
};

struct SceneManager::Operation {
  enum class Kind { Load, Unload };
  Kind kind = Kind::Load;
  std::shared_ptr<AsyncOperation> async;
  std::string name;
  std::string path;
  SceneBuilder builder;
  std::int32_t buildIndex = -1;
  LoadSceneMode mode = LoadSceneMode::Single;
  std::int32_t sceneHandle = 0;  // the scene built (load) or to unload
  std::int32_t requestFrame = 0;
  bool built = false;
};

struct SceneManager::Data {
  std::vector<std::unique_ptr<SceneState>> scenes;  // in load order
  std::unique_ptr<SceneState> surviving;
  std::int32_t activeHandle = 0;
  std::int32_t nextHandle = 1;
  std::int32_t buildingHandle = 0;
  std::vector<BuiltInScene> builtIns;
  std::deque<Operation> operations;
  // What unloaded scenes were called: a handle kept by a handler stays nameable.
  std::unordered_map<std::int32_t, SceneState> departed;
  Event<Scene, LoadSceneMode> sceneLoaded;
  Event<Scene> sceneUnloaded;
  Event<Scene, Scene> activeSceneChanged;
};

SceneManager::Data& SceneManager::Manager() {
  // Never destroyed: nothing of the scene layer runs from static destructors at exit.
  static auto* state = new Data;
  return *state;
}

namespace {

std::string_view LastSegment(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void LogFailure(const char* step) {
  try {
    throw;
  } catch (const std::exception& error) {
    Debug::LogError(std::string(step) + " failed: " + error.what());
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

template <class... Args>
void Raise(const Event<Args...>& event, const char* name, Args... args) {
  try {
    event.Invoke(args...);
  } catch (...) {
    LogFailure(name);
  }
}

}  // namespace

const SceneManager::BuiltInScene* SceneManager::FindBuiltIn(std::string_view nameOrPath) {
  for (const auto& scene : Manager().builtIns) {
    if (scene.path == nameOrPath || scene.name == nameOrPath) return &scene;
  }
  const std::string_view last = LastSegment(nameOrPath);
  for (const auto& scene : Manager().builtIns) {
    if (scene.name == last) return &scene;
  }
  return nullptr;
}

// ---- Scene ----

bool Scene::IsValid() const { return SceneManager::Find(handle_) != nullptr; }

bool Scene::IsLoaded() const {
  const auto* state = SceneManager::Find(handle_);
  return state != nullptr && state->loaded;
}

std::string Scene::Name() const {
  const auto* state = SceneManager::FindOrDeparted(handle_);
  return state != nullptr ? state->name : std::string();
}

std::string Scene::Path() const {
  const auto* state = SceneManager::FindOrDeparted(handle_);
  return state != nullptr ? state->path : std::string();
}

std::int32_t Scene::BuildIndex() const {
  const auto* state = SceneManager::FindOrDeparted(handle_);
  return state != nullptr ? state->buildIndex : -1;
}

std::int32_t Scene::RootCount() const {
  const auto* state = SceneManager::Find(handle_);
  return state != nullptr ? static_cast<std::int32_t>(state->roots.size()) : 0;
}

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
  std::vector<Ref<GameObject>> roots;
  const auto* state = SceneManager::Find(handle_);
  if (state == nullptr) return roots;
  for (const auto& root : state->roots) {
    if (root->IsAlive()) roots.emplace_back(root.get());
  }
  return roots;
}

// ---- Lookup ----

SceneManager::SceneState* SceneManager::Find(std::int32_t handle) {
  if (handle == 0) return nullptr;
  Data& manager = Manager();
  if (manager.surviving && manager.surviving->handle == handle) return manager.surviving.get();
  for (const auto& scene : manager.scenes) {
    if (scene->handle == handle) return scene.get();
  }
  return nullptr;
}

const SceneManager::SceneState* SceneManager::FindOrDeparted(std::int32_t handle) {
  if (const SceneState* scene = Find(handle)) return scene;
  const auto& departed = Manager().departed;
  auto it = departed.find(handle);
  return it != departed.end() ? &it->second : nullptr;
}

bool SceneManager::ObjectsMayBeActive(std::int32_t handle) {
  const SceneState* scene = Find(handle);
  return scene != nullptr && scene->loaded;
}

SceneManager::SceneState& SceneManager::NewScene(std::string name, std::string path,
                                                 std::int32_t buildIndex) {
  Data& manager = Manager();
  auto scene = std::make_unique<SceneState>();
  scene->handle = manager.nextHandle++;
  scene->name = std::move(name);
  scene->path = std::move(path);
  scene->buildIndex = buildIndex;
  manager.scenes.push_back(std::move(scene));
  RefreshLiveActive();
  return *manager.scenes.back();
}

void SceneManager::RemoveScene(std::int32_t handle) {
  auto& scenes = Manager().scenes;
  for (const auto& scene : scenes) {
    if (scene->handle != handle) continue;
    SceneState record;
    record.handle = handle;
    record.name = scene->name;
    record.path = scene->path;
    record.buildIndex = scene->buildIndex;
    Manager().departed[handle] = std::move(record);
  }
  scenes.erase(std::remove_if(scenes.begin(), scenes.end(),
                              [&](const auto& scene) { return scene->handle == handle; }),
               scenes.end());
  RefreshLiveActive();
}

void SceneManager::SetActiveHandle(std::int32_t handle) {
  Manager().activeHandle = handle;
  RefreshLiveActive();
}

void SceneManager::RefreshLiveActive() {
  const std::int32_t handle = Manager().activeHandle;
  liveActiveHandle_ = Find(handle) != nullptr ? handle : 0;
}

std::int32_t SceneManager::CreationSceneHandle() {
  Data& manager = Manager();
  if (manager.buildingHandle != 0) return manager.buildingHandle;
  if (Find(manager.activeHandle) != nullptr) return manager.activeHandle;
  // Nothing loaded yet (objects made by start-up hooks, or a test): an empty scene. The
  // first scene load takes its objects over.
  SceneState& scene = NewScene("Untitled", "Untitled", -1);
  scene.loaded = true;
  SetActiveHandle(scene.handle);
  return scene.handle;
}

// ---- Roots ----

void SceneManager::AddRoot(std::int32_t handle, std::shared_ptr<GameObject> root,
                           std::int32_t index) {
  if (handle == 0) return;  // a prefab's template root belongs to its prefab
  // The walk over the scenes' roots gives the drawing order: a change of the roots is a
  // change of the picture (the screen's kept frame and behaviour list key on the count).
  SceneChanges::Mark();
  SceneState* scene = Find(handle);
  if (scene == nullptr) {
    throw InvalidOperationError("adding '" + root->Name() + "' to a scene that is not loaded");
  }
  auto& roots = scene->roots;
  if (index < 0 || index > static_cast<std::int32_t>(roots.size())) {
    roots.push_back(std::move(root));
  } else {
    roots.insert(roots.begin() + index, std::move(root));
  }
}

std::shared_ptr<GameObject> SceneManager::RemoveRoot(GameObject& root) {
  SceneChanges::Mark();
  SceneState* scene = Find(root.sceneHandle_);
  if (scene == nullptr) return std::static_pointer_cast<GameObject>(root.weak_from_this().lock());
  auto& roots = scene->roots;
  for (auto it = roots.begin(); it != roots.end(); ++it) {
    if (it->get() == &root) {
      std::shared_ptr<GameObject> owned = std::move(*it);
      roots.erase(it);
      return owned;
    }
  }
  return std::static_pointer_cast<GameObject>(root.weak_from_this().lock());
}

std::int32_t SceneManager::RootIndex(const GameObject& root) {
  const SceneState* scene = Find(root.sceneHandle_);
  if (scene == nullptr) return 0;
  for (std::size_t i = 0; i < scene->roots.size(); ++i) {
    if (scene->roots[i].get() == &root) return static_cast<std::int32_t>(i);
  }
  return 0;
}

void SceneManager::SetRootIndex(GameObject& root, std::int32_t index) {
  SceneState* scene = Find(root.sceneHandle_);
  if (scene == nullptr || scene->roots.empty()) return;
  const std::int32_t current = RootIndex(root);
  const std::int32_t target =
      std::clamp(index, 0, static_cast<std::int32_t>(scene->roots.size()) - 1);
  if (current == target) return;
  SceneChanges::Mark();
  std::shared_ptr<GameObject> owned = scene->roots[static_cast<std::size_t>(current)];
  scene->roots.erase(scene->roots.begin() + current);
  scene->roots.insert(scene->roots.begin() + target, std::move(owned));
}

void SceneManager::MoveToSurvivingScene(GameObject& root) {
  Data& manager = Manager();
  if (!manager.surviving) {
    manager.surviving = std::make_unique<SceneState>();
    manager.surviving->handle = manager.nextHandle++;
    manager.surviving->name = std::string(kSurvivingSceneName);
    manager.surviving->path = std::string(kSurvivingSceneName);
    manager.surviving->loaded = true;
    manager.surviving->surviving = true;
  }
  if (root.sceneHandle_ == manager.surviving->handle) return;
  if (root.sceneHandle_ == 0) return;  // a prefab's template stays with its prefab
  std::shared_ptr<GameObject> owned = RemoveRoot(root);
  ObjectTree::SetScene(root, manager.surviving->handle);
  manager.surviving->roots.push_back(std::move(owned));
  ObjectTree::RefreshActivation(root);
}

std::vector<Ref<GameObject>> SceneManager::AllRootsForSearch() {
  std::vector<Ref<GameObject>> roots;
  Data& manager = Manager();
  auto add = [&roots](const SceneState& scene) {
    for (const auto& root : scene.roots) {
      if (root->IsAlive()) roots.emplace_back(root.get());
    }
  };
  for (const auto& scene : manager.scenes) {
    if (scene->loaded) add(*scene);
  }
  if (manager.surviving) add(*manager.surviving);
  return roots;
}

// ---- Built-in scenes ----

std::int32_t SceneManager::RegisterBuiltInScene(std::string name, SceneBuilder builder) {
  if (name.empty()) throw ArgumentError("RegisterBuiltInScene: the scene name is empty");
  if (!builder) {
    throw ArgumentNullError("RegisterBuiltInScene: scene '" + name + "' has no builder");
  }
  Data& manager = Manager();
  for (const auto& scene : manager.builtIns) {
    if (scene.path == name) {
      throw ArgumentError("RegisterBuiltInScene: scene '" + name + "' is registered already");
    }
  }
  BuiltInScene scene;
  scene.name = std::string(LastSegment(name));
  scene.path = std::move(name);
  scene.builder = std::move(builder);
  manager.builtIns.push_back(std::move(scene));
  return static_cast<std::int32_t>(manager.builtIns.size()) - 1;
}

std::int32_t SceneManager::SceneCountInBuildSettings() {
  return static_cast<std::int32_t>(Manager().builtIns.size());
}

std::string SceneManager::BuiltInSceneName(std::int32_t buildIndex) {
  const auto& builtIns = Manager().builtIns;
  if (buildIndex < 0 || buildIndex >= static_cast<std::int32_t>(builtIns.size())) {
    throw ArgumentOutOfRangeError("BuiltInSceneName: build index " + std::to_string(buildIndex) +
                                  " is outside the " + std::to_string(builtIns.size()) +
                                  " built-in scenes");
  }
  return builtIns[static_cast<std::size_t>(buildIndex)].name;
}

// ---- Requests ----

std::shared_ptr<AsyncOperation> SceneManager::QueueLoad(std::string name, std::string path,
                                                        SceneBuilder builder,
                                                        std::int32_t buildIndex,
                                                        LoadSceneMode mode) {
  Operation op;
  op.kind = Operation::Kind::Load;
  op.async = std::make_shared<AsyncOperation>();
  op.name = std::move(name);
  op.path = std::move(path);
  op.builder = std::move(builder);
  op.buildIndex = buildIndex;
  op.mode = mode;
  op.requestFrame = Time::FrameCount();
  Manager().operations.push_back(op);
  return op.async;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
  ENGINE_ASSERT_MAIN_THREAD("SceneManager::LoadSceneAsync");
  const BuiltInScene* scene = FindBuiltIn(name);
  if (scene == nullptr) {
    Debug::LogError("Scene '" + std::string(name) +
                    "' couldn't be loaded because it is not one of the built-in scenes");
    return nullptr;
  }
  const auto index = static_cast<std::int32_t>(scene - Manager().builtIns.data());
  return QueueLoad(scene->name, scene->path, scene->builder, index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::int32_t buildIndex,
                                                             LoadSceneMode mode) {
  ENGINE_ASSERT_MAIN_THREAD("SceneManager::LoadSceneAsync");
  const auto& builtIns = Manager().builtIns;
  if (buildIndex < 0 || buildIndex >= static_cast<std::int32_t>(builtIns.size())) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                    " couldn't be loaded: there are " + std::to_string(builtIns.size()) +
                    " built-in scenes");
    return nullptr;
  }
  const BuiltInScene& scene = builtIns[static_cast<std::size_t>(buildIndex)];
  return QueueLoad(scene.name, scene.path, scene.builder, buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name, SceneBuilder builder,
                                                             LoadSceneMode mode) {
  ENGINE_ASSERT_MAIN_THREAD("SceneManager::LoadSceneAsync");
  if (name.empty()) throw ArgumentError("LoadSceneAsync: the scene name is empty");
  if (!builder) throw ArgumentNullError("LoadSceneAsync: scene '" + name + "' has no builder");
  std::string shortName(LastSegment(name));
  return QueueLoad(std::move(shortName), std::move(name), std::move(builder), -1, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  ENGINE_ASSERT_MAIN_THREAD("SceneManager::UnloadSceneAsync");
  SceneState* state = Find(scene.Handle());
  if (state == nullptr) throw ArgumentError("UnloadSceneAsync: the scene is not valid");
  if (state->surviving) {
    throw ArgumentError("UnloadSceneAsync: the survive-scene-loads scene cannot be unloaded");
  }
  if (state->unloadRequested) return nullptr;
  std::size_t others = 0;
  for (const auto& other : Manager().scenes) {
    if (other.get() != state && !other->unloadRequested) ++others;
  }
  if (others == 0) {
    Debug::LogWarning("Unloading the last loaded scene '" + state->name + "' is not supported");
    return nullptr;
  }
  state->unloadRequested = true;
  Operation op;
  op.kind = Operation::Kind::Unload;
  op.async = std::make_shared<AsyncOperation>();
  op.sceneHandle = state->handle;
  op.requestFrame = Time::FrameCount();
  Manager().operations.push_back(op);
  return op.async;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  Scene scene = GetSceneByName(name);
  if (!scene.IsValid()) {
    throw ArgumentError("UnloadSceneAsync: no loaded scene is named '" + std::string(name) + "'");
  }
  return UnloadSceneAsync(scene);
}

// ---- Loaded scenes ----

std::int32_t SceneManager::SceneCount() {
  return static_cast<std::int32_t>(Manager().scenes.size());
}

Scene SceneManager::GetSceneAt(std::int32_t index) {
  const auto& scenes = Manager().scenes;
  if (index < 0 || index >= static_cast<std::int32_t>(scenes.size())) {
    throw IndexOutOfRangeError("GetSceneAt: index " + std::to_string(index) + " is outside the " +
                               std::to_string(scenes.size()) + " loaded scenes");
  }
  return Scene(scenes[static_cast<std::size_t>(index)]->handle);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  for (const auto& scene : Manager().scenes) {
    if (scene->name == name || scene->path == name) return Scene(scene->handle);
  }
  return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(std::int32_t buildIndex) {
  if (buildIndex < 0) return Scene();
  for (const auto& scene : Manager().scenes) {
    if (scene->buildIndex == buildIndex) return Scene(scene->handle);
  }
  return Scene();
}

Scene SceneManager::GetActiveScene() {
  return liveActiveHandle_ != 0 ? Scene(liveActiveHandle_) : Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
  ENGINE_ASSERT_MAIN_THREAD("SceneManager::SetActiveScene");
  SceneState* state = Find(scene.Handle());
  if (state == nullptr || !state->loaded || state->surviving) return false;
  Data& manager = Manager();
  if (manager.activeHandle == state->handle) return true;
  const Scene previous(manager.activeHandle);
  SetActiveHandle(state->handle);
  Raise(manager.activeSceneChanged, "activeSceneChanged", previous, scene);
  return true;
}

void SceneManager::MoveGameObjectToScene(const Ref<GameObject>& object, Scene scene) {
  ENGINE_ASSERT_MAIN_THREAD("SceneManager::MoveGameObjectToScene");
  GameObject* target = object.Get();
  if (target == nullptr) throw ArgumentNullError("MoveGameObjectToScene: the object is empty");
  SceneState* state = Find(scene.Handle());
  if (state == nullptr || state->surviving) {
    throw ArgumentError("MoveGameObjectToScene: the target scene is not a loaded scene");
  }
  if (target->GetTransform()->Parent()) {
    throw ArgumentError("MoveGameObjectToScene: only root objects can move ('" + target->Name() +
                        "' has a parent)");
  }
  if (target->sceneHandle_ == 0) {
    throw ArgumentError("MoveGameObjectToScene: '" + target->Name() + "' is a prefab's template");
  }
  if (target->sceneHandle_ == state->handle) return;
  std::shared_ptr<GameObject> owned = RemoveRoot(*target);
  ObjectTree::SetScene(*target, state->handle);
  state->roots.push_back(std::move(owned));
  ObjectTree::RefreshActivation(*target);
}

// ---- Events ----

Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() { return Manager().sceneLoaded; }
Event<Scene>& SceneManager::SceneUnloaded() { return Manager().sceneUnloaded; }
Event<Scene, Scene>& SceneManager::ActiveSceneChanged() { return Manager().activeSceneChanged; }

// ---- The player's side ----

// Runs the builder into a new scene that is not yet loaded: its objects stay asleep.
std::int32_t SceneManager::BuildScene(Operation& op) {
  Data& manager = Manager();
  SceneState& scene = NewScene(op.name, op.path, op.buildIndex);
  const std::int32_t handle = scene.handle;
  const std::int32_t previous = manager.buildingHandle;
  manager.buildingHandle = handle;
  bool failed = false;
  try {
    op.builder(Scene(handle));
  } catch (...) {
    failed = true;
    LogFailure(("building scene '" + op.path + "'").c_str());
  }
  manager.buildingHandle = previous;
  if (failed) {
    if (SceneState* built = SceneManager::Find(handle)) {
      for (const auto& root : built->roots) ObjectTree::ReleaseSilently(*root);
      for (auto& root : built->roots) ObjectTree::Bury(std::move(root));
    }
    RemoveScene(handle);
    return 0;
  }
  return handle;
}

// Destroys every object of a scene (with their messages) and drops it.
void SceneManager::UnloadNow(std::int32_t handle, bool chooseNewActive) {
  Data& manager = Manager();
  SceneState* scene = SceneManager::Find(handle);
  if (scene == nullptr) return;
  for (int round = 0; round < 8 && !scene->roots.empty(); ++round) {
    const auto roots = scene->roots;
    for (const auto& root : roots) Object::DestroyImmediate(Ref<Object>(root.get()));
    scene = SceneManager::Find(handle);
    if (scene == nullptr) return;
  }
  // Whatever an OnDestroy put back into the scene goes without messages.
  for (const auto& root : scene->roots) ObjectTree::ReleaseSilently(*root);
  for (auto& root : scene->roots) ObjectTree::Bury(std::move(root));
  scene->roots.clear();
  RemoveScene(handle);
  if (chooseNewActive && manager.activeHandle == handle) {
    SetActiveHandle(0);
    for (const auto& other : manager.scenes) {
      if (other->loaded) {
        SetActiveHandle(other->handle);
        break;
      }
    }
    Raise(manager.activeSceneChanged, "activeSceneChanged", Scene(handle),
          Scene(manager.activeHandle));
  }
  Raise(manager.sceneUnloaded, "sceneUnloaded", Scene(handle));
}

void SceneManager::WakeScene(std::int32_t handle) {
  SceneState* scene = SceneManager::Find(handle);
  if (scene == nullptr) return;
  scene->loaded = true;
  SceneChanges::Mark();  // its roots join the walk
  const auto roots = scene->roots;
  for (const auto& root : roots) {
    if (root->IsAlive()) ObjectTree::RefreshActivation(*root);
  }
}

void SceneManager::ActivateLoadedScene(Operation& op) {
  Data& manager = Manager();
  const std::int32_t handle = op.sceneHandle;
  if (SceneManager::Find(handle) == nullptr) return;  // its builder failed
  const std::int32_t previousActive = manager.activeHandle;
  if (op.mode == LoadSceneMode::Single) {
    // Objects made by OnDestroy of the old scenes land in the new one, asleep until it wakes.
    SetActiveHandle(handle);
    std::vector<std::int32_t> others;
    for (const auto& scene : manager.scenes) {
      if (scene->handle != handle) others.push_back(scene->handle);
    }
    for (std::int32_t other : others) UnloadNow(other, false);
  }
  WakeScene(handle);
  if (op.mode == LoadSceneMode::Single) {
    Raise(manager.activeSceneChanged, "activeSceneChanged", Scene(previousActive), Scene(handle));
  } else if (SceneManager::Find(manager.activeHandle) == nullptr) {
    SetActiveHandle(handle);
    Raise(manager.activeSceneChanged, "activeSceneChanged", Scene(previousActive), Scene(handle));
  }
  Raise(manager.sceneLoaded, "sceneLoaded", Scene(handle), op.mode);
}

void SceneManager::ProcessOperations() {
  Data& manager = Manager();
  while (!manager.operations.empty()) {
    Operation& op = manager.operations.front();
    if (op.requestFrame >= Time::FrameCount()) break;  // completes on a later frame only
    if (op.kind == Operation::Kind::Load) {
      if (!op.built) {
        op.sceneHandle = BuildScene(op);
        op.built = true;
        op.async->SetProgress(0.9f);
      }
      if (!op.async->AllowSceneActivation()) break;  // holds the queue, as it should
      ActivateLoadedScene(op);
    } else {
      UnloadNow(op.sceneHandle, true);
    }
    std::shared_ptr<AsyncOperation> finished = std::move(op.async);
    manager.operations.pop_front();
    try {
      finished->Complete();
    } catch (...) {
      LogFailure("a scene operation's completion");
    }
  }
}

void SceneManager::LoadFirstScene() {
  Data& manager = Manager();
  if (manager.builtIns.empty()) {
    const std::int32_t handle = CreationSceneHandle();
    Raise(manager.sceneLoaded, "sceneLoaded", Scene(handle), LoadSceneMode::Single);
    return;
  }
  Operation op;
  op.name = manager.builtIns[0].name;
  op.path = manager.builtIns[0].path;
  op.builder = manager.builtIns[0].builder;
  op.buildIndex = 0;
  const std::int32_t handle = BuildScene(op);
  if (handle == 0) {
    CreationSceneHandle();  // the program goes on in an empty scene
    return;
  }
  WakeScene(handle);
  // Objects made before the first scene (by start-up hooks) join it.
  SceneState* first = Find(handle);
  std::vector<std::int32_t> implicit;
  for (const auto& scene : manager.scenes) {
    if (scene->handle != handle) implicit.push_back(scene->handle);
  }
  for (std::int32_t other : implicit) {
    SceneState* scene = Find(other);
    for (auto& root : scene->roots) {
      ObjectTree::SetScene(*root, handle);
      first->roots.push_back(std::move(root));
    }
    RemoveScene(other);
  }
  const std::int32_t previous = manager.activeHandle;
  SetActiveHandle(handle);
  if (previous != handle) {
    Raise(manager.activeSceneChanged, "activeSceneChanged", Scene(previous), Scene(handle));
  }
  Raise(manager.sceneLoaded, "sceneLoaded", Scene(handle), LoadSceneMode::Single);
}

void SceneManager::UnloadAllForQuit() {
  Data& manager = Manager();
  std::vector<std::int32_t> handles;
  for (const auto& scene : manager.scenes) handles.push_back(scene->handle);
  if (manager.surviving) handles.push_back(manager.surviving->handle);
  for (std::int32_t handle : handles) {
    SceneState* scene = Find(handle);
    if (scene == nullptr) continue;
    const auto roots = scene->roots;
    for (const auto& root : roots) Object::DestroyImmediate(Ref<Object>(root.get()));
  }
}

void SceneManager::Reset() {
  Data& manager = Manager();
  std::vector<std::shared_ptr<GameObject>> roots;
  for (auto& scene : manager.scenes) {
    for (auto& root : scene->roots) roots.push_back(std::move(root));
  }
  if (manager.surviving) {
    for (auto& root : manager.surviving->roots) roots.push_back(std::move(root));
  }
  manager.scenes.clear();
  manager.surviving.reset();
  for (const auto& root : roots) ObjectTree::ReleaseSilently(*root);
  for (auto& root : roots) ObjectTree::Bury(std::move(root));
  manager.operations.clear();
  manager.builtIns.clear();
  manager.departed.clear();
  SetActiveHandle(0);
  manager.nextHandle = 1;
  manager.buildingHandle = 0;
  manager.sceneLoaded.Clear();
  manager.sceneUnloaded.Clear();
  manager.activeSceneChanged.Clear();
}

}  // namespace Engine
