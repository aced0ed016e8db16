// The run settings: the API address and the server verification key come from the
// environment; an unset variable keeps the compiled-in value, a malformed one is one error
// line naming the variable and changes nothing (the key stays the placeholder).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <utility>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Bootstrap/RunSettings.h"
#include "Tarv.Config/ConfigValues.h"
#include "Tarv.Config/ServerKeyConfig.h"
#include "engine/runtime/StartupHooks.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Bootstrap {
namespace {

constexpr const char* kKey = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";  // 32 bytes

struct SettingsCase {
  const char* name;
  std::optional<std::string> url;
  std::optional<std::string> key;
  std::string baseUrl;     // "" = the compiled-in address
  bool keyConfigured;      // the key that reaches the key exchange is usable
  const char* errorNames;  // the variable an error line names, "" for no error
};

void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

class RunSettingsTest : public ::testing::TestWithParam<SettingsCase> {
 protected:
  Orlith::Testing::TestWorld world_;
};

TEST_P(RunSettingsTest, TheEnvironmentSetsTheAddressAndTheKeyOrNothing) {
  const SettingsCase& c = GetParam();
  const std::string compiled = Config::ConfigValues::CompiledIn().baseUrl;
  const std::string compiledRealtime = Config::ConfigValues::CompiledIn().realtimeUrl;
  std::map<std::string, std::optional<std::string>, std::less<>> environment{
      {std::string(RunSettings::kApiUrlVariable), c.url},
      {std::string(RunSettings::kServerKeyVariable), c.key},
      {std::string(RunSettings::kRealtimeUrlVariable), std::nullopt},
      {std::string(RunSettings::kChannelUrlVariable), std::nullopt},
      {std::string(RunSettings::kSessionUrlVariable), std::nullopt},
      {std::string(RunSettings::kSessionUrlAltVariable), std::nullopt}};

  RunSettings::Apply([&](std::string_view name) { return environment.find(name)->second; });

  EXPECT_EQ(Config::ConfigValues::GetBaseUrl(), c.baseUrl.empty() ? compiled : c.baseUrl);
  EXPECT_EQ(Config::ConfigValues::GetRealtimeUrl(), compiledRealtime);
  EXPECT_EQ(Config::ServerKeyConfig::IsConfigured(), c.keyConfigured);
  if (!c.keyConfigured) {
    EXPECT_TRUE(std::string_view(Config::ServerKeyConfig::VerificationKey())
                    .starts_with(Config::ServerKeyConfig::kPlaceholder));
  }
  const std::string errors = c.errorNames;
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), errors.empty() ? 0u : 1u);
  if (!errors.empty()) {
    EXPECT_TRUE(world_.Logged(Engine::LogType::Error, errors));
  }
  // A refused key is never written into the log.
  if (c.key) {
    EXPECT_FALSE(world_.Logged(Engine::LogType::Error, *c.key));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunSettingsTest,
    ::testing::Values(
        SettingsCase{"NothingSet", std::nullopt, std::nullopt, "", false, ""},
        SettingsCase{"Both", "http://127.0.0.1:41234", kKey, "http://127.0.0.1:41234", true, ""},
        SettingsCase{"TrailingSeparator", "https://api.example/", std::nullopt,
                     "https://api.example", false, ""},
        SettingsCase{"AddressWithoutScheme", "127.0.0.1:41234", kKey, "", true, "ORLITH_API_URL"},
        SettingsCase{"AddressWithQuery", "http://api.example/?token=x", std::nullopt, "", false,
                     "ORLITH_API_URL"},
        SettingsCase{"AddressWithoutHost", "http:///v1", std::nullopt, "", false, "ORLITH_API_URL"},
        SettingsCase{"KeyNotBase64", std::nullopt, "not*base64", "", false,
                     "ORLITH_SERVER_VERIFICATION_KEY"},
        SettingsCase{"KeyOf31Bytes", std::nullopt, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==",
                     "", false, "ORLITH_SERVER_VERIFICATION_KEY"},
        SettingsCase{"KeyIsThePlaceholder", "http://127.0.0.1:1",
                     "UNCONFIGURED-SERVER-VERIFICATION-KEY", "http://127.0.0.1:1", false,
                     "ORLITH_SERVER_VERIFICATION_KEY"}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) {
      return std::string(info.param.name);
    });

TEST(RunSettingsHookTest, TheHookRunsAfterTheStaticResets) {
  const std::vector<std::string> names = Engine::StartupHooks::NamesInOrder();
  const auto at = [&](std::string_view name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  const auto hook = at("&Tarv::Bootstrap::RunSettings::ApplyFromEnvironment");
  ASSERT_LT(hook, static_cast<std::ptrdiff_t>(names.size()));
  EXPECT_GT(hook, at("&Tarv::Core::StaticResetRegistry::ResetAll"));
}

TEST(RunSettingsRealtime, TheSocketAddressesAreTakenOnlyAsAbsoluteSocketAddresses) {
  struct Case {
    const char* url;
    bool taken;
  };
  const Case cases[] = {{"ws://127.0.0.1:41234/realtime", true},
                        {"wss://live.example/realtime", true},
                        {"http://127.0.0.1:41234/realtime", false},
                        {"ws:///realtime", false},
                        {"ws://live.example/realtime?token=x", false}};
  struct Address {
    std::string_view variable;
    std::string (*get)();
    std::string Config::ConfigValues::Addresses::*compiled;
  };
  const Address addresses[] = {
      {RunSettings::kRealtimeUrlVariable, &Config::ConfigValues::GetRealtimeUrl,
       &Config::ConfigValues::Addresses::realtimeUrl},
      {RunSettings::kChannelUrlVariable, &Config::ConfigValues::GetChannelUrl,
       &Config::ConfigValues::Addresses::channelUrl},
      {RunSettings::kSessionUrlVariable, &Config::ConfigValues::GetSessionUrl,
       &Config::ConfigValues::Addresses::sessionUrl},
      {RunSettings::kSessionUrlAltVariable, &Config::ConfigValues::GetSessionUrlAlt,
       &Config::ConfigValues::Addresses::sessionUrlAlt}};
  for (const Address& address : addresses) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(address.variable) + " " + c.url);
      Orlith::Testing::TestWorld world;
      const std::string compiled = Config::ConfigValues::CompiledIn().*address.compiled;
      RunSettings::Apply([&](std::string_view name) -> std::optional<std::string> {
        if (name == address.variable) return std::string(c.url);
        return std::nullopt;
      });
      EXPECT_EQ(address.get(), c.taken ? std::string(c.url) : compiled);
      EXPECT_EQ(Config::ConfigValues::GetBaseUrl(), Config::ConfigValues::CompiledIn().baseUrl);
      // Each variable sets its own address only.
      for (const Address& other : addresses) {
        if (&other != &address) {
          EXPECT_EQ(other.get(), Config::ConfigValues::CompiledIn().*other.compiled) << other.variable;
        }
      }
      EXPECT_EQ(world.LogCount(Engine::LogType::Error), c.taken ? 0u : 1u);
      Config::ConfigValues::Reset();
    }
  }
}

// An operator learns the variables from the README's table: every variable the settings read
// has its row there, with the address the build uses when it is unset.
TEST(RunSettingsReadme, TheBackendSettingsTableListsEveryVariable) {
  std::ifstream file(std::string(ORLITH_SOURCE_DIR) + "/README.md");
  ASSERT_TRUE(file) << "README.md";
  std::vector<std::string> rows;
  std::string line;
  bool inTable = false;
  while (std::getline(file, line)) {
    if (line.rfind("### Backend settings", 0) == 0) {
      inTable = true;
      continue;
    }
    if (inTable && line.rfind("#", 0) == 0) break;
    if (inTable && line.rfind("| `", 0) == 0) rows.push_back(line);
  }
  const std::pair<std::string_view, std::string> variables[] = {
      {RunSettings::kApiUrlVariable, Config::ConfigValues::CompiledIn().baseUrl},
      {RunSettings::kServerKeyVariable, ""},
      {RunSettings::kRealtimeUrlVariable, Config::ConfigValues::CompiledIn().realtimeUrl},
      {RunSettings::kChannelUrlVariable, Config::ConfigValues::CompiledIn().channelUrl},
      {RunSettings::kSessionUrlVariable, Config::ConfigValues::CompiledIn().sessionUrl},
      {RunSettings::kSessionUrlAltVariable, Config::ConfigValues::CompiledIn().sessionUrlAlt}};
  for (const auto& [variable, unset] : variables) {
    SCOPED_TRACE(std::string(variable));
    const std::string head = "| `" + std::string(variable) + "` |";
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&](const std::string& r) { return r.rfind(head, 0) == 0; });
    ASSERT_NE(row, rows.end()) << "no row for the variable";
    if (!unset.empty()) {
      EXPECT_NE(row->find("`" + unset + "` |"), std::string::npos) << *row;
    }
  }
}

}  // namespace
}  // namespace Tarv::Bootstrap
