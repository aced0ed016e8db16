#pragma once
// The battle scene of a stage run, a row of the battle-mode family. The pending run id (the
// entry value the spot panels' attempts gate hands over in ContentEntryArgs) is read once and fetched as it is, 0 included (a refused fetch
// is a set-up failure). Under the family's guard: the run (MessageLinkApi::Post892), the run's
// party installed under a player-state snapshot (no units: the player's own team, rebuilt when
// it has members and no unit profiles yet), the stage content preloaded, the stage prefab of the
// run's stage id placed (none: an error line, the overlay down, the party back, and the scene
// stays without a stage), for a stage definition of the backdrop kind its backdrop prefab as a
// scene root (the stage root's image disabled), then the stage flow with the run's mode id as
// the battle key and the stage record as its one stat entry. Every finish key stops the music,
// gives the party back and clears the pending run id; the victory submits the result
// (MessageLinkApi::Post893): wallets A and B credited, the granted items through the grant
// applier (a missing one skipped with an error line), the transition, then the reward popup with
// the two gains, the two reward counts and the items. Defeat and retreat show the outcome popup.
// Closing a popup opens the list detail scene. A set-up failure gives the party back, is logged
// and shown, hides the overlay and opens the list detail scene; after the controller died a
// cancellation only gives the party back. Leaving the scene any other way gives it back too.
// Owned by: its GameObject (one per battle scene visit). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRecord395.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord892.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord893.h"
#include "Tarv.Game/BattlePrep/StageDefinitionAsset.h"
#include "Tarv.Services/RewardDisplayEntry.h"
#include "Tarv.UI/Battle/Modes/ModeBattleController.h"
#include "Tarv.UI/Battle/Modes/PlayerStateSnapshot.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"

namespace Tarv::UI::BattleModes {

// What the stage-played modes load beside the family's loaders; tests install their own.
struct StageModeLoaders {
  // The stage's content: its key and the texts it needs.
  std::function<Engine::Task<void>(std::string key, std::vector<std::string> texts,
                                   Engine::CancellationToken token)>
      PreloadList;
  // A stage's definition (prepared first); none when it has none.
  std::function<Engine::Task<Engine::Ref<Game::BattlePrep::StageDefinitionAsset>>(std::string id)>
      StageDefinition;
  // A backdrop prefab, leased by the owner.
  std::function<Engine::Task<Engine::Ref<Engine::GameObject>>(std::string key,
                                                              Engine::Ref<Engine::GameObject> owner)>
      Backdrop;
  // The second reward's picture.
  std::function<Engine::Task<Engine::Ref<Engine::Sprite>>(std::string key)> RewardVisual;

  static StageModeLoaders Default();
};

class StageRunModeController final : public ModeBattleController {
  ENGINE_COMPONENT(StageRunModeController, ModeBattleController)

 public:
  using RunRecord = std::shared_ptr<Dto::MessageLinkRecord892>;
  using ResultRecord = std::shared_ptr<Dto::MessageLinkRecord893>;
  using Units = std::optional<std::vector<std::shared_ptr<Dto::AccountRecord395>>>;

  StageRunModeController();

  // ---- The set-up, in its order
  Engine::Task<void> PrepareAsync(RunRecord run);
  Engine::Task<void> SetupPartyAsync(const Units& units);
  static Engine::Task<void> LoadDefaultPartyAsync();
  Engine::Task<void> StartStageAsync(std::string stageId,
                                     std::optional<Dto::StageStatRecord892> stage);
  Engine::Task<void> LoadBackdropAsync(std::string stageId);

  // ---- The outcome
  void SubmitResultAsync(std::int64_t value);
  void ShowRewards(const ResultRecord& result, std::vector<Services::RewardDisplayEntry> items,
                   Engine::Ref<Engine::Sprite> visual);
  static void ShowOutcome(std::string_view key);
  // One error line of a failure in its context (kStageRunSetupContext, kStageRunSubmitContext).
  static void LogFailure(std::string_view context, const std::exception_ptr& error);

  // ---- Set-up and read-backs
  void SetStageLoaders(StageModeLoaders loaders) { stageLoaders_ = std::move(loaders); }
  std::int32_t RunId() const { return runId_; }
  const std::string& ModeId() const { return modeId_; }
  PlayerStateSnapshot* Snapshot() const { return snapshot_.get(); }

 protected:
  const ModeRow& Row() const override;
  bool ReadPending() override;
  Engine::Task<void> RunFlowAsync() override;
  void OnFinished() override;
  void OnVictory(std::int64_t value) override;
  void OnExit(const std::string& key) override;
  void OnSetupFailed() override;
  void LogSetupFailure(const std::exception_ptr& error) override;
  // A scene left while the run is set up or played: the party goes back.
  void OnDestroy() override;

 private:
  void RestoreParty();

  std::string modeId_;
  std::int32_t runId_ = 0;
  std::unique_ptr<PlayerStateSnapshot> snapshot_;
  StageModeLoaders stageLoaders_;
};

}  // namespace Tarv::UI::BattleModes
