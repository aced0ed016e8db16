#pragma once
// The component on the root of an enemy unit's visual: what belongs to the unit kind rather
// than to the battle. It holds the stats record and the action set of its object, chooses
// the unit's next action (the basic one, or one filtered by HP and then picked by rotation
// or weighted draw), keeps the entries' cooldowns, and plays the action and reaction states,
// with timed fallbacks when animations are off or a state is missing, raising three
// callbacks towards its unit: clicked, hit moment and action end.
// Owned by: its GameObject (the visual instance under the enemy unit). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Tarv.DataGame/ActionSets/AnchorRegistry.h"
#include "Tarv.DataGame/Battle/ContentDefinition.h"
#include "Tarv.DataGame/Battle/DefinitionEntry.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Vector3.h"

namespace Engine {
class Animator;
class Button;
class RandomStream;
class Transform;
}  // namespace Engine

namespace Tarv::DataGame {

class EnemyUnit;

class UnitBehaviour : public Engine::Behaviour {
  ENGINE_COMPONENT(UnitBehaviour, Engine::Behaviour)
  ENGINE_FIELDS(settings_, statsFlag_, displayScaleX_, displayScaleY_, useRotation_,
                playIdleOnStart_, hasReactionA_, hasWaitState_, hasReactionC_, animateActions_,
                secondVector_, anchorsA_, anchorsB_)
  // Entry points for the visual's own content (animation events).
  ENGINE_INVOKABLE(RaiseHit, RaiseActionEnd, RaiseClicked, MoveToAnchor, UseAnchor, AttachToAnchorA,
                   AttachToAnchorB, StopAnimation, FocusPresent, FocusLeave, HideDefaultChild,
                   ApplyAppearance)

 public:
  using Callback = std::function<void()>;
  // May return another record than the one handed in.
  using StatsModifier = std::function<std::shared_ptr<EnemyStats>(std::shared_ptr<EnemyStats>)>;

  UnitBehaviour();
  ~UnitBehaviour() override;

  // Whether the key belongs to the alternative unit family (Data::TextUtil::HasFixedAffix):
  // such units load another prefab family and forward no clicks.
  static bool HasFixedAffix(std::string_view key);

  // ---- Settings of the prefab
  Engine::Ref<EnemyStatsSource> Settings() const { return settings_; }
  void SetSettings(Engine::Ref<EnemyStatsSource> settings) { settings_ = std::move(settings); }
  bool StatsFlag() const { return statsFlag_; }
  void SetStatsFlag(bool value) { statsFlag_ = value; }
  bool UseRotation() const { return useRotation_; }
  void SetUseRotation(bool value) { useRotation_ = value; }
  bool PlayIdleOnStart() const { return playIdleOnStart_; }
  void SetPlayIdleOnStart(bool value) { playIdleOnStart_ = value; }
  // Reaction A (defeat), the wait reaction (evasion) and reaction C (hurt) are animated.
  bool HasReactionA() const { return hasReactionA_; }
  void SetHasReactionA(bool value) { hasReactionA_ = value; }
  bool HasWaitState() const { return hasWaitState_; }
  void SetHasWaitState(bool value) { hasWaitState_ = value; }
  bool HasReactionC() const { return hasReactionC_; }
  void SetHasReactionC(bool value) { hasReactionC_ = value; }
  bool AnimateActions() const { return animateActions_; }
  void SetAnimateActions(bool value) { animateActions_ = value; }
  void SetDisplayScale(float x, float y) {
    displayScaleX_ = x;
    displayScaleY_ = y;
  }

  // ---- Set-up and display
  // Battle set-up: the animator and action set of this object, the stats from Settings (or
  // an empty record without) through the modifier, the entries built, idle, click button.
  // NullReferenceError without an action set on the object.
  void Init(EnemyUnit* unit, const StatsModifier& modifier = {});
  // Set-up of a visual shown outside a battle (no unit).
  void InitForDisplay();
  void BindClickButton();
  void SetClickable(bool clickable);
  Engine::Vector3 GetDisplayScale() const { return {displayScaleX_, displayScaleY_, 1.0f}; }
  Engine::Vector3 GetSecondVector() const { return secondVector_; }
  const std::shared_ptr<EnemyStats>& Stats() const { return stats_; }
  bool Busy() const { return busy_; }
  void SetBusy(bool value) { busy_ = value; }
  void HideDefaultChild();
  bool HasAppearanceSource() const;
  Engine::Task<void> ApplyAppearanceAsync();
  void ApplyAppearance();
  // The battle's stream for the weighted draw, the random cooldown and trait rolls; it must
  // outlive the battle. None: the behaviour's own stream, seeded by the system.
  void SetRandomStream(Engine::RandomStream* random) { random_ = random; }
  Engine::RandomStream& Random();

  // ---- Animation
  void PlayIdle();
  void PlayReactionA();
  void PlayWait();
  void PlayReactionC();
  void PlayStateOrFallback(std::string_view state, float fallbackSeconds);
  void PlayActionAnimation(std::string_view state);
  void StopAnimation();
  void RaiseHit();
  void RaiseActionEnd();
  void RaiseClicked();
  void FocusPresent();
  void FocusLeave();
  const std::string& CurrentState() const { return currentState_; }
  Engine::Ref<Engine::Animator> Animator() const { return animator_; }

  // ---- Anchors: entry points the visual's content calls by key. A moves a point's target
  // onto the action stage, B places it there; the attaches take registry A's or B's current
  // target back under that registry. Without the registry nothing happens. The registries
  // are the prefab's, else the ones on this object.
  Engine::Ref<AnchorRegistryA> AnchorsA() const { return anchorsA_; }
  void SetAnchorsA(Engine::Ref<AnchorRegistryA> registry) { anchorsA_ = std::move(registry); }
  Engine::Ref<AnchorRegistryB> AnchorsB() const { return anchorsB_; }
  void SetAnchorsB(Engine::Ref<AnchorRegistryB> registry) { anchorsB_ = std::move(registry); }
  void MoveToAnchor(std::string_view key);
  void UseAnchor(std::string_view key);
  void AttachToAnchorA();
  void AttachToAnchorB();

  // ---- Action choice and cooldowns
  // None while disabled or when the first entry is cooling down. IndexOutOfRangeError for
  // an empty entry list.
  std::shared_ptr<DefinitionEntry> PickBasicAction();
  std::shared_ptr<DefinitionEntry> PickAction();
  // The unit holds an active DisablingDebuffA or DisablingDebuffB (the status table of slot
  // 1 answers; no table: not disabled).
  bool IsDisabled() const;
  // The first entry with the id gets the value; null when no entry has it.
  std::shared_ptr<DefinitionEntry> SetCooldownById(std::int32_t id, std::int32_t value);
  // A random entry without either action flag: its cooldown += delta, not below 0.
  void AddCooldownToRandomEntry(std::int32_t delta);
  void TickCooldowns();
  void RunTurnHooks();
  bool RollTrait(std::string_view key, Engine::RandomStream& random) const;
  bool RollTrait(std::string_view key) { return RollTrait(key, Random()); }
  const std::shared_ptr<DefinitionEntry>& ChosenEntry() const { return chosenEntry_; }
  Engine::Ref<ContentDefinition> ActionSet() const { return actionSet_; }
  Engine::Ref<EnemyUnit> Unit() const { return unit_; }

  // ---- Callbacks, replaced by the unit before each use
  Callback OnClicked;
  Callback OnActionEnd;
  Callback OnHit;

 private:
  const ContentDefinition::EntryList& Entries() const;
  bool HasState(std::string_view state) const;
  void WarnMissingState(std::string_view state);
  void PlayReaction(bool animated, std::string_view state, float missingSeconds);
  void RaiseActionEndAfter(float seconds);

  Engine::Ref<EnemyStatsSource> settings_;
  bool statsFlag_ = false;
  float displayScaleX_ = 0.65f;
  float displayScaleY_ = 0.65f;
  bool useRotation_ = false;
  bool playIdleOnStart_ = false;
  bool hasReactionA_ = false;
  bool hasWaitState_ = false;
  bool hasReactionC_ = false;
  bool animateActions_ = false;
  Engine::Vector3 secondVector_{100.0f, 100.0f, 100.0f};
  Engine::Ref<AnchorRegistryA> anchorsA_;
  Engine::Ref<AnchorRegistryB> anchorsB_;

  Engine::Ref<Engine::Animator> animator_;
  std::string currentState_;
  // The battle unit (none for a display-only visual).
  Engine::Ref<EnemyUnit> unit_;
  std::shared_ptr<DefinitionEntry> chosenEntry_;
  Engine::Ref<Engine::Button> clickButton_;
  std::shared_ptr<EnemyStats> stats_;
  Engine::Ref<ContentDefinition> actionSet_;
  Engine::Ref<Engine::Transform> hiddenChild_;
  bool busy_ = false;
  // Counts action plays: a timed stand-in of a play that was replaced does nothing.
  std::uint64_t playGeneration_ = 0;
  Engine::RandomStream* random_ = nullptr;
  std::unique_ptr<Engine::RandomStream> ownRandom_;
};

}  // namespace Tarv::DataGame
