// The owned item catalogue over loads completed by hand: the sort order (level, then newest,
// undated last, equipped first), the counter items in front of list C, one load per category
// shared by its tabs, status-A defaults added once, and a reset that drops loads in flight.

#include "Tarv.UI/Character/Loadout/OwnedItemCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/StaticIdLists.h"
#include "Tarv.UI/Character/Loadout/LoadoutKeys.h"
#include "tests/src/Tarv.UI/Character/Loadout/LoadoutTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::DataScreens {
namespace {

namespace Keys = LoadoutKeys;
using LoadoutTests::Entries;
using LoadoutTests::Entry;
using LoadoutTests::MakeItem;
using Pool = std::vector<std::shared_ptr<Data::DataDefinition>>;

std::vector<std::string> Ids(const OwnedItemCatalogue::Items& items) {
  std::vector<std::string> ids;
  for (const auto& item : items) ids.push_back(item ? item->Id.value_or("?") : "<none>");
  return ids;
}

std::shared_ptr<Data::DefinitionKind5> Stackable(std::string id, std::string kind,
                                                 std::int64_t level = 0) {
  auto item = MakeItem<Data::DefinitionKind5>(std::move(id), level);
  item->Subkind = std::move(kind);
  return item;
}

class OwnedItemCatalogueTest : public testing::Test {
 protected:
  OwnedItemCatalogueTest() {
    state_ = LoadoutTests::MakePlayerState();
    catalogue_ = world_.CreateObject("Catalogue")->AddComponent<OwnedItemCatalogue>();
  }

  // Completes every load, again until nothing new is asked for.
  void CompleteAll() {
    for (int round = 0; round < 4; ++round) {
      loads_.CompleteAll(pool_);
      world_.Step();
    }
  }

  Orlith::Testing::TestWorld world_;
  LoadoutTests::HandLoads loads_;
  Engine::Ref<Managers::PlayerStateManager> state_;
  Engine::Ref<OwnedItemCatalogue> catalogue_;
  Pool pool_;
};

TEST_F(OwnedItemCatalogueTest, SlotListsSortByLevelThenNewestWithUndatedLastAndEquippedFirst) {
  pool_ = {MakeItem<Slot1Item>("old-high", 9), MakeItem<Slot1Item>("new-low", 1),
           MakeItem<Slot1Item>("mid-old", 5), MakeItem<Slot1Item>("mid-new", 5),
           MakeItem<Slot1Item>("mid-undated", 5), MakeItem<Slot1Item>("worn", 0)};
  // Offsets differ: the instants compare in universal time (mid-new is the later instant);
  // mid-undated's entry has no time.
  state_->Inventory->CategoryAEntries = Entries(
      {Entry("new-low", "2024-06-01T00:00:00Z"), Entry("old-high", "2020-01-01T00:00:00Z"),
       Entry("mid-old", "2023-01-01T10:00:00+02:00"), Entry("mid-new", "2023-01-01T09:00:00Z"),
       Entry("mid-undated"), Entry("worn", "2019-01-01T00:00:00Z")});
  state_->Loadout()->CategoryAId = "worn";

  Engine::Task<void> loaded = catalogue_->EnsureLoadedAsync();
  CompleteAll();
  ASSERT_TRUE(loaded.IsCompleted());
  EXPECT_EQ(Ids(catalogue_->SlotItems(0)),
            (std::vector<std::string>{"worn", "old-high", "mid-new", "mid-old", "mid-undated",
                                      "new-low"}));
  EXPECT_EQ(catalogue_->FindOwnedItem(std::string("worn"), Keys::kCategory1)->Id, "worn");
}

TEST_F(OwnedItemCatalogueTest, UndatedIdsSortAfterEveryDatedItemOfTheirLevel) {
  using Comparison = OwnedItemCatalogue::Comparison;
  auto dated = MakeItem<Slot2Item>("dated", 3);
  auto undated = MakeItem<Slot2Item>("undated", 3);
  auto higher = MakeItem<Slot2Item>("higher", 4);
  const Managers::InventoryEntries entries = {Entry("dated", "2001-01-01T00:00:00Z")};
  Comparison before = OwnedItemCatalogue::MakeComparison(entries);
  OwnedItemCatalogue::Item d(dated.get()), u(undated.get()), h(higher.get());
  EXPECT_TRUE(before(d, u));
  EXPECT_FALSE(before(u, d));
  EXPECT_TRUE(before(h, d));
  EXPECT_TRUE(before(h, u));
}

// Hundreds of ids, so the time table's probes run into each other: the first entry of a
// repeated id gives its time, the first entry without an id gives the time of the item
// without one, and the order is the one a plain first-wins map gives.
TEST_F(OwnedItemCatalogueTest, ManyItemsSortByTheFirstEntryOfTheirId) {
  constexpr int kCount = 600;
  const auto timeText = [](int minutes) {
    char text[32];
    std::snprintf(text, sizeof text, "2024-01-%02dT%02d:%02d:00Z", 1 + minutes / 1440,
                  minutes / 60 % 24, minutes % 60);
    return std::string(text);
  };
  Pool pool;
  Managers::InventoryEntries entries;
  std::map<std::string, int> firstMinutes;
  for (int i = 0; i < kCount; ++i) {
    const std::string id = "id-" + std::to_string(i);
    pool.push_back(MakeItem<Slot1Item>(id, i % 4));
    entries.push_back(Entry(id, timeText(i * 7 % kCount + kCount)));
    firstMinutes.emplace(id, i * 7 % kCount + kCount);
  }
  // Later entries of the same ids, each newer than every first one, count for nothing.
  for (int i = 0; i < kCount; i += 3) {
    entries.push_back(Entry("id-" + std::to_string(i), timeText(3 * kCount + i)));
  }
  auto unnamed = MakeItem<Slot1Item>("", 2);
  unnamed->Id.reset();
  pool.push_back(unnamed);
  constexpr int kUnnamed = kCount + kCount / 2;  // amid the first entries' times
  for (int minutes : {kUnnamed, 5 * kCount}) {
    auto noId = Entry("", timeText(minutes));
    noId->Id.reset();
    entries.push_back(noId);
  }

  OwnedItemCatalogue::Items list;
  for (const auto& item : pool) list.emplace_back(item.get());
  OwnedItemCatalogue::Items byComparison = list;
  OwnedItemCatalogue::SortItems(list, entries);

  // Every item once, in the very order a sort of the items by the comparison gives, ties
  // (same level and time) included.
  std::sort(byComparison.begin(), byComparison.end(), OwnedItemCatalogue::MakeComparison(entries));
  ASSERT_EQ(list.size(), byComparison.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].Get(), byComparison[i].Get()) << "at " << i;
  }

  std::vector<std::pair<std::int64_t, int>> expected;  // (level, minutes)
  for (const auto& item : pool) {
    expected.emplace_back(item->RequiredLevel, item->Id ? firstMinutes.at(*item->Id) : kUnnamed);
  }
  std::sort(expected.begin(), expected.end(), std::greater<>());
  ASSERT_EQ(list.size(), expected.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int minutes = list[i]->Id ? firstMinutes.at(*list[i]->Id) : kUnnamed;
    EXPECT_EQ(std::pair(list[i]->RequiredLevel, minutes), expected[i]) << "at " << i;
  }

  // The entry each item was loaded for is only a hint: right ones, a later entry of the same
  // id (whose own time must not count), another id's entry, an entry without an id and
  // indexes outside the entries all give the same order as no hint.
  OwnedItemCatalogue::Items hinted;
  std::vector<std::int32_t> sources;
  for (int i = 0; i < kCount; ++i) {
    hinted.emplace_back(pool[i].get());
    const int laterOfSameId = kCount + i / 3;
    switch (i % 6) {
      case 0: sources.push_back(laterOfSameId); break;
      case 1: sources.push_back((i + 1) % kCount); break;
      case 2: sources.push_back(static_cast<std::int32_t>(entries.size())); break;
      case 3: sources.push_back(laterOfSameId); break;
      case 4: sources.push_back(-1); break;
      default: sources.push_back(i); break;
    }
  }
  hinted.emplace_back(unnamed.get());
  sources.push_back(static_cast<std::int32_t>(entries.size()) - 1);
  OwnedItemCatalogue::SortItems(hinted, entries, sources);
  ASSERT_EQ(hinted.size(), byComparison.size());
  for (std::size_t i = 0; i < hinted.size(); ++i) {
    EXPECT_EQ(hinted[i].Get(), byComparison[i].Get()) << "hinted, at " << i;
  }
}

TEST_F(OwnedItemCatalogueTest, CounterItemsLeadListCAndOnlyTheirCountsAreKept) {
  state_->Profile->WalletC = 0;  // counter 1
  state_->Profile->WalletD = 5;  // counter 2
  pool_ = {Stackable("plain", std::string(Keys::kStackableCategory), 9),
           Stackable("rune", std::string(Keys::kStackableKindA)),
           Stackable("shard", std::string(Keys::kStackableKindB)),
           Stackable("odd", "unknown-kind"),
           Stackable(std::string(Keys::kCounterItem2), std::string(Keys::kStackableCategory))};
  state_->Inventory->StackableEntries =
      Entries({Entry("plain"), Entry("rune"), Entry("shard"), Entry("odd")});

  Engine::Task<void> loaded = catalogue_->EnsureLoadedAsync();
  CompleteAll();
  Engine::Task<void> stackables = catalogue_->GetCategoryTask(Keys::kStackableTabA);
  CompleteAll();
  ASSERT_TRUE(stackables.IsCompleted());
  EXPECT_EQ(Ids(catalogue_->StackablesC()),
            (std::vector<std::string>{std::string(Keys::kCounterItem2), "plain"}));
  EXPECT_EQ(Ids(catalogue_->StackablesA()), std::vector<std::string>{"rune"});
  EXPECT_EQ(Ids(catalogue_->StackablesB()), std::vector<std::string>{"shard"});
  EXPECT_EQ(catalogue_->GetStackCount(Keys::kCounterItem2), 5);
  EXPECT_EQ(catalogue_->GetStackCount(Keys::kCounterItem1), 1);
  // Counter 1 below 1 asks for nothing.
  EXPECT_EQ(loads_.Find("item", std::string(Keys::kCounterItem1)), nullptr);
}

TEST_F(OwnedItemCatalogueTest, OneLoadServesAKeyAndItsTabsWhileTheColourTabLoadsNothing) {
  Engine::Task<void> early = catalogue_->GetCategoryTask(Keys::kCategory2);
  EXPECT_TRUE(early.IsCompleted());
  EXPECT_TRUE(loads_.calls.empty());

  Engine::Task<void> loaded = catalogue_->EnsureLoadedAsync();
  CompleteAll();
  const std::size_t before = loads_.calls.size();
  EXPECT_TRUE(catalogue_->GetCategoryTask(Keys::kColourTab).IsCompleted());
  EXPECT_EQ(loads_.calls.size(), before);

  state_->Inventory->StackableEntries = Entries({Entry("s1")});
  Engine::Task<void> a = catalogue_->GetCategoryTask(Keys::kStackableTabA);
  Engine::Task<void> b = catalogue_->GetCategoryTask(Keys::kStackableTabB);
  Engine::Task<void> c = catalogue_->GetCategoryTask(Keys::kStackableCategory);
  EXPECT_EQ(loads_.Count("stackable"), 1u);
  CompleteAll();
  EXPECT_TRUE(a.IsCompleted() && b.IsCompleted() && c.IsCompleted());
  // The second call of EnsureLoadedAsync is the kept task: nothing loads again.
  const std::size_t after = loads_.calls.size();
  EXPECT_TRUE(catalogue_->EnsureLoadedAsync().IsCompleted());
  EXPECT_EQ(loads_.calls.size(), after);
}

TEST_F(OwnedItemCatalogueTest, AResetDuringALoadWritesNothingAndTheNextRequestLoadsAgain) {
  pool_ = {MakeItem<Slot3Item>("m1", 1)};
  state_->Inventory->CategoryDEntries = Entries({Entry("m1")});
  Engine::Task<void> loaded = catalogue_->EnsureLoadedAsync();
  CompleteAll();
  Engine::Task<void> slot3 = catalogue_->GetCategoryTask(Keys::kCategory3);
  ASSERT_NE(loads_.Find("slot3", "m1"), nullptr);
  catalogue_->Reset();
  CompleteAll();
  EXPECT_TRUE(catalogue_->SlotItems(2).empty());

  // After a reset nothing loads until the catalogue is loaded again.
  EXPECT_TRUE(catalogue_->GetCategoryTask(Keys::kCategory3).IsCompleted());
  Engine::Task<void> again = catalogue_->EnsureLoadedAsync();
  CompleteAll();
  Engine::Task<void> slot3Again = catalogue_->GetCategoryTask(Keys::kCategory3);
  CompleteAll();
  EXPECT_EQ(loads_.Count("slot3"), 2u);
  EXPECT_EQ(Ids(catalogue_->SlotItems(2)), std::vector<std::string>{"m1"});
}

TEST_F(OwnedItemCatalogueTest, StatusAAccountsGetTheDefaultSlot5IdsOnce) {
  const std::string owned(Managers::StaticIdLists::ListB()[0]);
  state_->Inventory->CategoryEEntries = Entries({Entry(owned), Entry("own")});
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();

  EXPECT_EQ(OwnedItemCatalogue::Slot5Ids(*state_->Inventory),
            (std::vector<std::string>{owned, "own"}));
  account->SetStatusA();
  std::vector<std::string> ids = OwnedItemCatalogue::Slot5Ids(*state_->Inventory);
  EXPECT_EQ(ids.size(), 1 + Managers::StaticIdLists::ListB().size());
  EXPECT_EQ(std::count(ids.begin(), ids.end(), owned), 1);
  EXPECT_EQ(ids[1], "own");
}

TEST_F(OwnedItemCatalogueTest, RememberedItemsAnswerBeforeTheirCategoryLoadedAndKeyTwoIsItsOwn) {
  pool_ = {MakeItem<Slot2Item>("cape", 1)};
  state_->Loadout()->CategoryBId = "cape";
  Engine::Task<void> loaded = catalogue_->EnsureLoadedAsync();
  CompleteAll();
  ASSERT_NE(loads_.Find("item", "cape"), nullptr);
  EXPECT_EQ(loads_.Find("item", "cape")->category, Keys::kCategory2);
  EXPECT_EQ(catalogue_->FindOwnedItem(std::string("cape"), Keys::kSlotKey2)->Id, "cape");
  EXPECT_EQ(catalogue_->FindOwnedItem(std::string("cape"), "other")->Id, "cape");
  EXPECT_FALSE(catalogue_->FindOwnedItem(std::string("missing"), Keys::kSlotKey2));
}

}  // namespace
}  // namespace Tarv::UI::DataScreens
