#pragma once
// Engine::AnimationClip: a timeline of values for an object tree: float curves of declared
// fields and of the components of vector and colour fields, stepped bool curves (a
// GameObject's `active`, a behaviour's `enabled`, bool fields), stepped object curves (a
// renderer's sprite), and events that call a named member at a time. Animators play clips;
// SampleAnimation applies one directly. The file format is docs/content-format.md's
// `.anim.json`.
// Owned by: whoever made or loaded it (the content system, a test) through std::shared_ptr;
// controllers keep their clips alive. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace Engine {

class GameObject;

// What a curve drives: the object at `path` below the animated root ("" for the root,
// "Body/Arm" for a descendant), its component whose type is named `type` (a registered
// component type; "Transform" also finds a derived transform; "GameObject" is the object
// itself) and the property: a declared field's data name ("alpha"), one component of a
// Vector2/3/4, Quaternion or Color field ("localPosition.x", "color.a"), or `active` of a
// GameObject.
struct CurveBinding {
  std::string path;
  std::string type;
  std::string propertyName;

  friend bool operator==(const CurveBinding&, const CurveBinding&) = default;
};

// Stepped keys: a key's value holds from its time until the next key (the first key's value
// before it).
struct BoolKeyframe {
  float time = 0.0f;
  bool value = false;
};
struct ObjectKeyframe {
  float time = 0.0f;
  Ref<Object> value;  // empty: the field is cleared
};

// At `time` (seconds into the clip), the member `memberName` is called on every behaviour of
// the animator's object that lists it in ENGINE_INVOKABLE, with the argument.
struct AnimationEvent {
  float time = 0.0f;
  std::string memberName;
  InvokeArgument argument;
};

class AnimationClip final : public Object {
 public:
  static constexpr float kDefaultFrameRate = 60.0f;

  struct FloatCurve {
    CurveBinding binding;
    AnimationCurve curve;
  };
  struct BoolCurve {
    CurveBinding binding;
    std::vector<BoolKeyframe> keys;  // in time order
  };
  struct ObjectCurve {
    CurveBinding binding;
    std::vector<ObjectKeyframe> keys;  // in time order
  };

  // ---- Construction ----
  static std::shared_ptr<AnimationClip> Create(std::string name = "New Animation");
  // Finds the assets that object keys and event arguments name by {"guid": ...}.
  using AssetResolver = std::function<Ref<Object>(std::string_view guid)>;
  // Reads a `.anim.json` document. Unknown component types and fields, negative or
  // non-finite lengths, non-finite keys, events outside the clip and unresolvable guids are
  // FormatErrors naming the place ("curves[1].property: ...").
  static std::shared_ptr<AnimationClip> FromJson(std::string_view json,
                                                 std::string name = "New Animation",
                                                 const AssetResolver& resolver = {});

  // ---- Queries ----
  // Seconds. Unless set, the time of the latest key or event.
  float Length() const;
  float FrameRate() const { return frameRate_; }
  bool IsLooping() const { return looping_; }
  // In time order; events at one time keep the order they were added in.
  const std::vector<AnimationEvent>& Events() const { return events_; }
  const std::vector<FloatCurve>& FloatCurves() const { return floatCurves_; }
  const std::vector<BoolCurve>& BoolCurves() const { return boolCurves_; }
  const std::vector<ObjectCurve>& ObjectCurves() const { return objectCurves_; }
  // No curves at all (events do not count).
  bool Empty() const;
  // Changes with every edit of the curves, so animators know to bind the clip again.
  std::uint64_t Revision() const { return revision_; }
  // Where a state time lands in the clip: wrapped into [0, length) when looping, else held
  // within [0, length] (a finished clip shows its last pose).
  float ClipTimeAt(double stateTime) const;
  std::string TypeName() const override { return "AnimationClip"; }

  // ---- Commands ----
  // ArgumentOutOfRangeError for a negative or non-finite length, or a frame rate not above 0.
  void SetLength(float seconds);
  void SetFrameRate(float framesPerSecond);
  void SetLooping(bool looping) { looping_ = looping; }
  // Each replaces the curve of the same binding, if there is one. Keys of the stepped curves
  // may come in any order; a time that is not finite is an ArgumentError.
  void SetCurve(std::string path, std::string type, std::string propertyName, AnimationCurve curve);
  void SetBoolCurve(std::string path, std::string type, std::string propertyName,
                    std::vector<BoolKeyframe> keys);
  void SetObjectCurve(std::string path, std::string type, std::string propertyName,
                      std::vector<ObjectKeyframe> keys);
  void ClearCurves();
  // ArgumentError for a time that is not finite or an empty member name.
  void AddEvent(AnimationEvent event);

  // Applies every curve at `time` (ClipTimeAt) to the tree under `root` now: the written
  // components refresh from their fields and the behaviours of the written objects get
  // OnDidApplyAnimationProperties. No events. Curves whose object, component or field is
  // missing are skipped with a warning each. ArgumentNullError for an empty or destroyed root.
  void SampleAnimation(const Ref<GameObject>& root, float time) const;

  AnimationClip() = default;  // use Create; public only for make_shared

 private:
  void Edited() { ++revision_; }

  float length_ = 0.0f;
  bool lengthSet_ = false;
  float frameRate_ = kDefaultFrameRate;
  bool looping_ = false;
  std::vector<FloatCurve> floatCurves_;
  std::vector<BoolCurve> boolCurves_;
  std::vector<ObjectCurve> objectCurves_;
  std::vector<AnimationEvent> events_;
  std::uint64_t revision_ = 0;
};

}  // namespace Engine
