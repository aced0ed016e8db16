#pragma once
// BattleGuide: the guided first battle. While the session's guided-battle flag is set it walks
// the player through six steps on the battle command panel: the opponent (continue), the first
// skill, what its count means (continue), Guard, Attack, the first skill again. Each step
// points the spotlight at one control (or the opponent) and lets only the panel action it asks
// for through the panel's action filter; a continue step lets none through. The step after an
// action shows one frame after the battle's next "turn ready" (event 6); any battle action
// (event 7) hides the spotlight until then.
//
// It also shapes the battle: reaching the last step, or the guide ending any other way, sets
// the guide-finished flag (until then the opponent's HP stops at 1), and lowers the opponent's HP to 80 % of the first skill's
// damage so that the last guided use wins.
//
// The opponent it points at and holds is the battle's own: the first of the battle
// controller's opponents (an enemy unit or, as a stage may field them, a party unit); with no
// controller, a unit on a side other than the player's own unit's.
//
// GuideHintAnchor marks the interface element of the battle scene the guard step's note
// stands beside. The tracked world objects the bubble keeps clear of are the party units,
// then the enemy units.
// Owned by: its GameObject. Thread: main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Battle/Guide/GuideSpotlightOverlay.h"
#include "Tarv.UI/Battle/Guide/GuideStep.h"
#include "Tarv.UI/Battle/Guide/WorldMarkerProjector.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::DataGame {
class BattleUnit;
}

namespace Tarv::UI::Panels {

class BattleCommandPanel;

// The marker of the guard step's second target: an interface element of the battle scene.
class GuideHintAnchor final : public Engine::Behaviour {
  ENGINE_COMPONENT(GuideHintAnchor, Engine::Behaviour)
 public:
  GuideHintAnchor() = default;
};

// The six steps; an index outside 0 to 5 is an ArgumentOutOfRangeError.
class GuideStepTable {
 public:
  GuideStepTable() = delete;
  static constexpr std::int32_t kCount = 6;
  static const GuideStep& Get(std::int32_t index);
};

class BattleGuide final : public Engine::Behaviour {
  ENGINE_COMPONENT(BattleGuide, Engine::Behaviour)
  ENGINE_FIELDS(spotlight_, fixedTargets_)

 public:
  static constexpr std::int32_t kFinished = 6;
  static constexpr std::size_t kSoftTargets = 12;
  static constexpr std::size_t kHardTargets = 16;
  static constexpr std::size_t kSoftProviders = 8;
  // The share of the first skill's damage the opponent keeps for the last step.
  static constexpr float kFinishShare = 0.8f;

  BattleGuide();

  void SetSpotlight(Engine::Ref<GuideSpotlightOverlay> spotlight) { spotlight_ = std::move(spotlight); }
  void SetFixedTargets(std::vector<Engine::Ref<Engine::RectTransform>> targets) {
    fixedTargets_ = std::move(targets);
  }

  // ---- Event and button handlers
  void OnTurnReady();
  void OnBattleChanged();
  bool IsExpectedAction(const std::string& key) const;
  void OnPanelAction(const std::string& key);
  void OnContinue();

  // ---- Steps
  void Refresh();
  void ExpectAction(std::optional<std::string> key);
  void ReleasePanel();
  void HideOverlay();
  void Present(std::int32_t index, Engine::Ref<Engine::RectTransform> target,
               Engine::Ref<Engine::RectTransform> secondTarget, const std::string& text,
               std::function<void()> buttonCallback, RectProvider targetProvider);
  bool FindEnemy();
  Engine::Ref<Engine::RectTransform> FindWorldTarget() const;
  Engine::Ref<Engine::RectTransform> GetEnemyBarRect();
  Engine::Rect GetEnemyScreenRect();

  // ---- State
  std::int32_t CurrentStep() const { return currentStep_; }
  const std::optional<std::string>& ExpectedAction() const { return expectedAction_; }
  bool AwaitingAction() const { return awaitingAction_; }
  bool RunPending() const { return pendingRun_.IsRunning(); }
  std::int64_t EnemyHpAtStart() const { return enemyHpAtStart_; }
  std::int64_t DamageDealt() const { return damageDealt_; }
  // The opponent's unit component (an EnemyUnit or a PartyUnit); none before FindEnemy finds one.
  const Engine::Ref<Engine::Behaviour>& WatchedOpponent() const { return watchedEnemy_; }
  const std::vector<RectProvider>& SoftProviders() const { return softProviderBuffer_; }
  const std::vector<Engine::Ref<Engine::RectTransform>>& SoftTargets() const {
    return softTargetBuffer_;
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The panel's filter while the guide holds it: known by its type, so the guide can tell its
  // own filter from another's when it lets go.
  struct ActionFilterOf {
    BattleGuide* guide;
    bool operator()(const std::string& key) const { return guide->IsExpectedAction(key); }
  };

  Engine::Coroutine RunDelayed();
  void RefreshBody();
  void Finish();
  void StopPendingRun();
  bool PanelAlive() const;
  std::string FirstSkillKey() const;
  DataGame::BattleUnit* WatchedUnit() const;

  // ---- Scene fields
  Engine::Ref<GuideSpotlightOverlay> spotlight_;
  std::vector<Engine::Ref<Engine::RectTransform>> fixedTargets_;

  // ---- Runtime state
  std::int32_t currentStep_ = 0;
  std::optional<std::string> expectedAction_;
  bool awaitingAction_ = false;
  Engine::Ref<BattleCommandPanel> commandPanel_;
  Engine::CoroutineHandle pendingRun_;
  std::function<bool(const std::string&)> actionFilter_;
  std::function<void()> continueCallback_;
  RectProvider enemyRectProvider_;
  std::vector<Engine::Ref<Engine::RectTransform>> softTargetBuffer_;
  std::vector<Engine::Ref<Engine::RectTransform>> hardTargetBuffer_;
  std::vector<RectProvider> softProviderBuffer_;
  Engine::Ref<Engine::Behaviour> watchedEnemy_;
  std::shared_ptr<WorldMarkerProjector> enemyProjector_;
  std::int64_t enemyHpAtStart_ = 0;
  std::int64_t damageDealt_ = 0;
  Engine::EventToken panelToken_;
  Engine::Ref<BattleCommandPanel> panelWithToken_;
};

}  // namespace Tarv::UI::Panels
