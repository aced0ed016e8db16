#include "Tarv.Managers/PlayerState/PlayerStateServices.h"

#include "engine/runtime/StaticReset.h"

namespace Tarv::Managers {

PlayerStateServices PlayerStateServices::Defaults() {
  PlayerStateServices services;
  services.BuildOwnedContent = [](Roster, std::int64_t) {
    return Engine::FromResult(std::make_shared<OwnedContent>());
  };
  services.CreateProfileLeases = [](const Profiles& profiles) {
    std::shared_ptr<Core::AssetLeaseScope> scope = Core::AssetLeaseScope::Create();
    for (const auto& profile : profiles) {
      if (!profile) continue;
      for (const auto& asset : profile->Assets) {
        if (asset) scope->AddObject(asset);
      }
      for (const auto& asset : profile->AssetList) {
        if (asset) scope->AddObject(asset);
      }
    }
    return scope;
  };
  services.RefreshCounters = [](std::shared_ptr<PlayerInventory>) {
    return Engine::CompletedTask();
  };
  services.ApplyLoadout = [](std::shared_ptr<UnitLoadout>, LoadoutChange) {
    return Engine::CompletedTask();
  };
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
}

}  // namespace Tarv::Managers

ENGINE_STATIC_RESET("Tarv::Managers::PlayerStateServices", {
  Tarv::Managers::PlayerStateServices::Current() = Tarv::Managers::PlayerStateServices::Defaults();
})
