#pragma once
// The kind shop's purchase, tried by the account's item purchase before its own shop table.
// Thread: the backend's thread, under the account's lock.

#include <optional>

#include "tests/support/demo/DemoAccountFamilies.h"

namespace TestSupport::Demo {

// The notices the kind shop's section bar lists (ActionPopupApiD::Get1190).
inline constexpr int kSectionNoticeCount = 3;

// None when the id is no kind shop item (the account's own shop answers it).
std::optional<SessionAnswer> KindShopBuy(Account& account, const SessionRequest& request,
                                         Entry& entry);

}  // namespace TestSupport::Demo
