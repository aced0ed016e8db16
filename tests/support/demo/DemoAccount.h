#pragma once
// A stateful demo account on the session backend's route table: the sign-in calls (name and
// password, the remembered token, the store ticket), the account's entries and the entry
// sign-in, the player state, the two bootstrap lists, the boot prefetch and the hub's reads
// and actions, each answered with JSON written from the record types the client reads.
// Purchases, refills, claims and group actions change the account, so a re-read agrees with
// what the client computed locally. Every route but the prefetch, the name-and-password
// sign-in and the registration checks the Authorization header: the account routes take the
// account token, the rest an entry token (a wrong or absent one gets 401). Tokens are random
// per account object. docs/wire-schema.md, "The local backend's demo account", lists it all.
// Owned by: the test or program that creates it, beside the SessionBackend it serves on; once
// it is gone its routes answer 404 (a second account on the same backend replaces them).
// Thread: every public method from any thread; the routes run on the backend's thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/demo/DemoAccountSettings.h"
#include "tests/support/demo/DemoAccountTexts.h"
#include "tests/support/session/SessionBackend.h"

namespace TestSupport {

class DemoAccount {
 public:
  DemoAccount(SessionBackend& backend, DemoAccountSettings settings);
  ~DemoAccount();
  DemoAccount(const DemoAccount&) = delete;
  DemoAccount& operator=(const DemoAccount&) = delete;

  std::int64_t Balance() const;
  std::string DisplayName() const;
  // The account token the sign-in calls hand out (the same for the account's lifetime).
  std::string AccountToken() const;
  // The entry tokens handed out so far, oldest first.
  std::vector<std::string> EntryTokens() const;
  const DemoAccountSettings& Settings() const;

  // What a restarted backend needs to know the account again: its tokens, balance,
  // registrations and entries with their player state (the families' own extras start
  // afresh). SaveState's JSON text is what LoadState takes; LoadState throws
  // std::runtime_error naming the fault and then leaves the account as it was.
  std::string SaveState() const;
  void LoadState(std::string_view text);
  // Called after every request a route of the account answered, outside the account's lock
  // (so it may call SaveState); on the backend's thread.
  void OnChange(std::function<void()> changed);

 private:
  class State;
  std::shared_ptr<State> state_;
};

}  // namespace TestSupport
