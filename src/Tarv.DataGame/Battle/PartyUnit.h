#pragma once
// PartyUnit: one unit of the player's party on the battle board. It keeps the unit's battle
// state over its profile (HP, energy, id, place, the flags the rules keep on it), answers the
// battle unit contract for it, and owns its small scene setup: the figure under a home anchor,
// the popup anchors and the board widgets (UnitWidgets.h, all null by default, so a unit
// without widgets runs headless). Units other than the leader carry an automatic skill picker.
// The unit reaches the running battle only through the BattleHost of registry slot 0.
// Owned by: its GameObject (a scene component); the side lists hold it by plain pointer for
// one battle. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.DataGame/Battle/BattleHost.h"
#include "Tarv.DataGame/Battle/BattleUnitState.h"
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.DataGame/Battle/UnitWidgets.h"
#include "Tarv.DataGame/Figures/UnitView.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"

namespace Engine {
class RandomStream;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Tarv::Managers {
struct UnitProfile;
}

namespace Tarv::DataGame {

class AutoSkillPicker;
class UnitFigure;

// ---- Events of the type-keyed bus (published only for the signed-in player's own units,
// except the cooldown ones)
struct PartyHpChanged {
  std::int64_t Hp = 0;
};
struct PartyEnergyChanged {
  std::int64_t Energy = 0;
};
struct PartyCooldownsReduced {
  std::int32_t Amount = 0;
  std::int32_t SkillGroup = 0;
};
struct PartyCooldownsExtended {
  std::int32_t Amount = 0;
  std::int32_t SkillGroup = 0;
};

// The equipped weapon as the basic attack reads it.
struct WeaponRecord {
  std::int64_t BaseDamage = 0;
  bool LevelScaled = false;
  std::int64_t RequiredLevel = 0;
  std::string ContentKey;
  std::string WeaponKind;
  bool HasEffectPrefab = false;
  std::string PresentationKey;
};

// (action kind text, skill or none): TargetKindDefault with a skill, AttackActionKind or
// GuardActionKind without.
using AutoSkillChoice = std::pair<std::string, std::shared_ptr<Data::SkillRecord>>;

class PartyUnit final : public Engine::Behaviour,
                        public BattleUnitState,
                        public PartyMember,
                        public HealBonusHolder,
                        public UnitView {
  ENGINE_COMPONENT(PartyUnit, Engine::Behaviour)
  // The prefab's scene setup: a copy keeps its figure, anchors, highlight and timer start.
  ENGINE_FIELDS(figure_, homeAnchor_, popupAnchor_, numberAnchor_, highlightObject_,
                timerSeconds_)

 public:
  using Callback = std::function<void()>;

  // The figure states the unit plays for its own presentation (the figure's content names
  // them); the turn skipped plays the figure's state C, which ends with event B.
  static constexpr std::string_view AttackStateName = "Attack";
  static constexpr std::string_view CastStateName = "Cast";
  static constexpr std::int32_t DefaultTimerSeconds = 20;

  PartyUnit();
  ~PartyUnit() override;

  // ==== Scene setup (what the prefab holds)
  // The figure: a component implementing UnitFigure (UnitAnimator, or a stand-in). An
  // ArgumentError for a component that is none.
  void SetFigure(Engine::Ref<Engine::Component> figure);
  Engine::Ref<Engine::Component> FigureComponent() const { return figure_; }
  void SetHomeAnchor(Engine::Ref<Engine::GameObject> anchor) { homeAnchor_ = std::move(anchor); }
  Engine::Ref<Engine::GameObject> HomeAnchor() const { return homeAnchor_; }
  void SetPopupAnchor(Engine::Ref<Engine::Transform> anchor);
  void SetNumberAnchor(Engine::Ref<Engine::Transform> anchor);
  // Its game object carries the unit highlight.
  void SetHighlightObject(Engine::Ref<Engine::GameObject> object) {
    highlightObject_ = std::move(object);
  }
  // Replaces every widget; a widget set to none is missing (see each operation).
  void SetWidgets(UnitWidgets widgets);
  const UnitWidgets& Widgets() const { return widgets_; }
  // The rectangles of the unit's HP bar graphic and of the name label over it, for a guide
  // pointing at an opponent the stage made a party unit; none when the widget is not an
  // engine one.
  Engine::Ref<Engine::RectTransform> GetHpBarRect() const;
  Engine::Ref<Engine::RectTransform> GetHpTextRect() const;
  // The battle's stream: every roll of the unit and of its picker draws from it. The
  // controller hands it in when it adds the unit.
  void SetRandomStream(Engine::RandomStream* random);
  Engine::RandomStream* RandomStream() const { return random_; }

  // ==== Own operations
  // Start-up: saves the sorting order, sorts the canvases, hooks the button.
  void Init();
  void Place(const std::string& sideText, std::int32_t position);
  // A unit standing on a stage of its own (not placed by the board) that the battle plays: it
  // chooses its actions as a placed opponent does.
  void ChooseAutomatically();
  // Binds the profile: the figure is dressed, HP and energy start full, the labels, badge,
  // definitions and the picker follow. A failed step ends the task with its failure.
  Engine::Task<void> SetProfileAsync(std::shared_ptr<Managers::UnitProfile> profile);
  void RefreshNameLabel();
  void RefreshHpBar();
  void ApplyCanvasSorting();
  void HookButton();
  void DisableButton();
  void OnClicked();

  // The leader's command countdown: 20 s, the label counting down from 19; paused, it holds.
  void StartTurnTimer(Callback onTimeout);
  void StopTurnTimer();
  void PauseTurnTimer() { timerPaused_ = true; }
  void ResumeTurnTimer() { timerPaused_ = false; }
  void ShowTurnTimer();
  bool IsTurnTimerRunning() const;

  void UseItem(const BattleItemRecord& item);
  std::int64_t BoostHeal(std::int64_t amount);
  void HealWithBonus(std::int64_t amount);
  void RestoreEnergyWithBonus(std::int64_t amount);
  void PlayItemUse();
  void PlayEscape();
  void PlayState(std::string_view stateName);
  // The attack of a weapon kind's animation key; its figure reports hit and end.
  void PlayAttack(std::string_view animationKey);
  void Revive();
  // Event B of the figure: the sorting order comes back, then the completion callback when
  // set, else the given callback.
  void SetAnimationEndAction(Callback callback);
  // Event C of the figure.
  void SetAnimationHitAction(Callback callback);
  bool IsSourceCBlocked() const;
  Data::EffectRecordList GetEffectSources() const;
  void MarkAndRun(const Callback& callback);
  // The controller's automatic action for a unit other than the leader; NullReferenceError
  // without a live picker.
  AutoSkillChoice ChooseAction(BattleUnit& target);
  // The skills the status view shows: at most four (a partial shuffle on the shared
  // generator when there are five or more).
  std::vector<Engine::Ref<Engine::Object>> GetStatusSkills() const;
  UnitStatusView* GetStatusView() const { return widgets_.StatusView.get(); }
  UnitBadge* GetBadge() const { return widgets_.Badge.get(); }
  Engine::Ref<AutoSkillPicker> SkillPicker() const { return skillPicker_; }
  void SetSkillPicker(Engine::Ref<AutoSkillPicker> picker) { skillPicker_ = std::move(picker); }
  // The appearance (the figure's object) hidden while a weapon effect plays in its place.
  void HideAppearance() { HideVisual(); }
  void ShowAppearance() { ShowVisual(); }
  // The equipped weapon the basic attack reads; none: no weapon.
  const WeaponRecord* GetWeapon() const { return weapon_ ? &*weapon_ : nullptr; }
  void SetWeapon(std::optional<WeaponRecord> weapon) { weapon_ = std::move(weapon); }
  // The profile's power value; NullReferenceError without a profile.
  std::int64_t GetPowerValue() const;
  // The key the stage presents the unit's visual by.
  const std::string& GetVisualKey() const { return visualKey_; }
  void SetVisualKey(std::string key) { visualKey_ = std::move(key); }

  // ==== Plain state
  const std::string& SideKey() const { return sideKey_; }
  std::int32_t SlotNumber() const { return slotNumber_; }
  std::int32_t TimerSeconds() const { return timerSeconds_; }
  const std::vector<Engine::Ref<Data::EffectDefinition>>& CachedDefinitions() const {
    return cachedDefinitions_;
  }
  std::int32_t SavedSortingOrder() const { return savedSortingOrder_; }
  bool TimerPaused() const { return timerPaused_; }
  void SetTimerPaused(bool value) { timerPaused_ = value; }
  Callback ClickAction() const { return clickAction_; }
  void SetClickAction(Callback action) { clickAction_ = std::move(action); }
  bool GetFollowUpPending() const { return followUpPending_; }
  void SetFollowUpPending(bool value) { followUpPending_ = value; }
  bool GetIsReady() const { return isReady_; }
  void SetIsReady(bool value) { isReady_ = value; }
  const std::shared_ptr<Managers::UnitProfile>& Profile() const { return profile_; }
  void SetProfile(std::shared_ptr<Managers::UnitProfile> profile) { profile_ = std::move(profile); }
  bool GetActionRan() const { return actionRan_; }
  void SetActionRan(bool value) { actionRan_ = value; }
  bool GetFallenAgain() const { return fallenAgain_; }
  void SetFallenAgain(bool value) { fallenAgain_ = value; }

  // ==== PartyMember, HealBonusHolder
  // 0 below AttributeB 1; else AttributeB x 0.4 plus every FollowUpTrait value.
  float GetFollowUpChance() const override;
  std::int32_t GetHealBonusPercent() const override;

  // ==== UnitView
  Engine::Ref<Engine::GameObject> GetViewObject() override;
  std::shared_ptr<Managers::UnitProfile> GetProfile() override { return profile_; }

  // ==== BattleUnit
  std::int32_t GetSpeed() const override;
  bool IsDefeated() const override { return isDefeated_; }
  void SetDefeated(bool value) override { isDefeated_ = value; }
  std::int64_t GetMaxHp() const override;
  std::int64_t GetMaxEnergy() const override;
  std::int64_t GetEnergy() const override { return energy_; }
  std::int64_t GetHp() const override { return hp_; }
  std::string GetSideKey() const override { return sideKey_; }
  std::int32_t GetSlotNumber() const override { return slotNumber_; }
  float GetCleanseChance() const override;
  std::int32_t GetLevel() const override;
  void RefreshStats() override;
  void AddEnergy(std::int64_t delta) override;
  void AddHp(std::int64_t delta) override;
  void SetHp(std::int64_t value) override;
  void SetEnergy(std::int64_t value) override;
  // Popups are skipped while registry slot 2 holds no presenter.
  void ShowPopup(const std::string& message, const std::string& style) override;
  void PlayTurnSkipped() override;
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
  void PlayAttack() override;
  void PlayCast() override;
  void ShowVisual() override;
  void HideVisual() override;
  float GetReflectChance() const override;
  std::int64_t GetCritDamageBonus() const override;
  void OnTurnStart() override;
  float GetAccuracy() const override;
  float GetDamageBonusPercent() const override;
  std::int64_t GetAuxStatB() const override { return 0; }
  std::int64_t GetFlatDamageReduction() const override;
  std::int64_t GetDamageReductionPercent() const override;
  float GetAuxStatC() const override { return 0.0f; }
  Data::EffectRecordList GetEffectDefinitions() const override { return GetEffectSources(); }
  Data::EffectRecordList GetSourceCEffects() const override;
  Data::EffectRecordList GetSourceAEffects() const override;
  Data::EffectRecordList GetSourceBEffects() const override;
  std::shared_ptr<Data::EffectRecord> FindEffect(std::string_view key) const override;
  std::shared_ptr<Data::EffectRecord> FindSourceCEffect(std::string_view key) const override;
  void ShowTargetMarker() override;
  void HideTargetMarker() override;
  void SetSortingOrder(std::int32_t order) override;
  void RestoreSortingOrder() override;
  std::pair<std::string, Engine::Ref<Engine::Object>> ShowStatusView() override;
  bool HideStatusView() override;
  void ReduceCooldowns(std::int32_t amount, std::int32_t skillGroup) override;
  void ExtendCooldowns(std::int32_t amount, std::int32_t skillGroup) override;
  void ShowTurnHighlight() override;
  void HideTurnHighlight() override;
  void ShowTargetHighlight() override;
  void HideTargetHighlight() override;
  SkillRecordList GetSkills() const override;

 protected:
  void Start() override { Init(); }

 private:
  Managers::UnitProfile& RequireProfile(std::string_view step) const;
  UnitFigure& RequireFigure(std::string_view step) const;
  Engine::Ref<Engine::Transform> FigureTransform(std::string_view step) const;
  void PublishHp() const;
  void PublishEnergy() const;
  void FinishRegeneration(float regen, bool hpRegen, float hpPercent);
  Engine::Coroutine TimerRoutine(Callback onTimeout);
  float SumOfKeys(std::initializer_list<std::string_view> keys) const;

  // Scene setup
  // The figure's contract is read from figure_ at each use: a copy made from a prefab holds
  // only the remapped reference.
  Engine::Ref<Engine::Component> figure_;
  Engine::Ref<Engine::GameObject> homeAnchor_;
  Engine::Ref<Engine::Transform> popupAnchor_;
  Engine::Ref<Engine::Transform> numberAnchor_;
  Engine::Ref<Engine::GameObject> highlightObject_;
  UnitWidgets widgets_;
  Engine::Ref<AutoSkillPicker> skillPicker_;
  Engine::RandomStream* random_ = nullptr;

  // State, in the order the board and the rules use it
  std::string sideKey_;
  std::int32_t slotNumber_ = 0;
  std::int32_t timerSeconds_ = DefaultTimerSeconds;
  std::vector<Engine::Ref<Data::EffectDefinition>> cachedDefinitions_;
  Callback clickAction_;
  std::int32_t savedSortingOrder_ = 0;
  Engine::CoroutineHandle timerRoutine_;
  bool timerPaused_ = false;
  bool followUpPending_ = false;
  bool isReady_ = false;
  std::shared_ptr<Managers::UnitProfile> profile_;
  bool actionRan_ = false;
  bool isDefeated_ = false;
  std::int64_t hp_ = 0;
  std::int64_t energy_ = 0;
  bool fallenAgain_ = false;
  std::optional<WeaponRecord> weapon_;
  std::string visualKey_;
};

}  // namespace Tarv::DataGame
