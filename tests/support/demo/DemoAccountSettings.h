#pragma once
// The demo account's options: who signs in, what the account starts with, and the failures
// a run can switch on (the local backend's --demo-... options set them).

#include <cstdint>
#include <optional>
#include <string>

#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport {

struct DemoAccountSettings {
  // The key exchange's notice statuses: A answers NOTICE_D, B answers NOTICE_B (no session).
  enum class Notice { None, StatusA, StatusB };

  std::string UserName = std::string(DemoTexts::kUserName);
  std::string Password = std::string(DemoTexts::kPassword);
  std::string DisplayName = std::string(DemoTexts::kDisplayName);
  std::int64_t StartingBalance = DemoTexts::kStartingBalance;
  // The store ticket check: the shared secret (empty: every ticket is refused) and the store
  // user id a ticket must name (0: any).
  std::string StoreTicketSecret;
  std::uint64_t StoreUserId = 0;
  // The name-and-password sign-in answers 423.
  bool Locked = false;
  // Failure options. The notice answers the first key exchange only, so a restart gets
  // through; the failing prefetch answers 500 every time.
  Notice KeyExchangeNotice = Notice::None;
  bool FailingPrefetch = false;
  // The account starts without entries (a new player: entry select leaves for creation).
  bool NoEntries = false;
  // The content version the key exchange answers; none keeps the session backend's.
  std::optional<std::string> ContentVersion;
};

}  // namespace TestSupport
