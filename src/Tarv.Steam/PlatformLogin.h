#pragma once
// The platform-neutral access point of the platform sign-in and the player's platform name.
// The interface calls only this; the game-store glue plugs its two providers in at start-up.
// Without providers, sign-in answers nothing and the name is nothing.
// Owned by: static state (the two providers), cleared by the static reset.
// Thread: main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Steam/PlatformLoginResult.h"
#include "engine/runtime/Task.h"

namespace Tarv::Steam {

class PlatformLogin {
 public:
  PlatformLogin() = delete;

  // A provider always answers a task; a result of nothing means "not signed in".
  using SignInProvider = std::function<Engine::Task<std::shared_ptr<PlatformLoginResult>>()>;
  using PersonaNameProvider = std::function<std::optional<std::string>()>;

  static void Register(SignInProvider signIn, PersonaNameProvider personaName);
  // The provider's task; a completed task of nothing without a provider.
  static Engine::Task<std::shared_ptr<PlatformLoginResult>> Login();
  // The provider's answer; nothing without a provider.
  static std::optional<std::string> GetPersonaName();
  static void Clear();
};

}  // namespace Tarv::Steam
