// The stage battle's routes of the demo account (PlayerDataApi.Post770 battle data and
// Post771 win report, the stage key as the path's key): the one known stage answers two stage
// units, no team (the player's own), its stage text and subtitle and no title; any other key
// is refused with 404. A fetch makes one win owed: its report (with that stage text) pays gains
// A and B once onto the entry and answers them with a state and the player values to apply; a
// report nothing is owed for is refused with 409.
// Failure flag: StageBattleFaults answers 500 for the data or for the report.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Dto/Endpoints/AccountRecord395.h"
#include "Tarv.Dto/Endpoints/DataModel.h"
#include "Tarv.Dto/Endpoints/MenuPanelRequest507.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord743.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord770.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "engine/runtime/SaturatingMath.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Paths = Tarv::Http::EndpointPaths;
using Fault = DemoAccountSettings::StageBattleFault;

// The stage keys whose win is owed (one per fetch).
struct StageWins {
  std::set<std::string> owed;
};

std::shared_ptr<Dto::AccountRecord395> StageUnitOf(const DemoTexts::StageUnit& unit) {
  auto record = std::make_shared<Dto::AccountRecord395>();
  record->name = std::string(unit.name);
  record->level = unit.level;
  record->largeValue = unit.number;
  record->attribute0 = 4;
  record->attribute1 = 4;
  record->attribute2 = 4;
  record->attribute3 = 4;
  // No health points: 30 x 0 + 40 x level + 60 HP (180 and 260), a battle of several turns.
  record->attribute4 = 0;
  return record;
}

SessionAnswer FetchStage(Account& account, const SessionRequest& request, Entry* entry) {
  if (account.settings.StageBattleFaults == Fault::DataServerError) {
    return Refused(500, DemoTexts::kStageFailed, "the stage is not available");
  }
  const std::string key = PlayerKey(request);
  if (key != DemoTexts::kStageKey) return NotFound(DemoTexts::kStageUnknown, "stage");
  entry->Family<StageWins>().owed.insert(key);
  Dto::PlayerDataRecord770 answer;
  answer.opponents.emplace();
  for (const DemoTexts::StageUnit& unit : DemoTexts::kStageUnits) {
    answer.opponents->push_back(StageUnitOf(unit));
  }
  answer.party.emplace();
  answer.battleKey = std::string(DemoTexts::kStageText);
  answer.opponentSideName = std::string(DemoTexts::kStageSubtitle);
  return Answer(answer);
}

SessionAnswer ReportStage(Account& account, const SessionRequest& request, Entry* entry) {
  if (account.settings.StageBattleFaults == Fault::ReportServerError) {
    return Refused(500, DemoTexts::kStageFailed, "the stage result is not available");
  }
  const auto body = Body<Dto::MenuPanelRequest507>(request);
  StageWins& wins = entry->Family<StageWins>();
  const std::string key = PlayerKey(request);
  if (body.a.value_or("") != DemoTexts::kStageText || wins.owed.erase(key) == 0) {
    return Refused(409, DemoTexts::kStageNotOwed, "no stage win is owed");
  }
  // Wallet A is the profile's value2, wallet B its amount1, as the client shows them.
  Dto::ProfilePartRecord& profile = entry->Profile();
  profile.value2 = Engine::SaturatingAdd(profile.value2, DemoTexts::kStageGainA);
  account.Grant(*entry, Tarv::Config::ProtocolTexts::kGrantKindB, DemoTexts::kStageGainB);
  Dto::PlayerDataRecord743 answer;
  answer.State = std::make_shared<Dto::DataModel>();
  answer.State->Id = std::to_string(entry->PlayerNumber());
  answer.State->Variant = profile.variant;
  answer.State->Selected = true;
  answer.Success = true;
  // A stage win grants no level: the values applied keep the entry's own.
  answer.playerValueE = profile.value1;
  answer.playerValueA = profile.value2;
  answer.amountB = DemoTexts::kStageGainB;
  answer.applyValues = true;
  answer.profileValue = DemoTexts::kStageProgress;
  answer.amountA = DemoTexts::kStageGainA;
  return Answer(answer);
}

}  // namespace

void AddDataStageRoutes(Routes& routes) {
  routes.Player("POST", std::string(Paths::kPlayerData770), FetchStage);
  routes.Player("POST", std::string(Paths::kPlayerData771), ReportStage);
}

}  // namespace TestSupport::Demo
