#include "Tarv.Game/Battle/BattleController.h"

#include "Tarv.Game/Battle/BattleEventLog.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/TurnTimeline.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Game {

BattleController::BattleController() = default;
BattleController::~BattleController() = default;

// Placeholder bodies: each moves to its group's file when that group is built.
#define TARV_BATTLE_NOT_YET(name) throw Engine::NotSupportedError("BattleController::" name)

const DataGame::BattleUnitList& BattleController::GetOpponents() const { return opponents_; }
DataGame::SideState& BattleController::GetPartySideState() { return partySideState_; }
DataGame::SideState& BattleController::GetOpponentSideState() { return opponentSideState_; }
void BattleController::SetAnyPartyLossLoses() { anyPartyLossLoses_ = true; }
void BattleController::SetFirstOpponentDecides() { firstOpponentDecides_ = true; }
void BattleController::SetFinishCallback(FinishCallback callback) {
  finishCallback_ = std::move(callback);
}
void BattleController::SetReportSessionId(const std::string& id) { TARV_BATTLE_NOT_YET("SetReportSessionId"); (void)id; }
Engine::Task<void> BattleController::BeginBattleAsync() { TARV_BATTLE_NOT_YET("BeginBattleAsync"); }
std::int64_t BattleController::PreviewUnitIncoming(const std::string&, std::int64_t) { TARV_BATTLE_NOT_YET("PreviewUnitIncoming"); }
std::int64_t BattleController::PreviewLeaderIncoming(std::int64_t) { TARV_BATTLE_NOT_YET("PreviewLeaderIncoming"); }
bool BattleController::HasBlockingDebuff(const std::string&) { TARV_BATTLE_NOT_YET("HasBlockingDebuff"); }
bool BattleController::LeaderCanAfford(std::int64_t) { TARV_BATTLE_NOT_YET("LeaderCanAfford"); }
bool BattleController::LeaderHasChainEnabler() { TARV_BATTLE_NOT_YET("LeaderHasChainEnabler"); }
bool BattleController::LeaderIsConfused() { TARV_BATTLE_NOT_YET("LeaderIsConfused"); }
bool BattleController::LeaderHasEnergyDrain() { TARV_BATTLE_NOT_YET("LeaderHasEnergyDrain"); }
bool BattleController::LeaderTurnSkipped() { TARV_BATTLE_NOT_YET("LeaderTurnSkipped"); }
bool BattleController::LeaderIsHeld() { TARV_BATTLE_NOT_YET("LeaderIsHeld"); }
bool BattleController::LeaderHasValueTurnsBuff() { TARV_BATTLE_NOT_YET("LeaderHasValueTurnsBuff"); }
bool BattleController::LeaderHasSelfDebuff() { TARV_BATTLE_NOT_YET("LeaderHasSelfDebuff"); }
std::shared_ptr<Core::StatusEntry> BattleController::LeaderDebuff(const std::string&) { TARV_BATTLE_NOT_YET("LeaderDebuff"); }
void BattleController::PauseLeaderTimer() { TARV_BATTLE_NOT_YET("PauseLeaderTimer"); }
void BattleController::ResumeLeaderTimer() { TARV_BATTLE_NOT_YET("ResumeLeaderTimer"); }
void BattleController::ExecutePlayerCommand(const std::string&, const DataGame::BattleCommandPayload&) { TARV_BATTLE_NOT_YET("ExecutePlayerCommand"); }

}  // namespace Tarv::Game
