#pragma once
// Test doubles shared by the battle scene tests (the team and encounter battles, the battle launch
// family): the battle host a scene's stage flow reports to in slot 0, and the reward popup's
// document the scenes show their outcome in.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.DataGame/Battle/BattleHost.h"
#include "engine/runtime/Task.h"

namespace Tarv::UI::TestDoubles {

// Slot 0: keeps the run identifiers and the stage flow's step-result receiver; answers every
// query as a battle with nothing in the way would.
class SceneBattleHost final : public DataGame::BattleHost {
 public:
  const DataGame::BattleUnitList& GetOpponents() const override { return none_; }
  DataGame::SideState& GetPartySideState() override { return side_; }
  DataGame::SideState& GetOpponentSideState() override { return side_; }
  void SetAnyPartyLossLoses() override {}
  void SetFirstOpponentDecides() override {}
  void SetFinishCallback(FinishCallback callback) override { finish = std::move(callback); }
  void SetReportSessionId(const std::string&) override {}
  void TakeRunIdentifier(const std::string& id) override { runs.push_back(id); }
  Engine::Task<void> BeginBattleAsync() override { co_return; }
  void SetPlayerParty(DataGame::BattleUnitList) override {}
  void SetOpponents(DataGame::BattleUnitList) override {}
  Engine::Task<void> StartBattleAsync() override { co_return; }
  std::int64_t PreviewUnitIncoming(const std::string&, std::int64_t amount) override {
    return amount;
  }
  std::int64_t PreviewLeaderIncoming(std::int64_t amount) override { return amount; }
  bool HasBlockingDebuff(const std::string&) override { return false; }
  bool LeaderCanAfford(std::int64_t) override { return true; }
  bool LeaderHasChainEnabler() override { return false; }
  bool LeaderIsConfused() override { return false; }
  bool LeaderHasEnergyDrain() override { return false; }
  bool LeaderTurnSkipped() override { return false; }
  bool LeaderIsHeld() override { return false; }
  bool LeaderHasValueTurnsBuff() override { return false; }
  bool LeaderHasSelfDebuff() override { return false; }
  std::shared_ptr<Core::StatusEntry> LeaderDebuff(const std::string&) override { return nullptr; }
  void PauseLeaderTimer() override {}
  void ResumeLeaderTimer() override {}
  void ExecutePlayerCommand(const std::string&, const DataGame::BattleCommandPayload&) override {}

  FinishCallback finish;
  std::vector<std::string> runs;

 private:
  DataGame::BattleUnitList none_;
  DataGame::SideState side_;
};

// The reward popup with its value texts and groups, hidden.
inline constexpr const char* kSceneRewardPopupJson = R"({"objects": [{"name": "RewardPopup",
  "components": [{"type": "RewardPopup", "fields": {"root": {"ref": 1}, "titleText": {"ref": 2},
    "valueTextA": {"ref": 3}, "valueTextB": {"ref": 4}, "valueTextC": {"ref": 5},
    "valueCFrame": {"ref": 6}, "slotGroup": {"ref": 7}, "singleValueGroup": {"ref": 8},
    "singleValueText": {"ref": 9}}}],
  "children": [{"name": "Root", "id": 1, "active": false, "children": [
    {"name": "Title", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 2}]},
    {"name": "A", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 3}]},
    {"name": "B", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 4}]},
    {"name": "C", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 5}]},
    {"name": "CFrame", "id": 6}, {"name": "Slots", "id": 7},
    {"name": "Single", "id": 8, "children": [{"name": "Text", "transform": {"type": "RectTransform"},
      "components": [{"type": "Text", "id": 9}]}]}]}]}]})";

}  // namespace Tarv::UI::TestDoubles
