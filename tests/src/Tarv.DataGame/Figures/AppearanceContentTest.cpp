// The figure code on served content: the appearance family getters, the alternative unit
// visuals, and an apply that goes through the default content services end to end.

#include <gtest/gtest.h>

#include <string>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.DataGame/Figures/AppearancePart.h"
#include "Tarv.Services/ContentGetters.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"
#include "tests/src/Tarv.DataGame/Figures/FigureTestSupport.h"

namespace Tarv::DataGame {
namespace {

using Core::AssetCache;
using Engine::Ref;
using FigureTests::ObjectRef;
using Services::ContentGetters;

// Builds the JSON of a prefab with a single object. The components text goes into the array as it
// is, so it must be valid JSON, and an empty one gives an empty array. The name is not escaped
// either.
std::string Prefab(const std::string& name, const std::string& components = "") {
  return R"({"objects":[{"name":")" + name + R"(","components":[)" + components + "]}]}";
}

class AppearanceContentTest : public ContentFixtures::ContentTest {
 protected:
  AppearanceContentTest() {
    Engine::ContentPackager packager;
    packager.AddBundle("figures");
    struct Asset {
      const char* key;
      std::string json;
    };
    // The key is the family's folder followed by the id twice. The id "ghost" exists under two
    // folders with different object names, so a getter that used the wrong folder would return
    // "Regular" and be noticed.
    const Asset assets[] = {
        {"Figures/Bodies/torso/torso",
         Prefab("Torso", R"({"type":"AppearancePart","fields":{"colourText":"#FF0000"}})")},
        {"Figures/Visuals/knight/knight", Prefab("Knight", R"({"type":"AppearanceVisual"})")},
        {"Figures/TwoSided/cape/cape", Prefab("Cape")},
        {"Figures/Posed/sword/sword", Prefab("Sword")},
        {"Enemies/Alt/ghost/ghost", Prefab("Ghost")},
        {"Units/ghost/ghost", Prefab("Regular")},
    };
    int n = 0;
    for (const Asset& asset : assets) {
      // The running number only keeps the file names apart, f0 to f5. The assets are found by
      // their key.
      packager.AddTextFile("figures", "f" + std::to_string(n++) + ".prefab.json", asset.json,
                           asset.key);
    }
    Serve(packager);
  }

  template <class T>
  Ref<T> Loaded(Engine::Task<Ref<T>> task) {
    // A load needs world steps to complete, so the world is run until the task is done, for at
    // most 10 seconds. Only then is the result taken out of the task.
    EXPECT_TRUE(world_.RunUntil([&] { return task.IsCompleted(); }, 10.0));
    return std::move(task).Result();
  }
};

TEST_F(AppearanceContentTest, EachFamilyGetterLoadsItsKeyAndAMissingOneIsNone) {
  struct Case {
    const char* family;
    std::function<Engine::Task<ObjectRef>(ContentGetters::Id)> get;
    std::string id;
    std::string name;  // empty: missing
  };
  const Case cases[] = {
      {"body", [](auto id) { return ContentGetters::GetBodyPartPrefabAsync(id); }, "torso",
       "Torso"},
      {"visual", [](auto id) { return ContentGetters::GetBaseVisualPrefabAsync(id); }, "knight",
       "Knight"},
      {"two-sided", [](auto id) { return ContentGetters::GetTwoSidedPartPrefabAsync(id); }, "cape",
       "Cape"},
      {"posed", [](auto id) { return ContentGetters::GetPosedPartPrefabAsync(id); }, "sword",
       "Sword"},
      {"alternative unit", [](auto id) { return ContentGetters::GetAltUnitPrefabAsync(id); },
       "ghost", "Ghost"},
      {"posed, missing", [](auto id) { return ContentGetters::GetPosedPartPrefabAsync(id); }, "axe",
       ""},
  };
  // The last case asks for an id that was not packed. The getter has to answer with an empty Ref
  // and not with an error.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    ObjectRef prefab = Loaded(c.get(c.id));
    if (c.name.empty()) {
      EXPECT_FALSE(prefab);
    } else {
      ASSERT_TRUE(prefab);
      EXPECT_EQ(prefab->Name(), c.name);
    }
  }
}

TEST_F(AppearanceContentTest, AnOwnersPartLoadIsLeasedToTheOwner) {
  ObjectRef owner = world_.CreateObject("Screen");
  // The owner is passed along with the id, and the lease on the loaded asset must end up in that
  // object's scope.
  ASSERT_TRUE(Loaded(ContentGetters::GetBodyPartPrefabAsync(std::string("torso"), owner)));
  auto entry = AssetCache::FindEntry("Figures/Bodies/torso/torso");
  ASSERT_TRUE(entry);
  EXPECT_TRUE(Core::AssetLeaseScope::ForGameObject(owner)->Contains(entry));
  // The load must not leave a scope set as the ambient one, or later loads would be leased to the
  // wrong holder.
  EXPECT_EQ(AssetCache::AmbientScope(), nullptr);
}

TEST_F(AppearanceContentTest, AnApplyOnServedContentPlacesThePartsAndTheyHoldTheirAssets) {
  FigureTests::FigureKit kit(world_);
  Ref<CharacterAppearance> figure = kit.Figure();
  // The ids belong to different families, in the order visual, two-sided, posed, body. The colour
  // differs from the #FF0000 in the torso prefab, so the later check can tell which of the two was
  // used.
  Engine::Task<void> apply = AppearanceLoader::ApplyAsync(
      figure, "variant_a", std::string("knight"), std::string("cape"), std::string("sword"),
      std::string("torso"), std::string("#00FF00"), std::nullopt);
  ASSERT_TRUE(world_.RunUntil([&] { return apply.IsCompleted(); }, 10.0));
  apply.Result();
  ASSERT_TRUE(figure->BodyPartInstance());
  EXPECT_EQ(figure->BaseVisual()->Name(), "Knight");
  EXPECT_TRUE(figure->TwoSidedFirst());
  EXPECT_TRUE(figure->PosedPartInstance());
  // The body part shows the apply's colours, not the prefab's.
  EXPECT_EQ(figure->BodyPartInstance()->GetComponent<AppearancePart>()->ColourText(), "#00FF00");

  // The apply's own scope is gone; the placed parts keep their prefabs loaded.
  auto body = AssetCache::FindEntry("Figures/Bodies/torso/torso");
  ASSERT_TRUE(body);
  EXPECT_TRUE(Core::AssetLeaseScope::ForGameObject(figure->BodyPartInstance())->Contains(body));
  // Exactly one lease is left, held by the placed part. A lease still held by the apply would make
  // it 2.
  EXPECT_EQ(body->RefCount, 1);
  // An empty body part removes the placed one. Its lease goes with it, and the step gives the
  // removal time to happen before the count is read as 0.
  figure->SetBodyPart({});
  world_.Step();
  EXPECT_EQ(body->RefCount, 0);
}

}  // namespace
}  // namespace Tarv::DataGame
