#pragma once
// Engine::Object: the base of everything the engine owns (GameObjects, components, assets):
// an instance id, a name, hide flags and a liveness flag; Destroy, DestroyImmediate,
// DontDestroyOnLoad, Instantiate and the searches over the loaded scenes.
// Owned by: the engine, through std::shared_ptr (a scene owns its roots, a GameObject its
// components and children, the content system its assets); everyone else holds Ref<T>.
// Thread: main thread only (asserted in debug builds).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Ref.h"

namespace Engine {

class GameObject;
class Transform;

enum class FindObjectsInactive { Exclude = 0, Include = 1 };

// What the editor and the player would do with an object besides using it, as bits. Code
// sets them on the objects it makes for itself; the player reads only DontUnloadUnusedAsset
// (the content system's unload never frees such an object). DontSave and HideAndDontSave
// are the usual combinations.
enum class HideFlags : std::int32_t {
  None = 0,
  HideInHierarchy = 1,
  HideInInspector = 2,
  DontSaveInEditor = 4,
  NotEditable = 8,
  DontSaveInBuild = 16,
  DontUnloadUnusedAsset = 32,
  DontSave = 52,
  HideAndDontSave = 61,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
  return static_cast<HideFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) {
  return static_cast<HideFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// Where and how Instantiate places the copy.
struct InstantiateParameters {
  Ref<Transform> parent;
  // With a parent: true keeps the source's world placement, false its local values.
  bool worldPositionStays = false;
  bool hasPlacement = false;  // position and rotation below are used (world space)
  Vector3 position;
  Quaternion rotation = Quaternion::Identity();
};

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // ---- Queries ----
  // Unique among the objects created since start-up (or since the last static reset).
  std::int32_t GetInstanceID() const { return instanceId_; }
  // A component's name is its GameObject's.
  virtual const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  // False once destroyed. Memory of a destroyed object stays readable while anything still
  // owns it (a running member coroutine, for example); engine calls on it then fail.
  bool IsAlive() const { return life_->alive; }
  // The type's short name as the content data and the logs spell it.
  virtual std::string TypeName() const;
  // "<name> (<type>)".
  std::string ToString() const;
  // Any combination of the bits, kept as set (values outside the enumerators included).
  std::int32_t GetHideFlags() const { return hideFlags_; }
  void SetHideFlags(std::int32_t flags) { hideFlags_ = flags; }
  void SetHideFlags(HideFlags flags) { hideFlags_ = static_cast<std::int32_t>(flags); }
  bool HasHideFlag(HideFlags flag) const {
    return (hideFlags_ & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag);
  }

  // ---- Destruction ----
  // Destroys the object at the end of the current frame (the next one when called between
  // frames); it stays alive until then. A GameObject takes its components and children
  // with it; its subtree is deactivated first. Empty or destroyed handles are ignored.
  static void Destroy(const Ref<Object>& object);
  // The same, at once. Inside the call the subtree is deactivated (OnDisable), then
  // OnDestroy runs for every component whose Awake ran, then the objects are dead.
  static void DestroyImmediate(const Ref<Object>& object);
  // Moves a root GameObject (or the GameObject of a component) into the scene that survives
  // scene loads (build index -1). Anything not at a root is refused with a warning.
  static void DontDestroyOnLoad(const Ref<Object>& object);

  // ---- Copies ----
  // Deep-copies a GameObject (a prefab's template or a live object) with its components and
  // children, or the GameObject of a component (the result is then the copy's matching
  // component). References between objects inside the copied hierarchy are remapped to the
  // copies; references to anything outside stay as they are. The copy's root is named
  // "<name>(Clone)", goes into the active scene (or under the parent) and, when active,
  // gets Awake and OnEnable before Instantiate returns.
  template <class T>
  static Ref<T> Instantiate(const Ref<T>& original) {
    return InstantiateObject(original, {}).template As<T>();
  }
  template <class T>
  static Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent,
                            bool worldPositionStays = false) {
    InstantiateParameters parameters;
    parameters.parent = parent;
    parameters.worldPositionStays = worldPositionStays;
    return InstantiateObject(original, parameters).template As<T>();
  }
  template <class T>
  static Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation,
                            const Ref<Transform>& parent = nullptr) {
    InstantiateParameters parameters;
    parameters.parent = parent;
    parameters.hasPlacement = true;
    parameters.position = position;
    parameters.rotation = rotation;
    return InstantiateObject(original, parameters).template As<T>();
  }
  static Ref<Object> InstantiateObject(const Ref<Object>& original,
                                       const InstantiateParameters& parameters);

  // ---- Searches over the loaded scenes (the survive-scene-loads scene included) ----
  // Every GameObject or component of type T, in hierarchy order; inactive objects only
  // when asked for.
  template <class T>
  static std::vector<Ref<T>> FindObjectsByType(
      FindObjectsInactive inactive = FindObjectsInactive::Exclude) {
    std::vector<Ref<T>> found;
    ForEachSceneObject(inactive == FindObjectsInactive::Include, [&found](Object& object) {
      if (T* match = dynamic_cast<T*>(&object)) found.emplace_back(match);
      return true;
    });
    return found;
  }
  // The first match of FindObjectsByType, or an empty Ref.
  template <class T>
  static Ref<T> FindAnyObjectByType(FindObjectsInactive inactive = FindObjectsInactive::Exclude) {
    Ref<T> found;
    ForEachSceneObject(inactive == FindObjectsInactive::Include, [&found](Object& object) {
      if (T* match = dynamic_cast<T*>(&object)) {
        found = Ref<T>(match);
        return false;
      }
      return true;
    });
    return found;
  }
  // Visits every GameObject and component of the loaded scenes in hierarchy order until the
  // visitor answers false.
  static void ForEachSceneObject(bool includeInactive, const std::function<bool(Object&)>& visit);

 protected:
  Object();
  explicit Object(std::string name);

  // How this kind of object leaves the world when destroyed. The base marks it dead;
  // GameObject and Component run their messages and detach first.
  virtual void DestroyNow();
  // Marks the object dead: every Ref to it tests false from now on.
  void MarkDestroyed() { life_->alive = false; }

  // The owning pointer, for the engine's lists; empty for an object not made by make_shared.
  std::shared_ptr<Object> SharedObject() { return weak_from_this().lock(); }

 private:
  friend const std::shared_ptr<detail::ObjectLife>& detail::LifeOf(const Object& object);
  friend class Player;
  friend class ObjectTree;

  std::shared_ptr<detail::ObjectLife> life_;
  std::string name_;
  std::int32_t instanceId_ = 0;
  std::int32_t hideFlags_ = 0;
  bool destroyQueued_ = false;
};

}  // namespace Engine
