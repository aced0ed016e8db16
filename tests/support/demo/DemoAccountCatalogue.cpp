// The demo account's catalogue: each entry's counts per catalogue entry and the entries it
// blocks (Get393), the battle start of an entry (Post414), which hands out a fresh run id and
// the entry's one weak opponent (a name the catalogue does not hold, or a blocked one, is
// refused), and the result of a started run (Post415), once: it counts the entry cleared and
// credits the profile's wallet values A, B and D, so that a re-read agrees with the client.

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRecord393.h"
#include "Tarv.Dto/Endpoints/AccountRecord415.h"
#include "Tarv.Dto/Endpoints/AccountRequest414.h"
#include "Tarv.Dto/Endpoints/AccountRequest415.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Battle/Catalogue/CatalogueTable.h"
#include "Tarv.UI/Kit/Scenes/SceneLinkTexts.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Paths = Tarv::Http::EndpointPaths;
namespace Texts = DemoTexts;
namespace Table = Tarv::UI::Panels::CatalogueTable;

struct CatalogueFamily {
  CatalogueFamily() {
    for (const Texts::CatalogueCount& count : Texts::kCatalogueCounts) {
      counts[std::string(count.name)] = count.count;
    }
    for (std::string_view key : Texts::kCatalogueBlocked) blocked.insert(std::string(key));
  }
  std::map<std::string, std::int32_t> counts;
  std::set<std::string> blocked;
  std::int32_t runs = 0;
  // The runs started and not reported yet: run id -> entry name.
  std::map<std::string, std::string> open;
};

// The catalogue's entries, and the guided first battle, which starts the same way.
bool KnownEntry(std::string_view key) {
  if (key == Tarv::UI::SceneLinkTexts::kTutorialContextKey) return true;
  for (Table::Names names : Table::kLists) {
    if (std::find(names.begin(), names.end(), key) != names.end()) return true;
  }
  return false;
}

SessionAnswer Counts(Account&, const SessionRequest&, Entry* entry) {
  const CatalogueFamily& family = entry->Family<CatalogueFamily>();
  Tarv::Dto::AccountRecord393 answer;
  answer.counts.emplace();
  for (const auto& [name, count] : family.counts) answer.counts->push_back({name, count});
  answer.blocked.emplace();
  for (const std::string& key : family.blocked) answer.blocked->push_back({key, true});
  return Answer(answer);
}

SessionAnswer Start(Account&, const SessionRequest& request, Entry* entry) {
  const auto body = Body<Tarv::Dto::AccountRequest414>(request);
  const std::string key = body.value.value_or(std::string());
  if (!KnownEntry(key)) return Refused(400, Texts::kCatalogueUnknownEntry, "no such entry");
  CatalogueFamily& family = entry->Family<CatalogueFamily>();
  if (family.blocked.count(key) != 0) {
    return Refused(409, Texts::kCatalogueBlockedEntry, "the entry is blocked");
  }
  ++family.runs;
  Tarv::Dto::PlayerDataRecord742 answer;
  answer.runId = std::string(Texts::kCatalogueRunPrefix) + std::to_string(family.runs);
  answer.contentKey = key;
  Tarv::Dto::OpponentStatEntry opponent;
  opponent.id = std::string(Texts::kCatalogueOpponent);
  opponent.value2 = Texts::kCatalogueOpponentHp;
  opponent.speed = Texts::kCatalogueOpponentSpeed;
  std::vector<Tarv::Dto::OpponentStatEntry> opponents{opponent};
  // The guided battle's stage holds a second opponent, weaker than the first: the guide watches
  // the first, and the second falls to the Attacks after the guide's last step.
  if (key == Tarv::UI::SceneLinkTexts::kTutorialContextKey) {
    opponents.front().value2 = Texts::kGuidedOpponentHp;
    Tarv::Dto::OpponentStatEntry second = opponents.front();
    second.id = std::string(Texts::kGuidedSecondOpponent);
    second.value2 = Texts::kGuidedSecondOpponentHp;
    opponents.push_back(std::move(second));
  }
  answer.opponents = std::move(opponents);
  family.open[*answer.runId] = key;
  return Answer(answer);
}

SessionAnswer Result(Account&, const SessionRequest& request, Entry* entry) {
  const auto body = Body<Tarv::Dto::AccountRequest415>(request);
  CatalogueFamily& family = entry->Family<CatalogueFamily>();
  const auto run = family.open.find(body.a.value_or(std::string()));
  if (run == family.open.end()) {
    return Refused(409, Texts::kCatalogueUnknownRun, "no such run, or reported already");
  }
  ++family.counts[run->second];
  family.open.erase(run);
  Tarv::Dto::ProfilePartRecord& profile = entry->Profile();
  profile.value2 += Texts::kCatalogueRewardA;
  profile.amount1 += Texts::kCatalogueRewardB;
  profile.amount4 += Texts::kCatalogueRewardD;
  Tarv::Dto::AccountRecord415 answer;
  answer.Success = true;
  answer.AmountA = Texts::kCatalogueRewardA;
  answer.AmountB = Texts::kCatalogueRewardB;
  answer.AmountD = Texts::kCatalogueRewardD;
  return Answer(answer);
}

}  // namespace

void AddCatalogueRoutes(Routes& routes) {
  routes.On("GET", std::string(Paths::kAccount393), Takes::Entry, Counts);
  routes.On("POST", std::string(Paths::kAccount414), Takes::Entry, Start);
  routes.On("POST", std::string(Paths::kAccount415), Takes::Entry, Result);
}

}  // namespace TestSupport::Demo
