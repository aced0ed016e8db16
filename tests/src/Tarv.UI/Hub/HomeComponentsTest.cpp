// The home scene's own parts and the slot the scenes place their screens with: the copy takes
// the slot's place in the slot's own scene, named as the prefab's root; a button opens a
// navigator entry by its name; the summary shows the account's name and logs the hub's one
// line with the name and the balance.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.UI/Kit/Scenes/BuiltinPrefabSlot.h"
#include "Tarv.UI/Kit/Widgets/HomeSummary.h"
#include "Tarv.UI/Kit/Scenes/HubSceneLink.h"
#include "Tarv.UI/Kit/Popups/ScenePopupEntries.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/content/Resources.h"
#include "engine/scene/Application.h"
#include "engine/scene/PrefabData.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::Testing {
namespace {

namespace fs = std::filesystem;
using Engine::LogType;
using Engine::Ref;

// A built-in resource folder holding UI/Test/Panel: a root "Panel" with a child "Ok".
fs::path PanelResources() {
  const fs::path root = fs::path(Engine::Application::TemporaryCachePath()) / "resources";
  fs::create_directories(root / "UI" / "Test");
  std::ofstream(root / "UI" / "Test" / "Panel.prefab.json")
      << R"({"objects": [{"name": "Panel", "children": [{"name": "Ok"}]}]})";
  return root;
}

struct SlotCase {
  const char* name;
  const char* scene;                      // the scene document holding the slot
  std::optional<std::string> placedPath;  // where the copy is found ("" = nowhere)
  std::vector<std::string> rootOrder;     // the scene's roots afterwards (empty: not checked)
  std::vector<std::string> childOrder;    // the children of "Canvas" afterwards
  const char* error;                      // the error line's fragment, "" for none
};

void PrintTo(const SlotCase& c, std::ostream* out) { *out << c.name; }

class BuiltinPrefabSlotTest : public ::testing::TestWithParam<SlotCase> {
 protected:
  BuiltinPrefabSlotTest() { Engine::Resources::SetRoot(PanelResources()); }
  Orlith::Testing::TestWorld world_;
};

// The scene loads while another is active: the copy must land in the loading scene and
// survive the old one's unload.
TEST_P(BuiltinPrefabSlotTest, TheCopyTakesTheSlotsPlaceInTheSlotsScene) {
  const SlotCase& c = GetParam();
  Engine::SceneManager::RegisterBuiltInScene("Before", [](Engine::Scene) {});
  std::shared_ptr<Engine::PrefabData> document = world_.LoadPrefab(c.scene);
  Engine::SceneManager::RegisterBuiltInScene("Placed", document->MakeSceneBuilder());
  ASSERT_TRUE(world_.LoadScene("Before"));
  ASSERT_TRUE(world_.LoadScene("Placed"));
  world_.Step();

  if (c.placedPath && !c.placedPath->empty()) {
    Ref<Engine::GameObject> placed = Engine::GameObject::Find(*c.placedPath);
    ASSERT_TRUE(placed) << *c.placedPath;
    EXPECT_EQ(placed->GetScene().Name(), "Placed");
    EXPECT_TRUE(placed->GetTransform()->Find("Ok"));
  }
  if (!c.rootOrder.empty()) {
    std::vector<std::string> roots;
    for (const auto& root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
      roots.push_back(root->Name());
    }
    EXPECT_EQ(roots, c.rootOrder);
  }
  if (!c.childOrder.empty()) {
    Ref<Engine::GameObject> canvas = Engine::GameObject::Find("Canvas");
    ASSERT_TRUE(canvas);
    std::vector<std::string> children;
    for (std::int32_t i = 0; i < canvas->GetTransform()->ChildCount(); ++i) {
      children.push_back(canvas->GetTransform()->GetChild(i)->GetGameObject()->Name());
    }
    EXPECT_EQ(children, c.childOrder);
  }
  if (*c.error == '\0') {
    EXPECT_EQ(world_.FailureCount(), 0u);
  } else {
    EXPECT_TRUE(world_.Logged(LogType::Error, c.error)) << c.error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, BuiltinPrefabSlotTest,
    ::testing::Values(
        SlotCase{"ARootSlotMakesARoot",
                 R"({"objects": [{"name": "First"},
                    {"name": "Slot", "components": [{"type": "BuiltinPrefabSlot",
                      "fields": {"address": "UI/Test/Panel"}}]},
                    {"name": "Last"}]})",
                 "Panel",
                 {"First", "Slot", "Panel", "Last"},
                 {},
                 ""},
        SlotCase{"ASlotBelowACanvasPlacesBesideItself",
                 R"({"objects": [{"name": "Canvas", "children": [{"name": "Header"},
                    {"name": "Slot", "components": [{"type": "BuiltinPrefabSlot",
                      "fields": {"address": "UI/Test/Panel"}}]},
                    {"name": "Footer"}]}]})",
                 "Canvas/Panel",
                 {},
                 {"Header", "Slot", "Panel", "Footer"},
                 ""},
        SlotCase{"AnUnknownAddressIsOneErrorNamingIt",
                 R"({"objects": [{"name": "Slot", "components": [{"type": "BuiltinPrefabSlot",
                      "fields": {"address": "UI/Test/Missing"}}]}]})",
                 "",
                 {"Slot"},
                 {},
                 "the built-in prefab 'UI/Test/Missing' cannot be loaded"},
        SlotCase{
            "NoAddressIsOneError",
            R"({"objects": [{"name": "Slot", "components": [{"type": "BuiltinPrefabSlot"}]}]})",
            "",
            {"Slot"},
            {},
            "BuiltinPrefabSlot: no address is set"}),
    [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

// A screen that keeps itself for the run (the loading overlay) is placed as a root, so it can:
// the next scene load leaves it in place.
TEST(BuiltinPrefabSlotKeptTest, AScreenThatKeepsItselfSurvivesTheNextLoad) {
  Orlith::Testing::TestWorld world;
  Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR);
  std::shared_ptr<Engine::PrefabData> document = world.LoadPrefab(
      R"({"objects": [{"name": "OverlaySlot", "components": [{"type": "BuiltinPrefabSlot",
          "fields": {"address": "UI/LoadingOverlay"}}]}]})");
  Engine::SceneManager::RegisterBuiltInScene("Placed", document->MakeSceneBuilder());
  Engine::SceneManager::RegisterBuiltInScene("After", [](Engine::Scene) {});
  ASSERT_TRUE(world.LoadScene("Placed"));
  ASSERT_TRUE(Core::LoadingOverlay::TryGetInstance());
  ASSERT_TRUE(world.LoadScene("After"));
  world.Step();
  EXPECT_TRUE(Core::LoadingOverlay::TryGetInstance());
  EXPECT_EQ(world.LogCount(LogType::Warning), 0u);
  EXPECT_EQ(world.FailureCount(), 0u);
}

TEST(HubSceneLinkTest, ANamedEntryOpensItsSceneAndAnUnknownOneIsAnError) {
  Orlith::Testing::TestWorld world;
  Engine::SceneManager::RegisterBuiltInScene("Start", [](Engine::Scene) {});
  Engine::SceneManager::RegisterBuiltInScene("Home", [](Engine::Scene) {});
  ASSERT_TRUE(world.LoadScene("Start"));

  EXPECT_FALSE(HubSceneLink::OpenEntry("OpenNoSuchScene"));
  EXPECT_TRUE(
      world.Logged(LogType::Error, "'OpenNoSuchScene' is not an entry of the screen navigator"));
  world.StepFrames(5);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Start");

  Ref<HubSceneLink> link = world.CreateWith<HubSceneLink>("HomeButton");
  link->SetEntry("OpenHomeScene");
  link->Open();
  EXPECT_TRUE(
      world.RunUntil([] { return Engine::SceneManager::GetActiveScene().Name() == "Home"; }, 5.0));
}

struct SummaryCase {
  const char* name;
  bool account;  // an account manager exists
  const char* loginName;
  const char* sessionName;
  std::int64_t balance;
  const char* shown;   // the name text
  const char* logged;  // the hub's line, "" for none
};

void PrintTo(const SummaryCase& c, std::ostream* out) { *out << c.name; }

class HomeSummaryTest : public ::testing::TestWithParam<SummaryCase> {
 protected:
  Orlith::Testing::TestWorld world_;
};

TEST_P(HomeSummaryTest, TheHeaderNamesTheAccountAndTheHubLogsOneLine) {
  const SummaryCase& c = GetParam();
  if (c.account) {
    Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
    account->LoginName = c.loginName;
    account->Balance = c.balance;
  }
  Managers::SessionValues::SetLoginName(c.sessionName);
  Ref<Engine::GameObject> header = world_.CreateObject("Header");
  Ref<Engine::Text> name = world_.CreateWith<Engine::Text>("Name");
  name->SetText("unchanged");
  header->AddComponent<HomeSummary>()->SetNameText(name);
  world_.StepFrames(4);  // the line is logged once, however long the hub stays open

  EXPECT_EQ(name->GetText(), c.shown);
  std::size_t lines = 0;
  for (const Engine::LogEntry& entry : world_.Logs()) {
    if (entry.text.starts_with("home: the hub is open")) {
      ++lines;
      EXPECT_EQ(entry.text, c.logged);
    }
  }
  EXPECT_EQ(lines, *c.logged == '\0' ? 0u : 1u);
  if (!c.account) {
    EXPECT_TRUE(world_.Logged(LogType::Error, "no account is signed in"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, HomeSummaryTest,
    ::testing::Values(SummaryCase{"LoginName", true, "demo", "other", 1250, "demo",
                                  "home: the hub is open for demo, balance 1250"},
                      SummaryCase{"SessionNameWhenTheAccountHasNone", true, "", "demo", 0, "demo",
                                  "home: the hub is open for demo, balance 0"},
                      SummaryCase{"NoNameAtAll", true, "", "", -5, "-",
                                  "home: the hub is open for -, balance -5"},
                      SummaryCase{"NoAccount", false, "", "demo", 0, "unchanged", ""}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

// A scene's popups come from the built-in prefabs: the registry on the object is filled as it
// wakes, or made when the object has none.
class ScenePopupEntriesTest : public ::testing::TestWithParam<bool> {
 protected:
  Orlith::Testing::TestWorld world_;
};

TEST_P(ScenePopupEntriesTest, TheScenesRegistryGetsTheBuiltInPopups) {
  Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR);
  Ref<Engine::GameObject> popups = world_.CreateObject("Popups");
  popups->SetActive(false);
  if (GetParam()) popups->AddComponent<PopupRegistry>();
  popups->AddComponent<ScenePopupEntries>();
  popups->SetActive(true);
  Ref<PopupRegistry> registry = popups->GetComponent<PopupRegistry>();
  ASSERT_TRUE(registry);
  EXPECT_FALSE(registry->NamedEntries().empty());
  EXPECT_TRUE(registry->Get<AlertPopup>());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Registries, ScenePopupEntriesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "WithARegistry" : "WithoutOne");
                         });

}  // namespace
}  // namespace Tarv::UI::Testing
