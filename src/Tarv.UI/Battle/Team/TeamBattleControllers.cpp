/*
 * Fills in the steps BattleSceneController leaves to its subclasses: the pending key, the start
 * and result requests, the presence texts, the opponent table and the refresh before launch.
 * TeamBattleController sends its battleId_ with both requests and takes its key from the shared
 * store. AttemptBattleController inherits all of that and changes only where the key lives, while
 * EncounterBattleController uses endpoints that take no battle id.
 */
#include "Tarv.UI/Battle/Team/TeamBattleControllers.h"

#include <utility>
#include <vector>

#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Http/Endpoints/PlayerScreenApi.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Rewards/Activities/ActivityRecords.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Battle/Launch/OpponentTables.h"
#include "Tarv.UI/Battle/Team/TeamBattleTexts.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Texts = TeamBattleTexts;
using Store = Managers::ScreenStateStore;

// Repeated ids are only logged, one warning each; the callers still return the table they built.
void WarnDuplicateOpponents(const std::vector<std::string>& duplicates) {
  for (const std::string& id : duplicates)
    Engine::Debug::LogWarning(std::string(Texts::kDuplicateOpponentLog) + id);
}

}  // namespace

// ---- TeamBattleController

std::string TeamBattleController::ModeName() const {
  // The suffix is cut by length, not by content: were it 4 characters long, a 10-character id
  // would keep its first 6. An id no longer than the suffix gives an empty name, and this check
  // also keeps the unsigned subtraction below from wrapping around.
  if (battleId_.size() <= Texts::kBattleIdSuffixLength) return std::string();
  return battleId_.substr(0, battleId_.size() - Texts::kBattleIdSuffixLength);
}

// Returns a copy, so a key already handed out survives ReleasePendingKey clearing the holder.
std::string TeamBattleController::PendingKey() const { return Store::PanelHolder->Text; }

// The holder is shared state, not a member: whoever reads it after this finds an empty text.
void TeamBattleController::ReleasePendingKey() { Store::PanelHolder->Text.clear(); }

Engine::Task<BattleSceneController::StartAnswer> TeamBattleController::StartCall(std::string key) {
  return Http::PlayerDataApi::Post742(battleId_, std::move(key));
}

Engine::Task<BattleSceneController::ResultAnswer> TeamBattleController::ResultCall(
    std::string first, Dto::TextArray texts, std::string second, std::string third,
    std::int64_t value) {
  // The controller adds only battleId_ and RunText(); the other values pass through in the order
  // they came.
  return Http::PlayerDataApi::Post743(battleId_, RunText(), std::move(first), std::move(texts),
                                      std::move(second), std::move(third), value);
}

void TeamBattleController::ShowStartPresence() {
  // At the start one line serves as both presence texts; ShowRunningPresence names the mode in the
  // first and passes a fixed state as the second.
  const std::string text = std::string(Texts::kPresenceStartPrefix) + ModeName() +
                           std::string(Texts::kPresenceStartSuffix);
  PresenceHelper::SetTexts(text, text);
}

void TeamBattleController::ShowRunningPresence() {
  PresenceHelper::SetTexts(std::string(Texts::kPresenceRunningPrefix) + ModeName(),
                           Texts::kPresenceRunningState);
}

std::shared_ptr<DataGame::ChoiceScript::EnemyOverrideMap> TeamBattleController::BuildOpponentTable(
    const Dto::PlayerDataRecord742& response) {
  std::vector<std::string> duplicates;
  auto table = OpponentTables::Team(response.opponents, &duplicates);
  WarnDuplicateOpponents(duplicates);
  return table;
}

void TeamBattleController::RefreshBeforeLaunch(const Dto::PlayerDataRecord742& response,
                                               std::function<void()> onDone) {
  // The mode text is optional, so its presence is tested before it is read. A missing text takes
  // the general refresh, just like one that does not match.
  if (response.modeText && *response.modeText == Texts::kIdSpecificMode) {
    RefreshTeamUnitsForAsync(battleId_, std::move(onDone));
  } else {
    RefreshTeamUnitsAsync(std::move(onDone));
  }
}

void TeamBattleController::RefreshTeamUnitsForAsync(const std::string& id,
                                                    std::function<void()> onDone) {
  // The request lambda holds its own copy of the id, because the reference may no longer be valid
  // when the request runs.
  RefreshWith([id] { return Http::AccountApi::Get396(id); }, true, std::move(onDone));
}

// ---- AttemptBattleController

std::string AttemptBattleController::PendingKey() const { return LaunchSelection::Id(); }

// Has to match PendingKey above: both use the launch selection, so releasing the key here leaves
// the panel holder's text alone.
void AttemptBattleController::ReleasePendingKey() { LaunchSelection::SetId(std::string()); }

// ---- EncounterBattleController

std::string EncounterBattleController::PendingKey() const { return Store::EncounterKey; }

// The key alone tells the endpoint which encounter to start.
Engine::Task<BattleSceneController::StartAnswer> EncounterBattleController::StartCall(
    std::string key) {
  return Http::PlayerScreenApi::Post1007(std::move(key));
}

Engine::Task<BattleSceneController::ResultAnswer> EncounterBattleController::ResultCall(
    std::string first, Dto::TextArray texts, std::string second, std::string third,
    std::int64_t value) {
  // Same order of values as the team result, but RunText() comes first as there is no battle id.
  return Http::PlayerScreenApi::Post1008(RunText(), std::move(first), std::move(texts),
                                         std::move(second), std::move(third), value);
}

void EncounterBattleController::ShowStartPresence() {
  // Fixed texts, since this controller has no mode name to insert.
  PresenceHelper::SetTexts(Texts::kEncounterPresenceStart, Texts::kEncounterPresenceStart);
}

void EncounterBattleController::ShowRunningPresence() {
  PresenceHelper::SetTexts(Texts::kEncounterPresenceRunning, Texts::kEncounterPresenceState);
}

std::shared_ptr<DataGame::ChoiceScript::EnemyOverrideMap>
EncounterBattleController::BuildOpponentTable(const Dto::PlayerDataRecord742& response) {
  std::vector<std::string> duplicates;
  // Differs from the team table only in the OpponentTables builder it calls; duplicates are
  // collected and logged the same way.
  auto table = OpponentTables::Encounter(response.opponents, &duplicates);
  WarnDuplicateOpponents(duplicates);
  return table;
}

// The answer is left unnamed because the encounter does not look at its mode text: it takes the
// general refresh in every case.
void EncounterBattleController::RefreshBeforeLaunch(const Dto::PlayerDataRecord742&,
                                                    std::function<void()> onDone) {
  RefreshTeamUnitsAsync(std::move(onDone));
}

}  // namespace Tarv::UI

// The other two controllers declare no fields of their own, so only this class needs the
// definition.
ENGINE_DEFINE_FIELDS(Tarv::UI::TeamBattleController)
