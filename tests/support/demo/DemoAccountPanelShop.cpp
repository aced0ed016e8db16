// The demo account's item shop and unlock shop: each entry's offers (owned as they start, then
// as purchases mark them) and its owned unlocks. A purchase pays from the balance (kind A) or
// from wallet B (any other kind) the price the client shows, so a re-read of the player state
// agrees with the panel's arithmetic; an unlock pays the price of the account's status and
// needs its required key owned first. The demo account has no status A.

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord1122.h"
#include "Tarv.Dto/Endpoints/ActionPanelRequest1123.h"
#include "Tarv.Dto/Endpoints/MarkerPanelRecord1054.h"
#include "Tarv.Dto/Endpoints/MarkerPanelRecord1055.h"
#include "Tarv.Dto/Endpoints/MarkerPanelRequest1056.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Paths = Tarv::Http::EndpointPaths;
namespace Protocol = Tarv::Config::ProtocolTexts;
namespace Texts = DemoTexts;

struct PanelShopState {
  bool made = false;
  std::set<std::string> ownedOffers;
  std::vector<std::string> ownedUnlocks;
};

PanelShopState& ShopStateOf(Entry& entry) {
  PanelShopState& state = entry.Family<PanelShopState>();
  if (!state.made) {
    state.made = true;
    for (const Texts::PanelShopOffer& offer : Texts::kPanelShopOffers) {
      if (offer.owned) state.ownedOffers.insert(std::string(offer.id));
    }
  }
  return state;
}

// The demo account has no status A: ordinary prices, status-only offers refused.
constexpr bool kDemoStatusA = false;

SessionAnswer ShopOffers(Account&, const SessionRequest&, Entry* entry) {
  PanelShopState& state = ShopStateOf(*entry);
  Tarv::Dto::ActionPanelRecord1122 answer;
  answer.entries.emplace();
  for (const Texts::PanelShopOffer& offer : Texts::kPanelShopOffers) {
    Tarv::Dto::ShopOfferRecord1122 record;
    record.id = std::string(offer.id);
    record.priceB = offer.priceB;
    record.priceA = offer.priceA;
    record.kind = std::string(offer.kind);
    record.statusA = offer.statusA;
    record.owned = state.ownedOffers.count(std::string(offer.id)) != 0;
    answer.entries->push_back(record);
  }
  return Answer(answer);
}

SessionAnswer BuyOffer(Account& account, const SessionRequest& request, Entry* entry) {
  const std::string id =
      Body<Tarv::Dto::ActionPanelRequest1123>(request).value.value_or(std::string());
  const auto* offer =
      std::find_if(Texts::kPanelShopOffers.begin(), Texts::kPanelShopOffers.end(),
                   [&](const Texts::PanelShopOffer& o) { return o.id == id; });
  if (offer == Texts::kPanelShopOffers.end()) {
    return Refused(404, Texts::kPanelShopUnknown, "no such offer");
  }
  PanelShopState& state = ShopStateOf(*entry);
  if (state.ownedOffers.count(id) != 0) return Refused(409, Texts::kPanelShopOwned, "owned already");
  if (offer->statusA && !kDemoStatusA) {
    return Refused(403, Texts::kPanelShopStatus, "the offer needs status A");
  }
  if (offer->kind == Protocol::kGrantKindA) {
    if (!account.Pay(offer->priceA)) {
      return Refused(400, Texts::kInsufficientFunds, "the balance does not pay the offer");
    }
  } else {
    if (!CanPay(entry->Profile().amount1, offer->priceB, 1)) {
      return Refused(400, Texts::kInsufficientFunds, "wallet B does not pay the offer");
    }
    account.Grant(*entry, Protocol::kGrantKindB, -offer->priceB);
  }
  state.ownedOffers.insert(id);
  return SessionAnswer::Empty();
}

SessionAnswer UnlockCatalogue(Account&, const SessionRequest&, Entry*) {
  Tarv::Dto::MarkerPanelRecord1054 answer;
  answer.entries.emplace();
  for (const Texts::PanelUnlock& unlock : Texts::kPanelUnlocks) {
    Tarv::Dto::UnlockEntryRecord1054 record;
    record.key = std::string(unlock.key);
    record.price = unlock.price;
    record.statusPrice = unlock.statusPrice;
    record.requiredKey = std::string(unlock.requiredKey);
    answer.entries->push_back(record);
  }
  return Answer(answer);
}

SessionAnswer OwnedUnlocks(Account&, const SessionRequest&, Entry* entry) {
  std::vector<Tarv::Dto::MarkerPanelRecord1055> answer;
  for (const std::string& key : ShopStateOf(*entry).ownedUnlocks) {
    Tarv::Dto::MarkerPanelRecord1055 record;
    record.key = key;
    answer.push_back(record);
  }
  return Answer(answer);
}

SessionAnswer BuyUnlock(Account& account, const SessionRequest& request, Entry* entry) {
  const std::string key =
      Body<Tarv::Dto::MarkerPanelRequest1056>(request).text.value_or(std::string());
  const auto* unlock = std::find_if(Texts::kPanelUnlocks.begin(), Texts::kPanelUnlocks.end(),
                                    [&](const Texts::PanelUnlock& u) { return u.key == key; });
  if (unlock == Texts::kPanelUnlocks.end()) {
    return Refused(404, Texts::kPanelShopUnknown, "no such unlock");
  }
  std::vector<std::string>& owned = ShopStateOf(*entry).ownedUnlocks;
  const auto owns = [&](std::string_view k) {
    return std::find(owned.begin(), owned.end(), k) != owned.end();
  };
  if (owns(key)) return Refused(409, Texts::kPanelShopOwned, "owned already");
  if (!unlock->requiredKey.empty() && !owns(unlock->requiredKey)) {
    return Refused(409, Texts::kPanelShopRequired, "the required unlock is not owned");
  }
  if (!account.Pay(kDemoStatusA ? unlock->statusPrice : unlock->price)) {
    return Refused(400, Texts::kInsufficientFunds, "the balance does not pay the unlock");
  }
  owned.push_back(key);
  return SessionAnswer::Empty();
}

}  // namespace

void AddPanelShopRoutes(Routes& routes) {
  routes.On("GET", std::string(Paths::kActionPanelC1122), Takes::Entry, ShopOffers);
  routes.On("POST", std::string(Paths::kActionPanelC1122), Takes::Entry, BuyOffer);
  routes.On("GET", std::string(Paths::kMarkerPanelD1054), Takes::Entry, UnlockCatalogue);
  routes.On("GET", std::string(Paths::kMarkerPanelD1055), Takes::Entry, OwnedUnlocks);
  routes.On("POST", std::string(Paths::kMarkerPanelD1056), Takes::Entry, BuyUnlock);
}

}  // namespace TestSupport::Demo
