// The start-up hooks of the core services as the player runs them: every reset before every
// set-up, and what the set-ups leave in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tarv.Bootstrap/SerializerSetup.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/Session/SessionMonitor.h"
#include "Tarv.Steam/Linux/SteamHost.h"
#include "Tarv.Steam/PlatformLogin.h"
#include "engine/records/MsgPackSerializerOptions.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Bootstrap {
namespace {

std::ptrdiff_t Position(const std::vector<std::string>& names, const std::string& name) {
  const auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? -1 : found - names.begin();
}

TEST(StartupHooksOrderTest, EveryResetRunsBeforeEverySetUp) {
  const std::vector<std::string> names = Engine::StartupHooks::NamesInOrder();
  const std::vector<std::string> resets = {
      "&Tarv::Core::StaticResetRegistry::ResetAll", "&Tarv::Core::SceneReferenceRegistry::Reset",
      "&Tarv::Steam::SteamHost::ResetStatics", "&Tarv::Core::AssetMemoryJanitor::ResetState"};
  const std::vector<std::string> setUps = {
      "&Tarv::Bootstrap::SerializerSetup::Run", "&Tarv::Core::SceneReferenceRegistry::Init",
      "&Tarv::Steam::SteamHost::CreateHost", "&Tarv::Core::SessionMonitor::EnsureInstance"};
  std::ptrdiff_t lastReset = -1;
  for (const std::string& reset : resets) {
    const std::ptrdiff_t at = Position(names, reset);
    EXPECT_GE(at, 0) << reset << " is not registered";
    lastReset = std::max(lastReset, at);
  }
  for (const std::string& setUp : setUps) {
    const std::ptrdiff_t at = Position(names, setUp);
    EXPECT_GE(at, 0) << setUp << " is not registered";
    EXPECT_GT(at, lastReset) << setUp << " would run before a reset";
  }
}

TEST(StartupHooksOrderTest, ThePlayersStartLeavesTheSetUpsInPlace) {
  Orlith::Testing::TestWorld world;
  EXPECT_GE(world.StartPlayer(), 8u);
  EXPECT_EQ(Engine::MsgPackSerializer::DefaultOptions().resolver,
            &Engine::MsgPackCompositeResolver::Instance());
  EXPECT_EQ(Engine::MsgPackCompositeResolver::Instance().Resolvers().size(), 3u);
  // The registry watches scene unloads: a second Init adds no second subscription.
  const std::size_t unloadHandlers = Engine::SceneManager::SceneUnloaded().Count();
  EXPECT_GE(unloadHandlers, 1u);
  Core::SceneReferenceRegistry::Init();
  EXPECT_EQ(Engine::SceneManager::SceneUnloaded().Count(), unloadHandlers);
  EXPECT_TRUE(Core::SessionMonitor::Instance());
  EXPECT_TRUE(Steam::SteamHost::Instance());
  // Without a configured store the game runs on: sign-in answers nothing.
  Engine::Task<std::shared_ptr<Steam::PlatformLoginResult>> login = Steam::PlatformLogin::Login();
  ASSERT_TRUE(login.IsCompleted());
  EXPECT_EQ(login.Result(), nullptr);
  EXPECT_EQ(world.FailureCount(), 0u);
}

}  // namespace
}  // namespace Tarv::Bootstrap
