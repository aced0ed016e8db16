#include "engine/scene/Component.h"

#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/internal/Lifecycle.h"

namespace Engine {

void Component::ThrowDetached(const char* step) const {
  throw NullReferenceError(std::string(step) + ": the " + TypeName() +
                           " has been destroyed but is still being accessed");
}

Ref<GameObject> Component::GetGameObject() const {
  if (!IsAlive() || gameObject_ == nullptr) ThrowDetached("Component::GetGameObject");
  return Ref<GameObject>(gameObject_);
}

GameObject& Component::OwnGameObject() const {
  if (!IsAlive() || gameObject_ == nullptr) ThrowDetached("Component::GetGameObject");
  return *gameObject_;
}

Transform& Component::OwnTransform() const {
  if (!IsAlive() || gameObject_ == nullptr || gameObject_->transform_ == nullptr) {
    ThrowDetached("Component::GetTransform");
  }
  return *gameObject_->transform_;
}

Ref<Transform> Component::GetTransform() const {
  if (!IsAlive() || gameObject_ == nullptr) ThrowDetached("Component::GetTransform");
  return gameObject_->GetTransform();
}

const std::string& Component::Name() const {
  // The fields of a destroyed component stay readable; its name is the engine's business.
  if (!IsAlive() || gameObject_ == nullptr) ThrowDetached("Component::Name");
  return gameObject_->Name();
}

void Component::SetName(std::string name) {
  if (!IsAlive() || gameObject_ == nullptr) ThrowDetached("Component::SetName");
  gameObject_->SetName(std::move(name));
}

bool Component::CompareTag(std::string_view tag) const {
  if (!IsAlive() || gameObject_ == nullptr) ThrowDetached("Component::CompareTag");
  return gameObject_->CompareTag(tag);
}

void Component::CopyFieldsFrom(const Component&, FieldRemap&) {}
void Component::ReadFields(const FieldValue&, FieldReadContext&) {}
void Component::WriteFields(FieldValue&, FieldWriteContext&) const {}
void* Component::FindFieldAddress(std::string_view, const std::type_info&) { return nullptr; }

void Component::DestroyNow() { ObjectTree::DestroyComponent(*this); }

}  // namespace Engine
