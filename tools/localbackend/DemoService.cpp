#include "tools/localbackend/DemoService.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <mutex>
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

constexpr const char* kStateFileName = "demo-account.json";

// Writes text to path whole or not at all: a temporary file beside it, flushed, renamed over
// it, the folder flushed. The failure's text, empty on success.
std::string WriteAtomically(const std::filesystem::path& path, const std::string& text) {
  const std::string temp = path.string() + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return "create " + temp + ": " + std::strerror(errno);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      const std::string why = std::strerror(errno);
      ::close(fd);
      ::unlink(temp.c_str());
      return "write " + temp + ": " + why;
    }
    done += static_cast<std::size_t>(wrote);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(temp.c_str());
    return "flush " + temp + ": " + why;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(temp.c_str());
    return "rename " + temp + ": " + why;
  }
  if (const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return {};
}

// What the state file last held, so an answer that changed nothing writes nothing, and
// whether the last write failed (said once until one succeeds).
struct StateWriter {
  std::mutex mutex;
  std::filesystem::path file;
  std::string written;
  bool failing = false;

  void Write(const std::string& text) {
    std::lock_guard lock(mutex);
    if (text == written) return;
    const std::string failure = WriteAtomically(file, text);
    if (failure.empty()) {
      written = text;
      if (failing) std::fprintf(stderr, "orlith-localbackend: the state file is written again\n");
      failing = false;
    } else if (!failing) {
      std::fprintf(stderr, "orlith-localbackend: the state file is not written: %s\n",
                   failure.c_str());
      failing = true;
    }
  }
};

}  // namespace

std::filesystem::path DemoStateFile(const std::filesystem::path& folder) {
  return folder / kStateFileName;
}

void KeepDemoState(TestSupport::DemoAccount& account, const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder)) {
    throw std::runtime_error("--data-dir '" + folder.string() +
                             "' is not a folder that can be made: " + ec.message());
  }
  const std::filesystem::path file = DemoStateFile(folder);
  if (std::filesystem::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    try {
      if (!in) throw std::runtime_error("it cannot be read");
      account.LoadState(text.str());
      std::fprintf(stderr, "orlith-localbackend: the demo account's state is read from %s\n",
                   file.c_str());
    } catch (const std::exception& e) {
      const std::filesystem::path aside = file.string() + ".unreadable";
      std::filesystem::rename(file, aside, ec);
      std::fprintf(stderr, "orlith-localbackend: %s: %s; it is kept as %s and the account starts "
                   "afresh\n", file.c_str(), e.what(), aside.c_str());
    }
  }
  auto writer = std::make_shared<StateWriter>();
  writer->file = file;
  writer->Write(account.SaveState());
  account.OnChange([writer, &account] { writer->Write(account.SaveState()); });
}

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
  settings.GrantNotice = options.grantNotice;
  settings.RosterMaterials = options.rosterMaterials;
  settings.SeriesFinals = options.seriesFinals;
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
