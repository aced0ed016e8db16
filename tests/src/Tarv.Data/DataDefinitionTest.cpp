#include <gtest/gtest.h>

#include <memory>

#include "Tarv.Data/AssetCatalog.h"
#include "Tarv.Data/CatalogItemDefinition.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.Data/DefinitionKind1.h"
#include "Tarv.Data/DefinitionKind10.h"
#include "Tarv.Data/DefinitionKind2.h"
#include "Tarv.Data/DefinitionKind3.h"
#include "Tarv.Data/DefinitionKind4.h"
#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Data/DefinitionKind6.h"
#include "Tarv.Data/DefinitionKind7.h"
#include "Tarv.Data/DefinitionKind8.h"
#include "Tarv.Data/DefinitionKind9.h"
#include "Tarv.Data/EntryTableDefinition.h"
#include "Tarv.Data/PresetItemDefinition.h"
#include "Tarv.Data/TypedAssetReference.h"
#include "Tarv.Data/WrappedItemDefinition.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Data {
namespace {

constexpr const char* kGuid = "0123456789abcdef0123456789abcdef";

class DataDefinitionTest : public testing::Test {
 protected:
  void SetUp() override { Engine::Dispatcher::SetMainThread(); }
};

// A kind derived from another kind counts as that kind.
class SpecialGear : public DefinitionKind1 {};

TEST_F(DataDefinitionTest, KindLabelsFollowTheKindOrderWithTheDefaultForTheRest) {
  struct Case {
    std::shared_ptr<DataDefinition> definition;
    std::string_view label;
  };
  const std::vector<Case> cases{
      {std::make_shared<DefinitionKind1>(), DataTexts::kCategory1},
      {std::make_shared<SpecialGear>(), DataTexts::kCategory1},
      {std::make_shared<DefinitionKind2>(), DataTexts::kCategory2},
      {std::make_shared<DefinitionKind3>(), DataTexts::kCategory3},
      {std::make_shared<DefinitionKind4>(), DataTexts::kCategory4},
      {std::make_shared<DefinitionKind5>(), DataTexts::kCategoryDefault},
      {std::make_shared<DefinitionKind6>(), DataTexts::kCategory5},
      {std::make_shared<DefinitionKind7>(), DataTexts::kCategory6},
      {std::make_shared<DefinitionKind8>(), DataTexts::kCategory7},
      {std::make_shared<DefinitionKind9>(), DataTexts::kCategory8},
      {std::make_shared<DefinitionKind10>(), DataTexts::kCategory9},
      {std::make_shared<DataDefinition>(), DataTexts::kCategoryDefault},
      {std::make_shared<EntryTableDefinition>(), DataTexts::kCategoryDefault},
      {std::make_shared<CatalogItemDefinition>(), DataTexts::kCategoryCatalog},
      {std::make_shared<PresetItemDefinition>(), DataTexts::kCategoryPreset},
      {std::make_shared<WrappedItemDefinition>(), DataTexts::kCategoryWrapped}};
  for (const Case& c : cases) {
    EXPECT_EQ(DataDefinition::GetKindLabel(c.definition), c.label) << c.definition->TypeName();
  }
  EXPECT_EQ(DataDefinition::GetKindLabel(nullptr), DataTexts::kCategoryDefault);

  auto destroyed = std::make_shared<DefinitionKind1>();
  Engine::Ref<DataDefinition> ref(destroyed);
  Engine::Object::DestroyImmediate(ref);
  EXPECT_EQ(DataDefinition::GetKindLabel(ref), DataTexts::kCategoryDefault);
}

TEST_F(DataDefinitionTest, OnlyKindsSixOneTwoAndFourHaveAnAssetKey) {
  auto withAsset = [](std::shared_ptr<DataDefinition> d, const char* guid) {
    d->Asset = std::make_shared<TypedAssetReference<Engine::Object>>(guid);
    return d;
  };
  for (auto d : {withAsset(std::make_shared<DefinitionKind6>(), kGuid),
                 withAsset(std::make_shared<DefinitionKind1>(), kGuid),
                 withAsset(std::make_shared<DefinitionKind2>(), kGuid),
                 withAsset(std::make_shared<DefinitionKind4>(), kGuid)}) {
    EXPECT_EQ(DataDefinition::GetAssetKey(d), kGuid) << d->TypeName();
  }
  for (auto d : {withAsset(std::make_shared<DefinitionKind3>(), kGuid),
                 withAsset(std::make_shared<DefinitionKind5>(), kGuid),
                 withAsset(std::make_shared<DataDefinition>(), kGuid),
                 withAsset(std::make_shared<DefinitionKind1>(), "not-a-guid"),
                 withAsset(std::make_shared<DefinitionKind1>(), "")}) {
    EXPECT_EQ(DataDefinition::GetAssetKey(d), std::nullopt) << d->TypeName();
  }
  EXPECT_EQ(DataDefinition::GetAssetKey(std::make_shared<DefinitionKind1>().get()), std::nullopt);
  EXPECT_EQ(DataDefinition::GetAssetKey(nullptr), std::nullopt);
  EXPECT_TRUE(AssetReference("01234567-89ab-cdef-0123-456789ABCDEF").RuntimeKeyIsValid());
  EXPECT_FALSE(AssetReference(" 01234567-89ab-cdef-0123-456789abcdef").RuntimeKeyIsValid());
}

TEST_F(DataDefinitionTest, CategoryTestsCompareTheCategoryText) {
  DataDefinition d;
  EXPECT_FALSE(DataDefinition::IsCategoryA(d));
  d.Category = std::string(DataTexts::kCategoryA);
  EXPECT_TRUE(DataDefinition::IsCategoryA(d));
  EXPECT_FALSE(DataDefinition::IsCategoryB(d));
  d.Category = std::string(DataTexts::kCategoryB);
  EXPECT_TRUE(DataDefinition::IsCategoryB(d));
}

TEST_F(DataDefinitionTest, EntryTablesFindTheFirstPresentEntryOfAKey) {
  EntryTableDefinition table;
  EXPECT_EQ(table.FindEntry("a"), nullptr);
  auto first = std::make_shared<TableEntry>();
  first->Key = "a";
  auto second = std::make_shared<TableEntry>();
  second->Key = "a";
  auto unnamed = std::make_shared<TableEntry>();
  table.Entries = {nullptr, first, second, unnamed};
  EXPECT_EQ(table.FindEntry("a"), first);
  EXPECT_EQ(table.FindEntry("A"), nullptr);
  EXPECT_EQ(table.FindEntry(std::nullopt), unnamed);
  EXPECT_EQ(table.GetEntryKeys(),
            (std::vector<std::optional<std::string>>{"a", "a", std::nullopt}));
}

TEST_F(DataDefinitionTest, FindByPrefixNeedsExactlyOneInnerColon) {
  AssetCatalog catalog;
  auto kind = std::make_shared<AssetCatalog::Entry>();
  kind->Key = "kind";
  catalog.Entries = {nullptr, kind};
  EXPECT_EQ(catalog.FindByPrefix("kind:42"), kind);
  for (const char* id : {"kind:", ":42", "a:b:c", "kind:4:2", "", "kind", "other:1"}) {
    EXPECT_EQ(catalog.FindByPrefix(id), nullptr) << id;
  }
  EXPECT_EQ(catalog.FindByPrefix(std::nullopt), nullptr);
}

TEST_F(DataDefinitionTest, AssetCatalogValidationStopsAtTheFirstBadEntry) {
  auto entry = [](std::optional<std::string> key, const char* guid) {
    auto e = std::make_shared<AssetCatalog::Entry>();
    e->Key = std::move(key);
    if (guid) e->Asset = std::make_shared<AssetReference>(guid);
    return e;
  };
  AssetCatalog good;
  good.Entries = {entry("tarv_a", kGuid), entry("tarv_b", kGuid)};
  EXPECT_NO_THROW(good.Validate());

  const std::vector<std::vector<std::shared_ptr<AssetCatalog::Entry>>> bad{
      {nullptr},
      {entry(std::nullopt, kGuid)},
      {entry("  ", kGuid)},
      {entry("other_a", kGuid)},
      {entry("tarv_a", kGuid), entry("tarv_a", kGuid)},
      {entry("tarv_a", nullptr)},
      {entry("tarv_a", "xyz")}};
  for (const auto& entries : bad) {
    AssetCatalog catalog;
    catalog.Entries = entries;
    EXPECT_THROW(catalog.Validate(), Engine::InvalidOperationError);
  }
}

}  // namespace
}  // namespace Tarv::Data
