#pragma once
// The visual of a summoned unit in battle: plays its action and reaction states, stages an
// action (walking over to its owner and back, lending a prop of its own hierarchy to the
// stage at the target) and reports the hit moment (exactly once per action) and the end of
// the action through callbacks the battle controller sets. Without animation (or without a
// clip) timed fallbacks raise the same callbacks, so a headless battle runs on them.
// Owned by: its GameObject (a child of the summoned unit's anchor). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.DataGame/Battle/SummonBehaviour.h"
#include "Tarv.DataGame/Battle/SummonDefinition.h"
#include "Tarv.DataGame/Battle/SummonSkillRecord.h"
#include "Tarv.DataGame/Battle/SummonState.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"

namespace Engine {
class Animator;
class SortingGroup;
class Transform;
}  // namespace Engine

namespace Tarv::DataGame {

// What the view needs of the summoned unit it sits under. The unit implements it; the view
// finds it among its parents' components in Setup (or is handed it through SetHost).
class SummonViewHost {
 public:
  virtual ~SummonViewHost() = default;
  // FacingTextA or FacingTextB.
  virtual std::string GetSideKey() const = 0;
  // Puts the view back under the unit's home anchor at its base scale.
  virtual void ReturnHome() = 0;
  // Keeps the view's world scale after it changed parents.
  virtual void KeepWorldScale() = 0;
  // Gives back the sorting group values the unit saved for an action, if any.
  virtual void RestoreSorting() = 0;

 protected:
  SummonViewHost() = default;
  SummonViewHost(const SummonViewHost&) = default;
  SummonViewHost& operator=(const SummonViewHost&) = default;
};

// Staging data of one action, found by its number formatted as the action's animation key.
struct ActionOffset {
  ENGINE_STRUCT_FIELDS(Number, Prop, MoveSeconds, Offset, OwnerOffsetMirrored,
                       OwnerOffsetUnmirrored, PropScale)
  std::int32_t Number = 0;
  // A proper descendant of the view.
  Engine::Ref<Engine::GameObject> Prop;
  // Above 0 the prop slides to its goal over this time.
  float MoveSeconds = 0.0f;
  Engine::Vector2 Offset;
  Engine::Vector2 OwnerOffsetMirrored;
  Engine::Vector2 OwnerOffsetUnmirrored;
  // Zero: the prop keeps its world size (or takes the view's scale when handed over).
  Engine::Vector2 PropScale;
};

class SummonActionView : public Engine::Behaviour {
  ENGINE_COMPONENT(SummonActionView, Engine::Behaviour)
  ENGINE_FIELDS(BaseScale, HasIdleState, HasDefeatState, HasWaitState, HasHurtState,
                PlaysImmediately, ActionOffsets)
  // Animation events of the view's clips.
  ENGINE_INVOKABLE(OnHitMoment, OnActionEnd, AttachPropNow, AttachPropAtMoment, FireHit,
                   ReleasePropAndReturn, ReleasePropOnly, MoveToOwnerStage, StopAnimation)

 public:
  using Callback = std::function<void()>;

  SummonActionView() = default;

  // ---- Settings
  Engine::Vector2 BaseScale{0.65f, 0.65f};
  bool HasIdleState = true;
  bool HasDefeatState = true;
  bool HasWaitState = true;
  bool HasHurtState = true;
  // False: no animation; the hit comes 0.8 s after PlayAction and the end 0.8 s later.
  bool PlaysImmediately = true;
  std::vector<std::shared_ptr<ActionOffset>> ActionOffsets;

  // ---- Callbacks (no arguments). OnHit and OnFinished are the battle controller's for each
  // automatic turn; OnReturned and OnArrived the board's.
  Callback OnHit;
  Callback OnFinished;
  Callback OnReturned;
  Callback OnArrived;

  // ---- Binding and set-up
  // ArgumentNullError without a state. Makes a new behaviour with the generator given (the
  // battle rebinds it to its own stream; none: a generator seeded by the system).
  void Bind(std::shared_ptr<SummonState> state,
            std::shared_ptr<Engine::RandomStream> random = nullptr);
  const std::shared_ptr<SummonState>& State() const { return state_; }
  Engine::Ref<SummonDefinition> Definition() const { return definition_; }
  void SetDefinition(Engine::Ref<SummonDefinition> definition) {
    definition_ = std::move(definition);
  }
  const std::shared_ptr<SummonBehaviour>& GetBehaviour() const { return behaviour_; }
  // Caches the summoned unit above (SummonViewHost) and the animator, then ResetPose.
  void Setup();
  // The unit that holds the view, when Setup did not find it by itself.
  void SetHost(SummonViewHost* host);
  // ReleaseProp, RestoreHome, not busy, and the idle state when HasIdleState.
  void ResetPose();
  // As Setup, with AltIdleState when the controller has it; nothing without an animator or
  // controller. Answers whether an idle state was played.
  bool ResetPosePreferAlt();
  // The same without caching the components again.
  bool ResetPosePreferAltKeepCache();

  // ---- Actions
  // Prepares an automatic turn's action. ArgumentNullError without a skill.
  void BeginAction(const SummonSkillRecord* skill, std::string_view sideKey);
  // Starts the action state (or the timed path without PlaysImmediately).
  void PlayAction(std::string_view key, bool aimedAtOwner, std::string_view sideKey);
  // PlayAction with the definition's key, aimed at the owner for TargetOwner, on the side of
  // the unit above (FacingTextA without one). ArgumentNullError without a definition.
  void PlayDefinitionAction(const SummonSkillDefinition* definition);
  // Reactions: busy, and the state when its flag is set (and the animator has it), else
  // FinishAction 0.7 s later.
  void PlayDefeat();
  void PlayEvade();
  void PlayHurt();
  // The stage entry of an action that moves to its owner (nothing when it stays in place).
  void MoveToOwnerStage();

  // ---- Animation events
  void OnHitMoment();
  void OnActionEnd();
  void AttachPropNow() { AttachProp(false); }
  void AttachPropAtMoment() { AttachProp(false); }
  // Raises OnHit once while an action is in progress.
  void FireHit();
  void ReleasePropAndReturn();
  void ReleasePropOnly() { ReleaseProp(); }
  void StopAnimation();
  // The disable and enable messages: a suspended view stops its slide and its wait; resumed,
  // it gives its prop back and returns home.
  void Suspend();
  void Resume();

  // ---- Queries
  Engine::Vector3 BaseScaleVector() const { return {BaseScale.x, BaseScale.y, 1.0f}; }
  bool MovesToOwner() const { return movesToOwner_; }
  void SetMovesToOwner(bool value) { movesToOwner_ = value; }
  bool AimedAtOwner() const { return aimedAtOwner_; }
  bool StaysInPlace() const { return staysInPlace_; }
  bool UnmirroredSide() const { return unmirroredSide_; }
  const std::string& CurrentActionKey() const { return currentKey_; }
  bool ActionInProgress() const { return inProgress_; }
  bool IsBusy() const { return busy_; }
  bool IsSuspended() const { return suspended_; }
  // The prop lent to the stage, if any.
  Engine::Ref<Engine::GameObject> AttachedProp() const { return prop_.object; }

  // Back to the saved home pose; false (and nothing changed) when none was saved.
  bool RestoreHome();
  // Gives a lent prop back exactly as it was.
  void ReleaseProp();
  // Lends the current action's prop to the stage at its goal, sliding when animate.
  void AttachProp(bool animate);
  // Ends the current action or reaction (raising a missing hit first), then OnFinished.
  void FinishAction();
  // The ActionOffset of the current key, or null.
  std::shared_ptr<ActionOffset> FindOffset() const;
  // The entry's offset plus the owner offset of the side when aimed at the owner.
  Engine::Vector2 OffsetFor(const ActionOffset* entry) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct SavedPose {
    Engine::Ref<Engine::Transform> parent;
    Engine::Vector3 localPosition;
    Engine::Quaternion localRotation;
    Engine::Vector3 localScale{1.0f, 1.0f, 1.0f};
    std::int32_t siblingIndex = 0;
  };
  struct LentProp {
    Engine::Ref<Engine::GameObject> object;
    SavedPose pose;
    bool wasActive = false;
  };
  struct SavedSorting {
    Engine::Ref<Engine::SortingGroup> group;
    std::string layer;
    std::int32_t order = 0;
    bool enabled = false;
    bool sortAtRoot = false;
  };

  void CacheComponents();
  void PlayState(std::string_view state);
  void PlayReaction(bool hasState, std::string_view state);
  void OnHitThenFinish();
  void CompleteAction();
  void EnterStage();
  float ClipSeconds(std::string_view key) const;
  Engine::Coroutine SlideRoutine(Engine::Vector3 from, Engine::Vector3 goal, float seconds);
  void StopSlide();
  SummonViewHost* Host() const;

  std::shared_ptr<SummonState> state_;
  Engine::Ref<SummonDefinition> definition_;
  std::shared_ptr<SummonBehaviour> behaviour_;

  std::string currentKey_;
  bool aimedAtOwner_ = false;
  bool unmirroredSide_ = false;
  bool movesToOwner_ = false;
  bool staysInPlace_ = false;
  bool inProgress_ = false;
  bool hitFired_ = false;
  bool busy_ = false;
  bool suspended_ = false;
  // Counts actions and reactions, so that a stale timed stand-in of an earlier one does
  // nothing; the wait of the current action also ends with its finish or a suspension.
  std::uint64_t actionGeneration_ = 0;
  std::uint64_t waitGeneration_ = 0;

  std::optional<SavedPose> home_;
  LentProp prop_;
  std::optional<SavedSorting> propSorting_;
  Engine::CoroutineHandle slideRoutine_;

  Engine::Ref<Engine::Component> hostComponent_;
  SummonViewHost* host_ = nullptr;
  Engine::Ref<Engine::Animator> animator_;
};

}  // namespace Tarv::DataGame
