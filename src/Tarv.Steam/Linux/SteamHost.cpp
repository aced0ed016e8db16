#include "Tarv.Steam/Linux/SteamHost.h"

#include <optional>
#include <string>

#include "Tarv.Steam/Linux/SteamCallbacks.h"
#include "Tarv.Steam/Linux/SteamTicketLogin.h"
#include "Tarv.Steam/PlatformLogin.h"
#include "Tarv.Steam/SteamTexts.h"
#include "engine/platform/SteamApi.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"

namespace Tarv::Steam {
namespace {

namespace Api = Engine::SteamApi;

struct HostState {
  Engine::Ref<SteamHost> instance;
  bool initialized = false;
};

HostState& State() {
  static HostState state;
  return state;
}

// One function object for the whole run.
const PlatformLogin::PersonaNameProvider& PersonaName() {
  static const PlatformLogin::PersonaNameProvider provider = []() -> std::optional<std::string> {
    if (!SteamHost::Initialized()) return std::nullopt;
    return Api::SteamAPI_ISteamFriends_GetPersonaName();
  };
  return provider;
}

}  // namespace

void SteamHost::CreateHost() {
  PlatformLogin::Register(&SteamTicketLogin::LoginAsync, PersonaName());
  if (State().instance) return;
  Engine::Ref<Engine::GameObject> object =
      Engine::GameObject::Create(std::string(SteamTexts::kHostName));
  Engine::Object::DontDestroyOnLoad(object);
  State().instance = object->AddComponent<SteamHost>();
}

void SteamHost::ResetStatics() { State() = HostState(); }

Engine::Ref<SteamHost> SteamHost::Instance() { return State().instance; }

bool SteamHost::Initialized() { return State().initialized; }

void SteamHost::SetInitialized(bool value) { State().initialized = value; }

void SteamHost::Awake() {
  const Api::InitOutcome outcome = Api::SteamInternal_SteamAPI_Init(SteamTexts::kInterfaceVersions);
  State().initialized = outcome.result == Api::ESteamAPIInitResult::OK;
  if (State().initialized) {
    Engine::Debug::LogFormat(SteamTexts::kInitSucceededFormat,
                             Api::SteamAPI_ISteamFriends_GetPersonaName(),
                             Api::SteamAPI_ISteamUser_GetSteamID());
  } else {
    Engine::Debug::LogFormat(SteamTexts::kInitFailedFormat, Api::InitResultName(outcome.result),
                             outcome.errorMessage);
  }
}

void SteamHost::Update() {
  if (!State().initialized) return;
  Api::SteamAPI_ManualDispatch_RunFrame();
  while (std::optional<Api::CallbackMsg> message = Api::SteamAPI_ManualDispatch_GetNextCallback()) {
    SteamCallbacks::Dispatch(*message);
  }
}

void SteamHost::OnDestroy() {
  HostState& state = State();
  if (state.instance.Get() != this) return;
  state.instance.Reset();
  if (state.initialized) {
    state.initialized = false;
    Api::SteamAPI_Shutdown();
  }
}

}  // namespace Tarv::Steam

ENGINE_STARTUP_HOOK(Engine::StartupPhase::SubsystemRegistration,
                    &Tarv::Steam::SteamHost::ResetStatics)
ENGINE_STARTUP_HOOK(Engine::StartupPhase::BeforeSceneLoad, &Tarv::Steam::SteamHost::CreateHost)
ENGINE_STATIC_RESET("Tarv::Steam::SteamHost", { Tarv::Steam::SteamHost::ResetStatics(); })
