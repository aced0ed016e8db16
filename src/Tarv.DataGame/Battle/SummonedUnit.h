#pragma once
// SummonedUnit: a summon in battle. It answers the battle unit contract over a SummonState
// (so the rules treat it like any unit: it takes damage, never through a negative AddHp, and
// is never revived by SetDefeated(false)) and owns the summon's small scene setup: the home
// anchor its visual (SummonActionView) sits under, mirrored by its facing; its name label and
// HP bar (UnitWidgets.h; null by default, so it runs headless); the popup anchors; and the
// staging of an action (drawn just above its target, keeping its world size on the stage,
// then put back).
// Owned by: its GameObject (a scene component); the controller's unit table holds it by plain
// pointer for one battle. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.DataGame/Battle/BattleUnitState.h"
#include "Tarv.DataGame/Battle/SummonActionView.h"
#include "Tarv.DataGame/Battle/SummonState.h"
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.DataGame/Battle/UnitWidgets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Vector3.h"

namespace Engine {
class Canvas;
class SortingGroup;
class Transform;
}  // namespace Engine

namespace Tarv::DataGame {

class SummonedUnit final : public Engine::Behaviour,
                           public BattleUnitState,
                           public SummonedMember,
                           public SummonViewHost {
  ENGINE_COMPONENT(SummonedUnit, Engine::Behaviour)

 public:
  SummonedUnit() = default;

  // ==== Scene setup
  void SetHomeAnchor(Engine::Ref<Engine::Transform> anchor) { homeAnchor_ = std::move(anchor); }
  Engine::Ref<Engine::Transform> HomeAnchor() const { return homeAnchor_; }
  Engine::Ref<SummonActionView> View() const { return view_; }
  void SetPopupAnchor(Engine::Ref<Engine::Transform> anchor) { popupAnchor_ = std::move(anchor); }
  void SetNumberAnchor(Engine::Ref<Engine::Transform> anchor) { numberAnchor_ = std::move(anchor); }
  // The label and the HP bar (the other widgets of the set are not used); none: missing.
  void SetWidgets(UnitWidgets widgets) { widgets_ = std::move(widgets); }
  const UnitWidgets& Widgets() const { return widgets_; }
  // The canvases the label and the bar draw on (each optional); they take the unit's sorting.
  void SetLabelCanvas(Engine::Ref<Engine::Canvas> canvas) { labelCanvas_ = std::move(canvas); }
  void SetFillCanvas(Engine::Ref<Engine::Canvas> canvas) { fillCanvas_ = std::move(canvas); }

  // ==== Own operations
  // ArgumentNullError without a state. Names the label, binds the view (a new behaviour)
  // and fills the bar; the bar follows the state's HP from then on.
  void Bind(std::shared_ptr<SummonState> state);
  const std::shared_ptr<SummonState>& State() const { return state_; }
  void SetState(std::shared_ptr<SummonState> state) { state_ = std::move(state); }
  // ArgumentNullError without a view; InvalidOperationError without a home anchor.
  void SetView(Engine::Ref<SummonActionView> view);
  // Non-zero: not mirrored (FacingTextB); zero: mirrored (FacingTextA).
  void SetFacing(std::int32_t value);
  std::int32_t Facing() const { return facing_; }
  void Layout();
  // Sets the view up once, in play mode and while this component is active and enabled.
  void RegisterView();
  Engine::Ref<SummonActionView> RegisteredView() const { return registeredView_; }
  void SetNameLabel(const std::string& name, std::int64_t level);
  void SetHpBar(std::int64_t hp, std::int64_t maxHp);
  // Before the view plays a skill: the summon is drawn just above the target's group.
  void PrepareAction(const Engine::Ref<Engine::GameObject>& target);
  // ReleaseProp and home pose of the view, not busy; plays the idle state when it has one
  // (then true), else answers whether the home pose came back.
  bool ResetToIdle();
  void CopySortingToCanvases();
  static void CopySortingToCanvas(const Engine::Ref<Engine::Canvas>& canvas,
                                  const Engine::SortingGroup& group);

  // The amount its skills scale (the state's attack, at least 0; 0 without a state).
  std::int64_t GetAttack() const;

  // ==== SummonedMember
  // The state's owner id (empty without a state).
  std::string GetOwnerId() const override { return state_ ? state_->OwnerId : std::string(); }

  // ==== SummonViewHost
  std::string GetSideKey() const override;
  void ReturnHome() override;
  void KeepWorldScale() override;
  void RestoreSorting() override;

  // ==== BattleUnit
  // The state's speed within [1, 2147483647].
  std::int32_t GetSpeed() const override;
  bool IsDefeated() const override;
  // True sets HP 0; false changes nothing (a summon is never revived).
  void SetDefeated(bool value) override;
  std::int64_t GetMaxHp() const override;
  std::int64_t GetMaxEnergy() const override;
  std::int64_t GetEnergy() const override;
  std::int64_t GetHp() const override;
  std::int32_t GetSlotNumber() const override { return slotIndex_ + 1; }
  float GetCleanseChance() const override { return 0.0f; }
  // At least 1.
  std::int32_t GetLevel() const override;
  void AddEnergy(std::int64_t delta) override;
  // Only a heal counts; zero and negative deltas change nothing.
  void AddHp(std::int64_t delta) override;
  void TakeDamage(std::int64_t amount) override;
  // Only raises HP.
  void SetHp(std::int64_t value) override;
  void SetEnergy(std::int64_t value) override;
  // Skipped while registry slot 2 holds no presenter.
  void ShowPopup(const std::string& message, const std::string& style) override;
  void PlayTurnSkipped() override {}
  Engine::Ref<Engine::GameObject> GetVisualObject() const override;
  Engine::Ref<Engine::GameObject> GetGameObject() const override;
  void ReturnToHome() override { ReturnHome(); }
  void ReturnToIdle() override { ResetToIdle(); }
  void PlayHurt() override;
  void PlayDefeat() override;
  void PlayEvade() override;
  void ShowDamageNumber(const std::string& number) override;
  void ShowCriticalNumber(const std::string& number) override;
  // x and y of its world position.
  Engine::Vector2 GetLocalPosition() const override;
  float GetEvasionChance() const override;
  float GetCritChance() const override;
  void PlayAttack() override {}
  void PlayCast() override {}
  void ShowVisual() override;
  void HideVisual() override;
  float GetAccuracy() const override { return 0.0f; }
  float GetDamageBonusPercent() const override { return 0.0f; }
  std::int64_t GetFlatDamageReduction() const override { return 0; }
  void ShowTurnHighlight() override {}
  void HideTurnHighlight() override {}
  void ShowTargetHighlight() override {}
  void HideTargetHighlight() override {}

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  struct ActionSorting {
    Engine::Ref<Engine::SortingGroup> group;
    std::string layer;
    std::int32_t order = 0;
    bool sortAtRoot = false;
    bool enabled = false;
  };

  void OnHpChanged();
  void Unsubscribe();
  void RefreshFill();
  void ShowAt(const Engine::Ref<Engine::Transform>& anchor, const std::string& text,
              const std::string& style, int kind) const;

  Engine::Ref<Engine::Transform> homeAnchor_;
  Engine::Ref<SummonActionView> view_;
  UnitWidgets widgets_;
  Engine::Ref<Engine::Canvas> labelCanvas_;
  Engine::Ref<Engine::Canvas> fillCanvas_;
  Engine::Ref<Engine::Transform> popupAnchor_;
  Engine::Ref<Engine::Transform> numberAnchor_;
  std::int32_t facing_ = 0;
  std::shared_ptr<SummonState> state_;
  // The state the HP handler is subscribed to, and its token.
  std::shared_ptr<SummonState> subscribedState_;
  Engine::EventToken hpToken_;
  Engine::Ref<SummonActionView> registeredView_;
  std::optional<ActionSorting> actionSorting_;
  Engine::Vector3 savedWorldScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace Tarv::DataGame
