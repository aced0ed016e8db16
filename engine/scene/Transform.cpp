#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/internal/Lifecycle.h"

namespace Engine {
namespace {

float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

Vector3 DivideScale(Vector3 value, Vector3 by) {
  return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}

}  // namespace

void Transform::CheckAlive(const char* step) const {
  if (!IsAlive() || Owner() == nullptr) {
    throw NullReferenceError(std::string(step) + ": the Transform has been destroyed");
  }
}

// ---- Hierarchy ----

void Transform::SetParent(const Ref<Transform>& parentRef, bool worldPositionStays) {
  ENGINE_ASSERT_MAIN_THREAD("Transform::SetParent");
  CheckAlive("Transform::SetParent");
  if (parentRef.IsAssigned() && !parentRef) {
    throw NullReferenceError("Transform::SetParent: the new parent of '" + Owner()->Name() +
                             "' has been destroyed");
  }
  Transform* newParent = parentRef.Get();
  if (newParent == parent_) return;
  SceneChanges::Mark();
  GameObject& object = *Owner();
  if (object.destroying_) {
    throw InvalidOperationError("Transform::SetParent: '" + object.Name() + "' is being destroyed");
  }
  if (newParent != nullptr) {
    for (const Transform* up = newParent; up != nullptr; up = up->parent_) {
      if (up == this) {
        throw InvalidOperationError("Transform::SetParent: '" + object.Name() +
                                    "' cannot become a child of its own descendant '" +
                                    newParent->Owner()->Name() + "'");
      }
    }
    if (newParent->Owner()->destroying_) {
      throw InvalidOperationError("Transform::SetParent: the new parent '" +
                                  newParent->Owner()->Name() + "' is being destroyed");
    }
    if ((newParent->Owner()->sceneHandle_ == 0) != (object.sceneHandle_ == 0)) {
      throw InvalidOperationError("Transform::SetParent: '" + object.Name() +
                                  "' and a prefab's template object cannot be joined");
    }
  }

  const Vector3 worldPosition = Position();
  const Quaternion worldRotation = Rotation();
  const Vector3 worldScale = LossyScale();
  GameObject* oldParent = parent_ != nullptr ? parent_->Owner() : nullptr;
  std::shared_ptr<GameObject> owned = ObjectTree::Detach(object);
  parent_ = newParent;
  if (newParent != nullptr) {
    newParent->children_.push_back(std::move(owned));
    if (newParent->Owner()->sceneHandle_ != object.sceneHandle_) {
      ObjectTree::SetScene(object, newParent->Owner()->sceneHandle_);
    }
  } else {
    SceneManager::AddRoot(object.sceneHandle_, std::move(owned), -1);
  }
  if (worldPositionStays) {
    if (newParent != nullptr) {
      localRotation_ = Quaternion::Inverse(newParent->Rotation()) * worldRotation;
      localPosition_ = newParent->InverseTransformPoint(worldPosition);
      localScale_ = DivideScale(worldScale, newParent->LossyScale());
    } else {
      localRotation_ = worldRotation;
      localPosition_ = worldPosition;
      localScale_ = worldScale;
    }
    OnReparentedKeepingWorld();
  }
  OnParentChanged();
  if (oldParent != nullptr) oldParent->transform_->OnChildrenChanged();
  if (newParent != nullptr) newParent->OnChildrenChanged();

  ObjectTree::RefreshActivation(object);
  ObjectTree::SendParentChanged(object);
  if (oldParent != nullptr) ObjectTree::SendChildrenChanged(*oldParent);
  if (newParent != nullptr) ObjectTree::SendChildrenChanged(*newParent->Owner());
}

Ref<Transform> Transform::Root() const {
  const Transform* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  return Ref<Transform>(const_cast<Transform*>(node));
}

Ref<Transform> Transform::GetChild(std::int32_t index) const {
  if (index < 0 || index >= ChildCount()) {
    throw IndexOutOfRangeError("Transform::GetChild: index " + std::to_string(index) +
                               " is outside the " + std::to_string(ChildCount()) +
                               " children of '" + (Owner() ? Owner()->Name() : "?") + "'");
  }
  return children_[static_cast<std::size_t>(index)]->GetTransform();
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const Transform* current = this;
  bool any = false;
  std::size_t start = 0;
  while (current != nullptr && start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
    const std::string_view name = path.substr(start, end - start);
    if (!name.empty()) {
      any = true;
      const Transform* next = nullptr;
      for (const auto& child : current->children_) {
        if (child->IsAlive() && child->Name() == name) {
          next = child->transform_;
          break;
        }
      }
      current = next;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (!any || current == nullptr) return nullptr;
  return Ref<Transform>(const_cast<Transform*>(current));
}

bool Transform::IsChildOf(const Ref<Transform>& parent) const {
  const Transform* target = parent.Get();
  if (target == nullptr) return false;
  for (const Transform* node = this; node != nullptr; node = node->parent_) {
    if (node == target) return true;
  }
  return false;
}

std::int32_t Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return Owner() != nullptr ? SceneManager::RootIndex(*Owner()) : 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == Owner()) return static_cast<std::int32_t>(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(std::int32_t index) {
  ENGINE_ASSERT_MAIN_THREAD("Transform::SetSiblingIndex");
  CheckAlive("Transform::SetSiblingIndex");
  SceneChanges::Mark();
  if (parent_ == nullptr) {
    SceneManager::SetRootIndex(*Owner(), index);
    return;
  }
  auto& siblings = parent_->children_;
  const std::int32_t current = GetSiblingIndex();
  const std::int32_t target = std::clamp(index, 0, static_cast<std::int32_t>(siblings.size()) - 1);
  if (target == current) return;
  std::shared_ptr<GameObject> self = siblings[static_cast<std::size_t>(current)];
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + target, std::move(self));
  parent_->OnChildrenChanged();
  ObjectTree::SendChildrenChanged(*parent_->Owner());
}

void Transform::SetAsLastSibling() {
  const std::int32_t count = parent_ != nullptr
                                 ? parent_->ChildCount()
                                 : (Owner() != nullptr ? Owner()->GetScene().RootCount() : 1);
  SetSiblingIndex(count - 1);
}

// ---- Local values ----

void Transform::SetLocalPosition(Vector3 value) {
  SceneChanges::Mark();
  localPosition_ = value;
  OnLocalValuesChanged();
}

void Transform::SetLocalRotation(Quaternion value) {
  SceneChanges::Mark();
  localRotation_ = Quaternion::Normalize(value);
  OnLocalValuesChanged();
}

void Transform::SetLocalScale(Vector3 value) {
  SceneChanges::Mark();
  localScale_ = value;
  OnLocalValuesChanged();
}

// ---- World values ----

Vector3 Transform::Position() const {
  return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 value) {
  SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(value) : value);
}

Quaternion Transform::Rotation() const {
  return parent_ != nullptr ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion value) {
  SetLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->Rotation()) * value : value);
}

void Transform::Rotate(Vector3 eulerAngles, Space relativeTo) {
  const Quaternion turn = Quaternion::Euler(eulerAngles);
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * Rotation());
  }
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
  const Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
  SetRotation(Quaternion::AngleAxis(angle, worldAxis) * Rotation());
}

Vector3 Transform::LossyScale() const {
  if (parent_ == nullptr) return localScale_;
  // The scale left once the world rotation is taken out of the world matrix.
  const Matrix4x4 unrotated =
      Matrix4x4::Rotate(Quaternion::Inverse(Rotation())) * LocalToWorldMatrix();
  return {unrotated(0, 0), unrotated(1, 1), unrotated(2, 2)};
}

// A frame reads the world matrix of each drawn item and, through each, of every parent up the
// chain (a canvas's items one root each): worked out again at every read, the chain was a
// twelfth of the frame's recording. The comparisons are of bits: the same bits give the same
// product.
const Matrix4x4& Transform::WorldMatrix() const {
  static std::uint64_t lastStamp = 0;
  const WorldMemo* parentMemo = nullptr;
  if (parent_ != nullptr) {
    parent_->WorldMatrix();
    parentMemo = &parent_->memo_;
  }
  WorldMemo& memo = memo_;
  const std::uint64_t parentStamp = parentMemo != nullptr ? parentMemo->stamp : 0;
  if (memo.stamp != 0 && memo.parent == parent_ && memo.parentStamp == parentStamp &&
      std::memcmp(&memo.position, &localPosition_, sizeof localPosition_) == 0 &&
      std::memcmp(&memo.rotation, &localRotation_, sizeof localRotation_) == 0 &&
      std::memcmp(&memo.scale, &localScale_, sizeof localScale_) == 0) {
    return memo.world;
  }
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  memo.world = parentMemo != nullptr ? parentMemo->world * local : local;
  memo.position = localPosition_;
  memo.rotation = localRotation_;
  memo.scale = localScale_;
  memo.parent = parent_;
  memo.parentStamp = parentStamp;
  memo.stamp = ++lastStamp;
  return memo.world;
}

Matrix4x4 Transform::LocalToWorldMatrix() const { return WorldMatrix(); }

Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector3 Transform::TransformPoint(Vector3 point) const {
  return LocalToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  // Step by step from the root, so that a zero scale yields 0 rather than a singular matrix.
  const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(point) : point;
  return DivideScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_),
                     localScale_);
}

Vector3 Transform::TransformDirection(Vector3 direction) const { return Rotation() * direction; }

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
  return Quaternion::Inverse(Rotation()) * direction;
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::Transform)
