// The start-up hook that prepares the first scene: the built-in scenes with the boot scene
// first (the engine loads the first registered one), and the content address from the
// environment, logged without its query.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Bootstrap/ContentStartup.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentSource.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Bootstrap {
namespace {

namespace fs = std::filesystem;

class ContentStartupTest : public ::testing::Test {
 protected:
  // A scene folder holding one file per name, each with one root named after its scene.
  fs::path SceneFolder(const std::vector<std::string>& names) {
    const fs::path folder = fs::path(Engine::Application::TemporaryCachePath()) / "scenes";
    fs::create_directories(folder);
    for (const std::string& name : names) {
      std::ofstream(folder / (name + ".scene.json"))
          << R"({"objects": [{"name": ")" << name << R"(Root"}]})";
    }
    return folder;
  }

  static std::vector<std::string> Registered() {
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < Engine::SceneManager::SceneCountInBuildSettings(); ++i) {
      names.push_back(Engine::SceneManager::BuiltInSceneName(i));
    }
    return names;
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(ContentStartupTest, TheBootSceneIsRegisteredFirstAndBuildsFromItsFile) {
  const fs::path folder = SceneFolder({"Alpha", "Home", "Boot", "AccountCheck"});
  EXPECT_EQ(ContentStartup::RegisterScenes(folder), 4);
  EXPECT_EQ(Registered(), (std::vector<std::string>{"Boot", "AccountCheck", "Alpha", "Home"}));
  // A second registration adds nothing.
  EXPECT_EQ(ContentStartup::RegisterScenes(folder), 0);
  EXPECT_EQ(Registered().size(), 4u);

  // The file is read at each load: an edit between two loads is what the second one builds.
  ASSERT_TRUE(world_.LoadScene("Boot"));
  EXPECT_TRUE(Engine::GameObject::Find("BootRoot"));
  std::ofstream(folder / "Boot.scene.json") << R"({"objects": [{"name": "Edited"}]})";
  ASSERT_TRUE(world_.LoadScene("Alpha"));
  ASSERT_TRUE(world_.LoadScene("Boot"));
  EXPECT_TRUE(Engine::GameObject::Find("Edited"));
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(ContentStartupTest, WithoutABootSceneTheOthersComeInNameOrder) {
  EXPECT_EQ(ContentStartup::RegisterScenes(SceneFolder({"Home", "First"})), 2);
  EXPECT_EQ(Registered(), (std::vector<std::string>{"First", "Home"}));
  EXPECT_EQ(ContentStartup::RegisterScenes("/nonexistent/scenes"), 0);
}

TEST_F(ContentStartupTest, ABrokenBootSceneIsOneErrorNamingItsFile) {
  const fs::path folder = SceneFolder({});
  std::ofstream(folder / "Boot.scene.json") << "{not json";
  ASSERT_EQ(ContentStartup::RegisterScenes(folder), 1);
  world_.LoadScene("Boot");
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "built-in scene Boot ("));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "Boot.scene.json"));
}

struct SourceCase {
  const char* name;
  std::optional<std::string> url;  // ORLITH_CONTENT_URL
  bool configured;                 // a content source and the catalogue path are set
  std::string fetches;             // where the catalogue is fetched from ("": not checked)
  std::string logged;              // the address the log line shows
};

void PrintTo(const SourceCase& c, std::ostream* out) { *out << c.name; }

class ContentSourceTest : public ::testing::TestWithParam<SourceCase> {
 protected:
  Orlith::Testing::TestWorld world_;
};

TEST_P(ContentSourceTest, TheContentAddressComesFromTheEnvironmentAndIsLoggedWithoutItsQuery) {
  const SourceCase& c = GetParam();
  std::map<std::string, std::string, std::less<>> environment;
  if (c.url) environment[std::string(ContentStartup::kContentUrlVariable)] = *c.url;
  ContentStartup::ApplyContentSource([&](std::string_view name) -> std::optional<std::string> {
    const auto found = environment.find(name);
    if (found == environment.end()) return std::nullopt;
    return found->second;
  });

  const std::shared_ptr<Engine::ContentSource> source = Engine::Addressables::GetContentSource();
  const auto* http = dynamic_cast<const Engine::HttpContentSource*>(source.get());
  if (!c.configured) {
    EXPECT_EQ(http, nullptr);
    EXPECT_FALSE(world_.Logged(Engine::LogType::Log, "content:"));
    return;
  }
  ASSERT_NE(http, nullptr);
  if (!c.fetches.empty()) {
    EXPECT_EQ(http->Describe(ContentStartup::kCatalogPath), c.fetches);
  }
  EXPECT_TRUE(
      world_.Logged(Engine::LogType::Log, "content: the catalogue is fetched from " + c.logged));
  for (const Engine::LogEntry& entry : world_.Logs()) {
    EXPECT_EQ(entry.text.find("s3cret"), std::string::npos) << entry.text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ContentSourceTest,
    ::testing::Values(SourceCase{"Unset", std::nullopt, false, "", ""},
                      SourceCase{"Empty", "", false, "", ""},
                      SourceCase{"Plain", "http://127.0.0.1:8080", true,
                                 "http://127.0.0.1:8080/content/catalog.json",
                                 "http://127.0.0.1:8080"},
                      SourceCase{"WithAQuery", "http://127.0.0.1:8080/cdn?key=s3cret", true, "",
                                 "http://127.0.0.1:8080/cdn"},
                      SourceCase{"WithAFragment", "https://cdn.example/c#s3cret", true, "",
                                 "https://cdn.example/c"}),
    [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tarv::Bootstrap
