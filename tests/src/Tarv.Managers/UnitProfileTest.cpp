#include "Tarv.Managers/PlayerState/UnitProfile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Data/EffectDefinition.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"

namespace Tarv::Managers {
namespace {

TEST(UnitProfileTest, ANewProfileIsOwnWithCounterZero) {
  const UnitProfile profile;
  EXPECT_TRUE(profile.IsOwnUnit);
  EXPECT_EQ(profile.Counter(), 0);
  EXPECT_FALSE(profile.IsChanged());
  EXPECT_FALSE(profile.Skills.has_value());
  EXPECT_FALSE(profile.SourceC());
}

TEST(UnitProfileTest, IsVariantComparesTheTextExactly) {
  UnitProfile profile;
  EXPECT_FALSE(profile.IsVariant(""));
  profile.Variant = "blue";
  EXPECT_TRUE(profile.IsVariant("blue"));
  EXPECT_FALSE(profile.IsVariant("Blue"));
  EXPECT_FALSE(profile.IsVariant("blue "));
}

TEST(UnitProfileTest, ResetStateMarksTheProfileChanged) {
  UnitProfile profile;
  profile.ResetState();
  EXPECT_TRUE(profile.IsChanged());
  EXPECT_EQ(profile.Counter(), 0);
  profile.ClearChanged();
  EXPECT_FALSE(profile.IsChanged());
}

TEST(UnitProfileTest, ItemsAreKeptInTheirLeaseSlots) {
  auto weapon = Engine::ScriptableObject::CreateInstance<Data::EffectSource>();
  auto body = Engine::ScriptableObject::CreateInstance<Data::EffectSource>();
  UnitProfile profile;
  profile.SetSourceC(weapon);
  profile.SetSourceB(body);
  EXPECT_EQ(profile.SourceC().Get(), weapon.get());
  EXPECT_EQ(profile.SourceB().Get(), body.get());
  EXPECT_FALSE(profile.SourceA());
  EXPECT_EQ(profile.Assets[UnitProfile::SlotSourceC].Get(), weapon.get());
  EXPECT_EQ(profile.Assets[UnitProfile::SlotSourceB].Get(), body.get());
  // An object of another type in a slot reads as no item.
  auto effect = Engine::ScriptableObject::CreateInstance<Data::EffectDefinition>();
  profile.Assets[UnitProfile::SlotSourceA] = Engine::Ref<Engine::Object>(effect);
  EXPECT_FALSE(profile.SourceA());
  profile.SetSourceA(body);
  EXPECT_EQ(profile.SourceA().Get(), body.get());
}

// Assets loaded through the cache, so that a lease scope can retain them.
class UnitProfileLeaseTest : public ContentFixtures::ContentTest {
 protected:
  UnitProfileLeaseTest() {
    Engine::ContentPackager packager;
    packager.AddBundle("all");
    for (const char* key : {"Items/a", "Items/b", "Items/c", "Skills/s1", "Skills/s2"}) {
      packager.AddTextFile("all", std::string(key).substr(std::string(key).find('/') + 1) +
                                      ".asset.json",
                           R"({"type":"EffectSource","fields":{}})", key);
    }
    Serve(packager);
  }
  Engine::Ref<Data::EffectSource> Load(const char* key) {
    auto task = Core::AssetCache::LoadAsync<Data::EffectSource>(key);
    EXPECT_TRUE(Await(task));
    return std::move(task).Result();
  }
};

TEST_F(UnitProfileLeaseTest, RetainAssetsLeasesEveryItemAndSkillOfEveryProfile) {
  EXPECT_EQ(UnitProfile::RetainAssets(nullptr), nullptr);

  auto first = std::make_shared<UnitProfile>();
  first->SetSourceC(Load("Items/a"));
  first->SetBaseVisualItem(Load("Items/b"));
  first->SetSkillAssets({Load("Skills/s1"), Engine::Ref<Engine::Object>()});
  auto second = std::make_shared<UnitProfile>();
  second->SetSourceA(Load("Items/c"));
  second->SetSkillAssets({Load("Skills/s2")});
  auto bare = std::make_shared<UnitProfile>();
  const std::vector<std::shared_ptr<UnitProfile>> profiles = {first, nullptr, bare, second};

  const auto scope = UnitProfile::RetainAssets(&profiles);
  ASSERT_NE(scope, nullptr);
  EXPECT_EQ(scope->Count(), 5u);
  const std::vector<std::shared_ptr<UnitProfile>> none;
  const auto empty = UnitProfile::RetainAssets(&none);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Count(), 0u);
  scope->Dispose();
}

}  // namespace
}  // namespace Tarv::Managers
