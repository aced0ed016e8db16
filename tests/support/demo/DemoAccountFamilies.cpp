/*
 * Shared helpers for the demo routes: they move amounts between wallets, shape refusals, cut the
 * player key out of a path and keep item stacks. Credits saturate at the integer limits instead of
 * wrapping. A debit asks CanPay first, so a refused payment leaves the balance as it was. NotFound
 * is Refused with the status fixed at 404.
 */
#include "tests/support/demo/DemoAccountFamilies.h"

#include <algorithm>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "engine/runtime/SaturatingMath.h"
#include "engine/runtime/Utf8.h"

namespace TestSupport::Demo {

namespace Protocol = Tarv::Config::ProtocolTexts;

void Account::Grant(Entry& entry, std::string_view kind, std::int64_t amount) {
  if (kind == Protocol::kGrantKindA) {
    balance = Engine::SaturatingAdd(balance, amount);
  } else if (kind == Protocol::kGrantKindB) {
    entry.Profile().amount1 = Engine::SaturatingAdd(entry.Profile().amount1, amount);
  } else if (kind == Protocol::kGrantKindC) {
    entry.Profile().amount3 = Engine::SaturatingAdd(entry.Profile().amount3, amount);
  }
}

bool Account::Pay(std::int64_t price, std::int64_t quantity) {
  if (!CanPay(balance, price, quantity)) return false;
  // A free or negative price passes CanPay, and this guard keeps it from changing the balance.
  if (price > 0) balance -= price * quantity;
  return true;
}

SessionAnswer Refused(int status, std::string_view code, std::string message) {
  return SessionAnswer::Error(status, std::string(code), std::move(message));
}

SessionAnswer NotFound(std::string_view code, std::string_view what) {
  return Refused(404, code, "no such " + std::string(what));
}

std::string PlayerKey(const SessionRequest& request) {
  const std::string_view prefix = Tarv::Http::EndpointPaths::kPlayerDataPrefix;
  std::string_view rest = request.Path;
  // A path without the prefix gives an empty key; one without a further '/' gives the whole rest.
  rest = rest.starts_with(prefix) ? rest.substr(prefix.size()) : std::string_view();
  return std::string(Engine::Utf8::Trim(rest.substr(0, rest.find('/'))));
}

bool CanPay(std::int64_t have, std::int64_t price, std::int64_t quantity) {
  if (price <= 0) return true;
  // With 100 held and a price of 30, 100 / 30 is 3: three items pass, four do not.
  return have >= 0 && quantity <= have / price;
}

void AddItem(Tarv::Dto::InventoryPartRecord::Entries& array, const std::string& id,
             std::int64_t amount) {
  if (!array) array.emplace();
  auto found = std::find_if(array->begin(), array->end(),
                            [&](const Tarv::Dto::InventoryEntryRecord& e) { return e.id == id; });
  if (found == array->end()) {
    // Taking from an item that is not held creates no entry.
    if (amount >= 1) array->push_back({id, amount, std::nullopt});
    return;
  }
  found->amount = Engine::SaturatingAdd(found->amount, amount);
  if (found->amount < 1) array->erase(found);
}

}  // namespace TestSupport::Demo
