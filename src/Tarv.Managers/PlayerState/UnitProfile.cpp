#include "Tarv.Managers/PlayerState/UnitProfile.h"

namespace Tarv::Managers {

bool UnitProfile::IsVariant(std::string_view variant) const {
  return Variant.has_value() && *Variant == variant;
}

void UnitProfile::ResetState() {
  changed_ = true;
  counter_ = 0;
}

UnitProfile::Item UnitProfile::ItemAt(ItemSlot slot) const {
  return Assets[slot].As<Data::EffectSource>();
}

std::shared_ptr<Core::AssetLeaseScope> UnitProfile::RetainAssets(
    const std::vector<std::shared_ptr<UnitProfile>>* profiles) {
  if (profiles == nullptr) return nullptr;
  std::shared_ptr<Core::AssetLeaseScope> scope = Core::AssetLeaseScope::Create();
  for (const auto& profile : *profiles) {
    if (!profile) continue;
    // AddObject answers false for what the cache did not load; such an asset needs no lease.
    for (const auto& asset : profile->Assets) {
      if (asset) scope->AddObject(asset);
    }
    for (const auto& asset : profile->AssetList) {
      if (asset) scope->AddObject(asset);
    }
  }
  return scope;
}

}  // namespace Tarv::Managers
