#pragma once
// One opponent slot of the battle board: the battle state of the unit (id, HP, energy,
// defeated flag, place and sorting) and its board widgets, and the loading of the unit's
// visual prefab, whose UnitBehaviour carries the stats, the action set and the animations.
// The battle rules reach it through BattleUnit and TraitRoller; the controller also calls
// the class operations below (action choice, callbacks, the readiness wait). Widgets left
// unset, and a visual without animations, make it headless.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Tarv.DataGame/Battle/BattleUnitState.h"
#include "Tarv.DataGame/Battle/DefinitionEntry.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.DataGame/Battle/UnitWidgets.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class GameObject;
class RandomStream;
class RectTransform;
class SortingGroup;
class Transform;
}  // namespace Engine

namespace Tarv::DataGame {

class EnemyUnit : public Engine::Behaviour, public BattleUnitState, public TraitRoller {
  ENGINE_COMPONENT(EnemyUnit, Engine::Behaviour)
  ENGINE_FIELDS(popupAnchor_, numberAnchor_, visualRoot_)

 public:
  using Callback = std::function<void()>;
  using StatsModifier = UnitBehaviour::StatsModifier;

  EnemyUnit();
  ~EnemyUnit() override;

  // ---- Set-up
  // SideKey, slot number and index from the position, and the visual root mirrored on the
  // FlipSideKey side.
  void Place(std::string_view sideKey, std::int32_t position);
  // Loads the visual prefab of the key (the alternative family for a key with the fixed
  // affix) inside the unit's lease scope, then initialises its behaviour and fills HP and
  // energy. A unit destroyed meanwhile ends the load quietly.
  Engine::Task<void> LoadVisualAsync(std::string key, StatsModifier modifier = {});
  // Puts an already made visual (its root carrying a UnitBehaviour) in place of a loaded
  // one: steps 5 to 8 of the load. ArgumentError without a UnitBehaviour on the visual.
  void AttachVisual(const Engine::Ref<Engine::GameObject>& visual, StatsModifier modifier = {},
                    bool alternative = false);
  void Despawn();
  // The battle's stream for every roll of the unit (trait rolls, action choice); it must
  // outlive the battle. None: a stream of the unit's own, seeded by the system.
  void SetRandomStream(Engine::RandomStream* random);

  // ---- Widgets: the name label, HP bar, target marker, status view and sorting (the
  // other widgets of the set are not used by an enemy). Every widget starts as its null
  // one; an empty one is skipped (an empty status view answers as none).
  void SetWidgets(UnitWidgets widgets) { widgets_ = std::move(widgets); }
  const UnitWidgets& Widgets() const { return widgets_; }
  void SetVisualRoot(Engine::Ref<Engine::Transform> root) { visualRoot_ = std::move(root); }
  void SetPopupAnchor(Engine::Ref<Engine::Transform> anchor) { popupAnchor_ = std::move(anchor); }
  void SetNumberAnchor(Engine::Ref<Engine::Transform> anchor) { numberAnchor_ = std::move(anchor); }
  Engine::Ref<Engine::Transform> VisualRoot() const { return visualRoot_; }

  // ---- Class operations
  // The behaviour's stats while the behaviour lives, else null.
  std::shared_ptr<EnemyStats> GetDefinition() const;
  Engine::Ref<UnitBehaviour> GetBehaviour() const { return behaviour_; }
  Engine::Ref<Engine::GameObject> GetBehaviourObject() const;
  Engine::Ref<Engine::GameObject> Visual() const { return visual_; }
  // The basic action (when basic) or the behaviour's choice; starts the chosen entry's
  // cooldown and plays its animation. Null when nothing can be chosen.
  std::shared_ptr<DefinitionEntry> ChooseAction(bool basic);
  // The behaviour's basic pick, unchanged (no cooldown, no animation).
  std::shared_ptr<DefinitionEntry> PickBasicAction();
  // The behaviour's action end becomes: the completion callback when one is set at that
  // moment, else this callback.
  void SetActionEndCallback(Callback callback);
  void SetHitCallback(Callback callback);
  // Installs the end callback, then plays the chosen entry's animation.
  void PlayAction(Callback onEnd);
  // At once while the behaviour is not busy; else at the first 0.2 s check after it clears.
  void RunWhenIdle(Callback callback);
  void WaitWhileBusy(Callback callback);
  void MarkAndContinue(const Callback& callback);
  std::shared_ptr<UnitStatusView> GetStatusView() const { return widgets_.StatusView; }
  void RefreshNameLabel();
  void RefreshHpBar();
  // The rectangles of the unit's HP bar graphic and of the text over it (the level and name
  // label), for a guide pointing at them; none when the widget is not an engine one.
  Engine::Ref<Engine::RectTransform> GetHpBarRect() const;
  Engine::Ref<Engine::RectTransform> GetHpTextRect() const;
  // Remembers the sorting order as it is at start-up, and syncs the canvases to it.
  void InitSorting();
  // The selection mark again (the enemy's turn hid it).
  void ShowSelectionMark() { ShowTargetMarker(); }
  bool Marked() const { return marked_; }
  void SetMarked(bool value) { marked_ = value; }
  bool Active() const { return active_; }
  void SetActive(bool value) { active_ = value; }
  // Raw setters: no bar refresh, no limits.
  void SetRawHp(std::int64_t value) { hp_ = value; }
  void SetRawEnergy(std::int64_t value) { energy_ = value; }
  std::int32_t BaseSortingOrder() const { return baseSortingOrder_; }
  // Raised when the visual is clicked (not for the alternative family).
  Callback OnClicked;

  // ---- TraitRoller
  bool RollTrait(std::string_view key, Engine::RandomStream& random) override;
  // The same on the unit's own stream.
  bool RollTrait(std::string_view key);

  // ---- BattleUnit
  std::int32_t GetSpeed() const override;
  bool IsDefeated() const override { return defeated_; }
  void SetDefeated(bool value) override { defeated_ = value; }
  std::int64_t GetMaxHp() const override;
  std::int64_t GetMaxEnergy() const override;
  std::int64_t GetEnergy() const override { return energy_; }
  std::int64_t GetHp() const override { return hp_; }
  std::string GetSideKey() const override { return sideKey_; }
  std::int32_t GetSlotNumber() const override { return slotNumber_; }
  float GetCleanseChance() const override;
  void AddEnergy(std::int64_t delta) override;
  void AddHp(std::int64_t delta) override;
  void SetHp(std::int64_t value) override;
  void SetEnergy(std::int64_t value) override { energy_ = value; }
  void ShowPopup(const std::string& message, const std::string& style) override;
  void PlayTurnSkipped() override {}
  Engine::Ref<Engine::GameObject> GetVisualObject() const override;
  Engine::Ref<Engine::GameObject> GetGameObject() const override;
  void ReturnToHome() override;
  void ReturnToIdle() override;
  void PlayHurt() override;
  void PlayDefeat() override;
  void PlayEvade() override;
  void ShowDamageNumber(const std::string& number) override;
  void ShowCriticalNumber(const std::string& number) override;
  Engine::Vector2 GetLocalPosition() const override;
  float GetEvasionChance() const override;
  float GetCritChance() const override;
  void PlayAttack() override {}
  void PlayCast() override {}
  // The visual is the behaviour's object: shown and hidden with it.
  void ShowVisual() override;
  void HideVisual() override;
  float GetReflectChance() const override;
  void OnTurnStart() override;
  float GetAccuracy() const override;
  float GetDamageBonusPercent() const override { return 0.0f; }
  std::int64_t GetFlatDamageReduction() const override { return 0; }
  void ShowTargetMarker() override;
  void HideTargetMarker() override;
  void SetSortingOrder(std::int32_t order) override;
  void RestoreSortingOrder() override;
  std::pair<std::string, Engine::Ref<Engine::Object>> ShowStatusView() override;
  bool HideStatusView() override;
  // Only group -1 reaches the action set: a random entry's cooldown by amount.
  void ExtendCooldowns(std::int32_t amount, std::int32_t skillGroup) override;
  void ShowTurnHighlight() override {}
  void HideTurnHighlight() override {}
  void ShowTargetHighlight() override;
  void HideTargetHighlight() override;

 protected:
  void Start() override { InitSorting(); }

 private:
  // The stats; NullReferenceError without a live behaviour.
  const EnemyStats& Stats() const;
  UnitBehaviour& RequireBehaviour() const;
  Engine::RandomStream& Random();
  // The visual root, or the unit's own transform without one.
  Engine::Ref<Engine::Transform> VisualParent() const;

  Engine::Ref<Engine::Transform> popupAnchor_;
  Engine::Ref<Engine::Transform> numberAnchor_;
  Engine::Ref<Engine::Transform> visualRoot_;
  UnitWidgets widgets_;

  Engine::Ref<UnitBehaviour> behaviour_;
  Engine::Ref<Engine::GameObject> visual_;
  std::shared_ptr<DefinitionEntry> chosenForPlay_;
  std::int32_t baseSortingOrder_ = 0;
  bool marked_ = false;
  bool active_ = false;
  std::string sideKey_;
  std::int32_t slotNumber_ = 0;
  bool defeated_ = false;
  std::int64_t hp_ = 100;
  std::int64_t energy_ = 0;
  // Counts loads, so that a load overtaken by a newer one drops its result.
  std::uint64_t loadGeneration_ = 0;
  Engine::RandomStream* random_ = nullptr;
  std::unique_ptr<Engine::RandomStream> ownRandom_;
};

}  // namespace Tarv::DataGame
