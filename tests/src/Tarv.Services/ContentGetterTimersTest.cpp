#include <gtest/gtest.h>

#include <string>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Managers/PlayerState/PlayerStateServices.h"
#include "Tarv.Managers/PlayerState/TimerItemDefinition.h"
#include "Tarv.Services/ContentGetters.h"
#include "engine/runtime/StartupHooks.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"

namespace {

using Tarv::Core::AssetCache;
using Tarv::Managers::PlayerStateServices;
using Tarv::Managers::TimerItemDefinition;
using Tarv::Services::ContentGetters;

class ContentGetterTimersTest : public ContentFixtures::ContentTest {
 protected:
  ContentGetterTimersTest() {
    Engine::ContentPackager packager;
    packager.AddBundle("timers");
    packager.AddTextFile(
        "timers", "t1.asset.json",
        R"({"type":"TimerItemDefinition","fields":{"Id":"t1","LinkedId":"zone","DurationHours":3}})",
        "Items/Timers/t1.def");
    Serve(packager);
  }

  template <class T>
  T Get(Engine::Task<T> task) {
    EXPECT_TRUE(Await(task));
    return std::move(task).Result();
  }
};

TEST_F(ContentGetterTimersTest, TimerItemDefinitionsLoadByIdAndMissingOnesAreNone) {
  Engine::Ref<TimerItemDefinition> found =
      Get(ContentGetters::GetTimerItemDefinitionAsync(std::string("t1")));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->LinkedId, "zone");
  EXPECT_EQ(found->DurationHours, 3);
  EXPECT_FALSE(Get(ContentGetters::GetTimerItemDefinitionAsync(std::string("t2"))));

  const std::int32_t before = AssetCache::GetEntryCount();
  for (const ContentGetters::Id& id : {ContentGetters::Id(), ContentGetters::Id("")}) {
    auto none = ContentGetters::GetTimerItemDefinitionAsync(id);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_FALSE(std::move(none).Result());
  }
  EXPECT_EQ(AssetCache::GetEntryCount(), before);  // nothing was asked of the cache
}

TEST_F(ContentGetterTimersTest, TheStartUpHookGivesThePlayerStateTheContentLoads) {
  EXPECT_FALSE(Get(PlayerStateServices::Current().GetTimerItemDefinition(std::string("t1"))));
  Engine::StartupHooks::RunPhase(Engine::StartupPhase::BeforeSceneLoad,
                                 [](const std::string&, std::exception_ptr) {});
  Engine::Ref<TimerItemDefinition> found =
      Get(PlayerStateServices::Current().GetTimerItemDefinition(std::string("t1")));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->LinkedId, "zone");
}

}  // namespace
