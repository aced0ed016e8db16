// The timer-item definitions, and the content loads the player state reaches through its
// services (the managers sit below the content getters): installed at start-up.

#include "Tarv.Managers/PlayerState/PlayerStateServices.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/ServicesTexts.h"
#include "engine/runtime/StartupHooks.h"

namespace Tarv::Services {

auto ContentGetters::GetTimerItemDefinitionAsync(Id id) -> Load<Managers::TimerItemDefinition> {
  if (!id || id->empty()) return Engine::FromResult(Engine::Ref<Managers::TimerItemDefinition>());
  return Core::AssetCache::LoadAsync<Managers::TimerItemDefinition>(
      DefinitionKey(ServicesTexts::kTimerItemPrefix, id));
}

namespace {

void InstallPlayerStateGetters() {
  Managers::PlayerStateServices& services = Managers::PlayerStateServices::Current();
  services.GetTimerItemDefinition = &ContentGetters::GetTimerItemDefinitionAsync;
  services.GetCategoryADefinition = &ContentGetters::GetEquipmentADefinitionAsync;
  services.GetCategoryBDefinition = &ContentGetters::GetEquipmentBDefinitionAsync;
  services.GetCategoryCDefinition = &ContentGetters::GetEquipmentCDefinitionAsync;
  services.GetCategoryEDefinition = &ContentGetters::GetEquipmentEDefinitionAsync;
}

}  // namespace
}  // namespace Tarv::Services

ENGINE_STARTUP_HOOK(Engine::StartupPhase::BeforeSceneLoad,
                    &Tarv::Services::InstallPlayerStateGetters)
