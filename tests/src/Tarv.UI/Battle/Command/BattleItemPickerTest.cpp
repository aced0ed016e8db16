// The battle item picker from its shipped prefab document over definitions served by the
// content system: only items of the picker's kind, sorted by requirement then newest entry,
// ten to a page; a choice raises Event3 and a close Event4, once each; a reload or a close
// during a load never lists an item twice.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Battle/Command/BattleItemPicker.h"
#include "Tarv.UI/Battle/Command/BattlePanelTexts.h"
#include "Tarv.UI/Character/Loadout/CatalogueCellView.h"
#include "engine/content/Addressables.h"
#include "engine/content/Resources.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

struct Owned {
  std::string id;
  std::int64_t requirement;
  std::optional<std::string> time;
  std::string kind = std::string(Keys::kPickerItemKind);
  std::int64_t amount = 2;
};

class BattleItemPickerTest : public testing::Test {
 protected:
  BattleItemPickerTest() {
    Testing::UseKitResources();
    Engine::Addressables::SetContentSource(source_);
    Core::AssetCache::RegisterSceneHook();
    state_ = Managers::PlayerStateManager::Instance();
    state_->Profile = std::make_shared<Managers::PlayerProfile>();
    state_->Profile->WalletE = 42;
    state_->Inventory = std::make_shared<Managers::PlayerInventory>();
    const Dto::InventoryPartRecord empty;
    state_->Inventory->LoadFrom(&empty);
    auto prefab =
        Engine::Resources::Load<Engine::GameObject>(BattlePanelTexts::kBattleItemPickerPrefab);
    EXPECT_TRUE(prefab);
    picker_ = Engine::Object::Instantiate(prefab)->GetComponent<BattleItemPicker>();
    Core::GameEventHub::Event3().Add(chosenHandler_);
    Core::GameEventHub::Event4().Add(closedHandler_);
  }
  ~BattleItemPickerTest() override {
    Core::GameEventHub::Event3().Remove(chosenHandler_);
    Core::GameEventHub::Event4().Remove(closedHandler_);
  }

  // Serves one definition per item and puts the items in the stackable inventory.
  void Own(const std::vector<Owned>& items) {
    Engine::ContentPackager packager;
    packager.AddBundle("items");
    auto entries = std::make_shared<Managers::InventoryEntries>();
    for (const Owned& item : items) {
      packager.AddTextFile("items", item.id + ".asset.json",
                           R"({"type":"DefinitionKind5","fields":{"Id":")" + item.id +
                               R"(","Name":")" + item.id + R"(","KindKey":")" + item.kind +
                               R"(","Value":)" + std::to_string(item.requirement) + "}}",
                           "Items/Stackable/" + item.id + ".def");
      auto entry = std::make_shared<Managers::InventoryEntry>();
      entry->Id = item.id;
      entry->Amount = item.amount;
      if (item.time) entry->Time = Engine::DateTime::Parse(*item.time);
      entries->push_back(entry);
    }
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
    state_->Inventory->StackableEntries = entries;
  }
  void ShowAndLoad() {
    picker_->Show();
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return !picker_->Items().empty(); }, 20));
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> ids;
    for (const auto& slot : picker_->Slots()) {
      if (!slot->ActiveSelf()) continue;
      ids.push_back(
          slot->GetComponent<DataScreens::CatalogueCellView>()->ShownItem()->Id.value_or("?"));
    }
    return ids;
  }
  std::vector<std::string> ItemIds() const {
    std::vector<std::string> ids;
    for (const auto& item : picker_->Items()) ids.push_back(item->Id.value_or("?"));
    return ids;
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  Engine::Ref<Managers::PlayerStateManager> state_;
  Engine::Ref<BattleItemPicker> picker_;
  std::vector<std::string> chosen_;
  int closed_ = 0;
  Core::GameEventHub::DefinitionHandler chosenHandler_{
      [this](const Engine::Ref<Data::DataDefinition>& d) {
        chosen_.push_back(d->Id.value_or("?"));
      }};
  Engine::Delegate<> closedHandler_{[this] { ++closed_; }};
};

TEST_F(BattleItemPickerTest, TwentyThreeItemsMakeThreePagesOfTen) {
  std::vector<Owned> items;
  for (int i = 1; i <= 23; ++i) {
    // Requirement 100 - i: item i is the i-th in the sorted list.
    items.push_back({"it" + std::to_string(i), 100 - i, std::nullopt});
  }
  items.push_back({"other", 500, std::nullopt, "not_for_battle"});
  Own(items);
  ShowAndLoad();
  EXPECT_EQ(picker_->Items().size(), 23u);
  EXPECT_EQ(picker_->Pager()->Total(), 3);
  struct Case {
    int page;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {1, {"it1", "it2", "it3", "it4", "it5", "it6", "it7", "it8", "it9", "it10"}},
      {3, {"it21", "it22", "it23"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    picker_->SetPage(c.page);
    EXPECT_EQ(Shown(), c.shown);
  }
  auto cell = picker_->Slots()[0]->GetComponent<DataScreens::CatalogueCellView>();
  EXPECT_EQ(cell->PlayerLevel(), 42);
  EXPECT_EQ(cell->ShownCount(), 2);
}

TEST_F(BattleItemPickerTest, EqualRequirementsPutTheNewestEntryFirstAndNoTimeLast) {
  Own({{"old", 10, "2026-01-01T00:00:00Z"},
       {"none", 10, std::nullopt},
       {"new", 10, "2026-02-01T00:00:00Z"},
       {"top", 20, std::nullopt}});
  ShowAndLoad();
  EXPECT_EQ(ItemIds(), (std::vector<std::string>{"top", "new", "old", "none"}));
}

TEST_F(BattleItemPickerTest, AnEmptyInventoryShowsNoSlotAndAPagerOfNone) {
  Own({});
  picker_->Show();
  ASSERT_TRUE(world_.RunForSettled(0.2));
  EXPECT_TRUE(picker_->Items().empty());
  EXPECT_EQ(picker_->Pager()->Total(), 0);
  EXPECT_TRUE(Shown().empty());
}

// A choice raises Event3 with the definition and never Event4; a close raises Event4 once;
// both leave the picker hidden and empty on page 1.
TEST_F(BattleItemPickerTest, AChoiceOrACloseRaisesItsOneEvent) {
  Own({{"a", 5, std::nullopt}, {"b", 4, std::nullopt}});
  ShowAndLoad();
  picker_->Slots()[1]->GetComponent<DataScreens::CatalogueCellView>()->Click();
  EXPECT_EQ(chosen_, (std::vector<std::string>{"b"}));
  EXPECT_EQ(closed_, 0);
  EXPECT_FALSE(picker_->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(picker_->Items().empty());
  ShowAndLoad();
  picker_->Close();
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(chosen_.size(), 1u);
  EXPECT_EQ(picker_->Page(), 1);
}

// Reloading, and closing during a load before showing again, list every item once.
TEST_F(BattleItemPickerTest, AReloadOrACloseDuringALoadNeverListsAnItemTwice) {
  Own({{"a", 5, std::nullopt}, {"b", 4, std::nullopt}, {"c", 3, std::nullopt}});
  ShowAndLoad();
  picker_->Reload();
  picker_->Reload();
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(ItemIds(), (std::vector<std::string>{"a", "b", "c"}));
  picker_->Close();
  picker_->Show();
  picker_->Close();  // the load of this showing is still running
  picker_->Show();
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(ItemIds(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c"}));
  picker_->Reload();
  picker_->Close();  // overtakes the reload: it fills nothing
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_TRUE(picker_->Items().empty());
  EXPECT_TRUE(Shown().empty());
}

// The picker is placed inactive; it wakes, and takes the slot, when first shown.
TEST_F(BattleItemPickerTest, ThePickerHoldsSceneSlotNine) {
  Own({});
  picker_->Show();
  EXPECT_TRUE(Core::SceneReferenceRegistry::GetSlot9().Holds(picker_.Get()));
  Engine::Object::DestroyImmediate(picker_->GetGameObject());
  EXPECT_FALSE(Core::SceneReferenceRegistry::GetSlot9());
}

}  // namespace
}  // namespace Tarv::UI
