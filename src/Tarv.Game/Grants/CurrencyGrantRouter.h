#pragma once
// Credits one granted amount. Credit applies one credit role (the grant applier of the
// interface kit names the role per kind in its rule table); Apply routes by the backend's
// kind texts: A to the account balance, B and C to the player state's wallet values B and C;
// every other kind (D included) is not a currency and is left alone. Without a manager
// instance (quitting) the amount is dropped.
// Owned by: stateless. Thread: main thread.

#include <cstdint>
#include <string_view>

namespace Tarv::Game {

enum class GrantCredit {
  None,     // nothing is credited
  Balance,  // AccountManager::AddBalance(amount)
  WalletB,  // PlayerStateManager::AddWalletValueB(amount)
  WalletC,  // PlayerStateManager::AddWalletValueC(amount)
  WalletD,  // PlayerStateManager::AddWalletValueD(amount)
  StatusA,  // AccountManager::SetStatusA() (the amount is not applied)
  Owned,    // PlayerStateManager::MarkOwned(id)
  WalletAPercent,  // PlayerStateManager::AddWalletValueAPercent(amount): a percentage of itself
  WalletA,  // PlayerStateManager::AddWalletValueA(amount)
};

class CurrencyGrantRouter {
 public:
  CurrencyGrantRouter() = delete;

  static void Credit(GrantCredit credit, std::string_view id, std::int64_t amount);
  static void Apply(std::string_view grantKind, std::int32_t amount);
};

}  // namespace Tarv::Game
