#pragma once
// Engine::Transform: position, rotation and scale of a GameObject relative to its parent,
// and the hierarchy itself (parent, ordered children, sibling index). World values are
// computed through the parent chain on request.
// Owned by: its GameObject (always its first component); a Transform owns its children's
// GameObjects. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Math/Vector3.h"

namespace Engine {

class GameObject;

// The space a rotation is given in, with the engine's numbering.
enum class Space : std::int32_t { World = 0, Self = 1 };

class Transform : public Component {
  ENGINE_COMPONENT(Transform, Component)
  ENGINE_FIELDS(localPosition_, localRotation_, localScale_)

 public:
  Transform() = default;

  // ---- Hierarchy ----
  Ref<Transform> Parent() const { return Ref<Transform>(parent_); }
  // Same as SetParent(parent, true).
  void SetParent(const Ref<Transform>& parent) { SetParent(parent, true); }
  // Moves this object under parent (nullptr: to the root of its scene), as the last child.
  // worldPositionStays keeps the world position, rotation and scale; otherwise the local
  // values stay. A parent in another scene moves the object to that scene. Activation
  // follows the new parent. A parent inside this object's own subtree is refused.
  void SetParent(const Ref<Transform>& parent, bool worldPositionStays);
  // The topmost transform above this one (itself when it is a root).
  Ref<Transform> Root() const;
  std::int32_t ChildCount() const { return static_cast<std::int32_t>(children_.size()); }
  // IndexOutOfRangeError outside 0..ChildCount()-1.
  Ref<Transform> GetChild(std::int32_t index) const;
  // A descendant by relative path "Child/Grandchild" (inactive ones included), or empty.
  Ref<Transform> Find(std::string_view path) const;
  // Whether this is parent or lies below it.
  bool IsChildOf(const Ref<Transform>& parent) const;

  // Position among the parent's children (or among the scene's roots).
  std::int32_t GetSiblingIndex() const;
  // Clamped into range, like the engine it stands in for.
  void SetSiblingIndex(std::int32_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // ---- Local values ----
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 value);
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion value);
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 value);

  // ---- World values ----
  Vector3 Position() const;
  void SetPosition(Vector3 value);
  Quaternion Rotation() const;
  void SetRotation(Quaternion value);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // The world scale as far as a scale can describe it (exact without skew).
  Vector3 LossyScale() const;

  // Turns the object by Euler angles in degrees (z, then x, then y), about its own axes
  // (Self) or the world's (World).
  void Rotate(Vector3 eulerAngles, Space relativeTo = Space::Self);
  void Rotate(float xAngle, float yAngle, float zAngle, Space relativeTo = Space::Self) {
    Rotate(Vector3{xAngle, yAngle, zAngle}, relativeTo);
  }
  // Turns the object by angle degrees about an axis given in that space.
  void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);

  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const;
  // Local point to world point (position, rotation and scale apply).
  Vector3 TransformPoint(Vector3 point) const;
  Vector3 InverseTransformPoint(Vector3 point) const;
  // Local direction to world direction (rotation only).
  Vector3 TransformDirection(Vector3 direction) const;
  Vector3 InverseTransformDirection(Vector3 direction) const;

 protected:
  // Hooks for derived transforms (RectTransform): after this transform's parent changed,
  // and after its list of children changed.
  virtual void OnParentChanged() {}
  virtual void OnChildrenChanged() {}
  // After a local value changed (set directly or through a world setter).
  virtual void OnLocalValuesChanged() {}
  // After SetParent(parent, true) wrote the local values that keep the world placement under
  // the new parent (a derived transform must take them even when they equal the old ones).
  virtual void OnReparentedKeepingWorld() { OnLocalValuesChanged(); }
  // Sets the local position without OnLocalValuesChanged: for a derived transform that
  // computes its own local position from other values.
  void SetLocalPositionQuietly(Vector3 value) { localPosition_ = value; }
  // The parent without a handle (derived transforms walking up on every read).
  Transform* RawParent() const { return parent_; }

 private:
  friend class GameObject;
  friend class ObjectTree;
  friend class SceneManager;
  friend class ObjectCopier;
  friend class Object;
  friend class PrefabData;

  GameObject* Owner() const { return OwnerUnchecked(); }
  void CheckAlive(const char* step) const;
  const Matrix4x4& WorldMatrix() const;

  // The world matrix last worked out and what it came from: the local values' bits, the
  // parent and the stamp of the parent's own memo then. A memo whose sources all still hold
  // is the matrix they give, so no setter (nor a field written directly, as loading does)
  // needs to mark it; a transform made, moved or under a moved parent works it out again.
  // Each working out takes a new stamp (never reused), which is what a child compares.
  struct WorldMemo {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    const Transform* parent = nullptr;
    std::uint64_t parentStamp = 0;
    std::uint64_t stamp = 0;  // 0: none worked out yet
    Matrix4x4 world;
  };
  mutable WorldMemo memo_;

  Vector3 localPosition_;
  Quaternion localRotation_ = Quaternion::Identity();
  Vector3 localScale_ = Vector3::One();

  Transform* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
};

}  // namespace Engine
