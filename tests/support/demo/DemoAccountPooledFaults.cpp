// The pooled list families' failures by hand: the fault a run names (DemoAccountSettings::
// PooledFaults) answered before a family's own handler, so every refusal the screens know (the
// two error tables, a server failure, the lobby's re-entry code once) is reachable against the
// demo account.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountSettings.h"

namespace TestSupport {

// Reads a text of the form family:code. Both halves have to be known, so a mistyped name gives
// nullopt instead of a fault that would never fire.
std::optional<DemoAccountSettings::PooledFault> DemoAccountSettings::PooledFaultNamed(std::string_view text) {
  namespace Keys = Tarv::Config::KeyTexts;
  // Split at the first colon; a later one stays part of the code.
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view family = text.substr(0, colon);
  const std::string_view code = text.substr(colon + 1);
  if (std::find(kPooledFaultFamilies.begin(), kPooledFaultFamilies.end(), family) == kPooledFaultFamilies.end()) {
    return std::nullopt;
  }
  // A code from either error table is accepted for any family, so a lobby code can be tried on
  // another family's routes too.
  const bool known = code == kPooledFaultServerError || code == kPooledFaultReentry ||
                     std::find(Keys::kPooledErrorCodes.begin(), Keys::kPooledErrorCodes.end(), code) !=
                         Keys::kPooledErrorCodes.end() ||
                     std::find(Keys::kLobbyErrorCodes.begin(), Keys::kLobbyErrorCodes.end(), code) !=
                         Keys::kLobbyErrorCodes.end();
  if (!known) return std::nullopt;
  return PooledFault{std::string(family), std::string(code)};
}

namespace Demo {

void PooledFaultRoutes::On(std::string method, std::string path, Takes takes, Handler handler) {
  // Done as its own statement before the method is moved on: inside a single call the arguments'
  // order of evaluation is not fixed, and Guarded could read a moved-from string.
  Handler guarded = Guarded(method, std::move(handler));
  inner_.On(std::move(method), std::move(path), takes, std::move(guarded));
}

void PooledFaultRoutes::Player(std::string method, std::string sub, Handler handler) {
  Handler guarded = Guarded(method, std::move(handler));
  inner_.Player(std::move(method), std::move(sub), std::move(guarded));
}

// Everything is captured by copy, because the functions that add routes hold this object as a
// local that is gone when a request arrives. The copied pointer still leads to one flag, shared by
// the handlers wrapped through the same object.
Handler PooledFaultRoutes::Guarded(const std::string& method, Handler handler) const {
  const bool action = method == "POST";
  return [family = family_, action, reentryGiven = reentryGiven_, handler = std::move(handler)](
             Account& account, const SessionRequest& request, Entry* entry) -> SessionAnswer {
    // Looked up at each request, not when the route is added, so a changed setting counts from the
    // next request on.
    const std::optional<DemoAccountSettings::PooledFault>& fault = account.settings.PooledFaults;
    if (fault && fault->family == family) {
      if (fault->code == DemoAccountSettings::kPooledFaultServerError) {
        return Refused(500, "SERVER_ERROR", "the " + family + " routes are down");
      }
      // Only the first POST of the family gets this answer. Later ones skip this branch and the
      // next, and reach the real handler.
      if (action && fault->code == DemoAccountSettings::kPooledFaultReentry && !*reentryGiven) {
        *reentryGiven = true;
        return Refused(409, Tarv::Config::KeyTexts::kLobbyReentryCode, "a session is pending");
      }
      // Other codes refuse each POST, while a GET still runs its handler, so the screen can load
      // before its action fails.
      if (action && fault->code != DemoAccountSettings::kPooledFaultReentry) {
        return Refused(409, fault->code, "refused by hand");
      }
    }
    return handler(account, request, entry);
  };
}

}  // namespace Demo
}  // namespace TestSupport
