// The popup registry: one instance per exact type whichever name or list made it, the
// prefab list before the named entries, error lines and empty answers for unknown types and
// names, and the same-scene takeover. Then the kit's own entries: every popup name of
// PopupNames.h loads as a prefab document whose root has its component.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/InputDialog.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "engine/content/Resources.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

class RegistryProbeA final : public Engine::Behaviour {
  ENGINE_COMPONENT(RegistryProbeA, Engine::Behaviour)
  ENGINE_FIELDS_INLINE(tag_)

 public:
  std::string tag_;
};
class RegistryProbeB final : public Engine::Behaviour {
  ENGINE_COMPONENT(RegistryProbeB, Engine::Behaviour)
};

class PopupRegistryTest : public testing::Test {
 protected:
  Engine::Ref<Engine::GameObject> Prefab(const char* tag, bool withB = false) {
    std::string json = R"({"objects": [{"name": "P", "components": [{"type": "RegistryProbeA",
        "fields": {"tag": ")" +
                       std::string(tag) + R"("}})" +
                       (withB ? R"(, {"type": "RegistryProbeB"})" : "") + "]}]}";
    return world_.LoadPrefab(json)->Root();
  }
  std::size_t ProbeObjects() const {
    return Engine::Object::FindObjectsByType<RegistryProbeA>(Engine::FindObjectsInactive::Include)
        .size();
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<PopupRegistry> registry_ = world_.CreateWith<PopupRegistry>("Popups");
};

TEST_F(PopupRegistryTest, OneInstancePerTypeWhicheverNameOrListMadeIt) {
  registry_->NamedEntries() = {{"first", Prefab("first")}, {"second", Prefab("second")}};
  Engine::Ref<RegistryProbeA> named = registry_->GetByName<RegistryProbeA>("first");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->tag_, "first");
  EXPECT_EQ(registry_->GetByName<RegistryProbeA>("second").Get(), named.Get());
  EXPECT_EQ(registry_->Get<RegistryProbeA>().Get(), named.Get());
  EXPECT_EQ(ProbeObjects(), 1u);
  EXPECT_FALSE(named->GetGameObject()->ActiveSelf()) << "a popup shows itself when asked";
  EXPECT_EQ(named->GetTransform()->Parent().Get(), nullptr);
}

TEST_F(PopupRegistryTest, ThePrefabListComesFirstAndItsEmptySlotsArePassedOver) {
  registry_->Prefabs() = {Engine::Ref<Engine::GameObject>(), Prefab("listed")};
  registry_->NamedEntries() = {{"named", Prefab("named")}};
  Engine::Ref<Engine::Transform> parent = world_.CreateObject("Parent")->GetTransform();
  registry_->SetParent(parent);
  Engine::Ref<RegistryProbeA> made = registry_->Get<RegistryProbeA>();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->tag_, "listed");
  EXPECT_EQ(made->GetTransform()->Parent().Get(), parent.Get());
  EXPECT_EQ(registry_->Get<RegistryProbeA>().Get(), made.Get());
}

TEST_F(PopupRegistryTest, UnknownTypesAndNamesLogAnErrorAndAnswerNothing) {
  struct Case {
    bool withEntries;
    bool byName;
    const char* name;
    const char* log;
  };
  const Case cases[] = {
      {false, false, "", "no named entries"},
      {true, false, "", "among the prefabs and named entries"},
      {false, true, "any", "no named entries to look up any"},
      {true, true, "missing", "no entry named missing"},
      {true, true, "empty", "no entry named empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    world_.ClearLog();
    registry_->NamedEntries().clear();
    if (c.withEntries) {
      registry_->NamedEntries() = {{"a", Prefab("a")},
                                   {"empty", Engine::Ref<Engine::GameObject>()}};
    }
    Engine::Ref<RegistryProbeB> found =
        c.byName ? registry_->GetByName<RegistryProbeB>(c.name) : registry_->Get<RegistryProbeB>();
    EXPECT_FALSE(found);
    EXPECT_TRUE(world_.Logged(Engine::LogType::Error, c.log));
  }
}

// A named entry whose prefab lacks the asked type: one error naming the entry and the type,
// nothing made, nothing cached, so the type is still found once a prefab carries it.
TEST_F(PopupRegistryTest, ANamedEntryWithoutTheTypeMakesNothingAndLeavesTheTypeFree) {
  registry_->NamedEntries() = {{"a", Prefab("a")}, {"b", Prefab("b", true)}};
  EXPECT_FALSE(registry_->GetByName<RegistryProbeB>("a"));
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 1u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "entry a has no RegistryProbeB"));
  EXPECT_EQ(ProbeObjects(), 0u);
  EXPECT_EQ(registry_->InstanceCount(), 0u);
  // Neither lookup is spoiled for the rest of the run.
  Engine::Ref<RegistryProbeB> byName = registry_->GetByName<RegistryProbeB>("b");
  ASSERT_TRUE(byName);
  EXPECT_EQ(registry_->Get<RegistryProbeB>().Get(), byName.Get());
  EXPECT_EQ(ProbeObjects(), 1u);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 1u);
}

TEST_F(PopupRegistryTest, ASecondRegistryInTheSameSceneTakesOver) {
  Engine::Ref<PopupRegistry> newer = world_.CreateWith<PopupRegistry>("Newer");
  EXPECT_EQ(PopupRegistry::Instance().Get(), newer.Get());
  world_.Step();
  EXPECT_FALSE(registry_);
  EXPECT_TRUE(newer);
}

TEST_F(PopupRegistryTest, ARegistryWakingInAnotherSceneIsDestroyed) {
  // The survive-scene-loads scene is another scene.
  Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Elsewhere");
  Engine::Object::DontDestroyOnLoad(object);
  Engine::Ref<PopupRegistry> elsewhere = object->AddComponent<PopupRegistry>();
  world_.Step();
  EXPECT_FALSE(elsewhere);
  EXPECT_EQ(PopupRegistry::Instance().Get(), registry_.Get());
}

// Every kit popup that ships a prefab: its name loads as a document whose root carries the
// component of that name, the registry makes it without an error, and the overlay's and the
// notice panel's named children are there.
// A popup document that does not read (here a field naming a component of the wrong type)
// leaves the name unregistered, and every registry that asks for it is told why, not only
// the first: the file is read once, and the first report may have been cleared long before.
TEST_F(PopupRegistryTest, ADocumentThatDoesNotReadIsReportedWithItsFaultEachTimeItIsAskedFor) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(Engine::Application::TemporaryCachePath()) / "BadPopupResources";
  fs::create_directories(root / "UI");
  std::ofstream(root / "UI" / "Broken.prefab.json") << R"({"objects": [{"name": "Broken",
      "components": [{"type": "Button", "id": 2},
                     {"type": "PagerControl", "fields": {"nextButton": {"ref": 2}}}]}]})";
  Engine::Resources::SetRoot(root);
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    world_.ClearLog();
    EXPECT_FALSE(registry_->AddBuiltinEntry("Broken", "UI/Broken"));
    EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "fields.nextButton"));
    EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "UI/Broken did not load"));
  }
  EXPECT_TRUE(registry_->NamedEntries().empty());
  Testing::UseKitResources();
}

TEST_F(PopupRegistryTest, EveryKitPopupNameResolvesToItsPrefab) {
  Testing::UseKitResources();
  for (std::string_view name : PopupNames::kKitPopups) {
    SCOPED_TRACE(std::string(name));
    Engine::Ref<Engine::GameObject> prefab =
        Engine::Resources::Load<Engine::GameObject>(PopupNames::PrefabPath(name));
    ASSERT_TRUE(prefab);
    bool found = false;
    for (const auto& component : prefab->GetComponents<Engine::Component>()) {
      found = found || component->TypeName() == name;
    }
    EXPECT_TRUE(found);
  }
  for (std::string_view path :
       {PopupNames::kLoadingOverlayPrefab, PopupNames::kSystemNoticePanelPrefab}) {
    EXPECT_TRUE(Engine::Resources::Load<Engine::GameObject>(path)) << path;
  }
  // The cell the reward list dialog makes its lines from.
  Engine::Ref<Engine::GameObject> cell =
      Engine::Resources::Load<Engine::GameObject>(PopupNames::kRewardCellPrefab);
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->GetComponent<RewardCellView>());
  registry_->AddKitEntries();
  EXPECT_EQ(registry_->NamedEntries().size(), PopupNames::kKitPopups.size());
  EXPECT_TRUE(registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog));
  EXPECT_TRUE(registry_->GetByName<AlertPopup>(PopupNames::kAlertPopup));
  EXPECT_TRUE(registry_->GetByName<InputDialog>(PopupNames::kInputDialog));
  EXPECT_TRUE(registry_->GetByName<RewardListDialog>(PopupNames::kRewardListDialog));
  Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance();
  ASSERT_TRUE(overlay);
  EXPECT_TRUE(overlay->Label());
  EXPECT_TRUE(overlay->GetTransform()->Find("Background"));
  Engine::Ref<Game::SystemNoticePanel> panel = Game::SystemNoticePanel::Instance();
  ASSERT_TRUE(panel);
  for (std::string_view child :
       {PopupNames::kNoticeA, PopupNames::kNoticeB, PopupNames::kNoticeC, PopupNames::kNoticeD,
        PopupNames::kNoticeMessage, PopupNames::kNoticeMessageText}) {
    EXPECT_TRUE(panel->GetTransform()->Find(child)) << child;
  }
  EXPECT_TRUE(panel->NoticeObjectA());
  EXPECT_TRUE(panel->NoticeObjectD());
  // (The labels' font is not among content/'s files; only exceptions would be faults here.)
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace Tarv::UI
