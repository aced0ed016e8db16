// The battle modes' routes: the duel's registration (ActionPanelApi::Post942) and its opponent
// (AccountApi::Post397: one unit of another player for any target but 0), and the group
// battle's victory report (MenuActionsApi::Post584): a battle id and event key are needed, each
// battle is credited once (its two groups' names and numbers), a second report is refused.

#include <cstdint>
#include <set>
#include <string>

#include "Tarv.Dto/Endpoints/AccountRecord395.h"
#include "Tarv.Dto/Endpoints/AccountRequest397.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord582.h"
#include "Tarv.Dto/Endpoints/MenuActionsRequest584.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Texts = DemoTexts;
namespace Paths = Tarv::Http::EndpointPaths;

struct BattleModes {
  std::set<std::int64_t> duels;         // the targets registered
  std::set<std::string> reported;       // the group battles whose victory is in
};

SessionAnswer RegisterDuel(const SessionRequest& request, Entry& entry) {
  const std::int64_t target = Body<Tarv::Dto::AccountRequest397>(request).value;
  if (target == 0) return Refused(400, Texts::kNoDuelTarget, "no duel target");
  entry.Family<BattleModes>().duels.insert(target);
  return SessionAnswer::Json("{}");
}

SessionAnswer DuelOpponent(const SessionRequest& request) {
  const std::int64_t target = Body<Tarv::Dto::AccountRequest397>(request).value;
  if (target == 0) return Refused(400, Texts::kNoDuelTarget, "no duel target");
  Tarv::Dto::AccountRecord395 unit;
  unit.name = std::string(Texts::kDuelOpponentName);
  unit.level = Texts::kDuelOpponentLevel;
  unit.largeValue = Texts::kDuelOpponentNumber;
  unit.attribute0 = 6;
  unit.attribute2 = 6;
  unit.attribute3 = 6;
  unit.attribute4 = 6;
  return Answer(unit);
}

SessionAnswer ReportGroupVictory(const SessionRequest& request, Entry& entry) {
  const Tarv::Dto::MenuActionsRequest584 body = Body<Tarv::Dto::MenuActionsRequest584>(request);
  const std::string battle = body.b.value_or("");
  if (battle.empty() || body.a.value_or("").empty()) {
    return Refused(400, Texts::kGroupBattleNoBattle, "no group battle to report");
  }
  if (!entry.Family<BattleModes>().reported.insert(battle).second) {
    return Refused(409, Texts::kGroupBattleReported, "the battle's victory is in already");
  }
  Tarv::Dto::MenuActionsRecord582 answer;
  answer.ownName = std::string(Texts::kGroupBattleOwnName);
  answer.ownValue = Texts::kGroupBattleOwnValue;
  answer.otherValue = Texts::kGroupBattleOtherValue;
  answer.otherName = std::string(Texts::kGroupBattleOtherName);
  answer.extraValue = Texts::kGroupBattleExtraValue;
  return Answer(answer);
}

}  // namespace

void AddBattleModesRoutes(Routes& routes) {
  routes.On("POST", std::string(Paths::kActionPanel942), Takes::Entry,
            [](Account&, const SessionRequest& request, Entry* entry) {
              return RegisterDuel(request, *entry);
            });
  routes.On("POST", std::string(Paths::kAccount397), Takes::Entry,
            [](Account&, const SessionRequest& request, Entry*) { return DuelOpponent(request); });
  routes.On("POST", std::string(Paths::kMenuActions584), Takes::Entry,
            [](Account&, const SessionRequest& request, Entry* entry) {
              return ReportGroupVictory(request, *entry);
            });
}

}  // namespace TestSupport::Demo
