// The shop catalogue: its fixed key table, the lists by category key, the order the nine
// lists load in, a category filled only once all of its loads ended, a failing category that
// stays empty while the others fill, and a reload that lists each key as often as a first
// load (it used to append the whole catalogue again).

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Managers/PlayerState/StaticIdLists.h"
#include "Tarv.UI/Shop/Store/ShopCatalogue.h"
#include "Tarv.UI/Shop/Store/ShopCatalogueTable.h"
#include "Tarv.UI/Shop/Store/ShopTexts.h"
#include "tests/src/Tarv.UI/Shop/Store/ShopTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace S = ShopTexts;
namespace T = ShopCatalogueTable;

// Every list of the table in declaration order, as texts.
std::vector<std::vector<std::string>> TableLists() {
  std::vector<std::vector<std::string>> lists;
  for (const T::ListView& list : T::kLists) {
    lists.emplace_back(list.begin, list.begin + list.size);
  }
  return lists;
}

TEST(ShopCatalogueTable, HoldsOneHundredEightySevenEntriesOfWhichOneRepeats) {
  std::size_t total = 0;
  std::set<std::string> distinct;
  for (const auto& list : TableLists()) {
    total += list.size();
    distinct.insert(list.begin(), list.end());
  }
  EXPECT_EQ(total, 187u);
  EXPECT_EQ(distinct.size(), 186u);
  EXPECT_EQ(T::kTintedKeys[15], T::kTintedKeys[2]);
  // No text occurs in two lists.
  const auto lists = TableLists();
  for (std::size_t a = 0; a < lists.size(); ++a) {
    for (std::size_t b = a + 1; b < lists.size(); ++b) {
      for (const std::string& key : lists[a]) {
        EXPECT_EQ(std::count(lists[b].begin(), lists[b].end(), key), 0)
            << key << " in lists " << a << " and " << b;
      }
    }
  }
  // The body-part lists are the player state's fixed id lists: A is its second, B its first.
  EXPECT_TRUE(std::equal(T::kBodyPartKeysA.begin(), T::kBodyPartKeysA.end(),
                         Managers::StaticIdLists::ListB().begin()));
  EXPECT_TRUE(std::equal(T::kBodyPartKeysB.begin(), T::kBodyPartKeysB.end(),
                         Managers::StaticIdLists::ListA().begin()));
}

class ShopCatalogueTest : public testing::Test {
 protected:
  ShopCatalogueTest() {
    // Every key of the table resolves, with its family's class.
    auto make = [&](T::Family family, const std::string& id) {
      switch (family) {
        case T::Family::Plain:
          definitions_.Make<Data::DefinitionKind7>(id);
          break;
        case T::Family::Tinted:
          definitions_.Make<Data::DefinitionKind2>(id);
          break;
        case T::Family::BaseVisual:
          definitions_.Make<Data::DefinitionKind3>(id);
          break;
        case T::Family::BodyPart:
          definitions_.Make<Data::DefinitionKind4>(id);
          break;
        case T::Family::Stackable:
          definitions_.Make<Data::DefinitionKind5>(id);
          break;
        case T::Family::TwoSided:
          definitions_.Make<Data::DefinitionKind1>(id);
          break;
      }
    };
    for (const T::ListView& list : T::kLists) {
      for (std::size_t i = 0; i < list.size; ++i) make(list.family, std::string(list.begin[i]));
    }
    definitions_.InstallLoaders();
    catalogue_ = ShopCatalogue::Instance();
  }

  std::vector<std::string> IdsOf(std::string_view key) const {
    std::vector<std::string> ids;
    ShopCatalogue::List list = catalogue_->GetList(key);
    if (!list) return ids;
    for (const auto& definition : *list) ids.push_back(definition->Id.value_or("?"));
    return ids;
  }
  static std::vector<std::string> Texts(const T::ListView& list) {
    return std::vector<std::string>(list.begin, list.begin + list.size);
  }
  bool Load() {
    Engine::Task<void> load = catalogue_->LoadAllAsync();
    world_.RunUntil([&] { return load.IsCompleted(); }, 1.0);
    if (!load.IsCompleted()) return false;
    return !load.IsFaulted();
  }

  Orlith::Testing::TestWorld world_;
  Testing::ShopDefinitions definitions_;
  Engine::Ref<ShopCatalogue> catalogue_;
};

TEST_F(ShopCatalogueTest, AnswersTheTenCategoryKeysAndNothingElse) {
  for (std::string_view key :
       {S::kCategoryPlain, S::kCategoryTinted, S::kCategoryBaseVisualA, S::kCategoryBaseVisualB,
        S::kCategoryBodyPartA, S::kCategoryBodyPartB, S::kCategoryStackable, S::kCategoryStackableA,
        S::kCategoryStackableB, S::kCategoryTwoSided}) {
    ASSERT_TRUE(catalogue_->GetList(key)) << key;
    EXPECT_TRUE(catalogue_->GetList(key)->empty()) << key << " before loading";
  }
  for (std::optional<std::string_view> other :
       {std::optional<std::string_view>(), std::optional<std::string_view>(""),
        std::optional<std::string_view>("GEAR"), std::optional<std::string_view>("shop_visuals")}) {
    EXPECT_FALSE(catalogue_->GetList(other));
  }
  ASSERT_TRUE(Load());
  EXPECT_TRUE(catalogue_->GetList(S::kCategoryStackable)->empty());
}

TEST_F(ShopCatalogueTest, LoadsTheNineListsInTheirOrderAndListsEachKeyOncePerOccurrence) {
  ASSERT_TRUE(Load());
  // Two-sided, tinted, base visuals B then A, stackables A then B, plain, body parts B then A.
  std::vector<std::string> expected;
  for (std::size_t index : {8u, 1u, 3u, 2u, 7u, 6u, 0u, 5u, 4u}) {
    const auto texts = Texts(T::kLists[index]);
    expected.insert(expected.end(), texts.begin(), texts.end());
  }
  EXPECT_EQ(definitions_.Asked(), expected);
  EXPECT_EQ(IdsOf(S::kCategoryTwoSided), Texts(T::kLists[8]));
  EXPECT_EQ(IdsOf(S::kCategoryBodyPartA), Texts(T::kLists[4]));
  const auto tinted = IdsOf(S::kCategoryTinted);
  ASSERT_EQ(tinted.size(), 21u);
  EXPECT_EQ(catalogue_->GetList(S::kCategoryTinted)->at(15),
            catalogue_->GetList(S::kCategoryTinted)->at(2));

  // A reload lists everything once again, not twice (it used to append to the old lists).
  ASSERT_TRUE(Load());
  std::size_t total = 0;
  for (std::string_view key :
       {S::kCategoryPlain, S::kCategoryTinted, S::kCategoryBaseVisualA, S::kCategoryBaseVisualB,
        S::kCategoryBodyPartA, S::kCategoryBodyPartB, S::kCategoryStackable, S::kCategoryStackableA,
        S::kCategoryStackableB, S::kCategoryTwoSided}) {
    total += catalogue_->GetList(key)->size();
  }
  EXPECT_EQ(total, 187u);
  EXPECT_EQ(IdsOf(S::kCategoryTinted), tinted);
}

TEST_F(ShopCatalogueTest, ACategoryFillsOnlyWhenAllOfItsLoadsEnded) {
  const std::string late(T::kPlainKeys[3]);
  definitions_.Hold(late);
  Engine::Task<void> load = catalogue_->LoadAllAsync();
  world_.StepFrames(3);
  EXPECT_FALSE(load.IsCompleted());
  EXPECT_TRUE(catalogue_->GetList(S::kCategoryPlain)->empty());
  EXPECT_EQ(catalogue_->GetList(S::kCategoryTwoSided)->size(), 51u);
  definitions_.Release(late);
  world_.RunUntil([&] { return load.IsCompleted(); }, 1.0);
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_EQ(IdsOf(S::kCategoryPlain), Texts(T::kLists[0]));
}

TEST_F(ShopCatalogueTest, AFailedLoadEmptiesOnlyItsCategoryAndFailsTheWhole) {
  definitions_.Fail(std::string(T::kStackableKeysB[1]));
  EXPECT_FALSE(Load());
  EXPECT_TRUE(catalogue_->GetList(S::kCategoryStackableB)->empty());
  EXPECT_EQ(catalogue_->GetList(S::kCategoryStackableA)->size(), 38u);
  EXPECT_EQ(catalogue_->GetList(S::kCategoryPlain)->size(), 5u);
}

TEST_F(ShopCatalogueTest, AKeyWithoutContentIsLeftOut) {
  // An unknown id answers none: the visual is dropped, the ones after it keep their order.
  Testing::ShopDefinitions sparse;
  sparse.Make<Data::DefinitionKind3>(std::string(T::kBaseVisualKeysA[0]));
  sparse.Make<Data::DefinitionKind3>(std::string(T::kBaseVisualKeysA[2]));
  sparse.InstallLoaders();
  ASSERT_TRUE(Load());
  EXPECT_EQ(IdsOf(S::kCategoryBaseVisualA),
            (std::vector<std::string>{std::string(T::kBaseVisualKeysA[0]),
                                      std::string(T::kBaseVisualKeysA[2])}));
}

}  // namespace
}  // namespace Tarv::UI
