/*
 * Filters the engine's start-up hooks, first by phase and then by name, and starts the player with
 * that filter in place.
 */
#include "Tarv.AvatarWorker/WorkerStartup.h"

#include <algorithm>

#include "engine/scene/Player.h"

namespace Tarv::AvatarWorker {

const std::vector<std::string_view>& WorkerStartup::NeededHooks() {
  // Names as the hooks register them (ENGINE_STARTUP_HOOK's function text).
  static const std::vector<std::string_view> needed = {
      "&Tarv::Core::AssetCache::RegisterSceneHook",
      "&Tarv::Core::AtlasBinder::Register",
      "&Tarv::Core::SceneReferenceRegistry::Init",
      "&Tarv::Bootstrap::SerializerSetup::Run",
      "&Tarv::Core::FontFeatureReset::Initialize",
  };
  return needed;
}

bool WorkerStartup::Runs(Engine::StartupPhase phase, const std::string& name) {
  if (phase == Engine::StartupPhase::SubsystemRegistration) return true;
  const auto& needed = NeededHooks();
  // The match is exact, ampersand and namespaces included: a later-phase hook whose registered
  // name changes no longer runs until the list follows.
  return std::find(needed.begin(), needed.end(), name) != needed.end();
}

std::size_t WorkerStartup::Start() {
  // Comes before the player's start, so the filter is set when the hooks run.
  Engine::StartupHooks::Select(&WorkerStartup::Runs);
  return Engine::Player::Start();
}

}  // namespace Tarv::AvatarWorker
