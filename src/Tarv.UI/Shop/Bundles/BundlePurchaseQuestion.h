#pragma once
// The one question both bundle offers ask before a purchase: a price the player cannot meet
// opens the currency's link popup (wallet B's or the balance's) and asks nothing; a price they
// can meet is put to them in the kit's dialog ("<prefix><price><suffix>"), which runs
// confirmed on yes.
// Owned by: nothing (free functions). Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>

namespace Tarv::UI::BundlePurchaseQuestion {

// False when held is short of price (the link popup is open instead of the question).
bool Ask(std::int64_t held, std::int64_t price, bool wallet, std::string title,
         std::function<void()> confirmed);

}  // namespace Tarv::UI::BundlePurchaseQuestion
