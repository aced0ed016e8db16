#pragma once
// The challenge battle scene, a row of the battle-mode family. The chosen list's event key, the
// entry id (ScreenStateStore::ListPair TextA / TextB) and the stage's content key
// (ScreenStateStore::SharedHolder->Text) are read once (no entry or no stage key: back to the
// pooled list, nothing asked). Under the family's guard: the challenge (PooledListApi::Post1209),
// the scene's content preloaded, the stage placed (it carries the battle setup whose slot units
// the sheets fill), the player's sheet, the party (installed under a player-state snapshot) and
// every opponent's sheet started together and awaited at once, for a stage definition of the backdrop kind, its backdrop prefab as a scene root scaled
// by the main camera's zoom (the stage's fixed child it replaces deactivated), the intro, both
// sides to the battle controller, the versus panel titled by the record's side names (defaults:
// the player's name, a fixed name) and the transition. Every finish key stops the music, gives
// the party back and clears the stage key and the entry id; the victory reports
// (PooledListApi::Post1210), credits wallets A and B, shows the reward popup after the
// transition, then grants the answer's items through the grant applier (a missing one skipped
// with an error line) and lists them under the upgrade category. Defeat and retreat show the
// popup for their key. Closing a popup opens the pooled list. A set-up failure gives the party
// back, is logged and shown, hides the overlay and opens the pooled list; after the controller
// died a cancellation only gives the party back.
// Owned by: its GameObject (one per battle scene visit). Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.Dto/Endpoints/PlayerDataRecord743.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord770.h"
#include "Tarv.UI/Battle/Modes/ModeBattleController.h"
#include "Tarv.UI/Battle/Modes/PlayerStateSnapshot.h"
#include "Tarv.UI/Battle/Modes/StageRunModeController.h"
#include "engine/runtime/Task.h"

namespace Tarv::UI::BattleModes {

class ChallengeBattleController final : public ModeBattleController {
  ENGINE_COMPONENT(ChallengeBattleController, ModeBattleController)

 public:
  using ChallengeRecord = std::shared_ptr<Dto::PlayerDataRecord770>;
  using ChallengeResult = std::shared_ptr<Dto::PlayerDataRecord743>;

  ChallengeBattleController();

  // ---- The set-up, in its order
  Engine::Task<void> PrepareAsync(ChallengeRecord record);
  Engine::Task<void> PreparePartyAsync(MemberList party);
  Engine::Task<void> PlayIntroAsync();
  Engine::Task<void> LoadBackdropAsync();

  // ---- The outcome
  void ReportVictoryAsync(std::int64_t value);
  void ShowRewards(const ChallengeResult& result);
  static Engine::Task<void> GrantItemsAsync(
      std::optional<std::vector<Dto::GrantedItemEntry>> items);
  static void ShowExitResult(std::string_view key);

  // ---- Set-up and read-backs
  void SetStageLoaders(StageModeLoaders loaders) { stageLoaders_ = std::move(loaders); }
  const std::string& BattleId() const { return battleId_; }
  const std::string& PlayerSideName() const { return playerSideName_; }
  const std::string& OpponentSideName() const { return opponentSideName_; }
  const Profile& PlayerProfile() const { return playerProfile_; }
  PlayerStateSnapshot* Snapshot() const { return snapshot_.get(); }

 protected:
  const ModeRow& Row() const override;
  bool ReadPending() override;
  Engine::Task<void> RunFlowAsync() override;
  void OnFinished() override;
  void OnVictory(std::int64_t value) override;
  void OnExit(const std::string& key) override;
  void OnSetupFailed() override;
  // A scene left while the challenge is set up or played: the party goes back.
  void OnDestroy() override;

 private:
  void RestoreParty();
  static Engine::Task<void> PlayerSheetInto(Engine::Ref<ChallengeBattleController> self);
  static Engine::Task<void> OpponentSheetInto(Engine::Ref<ChallengeBattleController> self,
                                              MemberRecord record, std::int32_t index);

  std::string battleId_;
  std::string opponentSideName_;
  std::string eventKey_;
  std::string entryId_;
  std::string stageKey_;
  Profile playerProfile_;
  std::unique_ptr<PlayerStateSnapshot> snapshot_;
  std::string playerSideName_;
  StageModeLoaders stageLoaders_;
};

}  // namespace Tarv::UI::BattleModes
