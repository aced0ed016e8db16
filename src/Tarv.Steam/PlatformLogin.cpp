#include "Tarv.Steam/PlatformLogin.h"

#include <utility>

#include "engine/runtime/StaticReset.h"

namespace Tarv::Steam {
namespace {

struct Providers {
  PlatformLogin::SignInProvider signIn;
  PlatformLogin::PersonaNameProvider personaName;
};

Providers& Get() {
  static Providers providers;
  return providers;
}

}  // namespace

void PlatformLogin::Register(SignInProvider signIn, PersonaNameProvider personaName) {
  Get().signIn = std::move(signIn);
  Get().personaName = std::move(personaName);
}

Engine::Task<std::shared_ptr<PlatformLoginResult>> PlatformLogin::Login() {
  if (!Get().signIn) return Engine::FromResult(std::shared_ptr<PlatformLoginResult>());
  return Get().signIn();
}

std::optional<std::string> PlatformLogin::GetPersonaName() {
  if (!Get().personaName) return std::nullopt;
  return Get().personaName();
}

void PlatformLogin::Clear() { Get() = Providers(); }

ENGINE_STATIC_RESET("Tarv::Steam::PlatformLogin", { Tarv::Steam::PlatformLogin::Clear(); })

}  // namespace Tarv::Steam
