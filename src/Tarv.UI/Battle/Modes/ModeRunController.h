#pragma once
// The battle scene of the two-variant mode run, a row of the battle-mode family: the hub's mode
// key (ScreenStateStore::ModeText) and the mode's content key (ScreenStateStore::StageKey) are
// read once (either empty: back to the mode's lobby, nothing asked). Under the family's guard it
// asks the backend to start a run (MenuPanelApi::Post506), rebuilds the player's units when the
// player has a team, preloads and places the stage of the content key, gives the stage's script
// one stat record per run entry (the first of an id wins) and lets the stage flow play the
// fights. The flow's finish key: the victory finishes the run (MenuPanelApi::Post507 with the
// stage's report ids and the flow's total); a run that counted credits wallets A and B, resets
// the team list and shows the reward popup after the transition; one answered with a cooldown
// credits nothing and shows the time left in the alert. Defeat and retreat show the outcome
// popup. Closing a popup leads home (after the answer's level-up, when it has one).
// A refused start, a start without a run and a stage that does not set up are logged, shown,
// the overlay hidden and the lobby opened; a failed unit rebuild is shown, the overlay hidden,
// and the player stays on the battle field without a stage (the run has started; the field's
// Leave button leads home). A cancellation after the controller died stays silent. A failed
// finish is shown and the player stays in the scene.
// Owned by: its GameObject (one per battle scene visit). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Tarv.Dto/Endpoints/MenuPanelRecord507.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"
#include "Tarv.UI/Battle/Modes/ModeBattleController.h"
#include "Tarv.UI/Battle/Launch/BattleSceneController.h"
#include "engine/runtime/Task.h"

namespace Tarv::UI::BattleModes {

class ModeRunController final : public ModeBattleController {
  ENGINE_COMPONENT(ModeRunController, ModeBattleController)

 public:
  using StartAnswer = std::shared_ptr<Dto::PlayerDataRecord742>;
  using FinishAnswer = std::shared_ptr<Dto::MenuPanelRecord507>;
  // The run's content: the content key and the entries' ids.
  using RunPreload = decltype(BattleLaunchLoaders::Preload);

  ModeRunController();

  // ---- The steps after the start
  // The team's units rebuilt from the account's entries; nothing without a team.
  Engine::Task<void> EnsureUnitsAsync();
  // The stage replaced, preloaded, placed and started; ends once the flow has set the battle up.
  Engine::Task<void> PlayAsync(StartAnswer start);
  void FinishAsync(std::int64_t value);
  void ShowRewards(const FinishAnswer& result);
  static void ShowCooldownText(const std::string& text);
  static void ShowOutcome(std::string_view key);

  // ---- Set-up and read-backs
  void SetRunPreload(RunPreload preload) { preload_ = std::move(preload); }
  const std::string& RunId() const { return runId_; }
  const std::string& ModeKey() const { return modeKey_; }

 protected:
  const ModeRow& Row() const override;
  bool ReadPending() override;
  Engine::Task<void> RunFlowAsync() override;
  void OnVictory(std::int64_t value) override;
  void OnExit(const std::string& key) override;

 private:
  std::string runId_;
  std::string modeKey_;
  std::string contentKey_;
  RunPreload preload_;
};

}  // namespace Tarv::UI::BattleModes
