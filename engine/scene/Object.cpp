#include "engine/scene/Object.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/internal/Lifecycle.h"

namespace Engine {
namespace {

std::int32_t nextInstanceId = 1;

std::string Demangle(const char* mangled) {
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && readable != nullptr) ? readable : mangled;
  std::free(readable);
  // The short name: the namespaces go (those inside template arguments stay).
  const auto templateStart = name.find('<');
  const auto lastColon = name.rfind("::", templateStart);
  if (lastColon != std::string::npos) name = name.substr(lastColon + 2);
  return name;
}

}  // namespace

namespace detail {

void ThrowDestroyedReference(const std::type_info& type, bool assigned) {
  const std::string typeName = Demangle(type.name());
  if (assigned) {
    throw NullReferenceError("the " + typeName +
                             " has been destroyed but is still being accessed through a Ref");
  }
  throw NullReferenceError("a Ref<" + typeName + "> that holds no object was dereferenced");
}

const std::shared_ptr<ObjectLife>& LifeOf(const Object& object) { return object.life_; }

std::string ShortTypeName(const std::type_info& type) { return Demangle(type.name()); }

void AssertMainThread(const char* step) {
  if (Dispatcher::IsMainThread()) return;
  std::fprintf(stderr, "orlith: %s: engine objects may be touched on the main thread only\n", step);
  std::abort();
}

void ResetInstanceIds() { nextInstanceId = 1; }

}  // namespace detail

Object::Object() : life_(std::make_shared<detail::ObjectLife>()), instanceId_(nextInstanceId++) {
  SceneChanges::Mark();
}

Object::Object(std::string name) : Object() { name_ = std::move(name); }

Object::~Object() {
  life_->alive = false;
  SceneChanges::Mark();
}

std::string Object::TypeName() const { return Demangle(typeid(*this).name()); }

std::string Object::ToString() const {
  // A destroyed component has no GameObject left to name it.
  return (IsAlive() ? Name() : std::string("destroyed")) + " (" + TypeName() + ")";
}

void Object::DestroyNow() {
  SceneChanges::Mark();
  MarkDestroyed();
}

void Object::Destroy(const Ref<Object>& object) {
  ENGINE_ASSERT_MAIN_THREAD("Object::Destroy");
  Object* target = object.Get();
  if (target == nullptr || target->destroyQueued_) return;
  std::shared_ptr<Object> owned = target->SharedObject();
  if (!owned) {
    // Not owned by the engine (a test's stack object): nothing to defer.
    target->DestroyNow();
    return;
  }
  target->destroyQueued_ = true;
  ObjectTree::QueueDestroy(owned);
}

void Object::DestroyImmediate(const Ref<Object>& object) {
  ENGINE_ASSERT_MAIN_THREAD("Object::DestroyImmediate");
  Object* target = object.Get();
  if (target == nullptr) return;
  // Whatever happens inside, the memory stays until the graveyard is flushed.
  std::shared_ptr<Object> keep = target->SharedObject();
  target->DestroyNow();
}

void Object::DontDestroyOnLoad(const Ref<Object>& object) {
  ENGINE_ASSERT_MAIN_THREAD("Object::DontDestroyOnLoad");
  Object* target = object.Get();
  if (target == nullptr) return;
  GameObject* gameObject = dynamic_cast<GameObject*>(target);
  if (gameObject == nullptr) {
    if (auto* component = dynamic_cast<Component*>(target)) {
      gameObject = component->GetGameObject().Get();
    }
  }
  if (gameObject == nullptr) return;  // an asset: nothing to keep, it belongs to no scene
  if (gameObject->GetTransform()->Parent()) {
    Debug::LogWarning(
        "DontDestroyOnLoad only works for root GameObjects or components on root "
        "GameObjects ('" +
            gameObject->Name() + "' has a parent)",
        gameObject);
    return;
  }
  SceneManager::MoveToSurvivingScene(*gameObject);
}

void Object::ForEachSceneObject(bool includeInactive, const std::function<bool(Object&)>& visit) {
  ENGINE_ASSERT_MAIN_THREAD("Object::FindObjectsByType");
  for (const Ref<GameObject>& root : SceneManager::AllRootsForSearch()) {
    if (!root) continue;
    bool goOn = true;
    for (const auto& node : ObjectTree::Subtree(*root)) {
      if (!node->IsAlive()) continue;
      if (!includeInactive && !node->ActiveInHierarchy()) continue;
      if (!visit(*node)) return;
      // The components in place, by index (the frame's walk runs this over every object: a
      // copy of each list of handles was an allocation and two counts a component). A visitor
      // that adds a component to the object sees it too; none of the engine's does.
      for (std::size_t i = 0; i < node->components_.size(); ++i) {
        Component* component = node->components_[i].get();
        if (component == nullptr || !component->IsAlive()) continue;
        if (!visit(*component)) {
          goOn = false;
          break;
        }
      }
      if (!goOn) return;
    }
  }
}

}  // namespace Engine
