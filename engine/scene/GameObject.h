#pragma once
// Engine::GameObject: a named node of a scene holding a Transform (always its first
// component), further components, and children through the Transform. Active in the
// hierarchy when it and all its parents are active and it sits in a loaded scene; only then
// do its behaviours get messages.
// Owned by: its scene (roots) or its parent's Transform (children); a prefab's template
// objects belong to the prefab and are never active. Thread: main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Behaviour;

class GameObject final : public Object {
 public:
  // ---- Construction ----
  // A new active GameObject with a Transform, at the root of the active scene (or of the
  // scene being built, inside a scene builder). With no scene loaded yet, an empty one is
  // made active first.
  static Ref<GameObject> Create(std::string name = "New Game Object");
  // Finds an active GameObject by name, or by a path "Parent/Child" from a root. Inactive
  // objects are never found.
  static Ref<GameObject> Find(std::string_view nameOrPath);
  // The first active GameObject with this tag in hierarchy order, or an empty Ref.
  static Ref<GameObject> FindWithTag(std::string_view tag);
  // Every active GameObject with this tag, in hierarchy order.
  static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

  // The tag every object starts with.
  static constexpr std::string_view kUntagged = "Untagged";

  // ---- Queries ----
  Ref<Engine::Transform> GetTransform() const { return Ref<Engine::Transform>(transform_); }
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // The scene holding the object; an invalid Scene for a prefab's template.
  Scene GetScene() const;
  std::string TypeName() const override { return "GameObject"; }

  // The layer (0..31) cameras cull by; 0 ("Default") unless set.
  std::int32_t Layer() const { return layer_; }
  // ArgumentOutOfRangeError outside 0..31.
  void SetLayer(std::int32_t layer);
  // A free-form label ("MainCamera"); "Untagged" unless set.
  const std::string& Tag() const { return tag_; }
  // ArgumentError for an empty tag.
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // ---- Commands ----
  // Activating runs Awake (first time) and OnEnable on every behaviour that becomes active
  // in the hierarchy, parents first; deactivating runs OnDisable and stops their coroutines.
  void SetActive(bool value);

  // ---- Components ----
  // Adds a component. On an object active in the hierarchy its Awake and OnEnable run
  // before AddComponent returns. A Transform type replaces the plain Transform (keeping its
  // place, values and children).
  template <class T>
  Ref<T> AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    return AttachComponent(std::make_shared<T>()).template As<T>();
  }
  // The same for a type named in the ComponentRegistry.
  Ref<Component> AddComponent(std::string_view typeName);

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) {
        if (component->IsAlive()) return Ref<T>(match);
      }
    }
    return nullptr;
  }
  // The same as GetComponent, in the try form: answers whether there is one and hands it
  // over (emptied when there is none). Kept as an out-parameter because the answer-and-value
  // pair is the whole point of the call.
  template <class T>
  bool TryGetComponent(Ref<T>& component) const {
    component = GetComponent<T>();
    return static_cast<bool>(component);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) {
        if (component->IsAlive()) found.emplace_back(match);
      }
    }
    return found;
  }
  // This object's and its descendants' components, in hierarchy order (this object first).
  // Descendants inactive in the hierarchy count only with includeInactive; this object
  // counts whatever its state when includeInactive, and while active otherwise.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    Ref<T> found;
    VisitComponentsInChildren(includeInactive, [&found](Component& component) {
      if (T* match = dynamic_cast<T*>(&component)) {
        found = Ref<T>(match);
        return false;
      }
      return true;
    });
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> found;
    VisitComponentsInChildren(includeInactive, [&found](Component& component) {
      if (T* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
      return true;
    });
    return found;
  }
  // This object's component, else the nearest parent's.
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const {
    Ref<T> found;
    VisitComponentsInParents(includeInactive, [&found](Component& component) {
      if (T* match = dynamic_cast<T*>(&component)) {
        found = Ref<T>(match);
        return false;
      }
      return true;
    });
    return found;
  }
  // Live components in order, the Transform first.
  std::vector<Ref<Component>> AllComponents() const;
  std::size_t ComponentCount() const { return components_.size(); }

  // Visits live components (see GetComponentsInChildren) until the visitor answers false.
  void VisitComponentsInChildren(bool includeInactive,
                                 const std::function<bool(Component&)>& visit) const;
  void VisitComponentsInParents(bool includeInactive,
                                const std::function<bool(Component&)>& visit) const;

  // Sends OnRectTransformDimensionsChange to the awake behaviours of this object while it is
  // active (the UI's rects call it when a rect's size changes). A behaviour is never
  // re-entered: a change reported while its handler runs is delivered once more after the
  // handler returns, and a handler that keeps changing the size is cut off after
  // kMaxDimensionRounds rounds with an error naming the object.
  void SendRectTransformDimensionsChange();
  static constexpr int kMaxDimensionRounds = 8;

  GameObject();  // use Create(); public only for make_shared
  ~GameObject() override;

 private:
  friend class Component;
  friend class Transform;
  friend class SceneManager;
  friend class ObjectTree;
  friend class Object;
  friend class PrefabData;
  friend class ObjectCopier;

  // A GameObject with a plain Transform, in no scene and no parent yet.
  static std::shared_ptr<GameObject> CreateDetached(std::string name);
  // Every active object of the loaded scenes with this tag, in hierarchy order, until
  // `visit` answers false.
  static void VisitTagged(std::string_view tag, const std::function<bool(GameObject&)>& visit);
  Ref<Component> AttachComponent(std::shared_ptr<Component> component);
  void ReplaceTransform(const std::shared_ptr<Component>& replacement);
  void DestroyNow() override;

  std::vector<std::shared_ptr<Component>> components_;
  Engine::Transform* transform_ = nullptr;  // == components_[0]
  std::int32_t sceneHandle_ = 0;            // 0: not in a scene (a prefab's template)
  std::int32_t layer_ = 0;
  std::string tag_ = std::string(kUntagged);
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
};

// ---- Component's sibling lookups (they need GameObject) ------------------------------------

template <class T>
Ref<T> Component::GetComponent() const {
  return GetGameObject()->template GetComponent<T>();
}
template <class T>
bool Component::TryGetComponent(Ref<T>& component) const {
  return GetGameObject()->template TryGetComponent<T>(component);
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
  return GetGameObject()->template GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return GetGameObject()->template GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  return GetGameObject()->template GetComponentsInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
  return GetGameObject()->template GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine
