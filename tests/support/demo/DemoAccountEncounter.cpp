// The demo account's encounter selection: each entry's count of starts left for the eight
// fixed encounters (the read answers them in the encounter table's order) and the start,
// which spends one and answers the encounter's start record. An unknown encounter or one
// with no start left is refused.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "Tarv.Dto/Endpoints/MarkerPanelRecord1033.h"
#include "Tarv.Dto/Endpoints/MarkerPanelRecord1034.h"
#include "Tarv.Dto/Endpoints/MarkerPanelRequest1034.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Panels/Encounter/EncounterTexts.h"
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
  std::int32_t& left = EncountersOf(*entry).counts[static_cast<std::size_t>(
      std::distance(std::begin(Client::kKeys), found))];
  if (left < 1) return Refused(409, Texts::kEncounterSpent, "no start of this encounter is left");
  --left;
  return Answer(Tarv::Dto::MarkerPanelRecord1034{});
}

}  // namespace

void AddEncounterRoutes(Routes& routes) {
  routes.On("GET", std::string(Paths::kMarkerPanelC1033), Takes::Entry, EncounterCounts);
  routes.On("POST", std::string(Paths::kMarkerPanelC1034), Takes::Entry, StartEncounter);
}

}  // namespace TestSupport::Demo
