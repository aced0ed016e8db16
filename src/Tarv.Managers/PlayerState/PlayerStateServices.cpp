#include "Tarv.Managers/PlayerState/PlayerStateServices.h"

#include "engine/runtime/StaticReset.h"

namespace Tarv::Managers {

namespace {

template <class T>
PlayerStateServices::DefinitionGetter<T> NoDefinition() {
  return [](std::optional<std::string>) { return Engine::FromResult(Engine::Ref<T>()); };
}

template <class F>
void Keep(F& current, F& given, F& fallback) {
  current = given ? std::move(given) : std::move(fallback);
}

}  // namespace

PlayerStateServices PlayerStateServices::Defaults() {
  PlayerStateServices services;
  services.BuildOwnedContent = [](Roster, std::int64_t) {
    return Engine::FromResult(std::make_shared<OwnedContent>());
  };
  services.CreateProfileLeases = [](const Profiles& profiles) {
    return UnitProfile::RetainAssets(&profiles);
  };
  services.RefreshCounters = [](std::shared_ptr<PlayerInventory>) {
    return Engine::CompletedTask();
  };
  services.ApplyLoadout = [](std::shared_ptr<UnitLoadout>, LoadoutChange) {
    return Engine::CompletedTask();
  };
  services.GetTimerItemDefinition = NoDefinition<TimerItemDefinition>();
  services.GetCategoryADefinition = NoDefinition<CategoryAItemDefinition>();
  services.GetCategoryBDefinition = NoDefinition<CategoryBItemDefinition>();
  services.GetCategoryCDefinition = NoDefinition<CategoryCItemDefinition>();
  services.GetCategoryEDefinition = NoDefinition<CategoryEItemDefinition>();
  return services;
}

PlayerStateServices& PlayerStateServices::Current() {
  static PlayerStateServices services = Defaults();
  return services;
}

void PlayerStateServices::Install(PlayerStateServices services) {
  PlayerStateServices defaults = Defaults();
  PlayerStateServices& current = Current();
  current.BuildOwnedContent =
      services.BuildOwnedContent ? services.BuildOwnedContent : defaults.BuildOwnedContent;
  current.CreateProfileLeases =
      services.CreateProfileLeases ? services.CreateProfileLeases : defaults.CreateProfileLeases;
  current.RefreshCounters =
      services.RefreshCounters ? services.RefreshCounters : defaults.RefreshCounters;
  current.ApplyLoadout = services.ApplyLoadout ? services.ApplyLoadout : defaults.ApplyLoadout;
  Keep(current.GetTimerItemDefinition, services.GetTimerItemDefinition,
       defaults.GetTimerItemDefinition);
  Keep(current.GetCategoryADefinition, services.GetCategoryADefinition,
       defaults.GetCategoryADefinition);
  Keep(current.GetCategoryBDefinition, services.GetCategoryBDefinition,
       defaults.GetCategoryBDefinition);
  Keep(current.GetCategoryCDefinition, services.GetCategoryCDefinition,
       defaults.GetCategoryCDefinition);
  Keep(current.GetCategoryEDefinition, services.GetCategoryEDefinition,
       defaults.GetCategoryEDefinition);
}

}  // namespace Tarv::Managers

ENGINE_STATIC_RESET("Tarv::Managers::PlayerStateServices", {
  Tarv::Managers::PlayerStateServices::Current() = Tarv::Managers::PlayerStateServices::Defaults();
})
