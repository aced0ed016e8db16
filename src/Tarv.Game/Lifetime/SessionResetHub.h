#pragma once
// The session's hub: publishes its five configured sprites as the shared icons when it
// wakes, and runs the registered clean-up callbacks on the session reset (and when the
// sign-out calls RunCleanups). It survives the reset.
// Owned by: its GameObject (a single-instance component), kept across scene loads.
// Thread: main thread.

#include <array>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::Game {

class SessionResetHub final : public Core::SingletonBehaviour<SessionResetHub> {
  ENGINE_COMPONENT(SessionResetHub, Core::SingletonBehaviour<SessionResetHub>)
  ENGINE_FIELDS(iconB_, iconA_, iconD_, accentFrame_, fifthIcon_)

 public:
  using Cleanup = Engine::Delegate<>;

  SessionResetHub() = default;

  // In the shared icons' order: grant kind B, grant kind A, grant kind D, accent frame, fifth.
  void SetIcons(std::array<Engine::Ref<Engine::Sprite>, 5> icons);

  void Register(Cleanup cleanup);
  // Removes the first equal entry.
  void Unregister(const Cleanup& cleanup);
  // Runs a copy of the list in order (callbacks may register or unregister meanwhile);
  // the first that throws ends the run and its exception passes on.
  void RunCleanups();
  std::size_t CleanupCount() const { return cleanups_.size(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSessionReset(const Managers::SessionResetEvent& event);

  Engine::Ref<Engine::Sprite> iconB_;
  Engine::Ref<Engine::Sprite> iconA_;
  Engine::Ref<Engine::Sprite> iconD_;
  Engine::Ref<Engine::Sprite> accentFrame_;
  Engine::Ref<Engine::Sprite> fifthIcon_;
  std::vector<Cleanup> cleanups_;
};

}  // namespace Tarv::Game
