#pragma once
// Keeps the game store's SDK alive for the run: its Awake initialises it, its Update runs the
// SDK's callback dispatch every frame, its OnDestroy shuts it down. The start-up hook plugs
// the sign-in and persona-name providers into PlatformLogin and makes the persistent host.
// A failed initialisation is logged once and final: the game runs on without the store.
// (This is the Linux glue; the store's SDK here is the local stand-in of engine/platform.)
// Owned by: its GameObject in the surviving scene; the statics hold a Ref and a flag.
// Thread: main thread.

#include "engine/scene/Behaviour.h"

namespace Tarv::Steam {

class SteamHost final : public Engine::Behaviour {
  ENGINE_COMPONENT(SteamHost, Engine::Behaviour)

 public:
  // Start-up set-up: providers registered, then the host made unless one lives.
  static void CreateHost();
  // Start-up reset: forgets the host and the initialised flag.
  static void ResetStatics();

  static Engine::Ref<SteamHost> Instance();
  // The SDK initialised successfully and is not shut down.
  static bool Initialized();
  static void SetInitialized(bool value);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace Tarv::Steam
