#include <gtest/gtest.h>

#include <functional>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/ServicesTexts.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"

namespace {

using Engine::Ref;
using Tarv::Core::AssetCache;
using Tarv::Services::ContentGetters;
namespace Texts = Tarv::Services::ServicesTexts;

constexpr const char* kPrefab = R"({"objects":[{"name":"P"}]})";

class ContentGettersTest : public ContentFixtures::ContentTest {
 protected:
  ContentGettersTest() {
    Engine::ContentPackager packager;
    packager.AddBundle("all");
    int n = 0;
    for (const char* key :
         {"Units/u1/u1", "Units/MarkedViews/m1/m1", "Enemies/e1/e1", "Enemies/e1.variantA",
          "Enemies/e1.variantB", "Enemies/Alt/a1/a1", "Battles/b1/b1", "Extras/B/x1/x1",
          "Extras/A/x1/x1", "Items/EquipmentB/x/x"}) {
      packager.AddTextFile("all", "p" + std::to_string(n++) + ".prefab.json", kPrefab, key);
    }
    packager.AddTextFile("all", "set.asset.json",
                         R"({"type":"PartSetAsset","fields":{"prefab":{"guid":"@Battles/b1/b1"}}})",
                         "Items/EquipmentC/left+right");
    packager.AddFile("all",
                     ContentFixtures::Image("fallback.png", std::string(Texts::kSetBFallbackKey)));
    packager.AddFile("all", ContentFixtures::Image("b.png", "Sprites/B/1_2_3"));
    Serve(packager);
  }

  template <class T>
  Ref<T> Await(Engine::Task<Ref<T>> task) {
    EXPECT_TRUE(world_.RunUntil([&] { return task.IsCompleted(); }, 10.0));
    return std::move(task).Result();
  }
};

// Every getter asks the asset cache for the key its shape gives. Plain loads register the
// key in the call; prepared loads after their preparation (these keys exist).
TEST_F(ContentGettersTest, EveryGetterLoadsTheKeyItsShapeGives) {
  using Id = ContentGetters::Id;
  const Id x("x");
  struct Case {
    const char* getter;
    std::function<void()> start;
    std::string key;
    bool prepared = false;
  };
  const std::vector<Case> cases = {
      {"EquipmentA definition", [&] { ContentGetters::GetEquipmentADefinitionAsync(x).Forget(); },
       "Items/EquipmentA/x.def"},
      {"EquipmentA definition, empty id",
       [] { ContentGetters::GetEquipmentADefinitionAsync(Id("")).Forget(); },
       "Items/EquipmentA/.def"},
      {"EquipmentA prefab", [&] { ContentGetters::GetEquipmentAPrefabAsync(x).Forget(); },
       "Items/EquipmentA/x/x"},
      {"EquipmentB definition, null id",
       [] { ContentGetters::GetEquipmentBDefinitionAsync(std::nullopt).Forget(); },
       "Items/EquipmentB/.def"},
      {"EquipmentC definition", [&] { ContentGetters::GetEquipmentCDefinitionAsync(x).Forget(); },
       "Items/EquipmentC/x.def"},
      {"EquipmentC prefab", [&] { ContentGetters::GetEquipmentCPrefabAsync(x).Forget(); },
       "Items/EquipmentC/x/x"},
      {"EquipmentD definition", [&] { ContentGetters::GetEquipmentDDefinitionAsync(x).Forget(); },
       "Items/EquipmentD/x.def"},
      {"EquipmentD prefab", [&] { ContentGetters::GetEquipmentDPrefabAsync(x).Forget(); },
       "Items/EquipmentD/x/x"},
      {"EquipmentE definition", [&] { ContentGetters::GetEquipmentEDefinitionAsync(x).Forget(); },
       "Items/EquipmentE/x.def"},
      {"EquipmentE prefab", [&] { ContentGetters::GetEquipmentEPrefabAsync(x).Forget(); },
       "Items/EquipmentE/x/x"},
      {"EquipmentE variant C",
       [&] { ContentGetters::GetEquipmentEPrefabVariantCAsync(x).Forget(); },
       "Items/EquipmentE/x.variantC"},
      {"Stackable definition", [&] { ContentGetters::GetStackableDefinitionAsync(x).Forget(); },
       "Items/Stackable/x.def"},
      {"Stackable prefab", [&] { ContentGetters::GetStackablePrefabAsync(x).Forget(); },
       "Items/Stackable/x/x"},
      {"Unit definition", [&] { ContentGetters::GetUnitDefinitionAsync(x).Forget(); },
       "Units/x.def"},
      {"MarkedUnit definition", [&] { ContentGetters::GetMarkedUnitDefinitionAsync(x).Forget(); },
       "Units/Marked/x.def"},
      {"Skill definition", [&] { ContentGetters::GetSkillDefinitionAsync(x).Forget(); },
       "Skills/x.def"},
      {"ExtraA definition", [&] { ContentGetters::GetExtraADefinitionAsync(x).Forget(); },
       "Extras/A/x.def"},
      {"ExtraB definition", [&] { ContentGetters::GetExtraBDefinitionAsync(x).Forget(); },
       "Extras/B/x.def"},
      {"ExtraC asset", [&] { ContentGetters::GetExtraCAssetAsync(x).Forget(); }, "Extras/C/x"},
      {"ExtraD asset", [&] { ContentGetters::GetExtraDAssetAsync(x).Forget(); }, "Extras/D/x/x"},
      {"sprite set A", [] { ContentGetters::GetSpriteSetAAsync(-7).Forget(); },
       "Sprites/A/-7.sprite"},
      {"sprite set C", [] { ContentGetters::GetSpriteSetCAsync("c").Forget(); },
       "Sprites/C/c.sprite"},
      {"sprite set D, special name", [] { ContentGetters::GetSpriteSetDAsync("default").Forget(); },
       "Sprites/D/default.sprite"},
      {"sprite set D", [] { ContentGetters::GetSpriteSetDAsync("k").Forget(); },
       "Sprites/D/d_k.sprite"},
      {"sprite set E, marker twice",
       [] { ContentGetters::GetSpriteSetEAsync("{kind}-{kind}").Forget(); },
       "Sprites/E/" + std::string(Tarv::Data::DataTexts::kCategory5) + "-" +
           std::string(Tarv::Data::DataTexts::kCategory5) + ".sprite"},
      {"sprite set F", [] { ContentGetters::GetSpriteSetFAsync("f").Forget(); },
       "Sprites/F/f.sprite"},
      {"sprite set G", [] { ContentGetters::GetSpriteSetGAsync("g").Forget(); },
       "Sprites/G/g.sprite"},
      {"Unit prefab", [] { ContentGetters::GetUnitPrefabAsync(Id("u1")).Forget(); }, "Units/u1/u1",
       true},
      {"MarkedUnit prefab", [] { ContentGetters::GetMarkedUnitPrefabAsync(Id("m1")).Forget(); },
       "Units/MarkedViews/m1/m1", true},
      {"Enemy prefab", [] { ContentGetters::GetEnemyPrefabAsync(Id("e1")).Forget(); },
       "Enemies/e1/e1", true},
      {"Enemy variant A", [] { ContentGetters::GetEnemyPrefabVariantAAsync(Id("e1")).Forget(); },
       "Enemies/e1.variantA", true},
      {"Enemy variant B", [] { ContentGetters::GetEnemyPrefabVariantBAsync(Id("e1")).Forget(); },
       "Enemies/e1.variantB", true},
      {"AltEnemy prefab", [] { ContentGetters::GetAltEnemyPrefabAsync(Id("a1")).Forget(); },
       "Enemies/Alt/a1/a1", true},
      {"Battle prefab", [] { ContentGetters::GetBattlePrefabAsync(Id("b1")).Forget(); },
       "Battles/b1/b1", true},
      {"ExtraB prefab", [] { ContentGetters::GetExtraBPrefabAsync(Id("x1")).Forget(); },
       "Extras/B/x1/x1", true},
  };
  for (const Case& c : cases) {
    c.start();
    if (c.prepared) {
      EXPECT_TRUE(world_.RunUntil(
          [&] { return static_cast<bool>(AssetCache::TryGetLoaded<Engine::Object>(c.key)); }, 10.0))
          << c.getter;
    } else {
      EXPECT_TRUE(AssetCache::FindEntry(c.key)) << c.getter << " should load " << c.key;
    }
  }
}

TEST_F(ContentGettersTest, IdTestsComeFirstAndEnemyGettersRaiseOnMissingAssets) {
  EXPECT_FALSE(Await(ContentGetters::GetEquipmentADefinitionAsync(std::nullopt)));
  EXPECT_FALSE(AssetCache::FindEntry("Items/EquipmentA/.def"));
  world_.ClearLog();
  EXPECT_FALSE(Await(ContentGetters::GetEquipmentCDefinitionAsync(std::string("   "))));
  EXPECT_EQ(world_.LogCount(Engine::LogType::Log), 0u);
  (void)Await(ContentGetters::GetEquipmentCDefinitionAsync(std::string("k")));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Log, "'k' (id k)"));

  auto missing = ContentGetters::GetEnemyPrefabAsync(std::string("nobody"));
  ASSERT_TRUE(world_.RunUntil([&] { return missing.IsCompleted(); }, 10.0));
  try {
    (void)std::move(missing).Result();
    FAIL() << "a missing enemy prefab must fail";
  } catch (const Engine::InvalidOperationError& error) {
    EXPECT_TRUE(std::string(error.what()).ends_with("nobody"));
  }
  int told = 0;
  EXPECT_TRUE(Await(ContentGetters::GetEquipmentBPrefabAsync(std::string("x"), [&] { ++told; })));
  EXPECT_EQ(told, 1);  // the callback reached the cache: the prefab had to be downloaded
}

TEST_F(ContentGettersTest, SetBFallsBackAndJoinedKeysGiveThePartSetsPrefab) {
  world_.ClearLog();
  Ref<Engine::Sprite> found = Await(ContentGetters::GetSpriteSetBAsync(1, 2, 3));
  ASSERT_TRUE(found);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Log), 1u);
  Ref<Engine::Sprite> fallback = Await(ContentGetters::GetSpriteSetBAsync(9, 9, 9));
  ASSERT_TRUE(fallback);
  EXPECT_EQ(fallback->Name(), "fallback");
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);

  EXPECT_FALSE(Await(ContentGetters::GetJoinedKeyAsync(std::string("left"), std::string("  "))));
  // Blank and trimmed by the Unicode rule: U+3000 and U+00A0 are white space too.
  EXPECT_FALSE(
      Await(ContentGetters::GetJoinedKeyAsync(std::string("left"), std::string("\xE3\x80\x80"))));
  for (const char* left : {" left ", "\xE3\x80\x80left\xC2\xA0"}) {
    Ref<Engine::GameObject> prefab =
        Await(ContentGetters::GetJoinedKeyAsync(std::string(left), std::string("right")));
    ASSERT_TRUE(prefab) << left;
    EXPECT_EQ(prefab->Name(), "P");
  }
}

TEST_F(ContentGettersTest, AScopedGetterLeasesToItsOwnerAndLeavesTheScopeItEntered) {
  Ref<Engine::GameObject> owner = world_.CreateObject("Launcher");
  Ref<Engine::GameObject> prefab = Await(ContentGetters::GetScopedAsync(std::string("b1"), owner));
  ASSERT_TRUE(prefab);
  EXPECT_EQ(AssetCache::AmbientScope(), nullptr);
  auto entry = AssetCache::FindEntry("Battles/b1/b1");
  ASSERT_TRUE(entry);
  EXPECT_TRUE(Tarv::Core::AssetLeaseScope::ForGameObject(owner)->Contains(entry));
  Engine::Object::Destroy(owner);
  world_.Step();
  EXPECT_EQ(entry->RefCount, 0);
  // A missing owner fails the task and loads nothing.
  auto refused = ContentGetters::GetScopedPrefabAsync("Battles/b1/b1", Ref<Engine::GameObject>());
  ASSERT_TRUE(refused.IsCompleted());
  EXPECT_THROW(std::move(refused).Result(), Engine::ArgumentNullError);
}

TEST(ContentGettersVariantTest, VariantIdsFollowTheCategoryAndTheIdsEnding) {
  using Tarv::Data::DataTexts::kCategory3;  // EquipmentC
  using Tarv::Data::DataTexts::kCategory4;  // EquipmentD
  struct Case {
    std::string_view category;
    ContentGetters::Id id;
    bool flag;
    ContentGetters::Id expected;
  };
  const std::vector<Case> cases = {
      {"other", std::string("x"), true, std::string("x")},
      {kCategory3, std::string(""), true, std::string("")},
      {kCategory3, std::nullopt, true, std::nullopt},
      {kCategory3, std::string("x_a"), false, std::string("x_a")},
      {kCategory4, std::string("x_b"), true, std::string("x_b")},
      {kCategory3, std::string("x"), true, std::string("x_a")},
      {kCategory4, std::string("x"), false, std::string("x_b")},
      {kCategory3, std::string("x_"), true, std::string("x_a")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContentGetters::ResolveVariantId(c.category, c.id, c.flag), c.expected)
        << c.category << " " << c.id.value_or("<null>");
  }
}

}  // namespace
