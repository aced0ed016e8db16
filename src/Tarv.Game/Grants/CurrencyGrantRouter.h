#pragma once
// Routes one granted currency amount by its grant kind: A to the account balance, B and C
// to the player state's wallet values B and C; every other kind (D included) is not a
// currency and is left alone. Without a manager instance (quitting) the amount is dropped.
// Owned by: stateless. Thread: main thread.

#include <cstdint>
#include <string_view>

namespace Tarv::Game {

class CurrencyGrantRouter {
 public:
  CurrencyGrantRouter() = delete;

  static void Apply(std::string_view grantKind, std::int32_t amount);
};

}  // namespace Tarv::Game
