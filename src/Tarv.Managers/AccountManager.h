#pragma once
// The signed-in account: kind, balance, status, the sign-in state, the login name, two
// linked texts and four link flags. The sign-in flows fill it, granted balance and the
// second channel's messages add to it, the sign-out clears it; views redraw on
// BalanceChanged (published on Core::TypeEventBus after the balance is stored).
// Owned by: its GameObject (a single-instance component; callers use Instance()).
// Thread: main thread.

#include <cstdint>
#include <string>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Dto/AccountRecord.h"

namespace Tarv::Managers {

// One flag per external link of the links panel, set when the player opens that link.
struct AccountLinkFlags {
  bool LinkA = false;
  bool LinkB = false;
  bool LinkC = false;
  bool LinkD = false;
};

class AccountManager final : public Core::SingletonBehaviour<AccountManager> {
  ENGINE_COMPONENT(AccountManager, Core::SingletonBehaviour<AccountManager>)

 public:
  AccountManager() = default;

  // ---- values (texts are exact, case-sensitive)
  std::string Kind;
  std::int64_t Balance = 0;
  std::string Status;
  bool SignedIn = false;
  std::string LoginName;
  std::string LinkedTextA;
  std::string LinkedTextB;
  AccountLinkFlags LinkFlags;  // never replaced; Clear keeps it

  // ---- loading
  // Kind, balance and status, the linked texts (empty when absent) and, only when the
  // record has them, the link flags. NullReferenceError for no record, before any change.
  // Publishes nothing.
  void LoadFrom(const Dto::AccountRecord* record);
  // The sign-out: texts empty, balance 0, not signed in, and the session values' sign-in
  // state, login name and player id cleared; the link flags stay. Publishes nothing.
  void Clear();

  // ---- balance and status
  // Adds with two's-complement wrap-around, then publishes BalanceChanged (also for 0).
  void AddBalance(std::int64_t delta);
  void SetBalance(std::int64_t value);
  // The status becomes the status-A text; no event.
  void SetStatusA();
  bool HasStatusA() const;
  std::string GetStatusLabel() const;
  bool IsKindA() const;
  bool IsKindB() const;
  bool IsKindC() const;

  // ---- linked texts
  bool HasLinkedText() const { return !LinkedTextA.empty(); }
  void SetLinkedTexts(const std::optional<std::string>& a, const std::optional<std::string>& b);
};

}  // namespace Tarv::Managers
