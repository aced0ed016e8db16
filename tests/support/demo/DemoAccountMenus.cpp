// The small menus' routes: the two bundle offer catalogues (MenuListApi Get525 with its
// purchase Post524, Get526 with Post527), over the entry's own owned offers. A purchase refuses
// an unknown offer (404), an offer the entry owns (409 ALREADY_OWNED) or one the balance does
// not pay for (409 INSUFFICIENT_FUNDS); otherwise it takes the price from the balance and
// marks the offer owned, so a re-read agrees with the panel.
// Thread: the routes run on the backend's thread, one at a time.

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/MenuListRecord525.h"
#include "Tarv.Dto/Endpoints/MenuListRequest524.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Texts = DemoTexts;

// The offers each entry owns, per catalogue.
struct MenusState {
  std::set<std::string> ownedFirst;
  std::set<std::string> ownedSecond;
};

std::optional<std::string> Text(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return std::string(text);
}

SessionAnswer Catalogue(std::span<const Texts::BundleOffer> offers,
                        const std::set<std::string>& owned) {
  Dto::MenuListRecord525 answer;
  answer.offers.emplace();
  for (const Texts::BundleOffer& offer : offers) {
    Dto::BundleOfferEntry entry;
    entry.id = std::string(offer.id);
    entry.name = std::string(offer.name);
    entry.slot1 = Text(offer.slot1);
    entry.slot2 = Text(offer.slot2);
    entry.slot3A = Text(offer.slot3A);
    entry.slot3B = Text(offer.slot3B);
    entry.slot4A = Text(offer.slot4A);
    entry.slot4B = Text(offer.slot4B);
    entry.extra = Text(offer.extra);
    entry.price = offer.price;
    entry.endDate = std::string(offer.endDate);
    answer.offers->push_back(std::move(entry));
  }
  answer.ownedIds = std::vector<std::string>(owned.begin(), owned.end());
  return Answer(answer);
}

SessionAnswer Purchase(Account& account, const SessionRequest& request,
                       std::span<const Texts::BundleOffer> offers, std::set<std::string>& owned) {
  const auto body = Body<Dto::MenuListRequest524>(request);
  const std::string id = body.text.value_or(std::string());
  const auto offer = std::find_if(offers.begin(), offers.end(),
                                  [&](const Texts::BundleOffer& o) { return o.id == id; });
  if (offer == offers.end()) return NotFound("OFFER_NOT_FOUND", "bundle offer");
  if (owned.contains(id)) return Refused(409, "ALREADY_OWNED", "the bundle is owned already");
  if (!account.Pay(offer->price)) {
    return Refused(409, "INSUFFICIENT_FUNDS", "the balance does not pay for it");
  }
  owned.insert(id);
  return SessionAnswer::Json("{}");
}

}  // namespace

const std::set<std::string>& OwnedFirstBundles(Entry& entry) { return entry.Family<MenusState>().ownedFirst; }

void AddMenusRoutes(Routes& routes) {
  namespace Paths = Tarv::Http::EndpointPaths;
  routes.On("GET", std::string(Paths::kMenuList525), Takes::Entry,
            [](Account&, const SessionRequest&, Entry* entry) {
              return Catalogue(Texts::kBundleOffersFirst, entry->Family<MenusState>().ownedFirst);
            });
  routes.On("POST", std::string(Paths::kMenuList524), Takes::Entry,
            [](Account& account, const SessionRequest& request, Entry* entry) {
              return Purchase(account, request, Texts::kBundleOffersFirst,
                              entry->Family<MenusState>().ownedFirst);
            });
  routes.On("GET", std::string(Paths::kMenuList526), Takes::Entry,
            [](Account&, const SessionRequest&, Entry* entry) {
              return Catalogue(Texts::kBundleOffersSecond, entry->Family<MenusState>().ownedSecond);
            });
  routes.On("POST", std::string(Paths::kMenuList527), Takes::Entry,
            [](Account& account, const SessionRequest& request, Entry* entry) {
              return Purchase(account, request, Texts::kBundleOffersSecond,
                              entry->Family<MenusState>().ownedSecond);
            });
}

}  // namespace TestSupport::Demo
