// Character creation: AccountApi.Post392 with the account token makes a new entry of the
// account from the starting state (the typed name, the chosen variant), keeps the other
// choices beside it, and answers the entry's id, the value the client signs in with next;
// Get388 lists the entry from then on. A blank or overlong name, control characters or no
// choice answer 400 BAD_CREATION and make nothing.

#include <cstdint>
#include <string>

#include "Tarv.Dto/Endpoints/AccountRecord392.h"
#include "Tarv.Dto/Endpoints/AccountRequest392.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "engine/runtime/Utf8.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Texts = DemoTexts;
namespace Paths = Tarv::Http::EndpointPaths;

// What the player chose beyond the name and variant.
struct CreationChoices {
  std::string choice;
  std::string colour;
  std::string part;
};

bool UsableName(const std::string& name) {
  if (!Engine::Utf8::IsValid(name)) return false;
  const std::size_t units = Engine::Utf8::Utf16Length(name);
  if (units < static_cast<std::size_t>(Texts::kCreatedNameMin) ||
      units > static_cast<std::size_t>(Texts::kCreatedNameMax)) {
    return false;
  }
  for (char32_t c : Engine::Utf8::ToCodePoints(name)) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
  }
  return true;
}

SessionAnswer Create(Account& account, const SessionRequest& request) {
  const auto body = Body<Tarv::Dto::AccountRequest392>(request);
  const std::string name = Engine::Utf8::Trim(body.e.value_or(std::string()));
  const std::string choice = body.a.value_or(std::string());
  if (!UsableName(name) || Engine::Utf8::IsNullOrWhiteSpace(choice)) {
    return Refused(400, Texts::kBadCreation, "the name or the choice cannot be used");
  }
  auto [id, entry] = account.AddEntry(name, body.b.value_or(std::string()));
  entry->Family<CreationChoices>() = {choice, body.c.value_or(std::string()),
                                      body.d.value_or(std::string())};
  Tarv::Dto::AccountRecord392 answer;
  answer.id = id;
  return Answer(answer);
}

}  // namespace

void AddCreationRoutes(Routes& routes) {
  routes.On("POST", std::string(Paths::kAccount388), Takes::Account,
            [](Account& account, const SessionRequest& request, Entry*) {
              return Create(account, request);
            });
}

}  // namespace TestSupport::Demo
