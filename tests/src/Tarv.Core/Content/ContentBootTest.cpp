// The catalogue step of the program's content start: the kept catalogue comes up at once and
// is brought up to date from the server; a server that cannot be had is one warning line that
// names the failed address without its query, and the kept catalogue stays in use.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Tarv.Core/Content/ContentBoot.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::LogType;
using Tarv::Core::ContentBoot;

// A loopback port that refuses every connection: bound, never listening, and held for the
// test's life so that nothing else takes it.
class RefusingPort {
 public:
  RefusingPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof(address);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      ADD_FAILURE() << "no loopback port could be bound";
      return;
    }
    port_ = ntohs(address.sin_port);
  }
  ~RefusingPort() {
    if (fd_ >= 0) ::close(fd_);
  }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  std::uint16_t port_ = 0;
};

Engine::ContentPackager::Output Package(const std::string& version) {
  Engine::ContentPackager packager;
  packager.AddBundle("text");
  packager.AddTextFile("text", "notes.txt", "notes of " + version, "Text/Notes");
  return packager.Build(version, std::string(ContentBoot::kCatalogPath));
}

// The kept copy of the catalogue, where the last run left it (docs/content-format.md).
std::filesystem::path KeptCopy() {
  return Engine::Addressables::CatalogCacheFolder() / "content_catalog.json";
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A memory source serving `served` (its catalogue and hash), with `edit` applied after.
std::shared_ptr<Engine::ContentSource> Served(
    const std::string& version, std::function<void(Engine::MemoryContentSource&)> edit = {}) {
  auto source = std::make_shared<Engine::MemoryContentSource>();
  Engine::ContentPackager::PutInto(Package(version), *source);
  if (edit) edit(*source);
  return source;
}

struct BootCase {
  const char* name;
  bool kept;  // a catalogue 1.0.0 is kept from the last run
  // The content source the boot is given; the argument is a refusing server's address.
  std::function<std::shared_ptr<Engine::ContentSource>(const std::string& refusing)> source;
  std::string version;  // the content version active after the catalogue step
  // The one warning line expected (fragments it holds); empty: no warning at all.
  std::vector<std::string> warning;
};

void PrintTo(const BootCase& c, std::ostream* out) { *out << c.name; }

class ContentBootTest : public ::testing::TestWithParam<BootCase> {
 protected:
  // Warnings of the catalogue step (the later steps have their own).
  std::vector<std::string> CatalogueWarnings() const {
    std::vector<std::string> found;
    for (const Engine::LogEntry& entry : world_.Logs()) {
      if (entry.type != LogType::Warning) continue;
      if (entry.text.find("catalogue") != std::string::npos) found.push_back(entry.text);
    }
    return found;
  }

  Orlith::Testing::TestWorld world_;
  RefusingPort refusing_;
};

TEST_P(ContentBootTest, TheCatalogueStepUsesTheKeptCatalogueWhenTheServerCannotBeHad) {
  const BootCase& c = GetParam();
  if (c.kept) {
    std::filesystem::create_directories(KeptCopy().parent_path());
    std::ofstream(KeptCopy(), std::ios::binary) << Package("1.0.0").catalogJson;
  }
  Engine::Addressables::SetContentSource(c.source(refusing_.Url()));
  Engine::Addressables::SetCatalogPath(std::string(ContentBoot::kCatalogPath));
  world_.CreateWith<ContentBoot>("[ContentBoot]");
  const auto stepEnded = [&] {
    return world_.Logged(LogType::Log, " is active") ||
           world_.Logged(LogType::Warning, "is not available");
  };
  ASSERT_TRUE(world_.RunUntilRealTime(stepEnded, 10.0));

  EXPECT_EQ(Engine::Addressables::ContentVersion(), c.version);
  const std::vector<std::string> warnings = CatalogueWarnings();
  if (c.warning.empty()) {
    EXPECT_TRUE(warnings.empty()) << warnings.front();
  } else {
    ASSERT_EQ(warnings.size(), 1u);
    for (const std::string& fragment : c.warning) {
      EXPECT_NE(warnings[0].find(fragment), std::string::npos)
          << "'" << fragment << "' is not in: " << warnings[0];
    }
  }
  for (const Engine::LogEntry& entry : world_.Logs()) {
    EXPECT_EQ(entry.text.find("s3cret"), std::string::npos) << entry.text;
  }
  if (!c.version.empty()) {
    // The catalogue now kept is the active one, for the next start.
    EXPECT_EQ(ReadAll(KeptCopy()), Package(c.version).catalogJson);
  }
}

const char* const kKeptUsed = "; the kept catalogue 1.0.0 is used";

INSTANTIATE_TEST_SUITE_P(
    Sources, ContentBootTest,
    ::testing::Values(
        BootCase{"UnreachableServer",
                 true,
                 [](const std::string& refusing) {
                   return std::make_shared<Engine::HttpContentSource>(refusing);
                 },
                 "1.0.0",
                 {"catalogue update from http://127.0.0.1:", "/content/catalog.hash failed (",
                  kKeptUsed}},
        BootCase{"UnreachableServerWhoseAddressHasAQuery",
                 true,
                 [](const std::string& refusing) {
                   return std::make_shared<Engine::HttpContentSource>(refusing + "/cdn?key=s3cret");
                 },
                 "1.0.0",
                 {"/cdn failed (", kKeptUsed}},
        BootCase{"MalformedAddress",
                 true,
                 [](const std::string&) {
                   return std::make_shared<Engine::HttpContentSource>("not a url?key=s3cret");
                 },
                 "1.0.0",
                 {"catalogue update from not a url failed (", kKeptUsed}},
        BootCase{"ServedHashIsNotADigest",
                 true,
                 [](const std::string&) {
                   return Served("1.1.0", [](Engine::MemoryContentSource& source) {
                     source.Put(std::string(ContentBoot::kCatalogHashPath), "not a digest");
                   });
                 },
                 "1.0.0",
                 {"from memory:content/catalog.hash failed (", kKeptUsed}},
        BootCase{"ServedCatalogueDoesNotMatchItsHash",
                 true,
                 [](const std::string&) {
                   return Served("1.1.0", [](Engine::MemoryContentSource& source) {
                     source.Put(std::string(ContentBoot::kCatalogPath),
                                Package("1.2.0").catalogJson);
                   });
                 },
                 "1.0.0",
                 {"from memory:content/catalog.json failed (", kKeptUsed}},
        BootCase{"ServerHasTheKeptCatalogue",
                 true,
                 [](const std::string&) { return Served("1.0.0"); },
                 "1.0.0",
                 {}},
        BootCase{"ServerHasANewerCatalogue",
                 true,
                 [](const std::string&) { return Served("1.1.0"); },
                 "1.1.0",
                 {}},
        BootCase{"NothingKeptAndTheServerUnreachable",
                 false,
                 [](const std::string& refusing) {
                   return std::make_shared<Engine::HttpContentSource>(refusing + "/?key=s3cret");
                 },
                 "",
                 {"the catalogue at http://127.0.0.1:", " is not available ("}}),
    [](const ::testing::TestParamInfo<BootCase>& info) { return std::string(info.param.name); });

}  // namespace
