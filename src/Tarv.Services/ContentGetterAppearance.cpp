// The appearance families and the alternative unit visuals.

#include <string>
#include <utility>
#include <vector>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/PreparedLoad.h"
#include "Tarv.Services/ServicesTexts.h"

namespace Tarv::Services {
namespace {

namespace Texts = ServicesTexts;
using Core::AssetCache;
using Prefab = Engine::Task<Engine::Ref<Engine::GameObject>>;

// With an owner the load is leased to the owner's scope, entered before anything is awaited
// and left however the load ends; without one the ambient scope of the caller leases it.
Prefab PartPrefab(std::string key, Engine::Ref<Engine::GameObject> owner) {
  if (!owner.IsAssigned()) co_return co_await AssetCache::LoadAsync<Engine::GameObject>(key);
  std::shared_ptr<Core::AssetLeaseScope> scope = Core::AssetLeaseScope::ForGameObject(owner);
  Core::LeaseScopeRestorer restorer = scope->Enter();
  co_return co_await AssetCache::LoadAsync<Engine::GameObject>(key);
}

}  // namespace

auto ContentGetters::GetBodyPartPrefabAsync(Id id, Engine::Ref<Engine::GameObject> owner)
    -> Load<Engine::GameObject> {
  return PartPrefab(PrefabKey(Texts::kBodyPartPrefix, id), std::move(owner));
}

auto ContentGetters::GetBaseVisualPrefabAsync(Id id, Engine::Ref<Engine::GameObject> owner)
    -> Load<Engine::GameObject> {
  return PartPrefab(PrefabKey(Texts::kBaseVisualPrefix, id), std::move(owner));
}

auto ContentGetters::GetTwoSidedPartPrefabAsync(Id id, Engine::Ref<Engine::GameObject> owner)
    -> Load<Engine::GameObject> {
  return PartPrefab(PrefabKey(Texts::kTwoSidedPartPrefix, id), std::move(owner));
}

auto ContentGetters::GetPosedPartPrefabAsync(Id id, Engine::Ref<Engine::GameObject> owner)
    -> Load<Engine::GameObject> {
  return PartPrefab(PrefabKey(Texts::kPosedPartPrefix, id), std::move(owner));
}

auto ContentGetters::GetAltUnitPrefabAsync(Id id) -> Load<Engine::GameObject> {
  return detail::PreparedLoad<Engine::GameObject>(PrefabKey(Texts::kAltEnemyPrefix, id));
}

}  // namespace Tarv::Services
