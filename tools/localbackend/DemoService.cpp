#include "tools/localbackend/DemoService.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/content/ContentCatalog.h"

namespace LocalBackend {
namespace {

// The store stand-in's own variables (engine/platform/SteamApi.cpp reads the same).
constexpr const char* kSecretVariable = "ORLITH_STORE_TICKET_SECRET";
constexpr const char* kUserIdVariable = "ORLITH_STORE_USER_ID";
// Where the content builder puts the main catalogue in a served folder.
constexpr const char* kServedCatalogue = "content/catalog.json";

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

std::optional<std::string> ServedContentVersion(const std::filesystem::path& folder) {
  std::ifstream file(folder / kServedCatalogue, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  try {
    return Engine::ContentCatalog::Parse(text.str(), kServedCatalogue).contentVersion;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orlith-localbackend: the served catalogue does not read: %s\n", e.what());
    return std::nullopt;
  }
}

TestSupport::DemoAccountSettings DemoSettings(const DemoOptions& options) {
  TestSupport::DemoAccountSettings settings;
  settings.KeyExchangeNotice = options.notice;
  settings.FailingPrefetch = options.failingPrefetch;
  settings.NoEntries = options.noEntries;
  settings.GroupFaults = options.groupFault;
  settings.StartInGroup = options.inGroup;
  settings.PooledShopFaults = options.shopFault;
  settings.PooledFaults = options.pooledFault;
  if (options.balance) settings.StartingBalance = *options.balance;
  settings.StoreTicketSecret = Variable(kSecretVariable);
  const std::string userId = Variable(kUserIdVariable);
  if (!userId.empty()) {
    std::uint64_t id = 0;
    const auto [end, error] = std::from_chars(userId.data(), userId.data() + userId.size(), id);
    if (error != std::errc() || end != userId.data() + userId.size() || id == 0) {
      throw std::runtime_error(std::string(kUserIdVariable) + " '" + userId +
                               "' is not a store user id");
    }
    settings.StoreUserId = id;
  }
  if (options.contentVersion) {
    settings.ContentVersion = options.contentVersion;
  } else if (options.servedFolder) {
    settings.ContentVersion = ServedContentVersion(*options.servedFolder);
    if (!settings.ContentVersion) {
      std::fprintf(stderr,
                   "orlith-localbackend: no readable content catalogue at %s: the key exchange "
                   "answers the default content version\n",
                   (*options.servedFolder / kServedCatalogue).c_str());
    }
  }
  return settings;
}

std::unique_ptr<TestSupport::DemoAccount> InstallDemoAccount(TestSupport::SessionBackend& session,
                                                             const DemoOptions& options) {
  TestSupport::DemoAccountSettings settings = DemoSettings(options);
  if (settings.StoreTicketSecret.empty()) {
    std::fprintf(stderr,
                 "orlith-localbackend: %s is not set: the store ticket exchange is refused\n",
                 kSecretVariable);
  }
  auto account = std::make_unique<TestSupport::DemoAccount>(session, std::move(settings));
  const auto& version = account->Settings().ContentVersion;
  std::fprintf(stderr, "orlith-localbackend: demo account '%s' ready%s%s\n",
               account->Settings().UserName.c_str(), version ? ", content version " : "",
               version ? version->c_str() : "");
  return account;
}

}  // namespace LocalBackend
