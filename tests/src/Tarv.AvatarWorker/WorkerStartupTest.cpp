// The worker's start-up runs every reset of static state and the few set-ups its renders use,
// and none of the game client's (content address and scenes, store, session, server key,
// player state), which in the worker log errors and try a key exchange with the game's
// backend.

#include "Tarv.AvatarWorker/WorkerStartup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/runtime/StartupHooks.h"

namespace Tarv::AvatarWorker {
namespace {

using Engine::StartupPhase;

TEST(WorkerStartupTest, RunsTheResetsAndItsOwnSetUpsButNoneOfTheGameClients) {
  const struct {
    StartupPhase phase;
    const char* name;
    bool runs;
  } cases[] = {
      {StartupPhase::SubsystemRegistration, "&Tarv::Core::AssetCache::Reset", true},
      {StartupPhase::SubsystemRegistration, "&Tarv::Steam::SteamHost::ResetStatics", true},
      {StartupPhase::AfterAssembliesLoaded, "&Tarv::Core::AssetCache::RegisterSceneHook", true},
      {StartupPhase::BeforeSceneLoad, "&Tarv::Core::AtlasBinder::Register", true},
      {StartupPhase::BeforeSceneLoad, "&Tarv::Bootstrap::SerializerSetup::Run", true},
      {StartupPhase::AfterSceneLoad, "&Tarv::Core::FontFeatureReset::Initialize", true},
      {StartupPhase::BeforeSceneLoad, "&Tarv::Bootstrap::ContentStartup::Run", false},
      {StartupPhase::BeforeSceneLoad, "&Tarv::Bootstrap::RunSettings::ApplyFromEnvironment",
       false},
      {StartupPhase::BeforeSceneLoad, "&Tarv::Bootstrap::InstallTicketExchange", false},
      {StartupPhase::BeforeSceneLoad, "&Tarv::Steam::SteamHost::CreateHost", false},
      {StartupPhase::BeforeSceneLoad, "&Tarv::Core::SessionMonitor::EnsureInstance", false},
      {StartupPhase::BeforeSceneLoad, "&Tarv::Services::InstallPlayerStateGetters", false},
      {StartupPhase::BeforeSceneLoad, "a hook added later", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WorkerStartup::Runs(c.phase, c.name), c.runs);
  }
}

// The needed hooks are named as their units register them: a renamed one would silently stop
// running in the worker. Of each class this binary links hooks of, the needed name must be
// one of them (the asset cache's at least is linked: the worker's host uses the cache).
TEST(WorkerStartupTest, TheNeededHooksOfTheLinkedClassesAreRegisteredUnderTheirNames) {
  const std::vector<std::string> registered = Engine::StartupHooks::NamesInOrder();
  int checked = 0;
  for (std::string_view needed : WorkerStartup::NeededHooks()) {
    const std::string owner(needed.substr(0, needed.rfind("::") + 2));
    const bool linked = std::any_of(registered.begin(), registered.end(), [&](const auto& name) {
      return name.starts_with(owner);
    });
    if (!linked) continue;
    ++checked;
    EXPECT_NE(std::find(registered.begin(), registered.end(), std::string(needed)),
              registered.end())
        << needed;
  }
  EXPECT_GE(checked, 1);
}

}  // namespace
}  // namespace Tarv::AvatarWorker
