// The shop popups' routes: the balance offer's read (MenuListApi.Get523, an offer of the first
// bundle catalogue by its id, bought through that catalogue's Post524, whose owned offers it
// reads back) and the appearance offer (Get530, the entry's sets with the ids it owns; Post531
// buys the first set: the balance pays its price and the set is owned, so a re-read agrees with
// the popup). The failure options answer 500 or the already-owned refusal.
// Thread: the routes run on the backend's thread, one at a time.

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/MenuListRecord523.h"
#include "Tarv.Dto/Endpoints/MenuListRecord525.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {

namespace {

namespace Dto = Tarv::Dto;
namespace Texts = DemoTexts;
using Fault = DemoAccountSettings::PooledShopFault;

struct PooledShopsState {
  std::set<std::string> ownedSets;
};

std::optional<std::string> Text(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return std::string(text);
}

SessionAnswer BalanceOffer(Account& account, const SessionRequest& request, Entry* entry) {
  if (account.settings.PooledShopFaults == Fault::ReadServerError) {
    return Refused(500, Texts::kShopUnavailable, "the offer did not load");
  }
  namespace Paths = Tarv::Http::EndpointPaths;
  const std::string id = request.Path.substr(std::min(request.Path.size(), Paths::kMenuList523.size()));
  const auto offer = std::find_if(std::begin(Texts::kBundleOffersFirst), std::end(Texts::kBundleOffersFirst),
                                  [&](const Texts::BundleOffer& o) { return o.id == id; });
  if (offer == std::end(Texts::kBundleOffersFirst)) return NotFound("OFFER_NOT_FOUND", "balance offer");
  Dto::MenuListRecord523 answer;
  answer.offer = Dto::BalanceOfferEntry{std::string(offer->name), std::nullopt, offer->price};
  answer.owned = OwnedFirstBundles(*entry).contains(id);
  return Answer(answer);
}

SessionAnswer AppearanceSets(Account& account, Entry* entry) {
  if (account.settings.PooledShopFaults == Fault::ReadServerError) {
    return Refused(500, Texts::kShopUnavailable, "the sets did not load");
  }
  Dto::MenuListRecord525 answer;
  answer.offers.emplace();
  for (const Texts::BundleOffer& set : Texts::kAppearanceOfferSets) {
    Dto::BundleOfferEntry row;
    row.id = std::string(set.id);
    row.name = std::string(set.name);
    row.slot1 = Text(set.slot1);
    row.slot2 = Text(set.slot2);
    row.slot3A = Text(set.slot3A);
    row.slot3B = Text(set.slot3B);
    row.slot4A = Text(set.slot4A);
    row.slot4B = Text(set.slot4B);
    row.extra = Text(set.extra);
    row.price = set.price;
    row.slot5 = &set == &Texts::kAppearanceOfferSets[0] ? Text(Texts::kAppearanceOfferFifth) : std::nullopt;
    answer.offers->push_back(std::move(row));
  }
  const std::set<std::string>& owned = entry->Family<PooledShopsState>().ownedSets;
  answer.ownedIds = std::vector<std::string>(owned.begin(), owned.end());
  return Answer(answer);
}

SessionAnswer BuyAppearanceOffer(Account& account, Entry* entry) {
  if (account.settings.PooledShopFaults == Fault::BuyServerError) {
    return Refused(500, Texts::kShopUnavailable, "the purchase failed");
  }
  const Texts::BundleOffer& set = Texts::kAppearanceOfferSets[0];
  std::set<std::string>& owned = entry->Family<PooledShopsState>().ownedSets;
  if (account.settings.PooledShopFaults == Fault::BuyAlreadyOwned || owned.contains(std::string(set.id))) {
    return Refused(409, Texts::kShopAlreadyOwned, "the set is owned already");
  }
  if (!account.Pay(set.price)) return Refused(409, "INSUFFICIENT_FUNDS", "the balance does not pay for it");
  owned.insert(std::string(set.id));
  return SessionAnswer::Json("{}");
}

}  // namespace

void AddPooledShopsRoutes(Routes& routes) {
  namespace Paths = Tarv::Http::EndpointPaths;
  routes.On("GET", std::string(Paths::kMenuList523) + "*", Takes::Entry, &BalanceOffer);
  routes.On("GET", std::string(Paths::kMenuList530), Takes::Entry,
            [](Account& account, const SessionRequest&, Entry* entry) { return AppearanceSets(account, entry); });
  routes.On("POST", std::string(Paths::kMenuList531), Takes::Entry,
            [](Account& account, const SessionRequest&, Entry* entry) { return BuyAppearanceOffer(account, entry); });
}

}  // namespace TestSupport::Demo
