#pragma once
// The two battle scenes' controllers over BattleSceneController:
//   TeamBattleController       the team battle of one game mode (battleId, set in the scene);
//                              the pending key is the panel holder's text (the lobby writes
//                              it), cleared by the first outcome; the start answer's mode text
//                              picks the refresh: the fixed mode rebuilds the units of this
//                              battle id, pruning a team of fewer than two, any other the
//                              account's units (none when the team list is empty)
//   AttemptBattleController    the attempt hub's activity scene (HubSection3): a team battle
//                              whose pending key is the launch selection's id (the hub's
//                              start button writes it), cleared by the first outcome
//   EncounterBattleController  the encounter a launcher stored in ScreenStateStore's encounter
//                              key; the key survives the battle, so opening the scene again
//                              starts the same encounter
// Owned by: its GameObject. Thread: main thread.

#include <string>

#include "Tarv.UI/Battle/Launch/BattleSceneController.h"

namespace Tarv::UI {

class TeamBattleController : public BattleSceneController {
  ENGINE_COMPONENT(TeamBattleController, BattleSceneController)
  ENGINE_FIELDS(battleId_)

 public:
  TeamBattleController() = default;

  void RefreshTeamUnitsForAsync(const std::string& id, std::function<void()> onDone);

  const std::string& BattleId() const { return battleId_; }
  void SetBattleId(std::string id) { battleId_ = std::move(id); }
  // The battle id without its suffix, as the presence lines name the mode.
  std::string ModeName() const;

 protected:
  std::string PendingKey() const override;
  void ReleasePendingKey() override;
  Engine::Task<StartAnswer> StartCall(std::string key) override;
  Engine::Task<ResultAnswer> ResultCall(std::string first, Dto::TextArray texts, std::string second,
                                        std::string third, std::int64_t value) override;
  void ShowStartPresence() override;
  void ShowRunningPresence() override;
  std::shared_ptr<DataGame::ChoiceScript::EnemyOverrideMap> BuildOpponentTable(
      const Dto::PlayerDataRecord742& response) override;
  void RefreshBeforeLaunch(const Dto::PlayerDataRecord742& response,
                           std::function<void()> onDone) override;

 private:
  std::string battleId_;
};

class AttemptBattleController final : public TeamBattleController {
  ENGINE_COMPONENT(AttemptBattleController, TeamBattleController)

 public:
  AttemptBattleController() = default;

 protected:
  std::string PendingKey() const override;
  void ReleasePendingKey() override;
};

class EncounterBattleController final : public BattleSceneController {
  ENGINE_COMPONENT(EncounterBattleController, BattleSceneController)

 public:
  EncounterBattleController() = default;

 protected:
  std::string PendingKey() const override;
  void ReleasePendingKey() override {}
  Engine::Task<StartAnswer> StartCall(std::string key) override;
  Engine::Task<ResultAnswer> ResultCall(std::string first, Dto::TextArray texts, std::string second,
                                        std::string third, std::int64_t value) override;
  void ShowStartPresence() override;
  void ShowRunningPresence() override;
  std::shared_ptr<DataGame::ChoiceScript::EnemyOverrideMap> BuildOpponentTable(
      const Dto::PlayerDataRecord742& response) override;
  void RefreshBeforeLaunch(const Dto::PlayerDataRecord742& response,
                           std::function<void()> onDone) override;
};

}  // namespace Tarv::UI
