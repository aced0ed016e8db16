#pragma once
// Engine::RuntimeAnimatorController and Engine::AnimatorController: what an Animator plays.
// RuntimeAnimatorController is what the Animator and its callers see (a name and the clips);
// AnimatorController is the one kind there is: bool parameters and one layer of named
// states (a clip and a speed each) with a default state, and transitions from a state or
// from any state, taken when their bool conditions hold and their exit time (if any) has
// been reached. Transitions switch at once (no cross-fades). There are no sub-state
// machines, so a state's short name is its name and its full path "<layer>.<name>".
// The file format is docs/content-format.md's `.controller.json`.
// Owned by: whoever made or loaded it (the content system, a test) through std::shared_ptr;
// it keeps its clips alive; animators hold a Ref. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Object.h"

namespace Engine {

class RuntimeAnimatorController : public Object {
 public:
  // Every clip the states play, each once, in state order.
  virtual std::vector<Ref<AnimationClip>> AnimationClips() const = 0;

 protected:
  RuntimeAnimatorController() = default;
};

// A transition's condition: the bool parameter must have this value.
struct AnimatorCondition {
  std::string parameter;
  bool value = true;
};

class AnimatorController final : public RuntimeAnimatorController {
 public:
  static constexpr std::string_view kDefaultLayerName = "Base Layer";
  static constexpr std::int32_t kAnyState = -1;

  struct Parameter {
    std::string name;
    std::int32_t nameHash = 0;
    bool defaultValue = false;
  };
  struct State {
    std::string name;
    std::int32_t shortNameHash = 0;
    std::int32_t fullPathHash = 0;
    std::shared_ptr<AnimationClip> clip;  // none: the state writes nothing and lasts 1 s
    float speed = 1.0f;
  };
  struct Condition {
    std::int32_t parameter = 0;  // index into Parameters()
    bool value = true;
  };
  struct Transition {
    std::int32_t from = kAnyState;  // a state index, or kAnyState
    std::int32_t to = 0;
    std::vector<Condition> conditions;
    // In the source state's normalised time: the transition waits until the state has
    // played that far.
    std::optional<float> exitTime;
  };

  // ---- Construction ----
  static std::shared_ptr<AnimatorController> Create(
      std::string name = "New Animator Controller",
      std::string layerName = std::string(kDefaultLayerName));
  // Finds the clips states name by {"guid": ...}.
  using AssetResolver = std::function<Ref<Object>(std::string_view guid)>;
  // Reads a `.controller.json` document. Unknown states and parameters, parameter types
  // other than bool, references that are not clips, non-finite speeds or exit times and
  // transitions without a condition or exit time are FormatErrors naming the place
  // ("transitions[2].to: ...").
  static std::shared_ptr<AnimatorController> FromJson(std::string_view json,
                                                      std::string name = "New Animator Controller",
                                                      const AssetResolver& resolver = {});

  // ---- Queries ----
  const std::string& LayerName() const { return layerName_; }
  const std::vector<Parameter>& Parameters() const { return parameters_; }
  const std::vector<State>& States() const { return states_; }
  // Checked in order, the any-state ones before those of the current state.
  const std::vector<Transition>& Transitions() const { return transitions_; }
  // The state an animator starts in (the first added unless set); -1 without states.
  std::int32_t DefaultState() const { return defaultState_; }
  // The state whose short name hash or full path hash this is; -1 when none.
  std::int32_t FindState(std::int32_t hash) const;
  std::int32_t FindParameter(std::int32_t nameHash) const;
  std::vector<Ref<AnimationClip>> AnimationClips() const override;
  // Changes with every edit, so that animators playing the controller catch up.
  std::uint64_t Revision() const { return revision_; }
  std::string TypeName() const override { return "AnimatorController"; }

  // ---- Building ----
  // ArgumentError for an empty or repeated name.
  void AddParameter(std::string name, bool defaultValue = false);
  // Answers the state's index. ArgumentError for an empty or repeated name or a speed that
  // is not finite.
  std::int32_t AddState(std::string name, std::shared_ptr<AnimationClip> clip = nullptr,
                        float speed = 1.0f);
  // ArgumentError for an unknown state.
  void SetDefaultState(std::string_view name);
  // ArgumentError for unknown states or parameters, a non-finite exit time, or neither a
  // condition nor an exit time (such a transition would fire on every evaluation).
  void AddTransition(std::string_view from, std::string_view to,
                     std::vector<AnimatorCondition> conditions,
                     std::optional<float> exitTime = std::nullopt);
  void AddAnyStateTransition(std::string_view to, std::vector<AnimatorCondition> conditions,
                             std::optional<float> exitTime = std::nullopt);

  AnimatorController() = default;  // use Create; public only for make_shared

 private:
  std::int32_t StateIndex(std::string_view name, const char* step) const;
  void Add(std::int32_t from, std::string_view to, std::vector<AnimatorCondition> conditions,
           std::optional<float> exitTime, const char* step);

  std::string layerName_ = std::string(kDefaultLayerName);
  std::vector<Parameter> parameters_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::int32_t defaultState_ = -1;
  std::uint64_t revision_ = 0;
};

}  // namespace Engine
