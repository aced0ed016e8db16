#pragma once
// What the live board asks of a unit view. Every view on the board is a BoardUnitView (an
// engine component, so the presenter can tell a destroyed view from a live one) and a
// BoardUnitRoot. Two roles exist: a UnitView stands at a slot's placeholder or is attached
// to its owner as a companion; a SlotUnitView is the slot's own view of a party unit (it owns
// the turn countdown and can show reactions). Subsystem 5's views implement these; the board
// presenter knows nothing else about them.
// Owned by: the implementing view's GameObject. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarv::Managers {
class UnitProfile;
}

namespace Tarv::Game::Board {

struct BoardResult;
struct UnitViewRequest;

// The attack settings of a view's definition: what a basic round of a slot view plays.
struct BoardAttackSettings {
  bool hasEffectPrefab = false;
  std::string effectPrefabKey;
  std::string attackKind;
};

// The second interface of every board view: its root object and its definition's attack.
class BoardUnitRoot {
 public:
  virtual ~BoardUnitRoot() = default;
  virtual Engine::Ref<Engine::GameObject> RootObject() = 0;
  virtual BoardAttackSettings Definition() = 0;
};

class BoardUnitView : public Engine::Behaviour, public BoardUnitRoot {
  ENGINE_ABSTRACT_COMPONENT(BoardUnitView, Engine::Behaviour)

 public:
  using Callback = std::function<void()>;

  virtual std::string UnitId() const = 0;
  virtual bool IsDefeated() const = 0;
  virtual void SetDefeated(bool value) = 0;
  virtual bool IsDefeatReady() const = 0;
  virtual void SetMarked(bool value) = 0;
  virtual bool IsDefeatAnimating() const = 0;
  virtual void SetDefeatShown(bool value) = 0;
  // Click handlers are told apart by the token AddClickHandler answers.
  virtual std::uint64_t AddClickHandler(Callback handler) = 0;
  virtual void RemoveClickHandler(std::uint64_t token) = 0;
  virtual std::string Side() const = 0;
  virtual std::string PlacementTag() const = 0;
  virtual std::int32_t SlotNumber() const = 0;
  virtual Engine::Ref<Engine::GameObject> HighlightObject() = 0;
  virtual Engine::Ref<Engine::GameObject> TimelinePortrait() = 0;
  virtual void SetHealthFraction(float value) = 0;
  virtual void ApplyStatus(const std::string& value, const std::string& tag) = 0;
  virtual void ApplyStatusKindA(const std::string& value) = 0;
  virtual void ApplyStatusKindB(const std::string& value) = 0;
  virtual void ShowAsTarget() = 0;
  virtual void RefreshMarkers() = 0;
  virtual void SetTargetable(bool value) = 0;
  virtual void ResetPose() = 0;
  virtual void BeginAction() = 0;
  virtual void EndAction() = 0;
  virtual void ResetTransient() = 0;
  virtual void PlayAnimation(const std::string& name) = 0;
  virtual void PlayHit() = 0;
  virtual void PlaySecondReaction() = 0;
  virtual void PlayDefeat() = 0;
  virtual void FinishReaction() = 0;
  virtual void PlayKindC() = 0;
  virtual void PlayKindD() = 0;
  // The view's moments: its reaction is done, and its two apply-the-results moments. A new
  // subscription replaces the earlier one.
  virtual void OnReactionDone(Callback callback) = 0;
  virtual void OnResultsMoment(Callback callback) = 0;
  virtual void OnResultsMomentB(Callback callback) = 0;
  // ClearSlotViews leaves a view that keeps its slot.
  virtual bool KeepInSlot() const { return false; }
};

// One entry of a UnitView's action set.
struct UnitActionEntry {
  std::string displayText;
  std::string animationName;
  std::string presentationKind;
  std::string targetKind;
  std::string rigSetting;

  // The target kind is one of the two group kinds, the first or the second further kind.
  bool IsGroupTarget() const;
  bool IsTargetKindX() const;
  bool IsTargetKindY() const;
};

// A unit at a slot's placeholder, or a companion attached to its owner's slot.
class UnitView : public BoardUnitView {
  ENGINE_ABSTRACT_COMPONENT(UnitView, BoardUnitView)

 public:
  virtual std::string Kind() const = 0;
  // The kind text is the companion kind (BoardTexts::kCompanionKind).
  bool IsAttachedKind() const;
  // ArgumentError when the result names another unit.
  virtual void ApplyResult(const BoardResult& result) = 0;
  virtual std::optional<UnitActionEntry> FindAction(const std::string& key) = 0;
  virtual void PrepareForAction(const UnitActionEntry& skill,
                                const Engine::Ref<Engine::GameObject>& target) = 0;
  virtual void KeepWorldScale() = 0;
  virtual void PlaySkillAnimation(const UnitActionEntry& skill) = 0;
  virtual Engine::Ref<Engine::GameObject> VisualRoot() = 0;
  // The rig: whether there is one, whether it is in its special mode, and its reposition.
  virtual bool HasRig() const = 0;
  virtual bool RigInSpecialMode() const = 0;
  virtual void RigReposition() = 0;
  // The spawner's set-up: side key, slot number and the load of the request (faults when the
  // load fails).
  virtual void SetSide(const std::string& side) = 0;
  virtual void SetSlotNumber(std::int32_t slot) = 0;
  virtual Engine::Task<void> LoadAsync(const UnitViewRequest& request, std::int32_t option) = 0;
};

// The slot's own view of a party unit.
class SlotUnitView : public BoardUnitView {
  ENGINE_ABSTRACT_COMPONENT(SlotUnitView, BoardUnitView)

 public:
  // Keeps the player presenter from opening the own turn.
  virtual bool TurnBlocked() const = 0;
  virtual Engine::Ref<Engine::Transform> GetEffectAnchor() = 0;
  virtual void StartTurnCountdown(Callback onTimeout) = 0;
  virtual void PauseTurnCountdown() = 0;
  virtual void ResumeTurnCountdown() = 0;
  virtual void StopTurnCountdown() = 0;
  virtual void ShowTurnCountdown() = 0;
  // The spawner's set-up: unit id, side key, slot number and the load of the profile.
  virtual void SetUnitId(const std::string& unitId) = 0;
  virtual void SetSide(const std::string& side) = 0;
  virtual void SetSlotNumber(std::int32_t slot) = 0;
  virtual Engine::Task<void> LoadAsync(std::shared_ptr<Managers::UnitProfile> profile) = 0;
};

}  // namespace Tarv::Game::Board
