// The hub's demo routes: the session entry (MenuActionsApi.Get571: the entry's code, when it was
// assigned and whether it is open; refused with the no-entry code or failing as the settings
// ask) and the link reward claims (AccountApi.Post407: each of the four claim keys pays the
// link reward into the balance once; a repeat is refused with the already-claimed code, an
// unknown key as a bad key), so a re-read of the balance agrees with what the client added.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/AccountRequest407.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord571.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Keys = Tarv::Config::KeyTexts;
namespace Paths = Tarv::Http::EndpointPaths;

constexpr std::string_view kEntryCode = "7";
constexpr std::string_view kEntryTime = "2026-01-01T09:00:00+00:00";
constexpr std::string_view kBadClaimKeyCode = "BAD_CLAIM_KEY";
// What a link pays; the client adds the same amount when its claim is confirmed.
constexpr std::int64_t kLinkReward = 50;

struct HubState {
  std::set<std::string> claimed;
};

SessionAnswer GetEntry(Account& account, const SessionRequest&, Entry*) {
  using Fault = DemoAccountSettings::HubEntryFault;
  switch (account.settings.HubEntryFaults) {
    case Fault::NoEntry:
      return Refused(400, Keys::kNoSessionEntryCode, "there is no session entry");
    case Fault::ServerError:
      return Refused(500, "SERVER_ERROR", "the session entry could not be read");
    case Fault::None:
      break;
  }
  Dto::MenuActionsRecord571 answer;
  answer.code = std::string(kEntryCode);
  answer.time = std::string(kEntryTime);
  answer.open = true;
  return Answer(answer);
}

bool IsClaimKey(const std::string& key) {
  for (std::string_view known : Keys::kLinkClaimKeys) {
    if (key == known) return true;
  }
  return false;
}

SessionAnswer ClaimLink(Account& account, const SessionRequest& request, Entry* entry) {
  const std::string key = Body<Dto::AccountRequest407>(request).value.value_or(std::string());
  if (!IsClaimKey(key)) return Refused(400, kBadClaimKeyCode, "no link has this claim key");
  HubState& state = entry->Family<HubState>();
  if (!state.claimed.insert(key).second) {
    return Refused(400, Keys::kLinkClaimedCode, "the link reward was claimed already");
  }
  account.balance += kLinkReward;
  return SessionAnswer::Empty();
}

}  // namespace

void AddHubRoutes(Routes& routes) {
  routes.On("GET", std::string(Paths::kMenuActions571), Takes::Entry, GetEntry);
  routes.On("POST", std::string(Paths::kAccount407), Takes::Entry, ClaimLink);
}

}  // namespace TestSupport::Demo
