#pragma once
// Engine::AnimationClipBinding: one clip's curves resolved against one object tree, i.e. the
// declared fields (Component::FindField) each curve writes. Animators keep one per clip
// until they are rebound; SampleAnimation makes one per call. Writing goes through the
// field declarations, then each written component refreshes from its fields
// (Component::OnFieldsChanged), as after a prefab read.
// Internal to the animation code. Owned by: its animator (or the sampling call).
// Thread: main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Engine {

class AnimationClipBinding {
 public:
  AnimationClipBinding() = default;

  // ---- Resolving properties (shared with the clip reader's checks) ----
  // The float a float curve writes: a float field, or one component of a vector, quaternion
  // or colour field ("localPosition.x"); nullptr when the component declares neither.
  static float* FindFloat(Component& component, std::string_view propertyName);
  // Whether a bool curve can write this property of the component (a bool field, or a
  // behaviour's `enabled`).
  static bool HasBool(Component& component, std::string_view propertyName);
  // Whether the component declares a reference field (Ref<T>) of that name.
  static bool HasReference(const Component& component, std::string_view propertyName);
  // Sets that field through its declaration; FormatError when the value is not a T.
  static void WriteReference(Component& component, const std::string& propertyName,
                             const Ref<Object>& value);
  // The type name that stands for the GameObject itself, and its one animatable property.
  static constexpr std::string_view kGameObjectType = "GameObject";
  static constexpr std::string_view kActiveProperty = "active";

  // ---- Binding ----
  // Resolves every curve of the clip against the tree under root (the clip is kept alive).
  // Each curve that cannot be bound is skipped with one warning naming `who` ("Animator on
  // 'Hero'").
  void Bind(std::shared_ptr<const AnimationClip> clip, GameObject& root, const std::string& who);
  // The clip bound (kept alive while the binding lives); only after Bind.
  const AnimationClip& Clip() const { return *clip_; }
  // Bound to this clip as it is now (an edited clip needs binding again).
  bool IsBoundTo(const AnimationClip* clip) const {
    return clip_ != nullptr && clip_.get() == clip && revision_ == clip->Revision();
  }

  // ---- Writing ----
  // Writes every bound curve at the clip time, then refreshes each written component.
  // Targets destroyed since binding are skipped.
  void Write(float clipTime);
  // OnDidApplyAnimationProperties to the behaviours of every written object (Animators, which
  // have no use for it, are left out).
  void SendApplied();

  std::size_t BoundCurveCount() const { return floats_.size() + bools_.size() + objects_.size(); }

 private:
  struct FloatTarget {
    float* field;
    const AnimationCurve* curve;
    std::uint32_t component;
  };
  enum class BoolKind : std::uint8_t { Field, Enabled, Active };
  struct BoolTarget {
    BoolKind kind;
    bool* field;  // BoolKind::Field
    const std::vector<BoolKeyframe>* keys;
    std::uint32_t component;  // BoolKind::Field, BoolKind::Enabled
    std::uint32_t object;     // BoolKind::Active
  };
  struct ObjectTarget {
    std::string propertyName;
    const std::vector<ObjectKeyframe>* keys;
    std::uint32_t component;
  };
  // A written object and the behaviours it had when last looked at, so that sending the
  // message allocates nothing until its components change.
  struct WrittenObject {
    Ref<GameObject> object;
    std::vector<Ref<Component>> components;
    std::vector<Ref<Behaviour>> behaviours;
  };

  std::uint32_t ComponentSlot(Component& component);
  std::uint32_t ObjectSlot(GameObject& object);
  static void Collect(WrittenObject& written);

  std::shared_ptr<const AnimationClip> clip_;
  std::uint64_t revision_ = 0;
  std::vector<FloatTarget> floats_;
  std::vector<BoolTarget> bools_;
  std::vector<ObjectTarget> objects_;
  std::vector<Ref<Component>> components_;  // every component written, once each
  std::vector<WrittenObject> writtenObjects_;
  std::vector<std::uint8_t> alive_;  // per component, during Write
};

}  // namespace Engine
