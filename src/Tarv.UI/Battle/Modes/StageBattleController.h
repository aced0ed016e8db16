#pragma once
// The battle scene of a stage, a row of the battle-mode family opened by a screen that left the
// stage content's key in Managers::BattleSceneKey; the stage's own key (the backend's and
// the presence line's) is the scene's field. Under the family's guard: the battle data
// (PlayerDataApi::Post770 with the stage key), the stage content preloaded and placed (it
// carries the battle setup whose slots the units fill), the player's unit, the player's team and
// every stage unit built together and awaited at once (a stage unit without a unit slot fails
// the set-up), the stage's flow run, both
// sides to the battle controller, the versus panel titled by the data (defaults: the player's
// name, a fixed subtitle) and the intro transition. Every failure of that run is logged, goes to
// the error handler and hides the overlay, then the battles' list opens again.
// Every finish key stops the music and empties Managers::BattleSceneKey; the win reports
// (PlayerDataApi::Post771: stage key, stage text, the player's equipment ids and text list,
// the battle's value), credits gains A and B through the grant applier, resets the team list
// and after the transition shows the result popup, whose close applies the answer's player
// values when it says so. A failed report (its equipment read included) is told once; gains
// credited before the failure stay. Defeat and retreat show the popup for their key at once;
// other keys nothing more. The battle never ends the scene by itself: closing the result popup
// opens the battles' list (the team battle lobby) again.
// Owned by: its GameObject (one per battle scene visit). Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord743.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord770.h"
#include "Tarv.UI/Battle/Modes/ModeBattleController.h"
#include "engine/runtime/Task.h"

namespace Tarv::UI::DataScreens {

class StageBattleController final : public BattleModes::ModeBattleController {
  ENGINE_COMPONENT(StageBattleController, BattleModes::ModeBattleController)
  ENGINE_FIELDS(stageKey_)

 public:
  using BattleData = std::shared_ptr<Dto::PlayerDataRecord770>;
  using BattleResult = std::shared_ptr<Dto::PlayerDataRecord743>;
  using Profile = BattleModes::Profile;
  using MemberList = BattleModes::MemberList;

  StageBattleController();

  // ---- The set-up, in its order
  Engine::Task<void> RunStageAsync(BattleData data);
  Engine::Task<void> BuildPlayerProfileAsync();
  Engine::Task<void> BuildStageUnitProfileAsync(std::int32_t index, BattleModes::MemberRecord record);
  static Engine::Task<void> RefreshTeamAsync(MemberList team);
  Engine::Task<void> PrepareStageAsync();
  Engine::Task<void> StartBattleAsync();

  // ---- The outcome
  void ReportResultAsync(std::int64_t value);
  void ShowResultPopup(const BattleResult& result);
  static void ShowExitResult(std::string_view key);

  // The presence line's details: the prefix and the stage key without its fixed suffix; a key
  // too short to carry the suffix is shown whole.
  static std::string PresenceDetails(std::string_view stageKey);

  // ---- Set-up and read-backs
  void SetStageKey(std::string key) { stageKey_ = std::move(key); }
  const std::string& StageKey() const { return stageKey_; }
  const std::string& StageText() const { return stageText_; }
  const std::string& Title() const { return title_; }
  const std::string& Subtitle() const { return subtitle_; }
  const Profile& PlayerProfile() const { return playerProfile_; }
  const Profile& LastStageProfile() const { return lastStageProfile_; }

 protected:
  const BattleModes::ModeRow& Row() const override;
  bool ReadPending() override;
  Engine::Task<void> RunFlowAsync() override;
  void OnFinished() override;
  void OnVictory(std::int64_t value) override;
  void OnExit(const std::string& key) override;
  void OnSetupFailed() override;

 private:
  std::string stageKey_;
  std::string contentKey_;
  std::string stageText_;
  Profile lastStageProfile_;
  std::string subtitle_;
  Profile playerProfile_;
  std::string title_;
};

}  // namespace Tarv::UI::DataScreens
