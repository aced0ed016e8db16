// Object::InstantiateObject: the deep copy of a hierarchy with its references remapped.

#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/internal/Lifecycle.h"
#include "engine/scene/internal/ObjectCopier.h"

namespace Engine {

std::size_t ObjectCopier::CountObjects(const GameObject& root) {
  std::size_t count = 1 + root.ComponentCount();
  const Transform& transform = *root.GetTransform().Get();
  for (std::int32_t i = 0; i < transform.ChildCount(); ++i) {
    count += CountObjects(*transform.GetChild(i)->GetGameObject().Get());
  }
  return count;
}

std::shared_ptr<GameObject> ObjectCopier::Clone(const GameObject& source) {
  std::shared_ptr<GameObject> copy = GameObject::CreateDetached(source.Name());
  copy->activeSelf_ = source.activeSelf_;
  copy->layer_ = source.layer_;
  copy->tag_ = source.tag_;
  const Transform& sourceTransform = *source.transform_;
  if (typeid(sourceTransform) != typeid(Transform)) {
    copy->ReplaceTransform(sourceTransform.CreateSameType());
  }
  remap.Add(const_cast<GameObject*>(&source), copy.get());
  for (std::size_t i = 0; i < source.components_.size(); ++i) {
    const std::shared_ptr<Component>& component = source.components_[i];
    if (!component->IsAlive()) continue;
    Component* target;
    if (i == 0) {
      target = copy->transform_;
    } else {
      std::shared_ptr<Component> made = component->CreateSameType();
      made->gameObject_ = copy.get();
      target = made.get();
      copy->components_.push_back(std::move(made));
    }
    remap.Add(component.get(), target);
    pairs.push_back({component.get(), target});
  }
  for (const auto& child : sourceTransform.children_) {
    if (!child->IsAlive()) continue;
    std::shared_ptr<GameObject> childCopy = Clone(*child);
    childCopy->transform_->parent_ = copy->transform_;
    copy->transform_->children_.push_back(std::move(childCopy));
  }
  return copy;
}

void ObjectCopier::CopyFields() {
  for (const Pair& pair : pairs) pair.copy->CopyFieldsFrom(*pair.source, remap);
  for (const Pair& pair : pairs) pair.copy->OnFieldsChanged();
}

Ref<Object> Object::InstantiateObject(const Ref<Object>& original,
                                      const InstantiateParameters& parameters) {
  ENGINE_ASSERT_MAIN_THREAD("Object::Instantiate");
  Object* source = original.Get();
  if (source == nullptr) {
    throw ArgumentNullError(original.IsAssigned() ? "Instantiate: the original has been destroyed"
                                                  : "Instantiate: the original is empty");
  }
  if (parameters.parent.IsAssigned() && !parameters.parent) {
    throw NullReferenceError("Instantiate: the parent has been destroyed");
  }
  auto* sourceObject = dynamic_cast<GameObject*>(source);
  auto* sourceComponent = dynamic_cast<Component*>(source);
  if (sourceObject == nullptr && sourceComponent != nullptr) {
    sourceObject = sourceComponent->GetGameObject().Get();
  }
  if (sourceObject == nullptr) {
    throw NotSupportedError("Instantiate: a " + source->TypeName() + " cannot be copied");
  }

  ObjectCopier copier;
  copier.remap.Reserve(ObjectCopier::CountObjects(*sourceObject));
  std::shared_ptr<GameObject> copy = copier.Clone(*sourceObject);
  copier.CopyFields();
  copy->SetName(sourceObject->Name() + "(Clone)");

  // Placement: the source's world placement, unless asked otherwise.
  const Transform& sourceTransform = *sourceObject->transform_;
  Transform& transform = *copy->transform_;
  Transform* parent = parameters.parent.Get();
  if (parent != nullptr) {
    GameObject* parentObject = parent->Owner();
    if (parentObject->destroying_) {
      throw InvalidOperationError("Instantiate: the parent '" + parentObject->Name() +
                                  "' is being destroyed");
    }
    ObjectTree::SetScene(*copy, parentObject->sceneHandle_);
    transform.parent_ = parent;
    parent->children_.push_back(copy);
    if (parameters.worldPositionStays) {
      transform.localPosition_ = parent->InverseTransformPoint(sourceTransform.Position());
      transform.localRotation_ =
          Quaternion::Inverse(parent->Rotation()) * sourceTransform.Rotation();
    }
  } else {
    const std::int32_t scene = SceneManager::CreationSceneHandle();
    ObjectTree::SetScene(*copy, scene);
    transform.localPosition_ = sourceTransform.Position();
    transform.localRotation_ = sourceTransform.Rotation();
    SceneManager::AddRoot(scene, copy, -1);
  }
  if (parameters.hasPlacement) {
    transform.SetPosition(parameters.position);
    transform.SetRotation(parameters.rotation);
  }
  transform.OnLocalValuesChanged();
  transform.OnParentChanged();
  if (parent != nullptr) parent->OnChildrenChanged();

  ObjectTree::RefreshActivation(*copy);
  if (parent != nullptr) ObjectTree::SendChildrenChanged(*parent->Owner());
  if (sourceComponent != nullptr) return Ref<Object>(copier.remap.Map(sourceComponent));
  return Ref<Object>(copy.get());
}

}  // namespace Engine
