#include "engine/scene/GameObject.h"

#include <algorithm>
#include <functional>
#include <typeinfo>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Debug.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/internal/Lifecycle.h"

namespace Engine {
namespace {

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> segments;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
    if (end > start) segments.push_back(path.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return segments;
}

// The active child of `parent` named `name`, or nullptr.
GameObject* ActiveChildNamed(const Transform& parent, std::string_view name) {
  for (std::int32_t i = 0; i < parent.ChildCount(); ++i) {
    GameObject* child = parent.GetChild(i)->GetGameObject().Get();
    if (child != nullptr && child->ActiveInHierarchy() && child->Name() == name) return child;
  }
  return nullptr;
}

// The dimension-change handlers running now, innermost last, and whether another change
// arrived for each while it ran.
struct DimensionCall {
  const Behaviour* behaviour;
  bool again;
};

std::vector<DimensionCall>& DimensionCalls() {
  static std::vector<DimensionCall> calls;
  return calls;
}

ENGINE_STATIC_RESET("Engine::GameObject dimension-change calls", { DimensionCalls().clear(); })

}  // namespace

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

std::shared_ptr<GameObject> GameObject::CreateDetached(std::string name) {
  auto object = std::make_shared<GameObject>();
  object->SetName(std::move(name));
  auto transform = std::make_shared<Engine::Transform>();
  transform->gameObject_ = object.get();
  object->transform_ = transform.get();
  object->components_.push_back(std::move(transform));
  return object;
}

Ref<GameObject> GameObject::Create(std::string name) {
  ENGINE_ASSERT_MAIN_THREAD("GameObject::Create");
  std::shared_ptr<GameObject> object = CreateDetached(std::move(name));
  const std::int32_t scene = SceneManager::CreationSceneHandle();
  object->sceneHandle_ = scene;
  SceneManager::AddRoot(scene, object, -1);
  ObjectTree::RefreshActivation(*object);
  return Ref<GameObject>(object.get());
}

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
  ENGINE_ASSERT_MAIN_THREAD("GameObject::Find");
  const bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
  const std::vector<std::string_view> segments = SplitPath(nameOrPath);
  if (segments.empty()) return nullptr;
  for (const Ref<GameObject>& root : SceneManager::AllRootsForSearch()) {
    if (!root || !root->ActiveInHierarchy()) continue;
    for (const auto& node : ObjectTree::Subtree(*root)) {
      if (fromRoot && node.get() != root.Get()) break;
      if (!node->IsAlive() || !node->ActiveInHierarchy() || node->Name() != segments[0]) continue;
      GameObject* current = node.get();
      for (std::size_t i = 1; i < segments.size() && current != nullptr; ++i) {
        current = ActiveChildNamed(*current->transform_, segments[i]);
      }
      if (current != nullptr) return Ref<GameObject>(current);
    }
  }
  return nullptr;
}

void GameObject::VisitTagged(std::string_view tag, const std::function<bool(GameObject&)>& visit) {
  for (const Ref<GameObject>& root : SceneManager::AllRootsForSearch()) {
    if (!root || !root->ActiveInHierarchy()) continue;
    for (const auto& node : ObjectTree::Subtree(*root.Get())) {
      if (node->IsAlive() && node->ActiveInHierarchy() && node->CompareTag(tag) && !visit(*node)) {
        return;
      }
    }
  }
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
  ENGINE_ASSERT_MAIN_THREAD("GameObject::FindWithTag");
  Ref<GameObject> found;
  VisitTagged(tag, [&found](GameObject& object) {
    found = Ref<GameObject>(&object);
    return false;
  });
  return found;
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  ENGINE_ASSERT_MAIN_THREAD("GameObject::FindGameObjectsWithTag");
  std::vector<Ref<GameObject>> found;
  VisitTagged(tag, [&found](GameObject& object) {
    found.emplace_back(&object);
    return true;
  });
  return found;
}

void GameObject::SetLayer(std::int32_t layer) {
  if (layer < 0 || layer > 31) {
    throw ArgumentOutOfRangeError("GameObject::SetLayer: layer " + std::to_string(layer) + " of '" +
                                  Name() + "' is outside 0..31");
  }
  if (layer_ != layer) SceneChanges::Mark();
  layer_ = layer;
}

void GameObject::SetTag(std::string tag) {
  if (tag.empty()) {
    throw ArgumentError("GameObject::SetTag: the tag of '" + Name() + "' cannot be empty");
  }
  tag_ = std::move(tag);
}

Scene GameObject::GetScene() const {
  if (SceneManager::Find(sceneHandle_) == nullptr) return Scene();
  return Scene(sceneHandle_);
}

void GameObject::SetActive(bool value) {
  ENGINE_ASSERT_MAIN_THREAD("GameObject::SetActive");
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  SceneChanges::Mark();
  ObjectTree::RefreshActivation(*this);
}

Ref<Component> GameObject::AddComponent(std::string_view typeName) {
  return AttachComponent(ComponentRegistry::Create(typeName));
}

Ref<Component> GameObject::AttachComponent(std::shared_ptr<Component> component) {
  ENGINE_ASSERT_MAIN_THREAD("GameObject::AddComponent");
  if (!IsAlive()) {
    throw NullReferenceError("AddComponent: the GameObject has been destroyed");
  }
  if (destroying_) {
    throw InvalidOperationError("AddComponent: '" + Name() + "' is being destroyed");
  }
  if (dynamic_cast<Engine::Transform*>(component.get()) != nullptr) {
    ReplaceTransform(component);
    return Ref<Component>(component.get());
  }
  component->gameObject_ = this;
  components_.push_back(component);
  SceneChanges::Mark();
  if (activeInHierarchy_) ComponentLifecycle::Activate(*component);
  return Ref<Component>(component.get());
}

void GameObject::ReplaceTransform(const std::shared_ptr<Component>& replacement) {
  auto* next = static_cast<Engine::Transform*>(replacement.get());
  Engine::Transform* old = transform_;
  if (typeid(*old) != typeid(Engine::Transform) || typeid(*next) == typeid(Engine::Transform)) {
    throw InvalidOperationError("AddComponent: '" + Name() + "' already has a " + old->TypeName());
  }
  next->gameObject_ = this;
  next->localPosition_ = old->localPosition_;
  next->localRotation_ = old->localRotation_;
  next->localScale_ = old->localScale_;
  next->parent_ = old->parent_;
  next->children_ = std::move(old->children_);
  old->children_.clear();
  for (const auto& child : next->children_) child->transform_->parent_ = next;
  std::shared_ptr<Component> retired = components_[0];
  components_[0] = replacement;
  transform_ = next;
  old->parent_ = nullptr;
  old->gameObject_ = nullptr;
  old->MarkDestroyed();
  ObjectTree::Bury(std::move(retired));
  // The new type derives its own values from the local ones it took over, then from its place.
  next->OnLocalValuesChanged();
  next->OnParentChanged();
}

std::vector<Ref<Component>> GameObject::AllComponents() const {
  std::vector<Ref<Component>> all;
  all.reserve(components_.size());
  for (const auto& component : components_) {
    if (component->IsAlive()) all.emplace_back(component.get());
  }
  return all;
}

void GameObject::VisitComponentsInChildren(bool includeInactive,
                                           const std::function<bool(Component&)>& visit) const {
  if (!IsAlive()) return;
  auto* self = const_cast<GameObject*>(this);
  for (const auto& node : ObjectTree::Subtree(*self)) {
    if (!includeInactive && !node->activeInHierarchy_) continue;
    const auto components = node->components_;  // a visitor may add or remove some
    for (const auto& component : components) {
      if (component->IsAlive() && !visit(*component)) return;
    }
  }
}

void GameObject::VisitComponentsInParents(bool includeInactive,
                                          const std::function<bool(Component&)>& visit) const {
  const GameObject* node = this;
  while (node != nullptr && node->IsAlive()) {
    if (includeInactive || node->activeInHierarchy_) {
      const auto components = node->components_;
      for (const auto& component : components) {
        if (component->IsAlive() && !visit(*component)) return;
      }
    }
    Engine::Transform* parent = node->transform_->parent_;
    node = parent != nullptr ? parent->OwnerUnchecked() : nullptr;
  }
}

void GameObject::SendRectTransformDimensionsChange() {
  if (!activeInHierarchy_) return;
  const auto components = components_;
  for (const auto& component : components) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour == nullptr || !behaviour->IsAlive() || !behaviour->awoken_) continue;
    if (!activeInHierarchy_) return;  // an earlier handler deactivated or destroyed the object
    std::vector<DimensionCall>& calls = DimensionCalls();
    auto running = std::find_if(calls.begin(), calls.end(), [behaviour](const DimensionCall& c) {
      return c.behaviour == behaviour;
    });
    if (running != calls.end()) {
      running->again = true;  // reported once its handler returns
      continue;
    }
    // Nested sends push and pop above this entry, so its index stays valid.
    const std::size_t slot = calls.size();
    calls.push_back({behaviour, false});
    for (int round = 1;; ++round) {
      ComponentLifecycle::Call(*behaviour, &Behaviour::OnRectTransformDimensionsChange);
      std::vector<DimensionCall>& now = DimensionCalls();
      if (!now[slot].again) break;
      now[slot].again = false;
      if (!behaviour->IsAlive() || !activeInHierarchy_) break;
      if (round >= kMaxDimensionRounds) {
        Debug::LogError("OnRectTransformDimensionsChange of " + behaviour->TypeName() + " on '" +
                            Name() + "' did not settle after " +
                            std::to_string(kMaxDimensionRounds) +
                            " rounds: its handler keeps changing the rect's size",
                        behaviour);
        break;
      }
    }
    DimensionCalls().resize(slot);
  }
}

void GameObject::DestroyNow() { ObjectTree::DestroyGameObject(*this); }

}  // namespace Engine
