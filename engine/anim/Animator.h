#pragma once
// Engine::Animator: plays the states of a RuntimeAnimatorController on the object tree below
// it. Once a frame, in the player loop's Animators phase, every active and enabled animator
// is evaluated with the frame's scaled delta times its speed:
//   1. a pending Play takes effect (the state starts at its normalised time);
//   2. the state's time advances by delta x animator speed x state speed;
//   3. the pose is written: each curve of the state's clip sets its declared field
//      (Component::FindField) at the clip time, and each written component refreshes from
//      its fields (OnFieldsChanged);
//   4. the clip's events between the old and the new time fire in time order (a state that
//      has just started includes its start time; loops fire their events again; a Play that
//      jumps over an event skips it), calling the named member on every behaviour of the
//      animator's object that declares it (ENGINE_INVOKABLE);
//   5. the transitions are checked; the first that holds switches to its state at once,
//      which starts at time 0 at the next evaluation;
//   6. the behaviours of the written objects get OnDidApplyAnimationProperties.
// A disabled animator (or one on an inactive object) advances nothing and fires no events;
// its pose stays. Re-enabled, it resumes where it was with KeepAnimatorStateOnDisable, and
// otherwise starts over in the default state with the parameters at their defaults.
// Curves are bound to the tree the first time a clip plays; Rebind binds them again. A
// curve whose object, component or field is missing is skipped with one warning.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class AnimationClipBinding;

// A layer's current state when it was asked for (a value: it does not follow later changes).
class AnimatorStateInfo {
 public:
  AnimatorStateInfo() = default;
  AnimatorStateInfo(std::int32_t shortNameHash, std::int32_t fullPathHash, float normalizedTime,
                    float length, bool loop)
      : shortNameHash_(shortNameHash),
        fullPathHash_(fullPathHash),
        normalizedTime_(normalizedTime),
        length_(length),
        loop_(loop) {}

  std::int32_t ShortNameHash() const { return shortNameHash_; }
  std::int32_t FullPathHash() const { return fullPathHash_; }
  // The state's time over its clip's length: 0 at the start, 1 at the end of the first
  // pass; it goes on growing past 1 (a looping state's whole part counts its loops).
  float NormalizedTime() const { return normalizedTime_; }
  // Seconds one pass takes at the current speeds: clip length / |state speed x animator
  // speed|; infinite while either speed is 0.
  float Length() const { return length_; }
  bool Loop() const { return loop_; }
  // Whether the name (short, or the full path "Base Layer.Name") is this state's.
  bool IsName(std::string_view name) const;

 private:
  std::int32_t shortNameHash_ = 0;
  std::int32_t fullPathHash_ = 0;
  float normalizedTime_ = 0.0f;
  float length_ = 0.0f;
  bool loop_ = false;
};

class Animator final : public Behaviour {
  ENGINE_COMPONENT(Animator, Behaviour)
  ENGINE_FIELDS(runtimeAnimatorController_, speed_, keepAnimatorStateOnDisable_)

 public:
  Animator();
  ~Animator() override;

  // CRC-32 of the name's UTF-8 bytes as a signed 32-bit number: the hash of state and
  // parameter names (short names, and full paths "Base Layer.Name").
  static std::int32_t StringToHash(std::string_view name);

  // ---- Setup ----
  Ref<Engine::RuntimeAnimatorController> RuntimeAnimatorController() const {
    return runtimeAnimatorController_;
  }
  // A new controller starts in its default state at time 0 (at the next evaluation).
  void SetRuntimeAnimatorController(Ref<Engine::RuntimeAnimatorController> controller);
  // Multiplies every state's speed; 0 holds the pose. ArgumentOutOfRangeError when not finite.
  float Speed() const { return speed_; }
  void SetSpeed(float speed);
  bool KeepAnimatorStateOnDisable() const { return keepAnimatorStateOnDisable_; }
  void SetKeepAnimatorStateOnDisable(bool keep) { keepAnimatorStateOnDisable_ = keep; }

  // ---- States ----
  // Starts the state at normalizedTime (0: its start; also when it is the current state,
  // which then restarts) at the animator's next evaluation: this frame's Animators phase,
  // or at once through Update(0). Until then the state info shows the previous state. A
  // later Play before that evaluation replaces this one. A state the controller does not
  // have, a layer other than 0 (or -1, any layer), or no controller: a warning, and
  // nothing is played.
  void Play(std::string_view stateName, std::int32_t layer = 0, float normalizedTime = 0.0f);
  // Hash 0 is the current state (restarted at normalizedTime).
  void Play(std::int32_t stateNameHash, std::int32_t layer = 0, float normalizedTime = 0.0f);
  // Whether the controller has a state with this short name hash or full path hash.
  bool HasState(std::int32_t layer, std::int32_t stateHash) const;
  // Layer 0's current state (empty without a controller or for another layer).
  AnimatorStateInfo GetCurrentAnimatorStateInfo(std::int32_t layer) const;

  // ---- Parameters ----
  // An unknown parameter (or no controller) logs a warning; GetBool then answers false.
  void SetBool(std::string_view name, bool value);
  void SetBool(std::int32_t nameHash, bool value);
  bool GetBool(std::string_view name) const;
  bool GetBool(std::int32_t nameHash) const;

  // ---- Driving by hand ----
  // Evaluates now, as the loop does, by deltaTime seconds (times the speeds): Update(0)
  // applies a pending Play and writes the current pose at once. Works on a disabled
  // animator too, but only an active and enabled one fires events.
  void Update(float deltaTime);
  // Binds the curves to the tree as it is now (parts added since are found) and returns to
  // the default state at time 0 with default parameters; disabled animators too. The pose
  // changes at the next evaluation.
  void Rebind();
  // Nothing: there is no recorder to stop.
  void StopPlayback() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFieldsChanged() override;

 private:
  friend class AnimatorRunner;

  struct Pending {
    std::int32_t state = 0;
    float normalizedTime = 0.0f;
  };

  // The controller while it lives (the one kind there is), else nullptr.
  const AnimatorController* Controller() const;
  // Brings the runtime state in line with the controller: a new one starts over in its
  // default state; one edited since gains its new parameters and states.
  const AnimatorController* Sync();
  void ResetState(const AnimatorController& controller);
  std::int32_t ResolveState(const AnimatorController& controller, std::int32_t hash,
                            std::int32_t layer, const std::string& shown);
  std::int32_t ParameterIndex(std::int32_t nameHash, std::string_view shown) const;
  AnimationClipBinding* BindingFor(const AnimatorController& controller, std::int32_t state);
  void DropBindings();
  // One pass of the state in state seconds (its clip's length; 1 s without a clip).
  static double Duration(const AnimatorController::State& state);
  void Evaluate(double deltaTime);
  void FireEvents(const AnimationClip& clip, double from, double to, bool includeStart,
                  double duration);
  void CallEvent(const AnimationEvent& event, const std::string& clipName);
  void CheckTransitions(const AnimatorController& controller);

  Ref<Engine::RuntimeAnimatorController> runtimeAnimatorController_;
  float speed_ = 1.0f;
  bool keepAnimatorStateOnDisable_ = false;

  // ---- Runtime state, derived from the controller ----
  // The controller the state was made for (held, so that its identity stays unique).
  Ref<Engine::RuntimeAnimatorController> synced_;
  const AnimatorController* syncedTyped_ = nullptr;
  std::uint64_t syncedRevision_ = 0;
  std::uint64_t generation_ = 0;  // counts resets, so an evaluation sees one made under it
  std::int32_t state_ = -1;
  double time_ = 0.0;  // state seconds, growing past the clip's length
  // The state began at time_ and no evaluation has played it yet: its start counts for
  // events.
  bool started_ = false;
  std::vector<std::uint8_t> parameters_;
  std::optional<Pending> pending_;
  std::vector<std::shared_ptr<AnimationClipBinding>> bindings_;  // per state, made when played
  std::vector<std::shared_ptr<AnimationClipBinding>> retired_;   // dropped during an evaluation
  std::int32_t evaluating_ = 0;                                  // nested evaluations running
  std::set<std::string, std::less<>> warnedEvents_;              // events without a receiver
  std::int32_t listSlot_ = -1;  // in the Animators phase's list while enabled
};

}  // namespace Engine
