// The grant notice popup and the two-choice prompt from their prefab documents: a notice key
// the table lacks shows nothing, the player's name goes into the description, exactly the
// notice's group of decorations shows, a claim adds the item once however often it is clicked
// while the lookup runs, a missing item hides the popup without a dialog; the prompt reports
// its choice (or only hides) and keeps one listener per button across enable and disable.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/GrantNoticeTable.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Rewards/Events/EventNoticePopups.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabData.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

// Runs the popups against the kit's registry and an item packaged in memory. A claim looks the
// item up in that content, adds it to the inventory and shows it in the reward dialog, so all
// three are set up here and kept as members for the tests to read.
class GrantNoticePopupsTest : public testing::Test {
 protected:
  GrantNoticePopupsTest() {
    Testing::UseKitResources();
    Engine::Addressables::SetContentSource(source_);
    Core::AssetCache::RegisterSceneHook();
    Engine::ContentPackager packager;
    packager.AddBundle("items");
    // Packed under the name that the definition below refers to in its icon field, so the item and
    // its picture resolve together.
    packager.AddFile("items", ContentFixtures::Image("icon.png", "Sprites/icon"));
    packager.AddTextFile("items", "item_frame.asset.json",
                         R"({"type":"DefinitionKind5","fields":{"Id":"item_frame","Name":"Gold frame","Icon":{"guid":"@Sprites/icon"}}})",
                         "Items/Stackable/item_frame.def");
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
    // Lookups take several frames, which leaves a gap in which a second click can arrive while the
    // first claim is still running.
    source_->SetFrames(5);
    registry_ = Testing::MakeKitRegistry(world_);
    dialog_ = registry_->GetByName<RewardListDialog>(PopupNames::kRewardListDialog);
    // Kept in a member, so the loaded prefab lives on while the dialog makes its cells from it.
    cell_ = world_.LoadPrefab(Testing::kRewardCellJson);
    dialog_->SetCellPrefab(cell_->Root());
    state_ = Managers::PlayerStateManager::Instance();
    // The manager comes from a static Instance call, so each test gives it a new profile and
    // inventory instead of relying on what was there before.
    state_->Profile = std::make_shared<Managers::PlayerProfile>();
    state_->Profile->TextA = "Mira";
    state_->Inventory = std::make_shared<Managers::PlayerInventory>();
    const Dto::InventoryPartRecord empty;
    state_->Inventory->LoadFrom(&empty);
    // Comes last, so the failure counts in the tests leave out anything logged during the setup.
    world_.ClearLog();
  }

  // The world makes one step before the object is returned, so a test does not start on an object
  // that has not seen a frame yet.
  Engine::Ref<Engine::GameObject> Make(const char* address) {
    Engine::Ref<Engine::GameObject> prefab = Engine::Resources::Load<Engine::GameObject>(address);
    EXPECT_TRUE(prefab) << address;
    Engine::Ref<Engine::GameObject> made = Engine::Object::Instantiate(prefab);
    world_.Step();
    return made;
  }
  // Shown: the object active and its panel up (a hide leaves the object, hides the panel).
  static bool Shown(const Engine::Ref<Engine::GameObject>& root) {
    // Asks the panel for its state in the hierarchy, so a panel under an inactive parent counts as
    // hidden.
    return root->ActiveSelf() && root->GetTransform()->Find("Panel")->GetGameObject()->ActiveInHierarchy();
  }
  // The path must exist, since the result of the search is used without a check.
  static bool Active(const Engine::Ref<Engine::GameObject>& root, const char* path) {
    return root->GetTransform()->Find(path)->GetGameObject()->ActiveSelf();
  }

  // Declared before the world, so it is built first and destroyed last. Content is therefore still
  // available while the world and its objects go down.
  std::shared_ptr<Engine::MemoryContentSource> source_ = std::make_shared<Engine::MemoryContentSource>();
  Orlith::Testing::TestWorld world_;
  Engine::Ref<PopupRegistry> registry_;
  Engine::Ref<RewardListDialog> dialog_;
  std::shared_ptr<Engine::PrefabData> cell_;
  Engine::Ref<Managers::PlayerStateManager> state_;
};

TEST_F(GrantNoticePopupsTest, AKnownNoticeShowsItsTextsAndOnlyItsDecorations) {
  Engine::Ref<Engine::GameObject> root = Make("UI/PooledLists/GrantNoticePopup");
  Engine::Ref<GrantNoticePopup> popup = root->GetComponent<GrantNoticePopup>();
  popup->Show({"no-such-notice", GrantEntry{"item", "item_frame", 1}});
  EXPECT_FALSE(Shown(root)) << "a key the table lacks shows nothing";

  popup->Show({std::string(Keys::kGrantNoticeKeyB), GrantEntry{"item", "item_frame", 1}});
  world_.StepFrames(2);
  EXPECT_TRUE(Shown(root));
  // The expected title is read from the table instead of being written out here, so a change of
  // wording does not break the test.
  const auto entry = Core::GrantNoticeTable::Find(Keys::kGrantNoticeKeyB);
  ASSERT_TRUE(entry);
  EXPECT_EQ(root->GetTransform()->Find("Panel/Title")->GetGameObject()->GetComponent<Engine::Text>()->GetText(),
            entry->Title);
  const std::string description =
      root->GetTransform()->Find("Panel/Description")->GetGameObject()->GetComponent<Engine::Text>()->GetText();
  // Two halves of one check: the name is in the text, and no placeholder is left beside it.
  EXPECT_NE(description.find("Mira"), std::string::npos) << description;
  EXPECT_EQ(description.find(Core::GrantNoticeTable::Placeholder()), std::string::npos);
  // Key B selects the second group, and the other two have to be off at the same time.
  EXPECT_FALSE(Active(root, "Panel/Kind1"));
  EXPECT_TRUE(Active(root, "Panel/Kind2"));
  EXPECT_FALSE(Active(root, "Panel/Kind3"));
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);

  // The table itself: five keys, each found; a template without the placeholder unchanged.
  for (std::string_view key : Keys::kGrantNoticeKeys) EXPECT_TRUE(Core::GrantNoticeTable::Find(key)) << key;
  const Core::GrantNoticeEntry plain{"t", "k", "s", "no placeholder here"};
  EXPECT_EQ(Core::GrantNoticeTable::Describe(plain, "Mira"), "no placeholder here");
}

TEST_F(GrantNoticePopupsTest, AClaimAddsTheItemOnceAndShowsItAMissingItemOnlyHides) {
  Engine::Ref<Engine::GameObject> root = Make("UI/PooledLists/GrantNoticePopup");
  Engine::Ref<GrantNoticePopup> popup = root->GetComponent<GrantNoticePopup>();
  // An amount of 2 separates the two outcomes of a double click: one claim leaves 2, two claims
  // would leave 4.
  popup->Show({std::string(Keys::kGrantNoticeKeyA), GrantEntry{"item", "item_frame", 2}});
  world_.StepFrames(2);
  popup->OnClaim();
  popup->OnClaim();  // during the lookup
  // The flag stays up for the length of the lookup, and it is what the wait below watches.
  EXPECT_TRUE(popup->Claiming());
  ASSERT_TRUE(world_.RunUntil([&] { return !popup->Claiming(); }, 5.0));
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("item_frame")), 2) << "added once";
  EXPECT_TRUE(dialog_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(dialog_->Spawned().size(), 1u);
  // Hiding takes some frames, so the state is read only after enough of them have passed.
  world_.StepFrames(40);
  EXPECT_FALSE(Shown(root)) << "the popup hides after the claim";

  // Closed by hand, so that an open dialog further down could only come from the second claim.
  dialog_->Close();
  popup->Show({std::string(Keys::kGrantNoticeKeyA), GrantEntry{"item", "item_gone", 1}});
  world_.StepFrames(2);
  popup->OnClaim();
  // The flag must also fall when the item is missing, or this wait would run out and fail the
  // test.
  ASSERT_TRUE(world_.RunUntil([&] { return !popup->Claiming(); }, 5.0));
  world_.StepFrames(40);
  EXPECT_FALSE(dialog_->GetGameObject()->ActiveSelf()) << "no dialog for a missing item";
  EXPECT_FALSE(Shown(root));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "item_gone"));
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("item_frame")), 2);
}

TEST_F(GrantNoticePopupsTest, TheTwoChoicePromptReportsItsChoiceOnceAndHides) {
  Engine::Ref<Engine::GameObject> root = Make("UI/PooledLists/TwoChoicePrompt");
  Engine::Ref<TwoChoicePrompt> prompt = root->GetComponent<TwoChoicePrompt>();
  Engine::Ref<TwoChoiceView> view = root->GetComponent<TwoChoiceView>();
  prompt->Show();
  world_.StepFrames(2);
  // No callback has been set yet, so the click must cope with an empty one.
  view->FirstButton()->OnClick().Invoke();
  world_.StepFrames(40);
  EXPECT_FALSE(Shown(root)) << "no callback: the click only hides";

  std::vector<std::int32_t> choices;
  prompt->chosen = [&choices](std::int32_t choice) { choices.push_back(choice); };
  prompt->Show();
  world_.StepFrames(2);
  root->SetActive(false);
  root->SetActive(true);  // disabled and enabled again: still one listener and one subscription
  view->SecondButton()->OnClick().Invoke();
  // The choices are numbered from 1, so the second button reports 2. The callback runs within the
  // click, with no frame in between, and a doubled listener would give two entries.
  EXPECT_EQ(choices, (std::vector<std::int32_t>{2}));
  // Shown again after a choice, the prompt accepts the next one and reports it through the same
  // callback.
  prompt->Show();
  world_.StepFrames(2);
  view->FirstButton()->OnClick().Invoke();
  EXPECT_EQ(choices, (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

}  // namespace
}  // namespace Tarv::UI
