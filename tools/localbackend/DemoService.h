#pragma once
// The local backend program's demo account: the account of tests/support/demo on the
// program's session protocol, with the store ticket secret and user id taken from the store
// stand-in's own variables (ORLITH_STORE_TICKET_SECRET, ORLITH_STORE_USER_ID), so one
// setting serves the client and the backend alike.
// Owned by: the program's main, for as long as it serves. Thread: main thread.

#include <filesystem>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>

#include "tests/support/demo/DemoAccount.h"
#include "tests/support/session/SessionBackend.h"

namespace LocalBackend {

struct DemoOptions {
  TestSupport::DemoAccountSettings::Notice notice = TestSupport::DemoAccountSettings::Notice::None;
  bool failingPrefetch = false;
  bool noEntries = false;                             // --demo-no-entries
  std::optional<std::int64_t> balance;                // --demo-balance
  std::optional<std::string> contentVersion;          // --demo-content-version
  std::optional<std::filesystem::path> servedFolder;  // --static: its catalogue's version
  TestSupport::DemoAccountSettings::GroupFault groupFault =
      TestSupport::DemoAccountSettings::GroupFault::None;  // --demo-group-fault NAME
  bool inGroup = false;                                    // --demo-in-group
  bool grantNotice = false;                                // --demo-grant-notice
  bool rosterMaterials = false;                            // --demo-roster-materials
  bool seriesFinals = false;                               // --demo-series-finals
  TestSupport::DemoAccountSettings::PooledShopFault shopFault =
      TestSupport::DemoAccountSettings::PooledShopFault::None;  // --demo-shop-fault NAME
  std::optional<TestSupport::DemoAccountSettings::PooledFault> pooledFault;  // --demo-pooled-fault
};

// The settings from the options and the environment; throws std::runtime_error for a store
// user id that is not a number.
TestSupport::DemoAccountSettings DemoSettings(const DemoOptions& options);

// The content version of the catalogue a served folder holds (content/catalog.json); none
// when there is no readable catalogue there.
std::optional<std::string> ServedContentVersion(const std::filesystem::path& folder);

std::unique_ptr<TestSupport::DemoAccount> InstallDemoAccount(TestSupport::SessionBackend& session,
                                                             const DemoOptions& options);

// --data-dir: the account's tokens and progress survive a restart of the program. The state
// file in folder is read now (one that does not read is set aside as <file>.unreadable and
// the account starts afresh), then written after every change, whole or not at all (a
// temporary file renamed over it). Sessions are not kept: a restarted backend answers the
// old session with the expiry answer, and the client renews it. Throws std::runtime_error
// when the folder cannot be made.
void KeepDemoState(TestSupport::DemoAccount& account, const std::filesystem::path& folder);

// The file KeepDemoState keeps in folder.
std::filesystem::path DemoStateFile(const std::filesystem::path& folder);

}  // namespace LocalBackend
