// The character sheet's routes of the demo account: saving the five attributes
// (AccountApi.Patch394, a-e = attributes E, B, C, D, A), stored in the entry's state so that the
// next state read returns them. Failure flag: SheetSaveFails answers 500.

#include <string>

#include "Tarv.Dto/Endpoints/AccountRequest394.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Paths = Tarv::Http::EndpointPaths;

SessionAnswer SaveAttributes(Account& account, const SessionRequest& request, Entry* entry) {
  if (account.settings.SheetSaveFails) {
    return Refused(500, DemoTexts::kSheetSaveFailed, "the attributes were not saved");
  }
  const auto body = Body<Dto::AccountRequest394>(request);
  Dto::AttributePartRecord& attributes =
      entry->state.attributes ? *entry->state.attributes : entry->state.attributes.emplace();
  attributes.attribute0 = body.e;
  attributes.attribute1 = body.b;
  attributes.attribute2 = body.c;
  attributes.attribute3 = body.d;
  attributes.attribute4 = body.a;
  return SessionAnswer::Empty();
}

}  // namespace

void AddDataSheetRoutes(Routes& routes) {
  routes.On("PATCH", std::string(Paths::kAccount394), Takes::Entry, SaveAttributes);
}

}  // namespace TestSupport::Demo
