#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/SharedIcons.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/PresetCatalog.h"
#include "Tarv.Services/ServicesTexts.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"

namespace {

using Engine::Ref;
using Tarv::Core::AssetCache;
using Tarv::Core::SharedIcons;
using Tarv::Services::ContentGetters;
using Tarv::Services::PresetCatalog;
namespace Texts = Tarv::Services::ServicesTexts;
namespace Protocol = Tarv::Config::ProtocolTexts;
using Id = ContentGetters::Id;
using Item = ContentGetters::Item;

std::string Definition(const std::string& type, const std::string& fields) {
  return R"({"type":")" + type + R"(","fields":)" + fields + "}";
}

class ContentGetterItemsTest : public ContentFixtures::ContentTest {
 protected:
  ContentGetterItemsTest() : ContentGetterItemsTest(true) {}
  // Without the stackable definition that grant kind C resolves to.
  explicit ContentGetterItemsTest(bool withGrantKindC) {
    Engine::ContentPackager packager;
    packager.AddBundle("items");
    packager.AddFile("items", ContentFixtures::Image("icon.png", "Sprites/icon"));
    packager.AddFile("items", ContentFixtures::Image("alt.png", "Sprites/alt"));
    packager.AddFile("items", ContentFixtures::Image("frame.png", "Sprites/frame"));
    packager.AddTextFile("items", "b1.prefab.json", R"({"objects":[{"name":"B1"}]})",
                         "Items/EquipmentB/b1/b1");
    const auto add = [&](const std::string& address, const std::string& type,
                         const std::string& fields) {
      packager.AddTextFile("items", "f" + std::to_string(files_++) + ".asset.json",
                           Definition(type, fields), address);
    };
    add("Items/EquipmentB/b1.def", "DefinitionKind2",
        R"({"Id":"b1","Name":"Coat","Value":3,"Icon":{"guid":"@Sprites/icon"},
            "Image2":{"guid":"@Sprites/alt"},"Extra":{"guid":"@Sprites/frame"},
            "Asset":{"$ref":"@Items/EquipmentB/b1/b1"}})");
    add("Items/EquipmentB/b2.def", "DefinitionKind2", R"({"Id":"b2","Value":9})");
    add("Items/EquipmentB/b3.def", "DefinitionKind2", R"({"Id":"b3","Name":"Hidden","Value":5})");
    add("Items/EquipmentE/e1.def", "DefinitionKind1", R"({"Id":"e1"})");
    add("Items/EquipmentE/gear+relic.def", "DefinitionKind1", R"({"Id":"gear+relic"})");
    add("Items/Stackable/s1.def", "DefinitionKind5", R"({"Id":"s1"})");
    if (withGrantKindC) add("Items/Stackable/token.def", "DefinitionKind5", R"({"Id":"token"})");
    add("Items/Stackable/ticket.def", "DefinitionKind5", R"({"Id":"ticket"})");
    add("Units/u1.def", "DefinitionKind6", R"({"Id":"u1"})");
    add("Extras/A/w1.def", "DataDefinition",
        R"({"Id":"w1","Name":"Gift","Description":"Wrapped","Flag":true,
            "Icon":{"guid":"@Sprites/icon"}})");
    add("Extras/A/wrap_token.def", "DataDefinition", R"({"Id":"wrap_token"})");
    add(std::string(Texts::kItemCatalogKey), "ItemCatalog",
        R"({"Entries":[null,{"Key":"cg_hats"},{"Key":"cg_bad"}]})");
    add("Items/Catalog/cg_hats.group", "CatalogGroup",
        R"({"Id":"cg_hats","Entries":[
            {"Id":"cg_hats:red","Name":"Red hat","Icon":{"guid":"@Sprites/icon"}},
            {"Id":"cg_hats:plain","Name":"Plain hat"}]})");
    add("Items/Catalog/cg_bad.group", "CatalogGroup",
        R"({"Id":"cg_other","Entries":[{"Id":"cg_bad:x","Icon":{"guid":"@Sprites/icon"}}]})");
    add(std::string(Texts::kPresetCatalogKey), "PresetCatalog",
        R"({"Entries":[{"Id":"res_knight","Name":"Knight"}]})");
    Serve(packager);

    for (std::size_t slot = 0; slot < SharedIcons::kCount; ++slot) {
      auto texture = Engine::Texture2D::Create(2, 2);
      icons_.push_back(Engine::Sprite::Create(texture, Engine::Rect(0, 0, 2, 2)));
      textures_.push_back(texture);
      SharedIcons::Set(slot, Ref<Engine::Sprite>(icons_.back()));
    }
  }

  template <class T>
  T Get(Engine::Task<T> task) {
    EXPECT_TRUE(Await(task));
    return std::move(task).Result();
  }

  Ref<Engine::Sprite> Icon(std::size_t slot) const { return Ref<Engine::Sprite>(icons_[slot]); }
  Ref<Engine::Sprite> Loaded(const std::string& key) {
    return Get(AssetCache::LoadAsync<Engine::Sprite>(key));
  }

  int files_ = 0;
  std::vector<std::shared_ptr<Engine::Texture2D>> textures_;
  std::vector<std::shared_ptr<Engine::Sprite>> icons_;
};

// The id prefixes decide before the category; then the category table, with the named
// stackable texts standing for themselves.
TEST_F(ContentGetterItemsTest, CategoryAndIdResolveToTheRightDefinition) {
  struct Case {
    Id category;
    Id id;
    std::optional<std::string> expectedId;  // none: no item
    std::string expectedType;
  };
  const std::vector<Case> cases = {
      {"badge", "cg_hats:red", "cg_hats:red", "CatalogItemDefinition"},
      {std::nullopt, "res_knight", "res_knight", "PresetItemDefinition"},
      {"gear", "res_knight", "res_knight", "PresetItemDefinition"},
      {"costume", "b1", "b1", "DefinitionKind2"},
      {"costumes", "b1", "b1", "DefinitionKind2"},
      {"gear", "e1", "e1", "DefinitionKind1"},
      {"item", "s1", "s1", "DefinitionKind5"},
      {"items", "s1", "s1", "DefinitionKind5"},
      {std::string(Protocol::kGrantKindC), "anything", "token", "DefinitionKind5"},
      {"ticket", "s1", "ticket", "DefinitionKind5"},
      {"relic", "u1", "u1", "DefinitionKind6"},
      {"catalogs", "cg_hats:red", "cg_hats:red", "CatalogItemDefinition"},
      {"presets", "res_knight", "res_knight", "PresetItemDefinition"},
      {"wrapped", "w1", "w1", "WrappedItemDefinition"},
      {"wraps", "w1", "w1", "WrappedItemDefinition"},
      {"", "b1", std::nullopt, ""},
      {std::nullopt, "b1", std::nullopt, ""},
      {"unknown", "b1", std::nullopt, ""},
      {"costume", "missing", std::nullopt, ""},
      {"catalog", "cg_hats:plain", std::nullopt, ""},  // no icon
      {"catalog", "cg_bad:x", std::nullopt, ""},       // the group says another id
      {"catalog", "cg_hats", std::nullopt, ""},        // no colon
      {"catalog", "cg_none:x", std::nullopt, ""},      // group not listed
      {"preset", "res_unknown", std::nullopt, ""},
      {"wrapped", "  ", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category.value_or("(null)") + " / " + c.id.value_or("(null)"));
    Item item = Get(ContentGetters::GetItemAsync(c.category, c.id));
    if (!c.expectedId) {
      EXPECT_EQ(item, nullptr);
      continue;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Id, c.expectedId);
    EXPECT_EQ(item->TypeName(), c.expectedType);
  }
}

TEST_F(ContentGetterItemsTest, RuntimeItemsAreNewUnsavedObjectsWithTheSharedFrame) {
  Item first = Get(ContentGetters::GetItemAsync(std::string("preset"), std::string("res_knight")));
  Item second = Get(ContentGetters::GetItemAsync(std::string("preset"), std::string("res_knight")));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Name, "Knight" + std::string(Texts::kPresetNameSuffix));
  EXPECT_EQ(first->Description, std::string(Texts::kPresetDescription));
  EXPECT_EQ(first->GetHideFlags(), 20);
  EXPECT_EQ(first->Grade, 5);
  EXPECT_TRUE(first->Extra == Icon(SharedIcons::kAccentFrame));
  // The preset's icon is made once and shared.
  ASSERT_TRUE(first->Icon.IsAssigned());
  EXPECT_TRUE(first->Icon == second->Icon);
  EXPECT_EQ(first->Icon->Rect().Width(), 256.0f);
  EXPECT_EQ(Tarv::Data::DataDefinition::GetKindLabel(Ref<Tarv::Data::DataDefinition>(first.get())),
            Texts::kPresetCategory);

  Item catalog = Get(ContentGetters::GetDefinitionItemAsync(std::string("cg_hats:red")));
  ASSERT_NE(catalog, nullptr);
  EXPECT_EQ(catalog->Name, "Red hat");
  EXPECT_EQ(catalog->Description, std::string(Texts::kCatalogDescription));
  EXPECT_TRUE(catalog->Icon == Loaded("Sprites/icon"));
  EXPECT_FALSE(catalog->Flag);

  Item wrapped = Get(ContentGetters::GetWrappedItemAsync(std::string("w1")));
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(wrapped->Name, "Gift");
  EXPECT_EQ(wrapped->Description, "Wrapped");
  EXPECT_TRUE(wrapped->Flag);
  EXPECT_EQ(wrapped->Grade, 5);

  EXPECT_FALSE(PresetCatalog::GetIcon(nullptr, std::string_view("res_knight")));
}

TEST_F(ContentGetterItemsTest, CompositeIdsFindTheirCategoryInOrder) {
  struct Case {
    const char* id;
    std::optional<std::string> expectedType;
  };
  const std::vector<Case> cases = {
      {"gear+relic", "DefinitionKind1"},         // EquipmentE is tested before Unit
      {"wrap_token", "WrappedItemDefinition"},   // the prefix wins over grant kind C
      {"cg_hats:red", "CatalogItemDefinition"},  // no text: the id prefix still applies
      {"zzz", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Item item = Get(ContentGetters::GetItemByCompositeIdAsync(std::string(c.id)));
    if (!c.expectedType) {
      EXPECT_EQ(item, nullptr);
      continue;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->TypeName(), *c.expectedType);
  }
  EXPECT_EQ(Get(ContentGetters::GetItemByCompositeIdAsync(std::nullopt)), nullptr);
}

TEST_F(ContentGetterItemsTest, SharedIconRewardsNeedNoContentAndFrameByKindAndAmount) {
  struct Case {
    std::string_view kind;
    std::int32_t amount;
    std::size_t icon;
    bool framed;
  };
  const std::vector<Case> cases = {
      {Protocol::kGrantKindA, 999, SharedIcons::kGrantKindAIcon, false},
      {Protocol::kGrantKindA, 1000, SharedIcons::kGrantKindAIcon, true},
      {Protocol::kGrantKindD, 1, SharedIcons::kGrantKindDIcon, true},
      {Protocol::kGrantKindB, 5000, SharedIcons::kGrantKindBIcon, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.amount));
    auto task = ContentGetters::GetRewardItemAsync(std::string(c.kind), "x", c.amount);
    ASSERT_TRUE(task.IsCompleted());  // nothing is loaded
    Tarv::Services::RewardDisplayEntry entry = std::move(task).Result();
    EXPECT_TRUE(entry.Icon == Icon(c.icon));
    EXPECT_EQ(entry.Overlay.IsAssigned(), c.framed);
    if (c.framed) {
      EXPECT_TRUE(entry.Overlay == Icon(SharedIcons::kAccentFrame));
    }
    EXPECT_EQ(entry.Amount, c.amount);
    EXPECT_EQ(entry.Kind, c.kind);
    EXPECT_FALSE(entry.AssetKey);
  }
}

TEST_F(ContentGetterItemsTest, ItemRewardsShowTheDefinitionAndAMissingOneFails) {
  Tarv::Services::RewardDisplayEntry entry =
      Get(ContentGetters::GetRewardItemAsync("costume", "b1", 3));
  EXPECT_TRUE(entry.Icon == Loaded("Sprites/icon"));
  EXPECT_TRUE(entry.AlternativeIcon == Loaded("Sprites/alt"));
  EXPECT_TRUE(entry.Overlay == Loaded("Sprites/frame"));
  EXPECT_EQ(entry.AssetKey, Engine::ContentPackager::GuidFor("Items/EquipmentB/b1/b1"));
  EXPECT_EQ(entry.Id, "b1");
  EXPECT_EQ(entry.Amount, 3);

  auto missing = ContentGetters::GetRewardItemAsync("costume", "nope", 1);
  ASSERT_TRUE(Await(missing));
  try {
    (void)std::move(missing).Result();
    ADD_FAILURE() << "a reward without an item must fail";
  } catch (const Engine::InvalidOperationError& error) {
    EXPECT_EQ(std::string(error.what()), "ContentGetters: no item of kind 'costume' for id nope");
  }
}

class GrantKindCWithoutDefinitionTest : public ContentGetterItemsTest {
 protected:
  GrantKindCWithoutDefinitionTest() : ContentGetterItemsTest(false) {}
};

TEST_F(GrantKindCWithoutDefinitionTest, AGrantKindCRewardWithoutItsStackableDefinitionFails) {
  auto reward = ContentGetters::GetRewardItemAsync(std::string(Protocol::kGrantKindC), "s1", 2);
  ASSERT_TRUE(Await(reward));
  try {
    (void)std::move(reward).Result();
    ADD_FAILURE() << "grant kind C resolves to its own stackable definition, which is missing";
  } catch (const Engine::InvalidOperationError& error) {
    EXPECT_EQ(std::string(error.what()),
              "ContentGetters: no item of kind '" + std::string(Protocol::kGrantKindC) +
                  "' for id s1");
  }
}

TEST_F(ContentGetterItemsTest, EntryDefinitionsLoadTogetherFilteredAndOrderedByValue) {
  using Tarv::Managers::InventoryEntry;
  const auto entry = [](std::string id, std::int64_t amount) {
    return std::make_shared<InventoryEntry>(InventoryEntry{std::move(id), amount, {}, {}});
  };
  const Tarv::Managers::InventoryEntries entries = {entry("b2", 1), entry("nope", 1),
                                                    entry("b3", 1), entry("b1", 2), nullptr};
  std::vector<Item> found =
      Get(ContentGetters::LoadEntryDefinitionsAsync<ContentGetters::EquipmentBDefinition>(
          entries, [](const Tarv::Data::DataDefinition& d) { return d.Name != "Hidden"; }));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->Id, "b1");
  EXPECT_EQ(found[1]->Id, "b2");

  const std::int32_t before = AssetCache::GetEntryCount();
  auto other =
      ContentGetters::LoadEntryDefinitionsAsync<ContentGetters::UnitDefinition>(entries, {});
  ASSERT_TRUE(other.IsCompleted());
  EXPECT_TRUE(std::move(other).Result().empty());
  EXPECT_EQ(AssetCache::GetEntryCount(), before);
  EXPECT_FALSE(AssetCache::FindEntry("Units/b2.def"));
}

}  // namespace
