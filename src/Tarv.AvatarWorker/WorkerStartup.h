#pragma once
// WorkerStartup: the avatar worker's start of the engine. The worker carries the whole
// library, whose start-up hooks set up the game client (its content address and scenes, the
// store sign-in, the session, the server key): run in the worker they log errors and try a
// key exchange with the game's backend. The worker runs only the hooks it needs: every reset
// of static state and the few set-ups its renders use.
// Owned by: static (stateless). Thread: main thread, before the player starts.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/StartupHooks.h"

namespace Tarv::AvatarWorker {

class WorkerStartup {
 public:
  WorkerStartup() = delete;

  // The hooks of the later phases the worker runs (the asset cache's scene hook, late-bound
  // atlases, the serializer's resolvers, the text settings' fonts), by registered name.
  static const std::vector<std::string_view>& NeededHooks();
  // True for every hook of the first phase (resets of static state) and for the needed ones.
  static bool Runs(Engine::StartupPhase phase, const std::string& name);
  // Selects the worker's hooks and starts the player (Engine::Player::Start); answers how
  // many hooks ran. The worker's program calls it instead of Engine::Player::Start.
  static std::size_t Start();
};

}  // namespace Tarv::AvatarWorker
