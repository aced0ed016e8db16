// The demo account's encounters: each entry's count of starts left for the eight fixed
// encounters (the read answers them in the encounter table's order), the start, which spends
// one and answers the encounter's start record (its id, its opponents' kinds with their HP), and
// the victory report, which pays once per start. An unknown encounter, one with no start left, or a
// report without an open start is refused.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Dto/Endpoints/AccountRequest415.h"
#include "Tarv.Dto/Endpoints/MarkerPanelRecord1033.h"
#include "Tarv.Dto/Endpoints/MarkerPanelRecord1034.h"
#include "Tarv.Dto/Endpoints/MarkerPanelRequest1034.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord743.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Battle/Encounter/EncounterTexts.h"
#include "engine/runtime/SaturatingMath.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Paths = Tarv::Http::EndpointPaths;
namespace Texts = DemoTexts;
namespace Client = Tarv::UI::Panels::EncounterTexts;

struct EncounterState {
  bool made = false;
  std::array<std::int32_t, 8> counts{};
  // Starts whose result is not in yet, by encounter key.
  std::map<std::string, std::int32_t> open;
};

EncounterState& EncountersOf(Entry& entry) {
  EncounterState& state = entry.Family<EncounterState>();
  if (!state.made) {
    state.made = true;
    std::copy(std::begin(Texts::kEncounterCounts), std::end(Texts::kEncounterCounts),
              state.counts.begin());
  }
  return state;
}

SessionAnswer EncounterCounts(Account&, const SessionRequest&, Entry* entry) {
  const std::array<std::int32_t, 8>& c = EncountersOf(*entry).counts;
  Tarv::Dto::MarkerPanelRecord1033 answer;
  answer.countA = c[0];
  answer.countB = c[1];
  answer.countC = c[2];
  answer.countD = c[3];
  answer.countE = c[4];
  answer.countF = c[5];
  answer.countG = c[6];
  answer.countH = c[7];
  return Answer(answer);
}

SessionAnswer StartEncounter(Account&, const SessionRequest& request, Entry* entry) {
  const std::string key = Body<Tarv::Dto::MarkerPanelRequest1034>(request).text.value_or("");
  const auto found = std::find(std::begin(Client::kKeys), std::end(Client::kKeys), key);
  if (found == std::end(Client::kKeys)) return NotFound(Texts::kEncounterUnknown, "encounter");
  std::int32_t& left =
      EncountersOf(*entry)
          .counts[static_cast<std::size_t>(std::distance(std::begin(Client::kKeys), found))];
  if (left < 1) return Refused(409, Texts::kEncounterSpent, "no start of this encounter is left");
  --left;
  ++EncountersOf(*entry).open[key];
  Tarv::Dto::MarkerPanelRecord1034 answer;
  answer.encounterId = key;
  answer.opponents.emplace();
  const bool pair = key == Client::kTwoOpponentKey;
  const auto add = [&answer](std::string_view id, std::int32_t hp) {
    Tarv::Dto::OpponentStatEntry opponent;
    opponent.id = std::string(id);
    opponent.value3 = hp;
    answer.opponents->push_back(opponent);
  };
  if (pair) {
    for (std::string_view id : Texts::kEncounterPairOpponents) add(id, Texts::kEncounterPairHp);
  } else {
    for (std::string_view id : Texts::kEncounterOpponents) add(id, Texts::kEncounterOpponentHp);
  }
  return Answer(answer);
}

SessionAnswer ReportEncounter(Account& account, const SessionRequest& request, Entry* entry) {
  const std::string key = Body<Tarv::Dto::AccountRequest415>(request).a.value_or("");
  std::map<std::string, std::int32_t>& open = EncountersOf(*entry).open;
  const auto found = open.find(key);
  if (found == open.end() || found->second < 1) {
    return Refused(409, Texts::kEncounterNotStarted, "no start of this encounter awaits a result");
  }
  --found->second;
  // The client adds the same amounts to the wallets it shows: wallet A is the profile's
  // value2, wallet B the kind B grant.
  entry->Profile().value2 =
      Engine::SaturatingAdd(entry->Profile().value2, Texts::kEncounterAmountA);
  account.Grant(*entry, Tarv::Config::ProtocolTexts::kGrantKindB, Texts::kEncounterAmountB);
  AddItem(entry->Inventory().stackables, std::string(Texts::kEncounterRewardItem), 1);
  Tarv::Dto::PlayerDataRecord743 answer;
  answer.Success = true;
  answer.amountA = Texts::kEncounterAmountA;
  answer.amountB = Texts::kEncounterAmountB;
  answer.grantedItems.emplace();
  answer.grantedItems->push_back(
      Tarv::Dto::GrantedItemEntry{std::string(Texts::kEncounterRewardItem),
                                  std::string(Tarv::Config::BattleKeys::StackableCategory)});
  return Answer(answer);
}

}  // namespace

void AddEncounterRoutes(Routes& routes) {
  routes.On("GET", std::string(Paths::kMarkerPanelC1033), Takes::Entry, EncounterCounts);
  routes.On("POST", std::string(Paths::kMarkerPanelC1034), Takes::Entry, StartEncounter);
  routes.On("POST", std::string(Paths::kMarkerPanelC1035), Takes::Entry, ReportEncounter);
}

}  // namespace TestSupport::Demo
