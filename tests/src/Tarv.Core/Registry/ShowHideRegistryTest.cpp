#include <gtest/gtest.h>

#include <vector>

#include "Tarv.Core/Registry/ShowHideRegistry.h"
#include "Tarv.Core/Registry/StaticCachePruner.h"
#include "engine/scene/GameObject.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

using Engine::GameObject;
using Engine::Ref;

TEST(ShowHideRegistryTest, RegisteringTwiceKeepsOneEntryThatOneUnregisterRemoves) {
  Orlith::Testing::TestWorld world;
  Ref<GameObject> panel = world.CreateObject("Panel");
  EXPECT_FALSE(ShowHideRegistry::HasAny());
  EXPECT_TRUE(ShowHideRegistry::Register(panel));
  EXPECT_FALSE(ShowHideRegistry::Register(panel));
  EXPECT_TRUE(ShowHideRegistry::HasAny());
  EXPECT_TRUE(ShowHideRegistry::Unregister(panel));
  EXPECT_FALSE(ShowHideRegistry::HasAny());
  EXPECT_FALSE(ShowHideRegistry::Unregister(panel));
}

TEST(ShowHideRegistryTest, ObjectsAreToldApartByIdentityAndClearEmptiesTheSet) {
  Orlith::Testing::TestWorld world;
  Ref<GameObject> first = world.CreateObject("Same Name");
  Ref<GameObject> second = world.CreateObject("Same Name");
  ASSERT_TRUE(ShowHideRegistry::Register(first));
  ASSERT_TRUE(ShowHideRegistry::Register(second));
  EXPECT_TRUE(ShowHideRegistry::Unregister(first));
  EXPECT_TRUE(ShowHideRegistry::HasAny());
  ShowHideRegistry::Clear();
  EXPECT_FALSE(ShowHideRegistry::HasAny());
  EXPECT_FALSE(ShowHideRegistry::Unregister(second));
}

TEST(ShowHideRegistryTest, ADestroyedObjectNeitherJoinsNorKeepsTheSetBusy) {
  Orlith::Testing::TestWorld world;
  Ref<GameObject> shown = world.CreateObject("Shown");
  Ref<GameObject> leaving = world.CreateObject("Leaving");
  ASSERT_TRUE(ShowHideRegistry::Register(shown));
  ASSERT_TRUE(ShowHideRegistry::Register(leaving));

  // A widget that unregisters from its OnDestroy finds itself by identity.
  Engine::Object::DestroyImmediate(leaving);
  EXPECT_TRUE(ShowHideRegistry::Unregister(leaving));

  // One destroyed mid-animation without unregistering no longer counts.
  Engine::Object::DestroyImmediate(shown);
  EXPECT_FALSE(ShowHideRegistry::HasAny());
  EXPECT_FALSE(ShowHideRegistry::Register(shown));
  EXPECT_FALSE(ShowHideRegistry::Register(Ref<GameObject>()));
  EXPECT_FALSE(ShowHideRegistry::HasAny());
}

// The hub's prune at arrival: what was destroyed leaves, what lives stays, and a set that a
// burst of animations grew gives its room back.
TEST(ShowHideRegistryTest, ThePruneDropsTheDestroyedAndGivesBackTheRoomOfAGrownSet) {
  Orlith::Testing::TestWorld world;
  Ref<GameObject> kept = world.CreateObject("Kept");
  ASSERT_TRUE(ShowHideRegistry::Register(kept));
  std::vector<Ref<GameObject>> burst;
  for (int i = 0; i < 2000; ++i) {
    burst.push_back(world.CreateObject("Burst"));
    ASSERT_TRUE(ShowHideRegistry::Register(burst.back()));
  }
  const std::size_t grown = ShowHideRegistry::Capacity();
  for (const Ref<GameObject>& object : burst) Engine::Object::DestroyImmediate(object);
  EXPECT_EQ(ShowHideRegistry::DropDestroyed(), 2000u);
  EXPECT_LT(ShowHideRegistry::Capacity(), grown / 10);
  EXPECT_TRUE(ShowHideRegistry::HasAny());
  EXPECT_TRUE(ShowHideRegistry::Unregister(kept)) << "the live entry stayed";
  StaticCachePruner::Prune();  // an empty set prunes to nothing, and does not fail
  EXPECT_FALSE(ShowHideRegistry::HasAny());
}

}  // namespace
}  // namespace Tarv::Core
