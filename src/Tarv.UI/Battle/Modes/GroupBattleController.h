#pragma once
// The group battle: the player's group against another, as the group battle lobby left it in
// the mode session state (battle id, event key, both group names, the party's and the
// opponents' unit records, eight facility levels). Both sides' facility levels raise the
// units' maximum HP and pool (levels 1 and 2) and the side's damage (level 3); the names carry
// the groups' tags. Every sheet (the player, the party, each opponent) is built together under
// the overlay; the stage's intro plays, the battle starts with the versus panel, and a victory
// is reported with the player's ids and the damage dealt. The result panel shows the outcome
// (zeros and the two names without a report); closing it opens the group home.
// Owned by: its GameObject. Thread: main thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MenuActionsRecord582.h"
#include "Tarv.UI/Battle/Modes/ModeBattleController.h"
#include "Tarv.UI/Social/Groups/GroupPickers.h"

namespace Tarv::UI::BattleModes {

class GroupBattleController final : public ModeBattleController {
  ENGINE_COMPONENT(GroupBattleController, ModeBattleController)
  ENGINE_FIELDS(resultView_)

 public:
  GroupBattleController() = default;

  // The result panel without a report: the two names and zeros.
  void ShowExitResult();
  static void ReturnToHub();

  void SetResultView(Engine::Ref<ResultPanel> view) { resultView_ = std::move(view); }
  const std::string& BattleId() const { return battleId_; }
  const Profile& PlayerProfile() const { return playerProfile_; }
  const std::array<std::int32_t, 4>& PlayerLevels() const { return playerLevels_; }
  const std::array<std::int32_t, 4>& OpponentLevels() const { return opponentLevels_; }

 protected:
  const ModeRow& Row() const override;
  bool ReadPending() override;
  Engine::Task<void> RunFlowAsync() override;
  void OnFinished() override;
  void OnVictory(std::int64_t value) override;
  void OnExit(const std::string& key) override;

 private:
  static Engine::Task<void> PlayerSheetAsync(Engine::Ref<GroupBattleController> self);
  static Engine::Task<void> OpponentSheetAsync(Engine::Ref<GroupBattleController> self,
                                               MemberRecord record, std::int32_t index);
  static Engine::Task<void> PreparePartyAsync(Engine::Ref<GroupBattleController> self,
                                              MemberList party);
  Engine::Task<void> PlayIntroAsync();
  Engine::Task<void> RunBattleAsync();
  void ShowResult(const Dto::MenuActionsRecord582& record);
  SheetRules RulesFor(bool opponentSide) const;

  Engine::Ref<ResultPanel> resultView_;
  std::string battleId_;
  std::string eventKey_;
  std::string opponentGroupName_;
  Profile playerProfile_;
  std::string playerGroupName_;
  std::array<std::int32_t, 4> opponentLevels_{};
  std::array<std::int32_t, 4> playerLevels_{};
  std::optional<std::string> opponentTagSource_;
  std::optional<std::string> playerTagSource_;
  MemberList party_;
  MemberList opponents_;
  std::vector<std::int32_t> levels_;
};

}  // namespace Tarv::UI::BattleModes
