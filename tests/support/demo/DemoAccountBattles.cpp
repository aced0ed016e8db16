// The battle family's routes: a team battle's start (PlayerDataApi::Post742) and result
// (Post743), the encounter's (PlayerScreenApi::Post1007, Post1008), and the account's unit
// entries the battle scenes rebuild the team from (AccountApi::GetEntries, Get396), and the
// battle's event reports (BattleRulesApi::Post1048). A start
// opens a run against the test stage's opponents; its result is credited once (wallet A and
// B of the entry, one stackable item), a second result for the run is refused.

#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Dto/Endpoints/AccountRecord395.h"
#include "Tarv.Dto/Endpoints/BattleEventRecord.h"
#include "Tarv.Dto/Endpoints/MenuPanelRequest507.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord743.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest742.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "engine/runtime/SaturatingMath.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Texts = DemoTexts;
namespace Paths = Tarv::Http::EndpointPaths;

// The runs an entry started: run id -> whether its result was credited.
struct BattleRuns {
  std::int64_t next = 1;
  std::map<std::string, bool> credited;
};

SessionAnswer StartBattle(const SessionRequest& request, Entry& entry) {
  const std::string key = Body<Tarv::Dto::PlayerDataRequest742>(request).text.value_or("");
  if (key.empty()) return Refused(400, Texts::kNoBattleKey, "no battle to start");
  BattleRuns& runs = entry.Family<BattleRuns>();
  const std::string run = std::string(Texts::kBattleRunPrefix) + std::to_string(runs.next++);
  runs.credited[run] = false;
  Tarv::Dto::PlayerDataRecord742 answer;
  answer.runId = run;
  answer.modeText = std::string(Texts::kBattleMode);
  answer.opponents.emplace();
  for (const Texts::BattleOpponent& opponent : Texts::kBattleOpponents) {
    Tarv::Dto::OpponentStatEntry stats;
    stats.id = std::string(opponent.id);
    stats.value1 = opponent.level;
    stats.value2 = opponent.maxHp;
    stats.value3 = opponent.energy;
    stats.value4 = opponent.base;
    stats.speed = opponent.speed;
    answer.opponents->push_back(stats);
  }
  return Answer(answer);
}

SessionAnswer SubmitResult(Account& account, const SessionRequest& request, Entry& entry) {
  const std::string run = Body<Tarv::Dto::MenuPanelRequest507>(request).a.value_or("");
  BattleRuns& runs = entry.Family<BattleRuns>();
  auto found = runs.credited.find(run);
  if (found == runs.credited.end()) return NotFound(Texts::kUnknownRun, "battle run");
  if (found->second) return Refused(409, Texts::kRunClosed, "the run's result is in already");
  found->second = true;
  // The client adds the same amounts to the wallets it shows: wallet A is the profile's
  // value2, wallet B its amount1.
  entry.Profile().value2 = Engine::SaturatingAdd(entry.Profile().value2, Texts::kBattleAmountA);
  account.Grant(entry, Tarv::Config::ProtocolTexts::kGrantKindB, Texts::kBattleAmountB);
  AddItem(entry.Inventory().stackables, std::string(Texts::kBattleRewardItem), 1);
  Tarv::Dto::PlayerDataRecord743 answer;
  answer.Success = true;
  answer.amountA = Texts::kBattleAmountA;
  answer.amountB = Texts::kBattleAmountB;
  answer.grantedItems.emplace();
  answer.grantedItems->push_back(
      Tarv::Dto::GrantedItemEntry{std::string(Texts::kBattleRewardItem),
                                  std::string(Tarv::Config::BattleKeys::StackableCategory)});
  return Answer(answer);
}

// The entry's team members as unit entries: names, a level, the attributes and the weapon.
SessionAnswer UnitEntries() {
  std::vector<Tarv::Dto::AccountRecord395> units;
  for (std::size_t i = 0; i < Texts::kTeam.size(); ++i) {
    Tarv::Dto::AccountRecord395 unit;
    unit.largeValue = Texts::kTeam[i];
    unit.level = 5;
    unit.name = std::string(Texts::kTeamNames[i]);
    unit.partId1 = std::string(Texts::kTeamWeapons[i]);
    unit.attribute0 = 5;
    unit.attribute2 = 5;
    unit.attribute3 = 5;
    unit.attribute4 = 5;
    units.push_back(unit);
  }
  return Answer(units);
}

}  // namespace

void AddBattlesRoutes(Routes& routes) {
  // A battle started before a restart of the backend is still finished after it: "next"
  // on the first line, then one "run credited" line a run.
  KeepFamily({"battles",
              [](Entry& entry) {
                const BattleRuns& runs = entry.Family<BattleRuns>();
                std::string text = std::to_string(runs.next) + "\n";
                for (const auto& [run, credited] : runs.credited) {
                  text += run + (credited ? " 1\n" : " 0\n");
                }
                return text;
              },
              [](Entry& entry, std::string_view text) {
                BattleRuns& runs = entry.Family<BattleRuns>();
                std::istringstream lines{std::string(text)};
                lines >> runs.next;
                std::string run;
                int credited = 0;
                while (lines >> run >> credited) runs.credited[run] = credited != 0;
              }});
  routes.Player("POST", std::string(Paths::kPlayerData742),
                [](Account&, const SessionRequest& request, Entry* entry) {
                  return StartBattle(request, *entry);
                });
  routes.Player("POST", std::string(Paths::kPlayerData743),
                [](Account& account, const SessionRequest& request, Entry* entry) {
                  return SubmitResult(account, request, *entry);
                });
  routes.On("POST", std::string(Paths::kPlayerScreen1007), Takes::Entry,
            [](Account&, const SessionRequest& request, Entry* entry) {
              return StartBattle(request, *entry);
            });
  routes.On("POST", std::string(Paths::kPlayerScreen1008), Takes::Entry,
            [](Account& account, const SessionRequest& request, Entry* entry) {
              return SubmitResult(account, request, *entry);
            });
  // The battle's event reports (BattleEventLog): taken and dropped, as the demo keeps no
  // battle log; the client only needs them delivered.
  routes.On("POST", std::string(Paths::kBattleRules1048), Takes::Entry,
            [](Account&, const SessionRequest& request, Entry*) {
              return Answer(Body<Tarv::Dto::BattleEventRecord>(request));
            });
  routes.On("GET", std::string(Paths::kAccountEntries), Takes::Entry,
            [](Account&, const SessionRequest&, Entry*) { return UnitEntries(); });
  routes.On("GET", std::string(Paths::kAccount396) + "*", Takes::Entry,
            [](Account&, const SessionRequest&, Entry*) { return UnitEntries(); });
}

}  // namespace TestSupport::Demo
