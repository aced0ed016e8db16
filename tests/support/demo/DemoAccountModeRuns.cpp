// The battle modes whose stage plays the fights: the two-variant mode run (MenuPanelApi::Post506
// start, Post507 finish), the stage run (MessageLinkApi::Post892 fetch, Post893 result) and the
// challenge (PooledListApi::Post1209 fetch, Post1210 victory). A mode run's first counted finish
// pays; a finish while its mode cools down pays nothing and answers the cooldown's end. The
// stage run and the challenge pay once per fetch and grant two items, the second without
// content (the client logs and skips it). Each result is credited once; a second is refused.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Dto/Endpoints/AccountRecord395.h"
#include "Tarv.Dto/Endpoints/MenuPanelRecord507.h"
#include "Tarv.Dto/Endpoints/MenuPanelRequest502.h"
#include "Tarv.Dto/Endpoints/MenuPanelRequest507.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord892.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord893.h"
#include "Tarv.Dto/Endpoints/MessageLinkRequest892.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord743.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord770.h"
#include "Tarv.Dto/Endpoints/PooledListRequest1209.h"
#include "Tarv.Dto/Endpoints/PooledListRequest1210.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/SaturatingMath.h"
#include "engine/runtime/TimeSpan.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Texts = DemoTexts;
namespace Paths = Tarv::Http::EndpointPaths;

// Holds what is still open or owed between the request that hands out a fight and the one that
// reports it. A mode run is tracked by its own id and pays only while its mode is not cooling
// down; the stage run and the challenge have just a flag, which a fetch sets and a paid result
// clears. Starts and fetches must therefore come before their results. Pay credits the same wallet
// constants that the answers state.
struct ModeRuns {
  std::int64_t next = 1;
  // run id -> its mode key, while the run is open
  std::map<std::string, std::string> open;
  // mode key -> until when a finish does not count (UTC)
  std::map<std::string, Engine::DateTime> coolingUntil;
  // stage run id -> whether its result is owed; challenge entry -> likewise
  std::map<std::int32_t, bool> stageOwed;
  std::map<std::string, bool> challengeOwed;
};

// Wallet A is the profile's value2, wallet B its amount1: the amounts the client adds to the
// wallets it shows.
void Pay(Account& account, Entry& entry, std::int64_t amountA, std::int64_t amountB) {
  // The addition stops at the type's limit instead of overflowing. Wallet B goes through the
  // account's grant rather than a direct change here.
  entry.Profile().value2 = Engine::SaturatingAdd(entry.Profile().value2, amountA);
  account.Grant(entry, Tarv::Config::ProtocolTexts::kGrantKindB, amountB);
}

// Only the first item enters the inventory. The second is named in the answer alone, under the
// same category, so this call adds no stack for it. Each call adds one more of the first, so
// callers clear their owed flag beforehand to keep a repeated result from granting again.
std::vector<Tarv::Dto::GrantedItemEntry> GrantItems(Entry& entry) {
  AddItem(entry.Inventory().stackables, std::string(Texts::kGrantedItem), 1);
  const std::string category(Tarv::Config::BattleKeys::StackableCategory);
  return {Tarv::Dto::GrantedItemEntry{std::string(Texts::kGrantedItem), category},
          Tarv::Dto::GrantedItemEntry{std::string(Texts::kGrantedItemWithoutContent), category}};
}

// Any mode text but an empty one is accepted, and no cooldown is checked here: a run can start
// while its mode cools down, and the finish decides whether it pays. Several runs may be open at
// once, each under its own id.
SessionAnswer StartModeRun(const SessionRequest& request, Entry& entry) {
  const std::string mode = Body<Tarv::Dto::MenuPanelRequest502>(request).text.value_or("");
  if (mode.empty()) return Refused(400, Texts::kNoBattleKey, "no mode to start");
  ModeRuns& runs = entry.Family<ModeRuns>();
  // The number grows with each start and is not reused within the entry, so the id of a finished
  // run cannot match a newer one. The first run gets the prefix followed by 1.
  const std::string run = std::string(Texts::kModeRunPrefix) + std::to_string(runs.next++);
  runs.open[run] = mode;
  Tarv::Dto::PlayerDataRecord742 answer;
  answer.runId = run;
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

// The run is closed before the cooldown is looked at, so a finish that pays nothing uses it up
// too, and a second finish with the same id is answered as an unknown run.
SessionAnswer FinishModeRun(Account& account, const SessionRequest& request, Entry& entry) {
  const std::string run = Body<Tarv::Dto::MenuPanelRequest507>(request).a.value_or("");
  ModeRuns& runs = entry.Family<ModeRuns>();
  auto found = runs.open.find(run);
  if (found == runs.open.end()) return NotFound(Texts::kUnknownRun, "mode run");
  // Copied because the erase below destroys the text the iterator refers to.
  const std::string mode = found->second;
  runs.open.erase(found);
  Tarv::Dto::MenuPanelRecord507 answer;
  answer.Success = true;
  const Engine::DateTime now = Engine::Clock::UtcNow();
  auto cooling = runs.coolingUntil.find(mode);
  // The end itself no longer counts as cooling: with an end of 12:00, a finish at 11:59 pays
  // nothing and one at 12:00 pays. The unpaid answer repeats the stored end, so finishing early
  // does not lengthen the wait.
  if (cooling != runs.coolingUntil.end() && now < cooling->second) {
    answer.cooldownEnd = cooling->second.ToString("o");
    return Answer(answer);
  }
  // Only a paid finish starts the cooldown, and it is kept per mode, so one mode's wait does not
  // hold up another.
  runs.coolingUntil[mode] = now + Engine::TimeSpan::FromHours(Texts::kModeRunCooldownHours);
  Pay(account, entry, Texts::kModeRunAmountA, Texts::kModeRunAmountB);
  answer.walletAGain = Texts::kModeRunAmountA;
  answer.walletBGain = Texts::kModeRunAmountB;
  answer.rewardAmount = Texts::kModeRunReward;
  answer.cooldownEnd = std::string();
  return Answer(answer);
}

SessionAnswer GetStageRun(const SessionRequest& request, Entry& entry) {
  const std::int32_t id = Body<Tarv::Dto::MessageLinkRequest892>(request).number;
  if (id != Texts::kStageRunId) return NotFound(Texts::kUnknownStageRun, "stage run");
  // The flag is set, not counted: two fetches in a row still owe one result, and a fetch after a
  // paid result owes a new one.
  entry.Family<ModeRuns>().stageOwed[id] = true;
  Tarv::Dto::MessageLinkRecord892 answer;
  answer.modeId = std::string(Texts::kStageRunMode);
  answer.stageId = std::string(Texts::kStageRunStage);
  answer.units.emplace();
  Tarv::Dto::StageStatRecord892 stage;
  stage.id = std::string(Texts::kStageRunOpponent);
  // The stage's opponent takes its numbers from the first row of the table that mode runs use,
  // under an id of its own.
  stage.a = Texts::kBattleOpponents[0].level;
  stage.b = Texts::kBattleOpponents[0].maxHp;
  stage.c = Texts::kBattleOpponents[0].energy;
  stage.d = Texts::kBattleOpponents[0].speed;
  stage.e = Texts::kBattleOpponents[0].base;
  answer.stage = stage;
  return Answer(answer);
}

SessionAnswer SubmitStageResult(Account& account, const SessionRequest& request, Entry& entry) {
  const std::string mode = Body<Tarv::Dto::MenuPanelRequest507>(request).a.value_or("");
  ModeRuns& runs = entry.Family<ModeRuns>();
  // The report names the mode, not the run's number. Looking up a flag that was never set adds it
  // as false, so a result without a fetch is refused just like a repeated one.
  if (mode != Texts::kStageRunMode || !runs.stageOwed[Texts::kStageRunId]) {
    return Refused(409, Texts::kRunClosed, "no stage result is owed");
  }
  runs.stageOwed[Texts::kStageRunId] = false;
  Pay(account, entry, Texts::kStageRunAmountA, Texts::kStageRunAmountB);
  Tarv::Dto::MessageLinkRecord893 answer;
  answer.Success = true;
  answer.walletAGain = Texts::kStageRunAmountA;
  answer.walletBGain = Texts::kStageRunAmountB;
  answer.rewardCountOne = Texts::kStageRunCountOne;
  answer.rewardCountTwo = Texts::kStageRunCountTwo;
  answer.rewardVisualKey = std::string(Texts::kStageRunVisual);
  answer.grantedItems = GrantItems(entry);
  return Answer(answer);
}

Tarv::Dto::AccountRecord395 ChallengeUnit(std::string_view name, std::int32_t level) {
  Tarv::Dto::AccountRecord395 unit;
  unit.name = std::string(name);
  unit.level = level;
  unit.attribute0 = 5;
  unit.attribute1 = 5;
  unit.attribute2 = 5;
  unit.attribute3 = 5;
  unit.attribute4 = 5;
  return unit;
}

SessionAnswer GetChallenge(const SessionRequest& request, Entry& entry) {
  const std::string id = Body<Tarv::Dto::PooledListRequest1209>(request).id.value_or("");
  if (id != Texts::kChallengeEntry) return NotFound(Texts::kUnknownChallenge, "challenge");
  entry.Family<ModeRuns>().challengeOwed[id] = true;
  Tarv::Dto::PlayerDataRecord770 answer;
  answer.opponents.emplace();
  answer.opponents->push_back(
      std::make_shared<Tarv::Dto::AccountRecord395>(ChallengeUnit(Texts::kChallengeOpponentName, 4)));
  // The party is sent as an empty list rather than left out.
  answer.party.emplace();
  answer.battleKey = std::string(Texts::kChallengeBattleKey);
  answer.opponentSideName = std::string(Texts::kChallengeOpponentSide);
  return Answer(answer);
}

SessionAnswer ReportChallenge(Account& account, const SessionRequest& request, Entry& entry) {
  const auto body = Body<Tarv::Dto::PooledListRequest1210>(request);
  ModeRuns& runs = entry.Family<ModeRuns>();
  // The report is matched by battle key, while the flag is kept by challenge id. This works
  // because GetChallenge hands out that key for this one id alone; a second challenge would need a
  // way from its key to its id.
  if (body.a.value_or("") != Texts::kChallengeBattleKey ||
      !runs.challengeOwed[std::string(Texts::kChallengeEntry)]) {
    return Refused(409, Texts::kRunClosed, "no challenge victory is owed");
  }
  runs.challengeOwed[std::string(Texts::kChallengeEntry)] = false;
  Pay(account, entry, Texts::kChallengeAmountA, Texts::kChallengeAmountB);
  Tarv::Dto::PlayerDataRecord743 answer;
  answer.Success = true;
  answer.amountA = Texts::kChallengeAmountA;
  answer.amountB = Texts::kChallengeAmountB;
  answer.grantedItems = GrantItems(entry);
  return Answer(answer);
}

}  // namespace

// The lambdas fit the handlers to the common route signature and pass on just the arguments each
// one uses. They dereference the entry pointer without a check, so these routes depend on being
// registered as taking an entry.
void AddModeRunsRoutes(Routes& routes) {
  routes.On("POST", std::string(Paths::kMenuPanel506), Takes::Entry,
            [](Account&, const SessionRequest& request, Entry* entry) {
              return StartModeRun(request, *entry);
            });
  routes.On("POST", std::string(Paths::kMenuPanel507), Takes::Entry,
            [](Account& account, const SessionRequest& request, Entry* entry) {
              return FinishModeRun(account, request, *entry);
            });
  routes.On("POST", std::string(Paths::kMessageLink892), Takes::Entry,
            [](Account&, const SessionRequest& request, Entry* entry) {
              return GetStageRun(request, *entry);
            });
  routes.On("POST", std::string(Paths::kMessageLink893), Takes::Entry,
            [](Account& account, const SessionRequest& request, Entry* entry) {
              return SubmitStageResult(account, request, *entry);
            });
  routes.On("POST", std::string(Paths::kPooledList1209), Takes::Entry,
            [](Account&, const SessionRequest& request, Entry* entry) {
              return GetChallenge(request, *entry);
            });
  routes.On("POST", std::string(Paths::kPooledList1210), Takes::Entry,
            [](Account& account, const SessionRequest& request, Entry* entry) {
              return ReportChallenge(account, request, *entry);
            });
}

}  // namespace TestSupport::Demo
