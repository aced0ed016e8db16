// The collection scene's route: AccountApi.Post406, the purchase of an item of the collection
// by id and quantity, paid in the entry's wallet F (price x quantity). The currency item raises
// wallet C by the quantity; a stackable goes into the stackables, anything else into the
// first item category. It refuses an unknown item (404), a quantity below 1 (400) and a
// wallet that does not pay (409), changing nothing; so a re-read of the state agrees with what
// the screen applied locally.
// Thread: the routes run on the backend's thread, one at a time.

#include <algorithm>
#include <string>

#include "Tarv.Dto/Endpoints/AccountRequest404.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "engine/runtime/SaturatingMath.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Texts = DemoTexts;

SessionAnswer Purchase(const SessionRequest& request, Entry& entry) {
  const auto body = Body<Dto::AccountRequest404>(request);
  const std::string id = body.itemId.value_or(std::string());
  const auto item = std::find_if(Texts::kCollectionItems.begin(), Texts::kCollectionItems.end(),
                                 [&](const Texts::CollectionItem& i) { return i.id == id; });
  if (item == Texts::kCollectionItems.end()) return NotFound(Texts::kCollectionUnknown, "item");
  if (body.quantity < 1) return Refused(400, Texts::kCollectionQuantity, "quantity below 1");
  Dto::ProfilePartRecord& profile = entry.Profile();
  if (!CanPay(profile.amount2, item->price, body.quantity)) {
    return Refused(409, Texts::kCollectionFunds, "wallet F does not pay for it");
  }
  profile.amount2 -= item->price * body.quantity;
  if (id == Texts::kCollectionCurrencyItem) {
    profile.amount3 = Engine::SaturatingAdd(profile.amount3, body.quantity);
  } else if (item->stackable) {
    AddItem(entry.Inventory().stackables, id, body.quantity);
  } else {
    AddItem(entry.Inventory().categoryA, id, body.quantity);
  }
  return SessionAnswer::Json("true");
}

}  // namespace

void AddCollectionRoutes(Routes& routes) {
  namespace Paths = Tarv::Http::EndpointPaths;
  routes.On("POST", std::string(Paths::kAccount406), Takes::Entry,
            [](Account&, const SessionRequest& request, Entry* entry) {
              return Purchase(request, *entry);
            });
}

}  // namespace TestSupport::Demo
