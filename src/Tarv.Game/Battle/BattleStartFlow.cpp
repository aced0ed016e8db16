// The start flow: what a battle shows is loaded before the gauge starts (content keys, unit
// visuals, unit views, the effect prefabs of both families), then the asset cache is trimmed.
// One run per generation of the sides; a run of an older generation ends with a cancellation
// at its next check point.

#include <exception>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetCacheSettings.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/ContentKeySet.h"
#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Game/Battle/BattleController.h"

#include "engine/runtime/Random.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Http/Endpoints/SessionStateStore.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Debug.h"

namespace Tarv::Game {

namespace {

namespace Keys = Config::BattleKeys;

// The label of the battle content's preparation (the progress view shows it).
constexpr const char* kPrepareLabel = "battle";

// Runs the flow and hands its outcome to the generation's shared task.
Engine::Task<void> RelayStartFlow(Engine::Task<void> flow,
                                  Engine::TaskCompletionSource<void> source) {
  try {
    co_await flow;
    source.TrySetResult();
  } catch (...) {
    source.TrySetException(std::current_exception());
  }
}

std::vector<DataGame::PartyUnit*> PartyUnitsOf(const DataGame::BattleUnitList& side,
                                               std::vector<DataGame::PartyUnit*> units = {}) {
  for (DataGame::BattleUnit* unit : side) {
    if (auto* party = dynamic_cast<DataGame::PartyUnit*>(unit)) units.push_back(party);
  }
  return units;
}

}  // namespace

Engine::Task<void> BattleController::StartBattleAsync() {
  // The side setters drop startTask_; the generation guards a run whose task was kept.
  if (!startTask_ || !startSource_ || startGeneration_ != generation_) {
    Engine::TaskCompletionSource<void> source;
    startSource_ = source;
    startGeneration_ = generation_;
    // An unseeded battle rolls from a fresh stream from its start: how many draws the figures
    // made while the content was arriving depends on how quickly it arrived, and must not shift
    // the battle's rolls (a scripted run, whose streams all start from one seed, then rolls the
    // same battle every time). A seeded battle (a replay, a test) rolls on from its seed. In
    // place: the resolver and the units keep the object.
    if (!seeded_) *random_ = Engine::RandomStream();
    startTask_.emplace(RelayStartFlow(RunBattleFlowAsync(), source));
  }
  return startSource_->GetTask();
}

void BattleController::CheckStartFlow(const Engine::Ref<BattleController>& self,
                                      std::int32_t generation, const char* checkPoint) const {
  if (!self) {
    throw Engine::OperationCanceledError(
        std::string("BattleController: the battle controller was destroyed during the start "
                    "flow (") +
        checkPoint + ")");
  }
  if (generation_ != generation) {
    throw Engine::OperationCanceledError(
        std::string("BattleController: the sides were set again during the start flow (") +
        checkPoint + ")");
  }
}

Engine::Task<void> BattleController::RunBattleFlowAsync() {
  Engine::Ref<BattleController> self(this);
  const Engine::CancellationToken cancel = DestroyCancellationToken();
  std::shared_ptr<Core::AssetLeaseScope> scope =
      Core::AssetLeaseScope::ForGameObject(GetGameObject());
  // Left on every exit, by error too.
  Core::LeaseScopeRestorer entered = scope->Enter();

  Seams().Stage().PrepareSlots(static_cast<std::int32_t>(party_.size()),
                               static_cast<std::int32_t>(opponents_.size()));
  const std::int32_t generation = generation_;
  // A battle is started only by a signed-in session: the store must exist.
  const std::shared_ptr<Http::SessionStateStore::Store> store = Http::SessionStateStore::Require();
  const Core::StoreToken token = store->GetToken();

  const std::vector<DataGame::PartyUnit*> partyUnits =
      PartyUnitsOf(opponents_, PartyUnitsOf(party_));
  DataGame::BattleUnitList allUnits = party_;
  allUnits.insert(allUnits.end(), opponents_.begin(), opponents_.end());

  const Core::ContentKeySet keySet =
      co_await Seams().Content().PrepareAsync(allUnits, DataGame::BattleUnitList{}, cancel);
  (void)co_await keySet.PrepareAsync(cancel, kPrepareLabel);
  co_await Seams().Content().PreloadVisualsAsync(keySet, cancel);
  CheckStartFlow(self, generation, "content prepared");

  std::vector<std::shared_ptr<Managers::UnitProfile>> profiles;
  profiles.reserve(partyUnits.size());
  for (DataGame::PartyUnit* unit : partyUnits) profiles.push_back(unit->GetProfile());
  Engine::Task<BattleUnitViewList> viewTask = Seams().ViewLoader().LoadAsync(
      profiles, [](const std::shared_ptr<BattleUnitView>&) {},
      [](const std::shared_ptr<BattleUnitView>&) {}, cancel,
      [self](const std::string& message) {
        if (self) self->LogViewWarning(message);
      });
  std::vector<Engine::Task<void>> parallel;
  parallel.push_back(Core::GameEventHub::RaiseEvent10Async());
  parallel.push_back(PreloadBattleAssetsAsync());
  co_await Engine::WhenAll(std::move(parallel));
  BattleUnitViewList views = co_await viewTask;
  CheckStartFlow(self, generation, "assets loaded");
  store->EnsureOwner(token);

  // The loader answers one entry per profile: a view takes its unit's id by index, a failed
  // one is skipped.
  std::vector<std::shared_ptr<BattleUnitView>> present;
  for (std::size_t i = 0; i < views.size() && i < partyUnits.size(); ++i) {
    if (!views[i]) continue;
    views[i]->SetUnitId(partyUnits[i]->GetId());
    if (views[i]->IsPresent()) present.push_back(views[i]);
  }
  unitViews_ = present;
  co_await Seams().Stage().ShowUnitViewsAsync(present, cancel);
  CheckStartFlow(self, generation, "views shown");
  store->EnsureOwner(token);
}

void BattleController::CollectUnitKeys(const DataGame::BattleUnitList& units,
                                       std::set<std::string>& primary,
                                       std::set<std::string>& secondary) {
  for (DataGame::PartyUnit* unit : PartyUnitsOf(units)) {
    const std::shared_ptr<Managers::UnitProfile> profile = unit->GetProfile();
    if (profile) Seams().Content().RegisterProfileKeys(*profile, primary, secondary);
  }
}

Engine::Task<void> BattleController::PreloadBattleAssetsAsync() {
  Engine::Ref<BattleController> self(this);
  if (cacheSettings_) Core::AssetCache::SetBudgetBytes(cacheSettings_->GetBudgetBytes());
  std::shared_ptr<Core::AssetLeaseScope> scope =
      Core::AssetLeaseScope::ForGameObject(GetGameObject());
  Core::LeaseScopeRestorer entered = scope->Enter();

  std::set<std::string> primary;
  std::set<std::string> secondary;
  CollectUnitKeys(party_, primary, secondary);
  CollectUnitKeys(opponents_, primary, secondary);
  const std::string specialKey = PlayerSpecialKey();
  if (!specialKey.empty()) primary.insert(specialKey);

  std::vector<Engine::Task<void>> loads;
  for (const std::string& key : primary) loads.push_back(LoadEffectAssetAsync(key, false));
  for (const std::string& key : secondary) loads.push_back(LoadEffectAssetAsync(key, true));
  if (specialKey == Keys::IntroSkillId) loads.push_back(LoadIntroAsync());
  co_await Engine::WhenAll(std::move(loads));
  if (!self) {
    throw Engine::OperationCanceledError(
        "BattleController: the battle controller was destroyed while the effect prefabs loaded");
  }

  const std::int64_t budget =
      cacheSettings_ ? cacheSettings_->GetBudgetBytes() : kDefaultTrimBudgetBytes;
  if (Core::AssetCache::Trim(budget) > 0) {
    const std::shared_ptr<Engine::AsyncOperation> unloading =
        Engine::Resources::UnloadUnusedAssets();
    while (unloading && !unloading->IsDone()) co_await Engine::NextFrame();
  }
}

std::string BattleController::PlayerSpecialKey() const {
  if (playerSpecialKey_) return *playerSpecialKey_;
  const Engine::Ref<Managers::PlayerStateManager> state =
      Managers::PlayerStateManager::TryGetInstance();
  if (!state || !state->Profile) return {};
  return state->Profile->SpecialKey.value_or(std::string());
}

Engine::Task<void> BattleController::LoadEffectAssetAsync(std::string key, bool secondary) {
  Engine::Ref<BattleController> self(this);
  {
    const auto& family = secondary ? secondaryAssets_ : primaryAssets_;
    if (family.count(key) != 0) co_return;
  }
  Engine::Ref<Engine::GameObject> prefab;
  if (secondary) {
    prefab = co_await Services::ContentGetters::GetSkillEffectPrefabAsync(key);
  } else {
    prefab = co_await Services::ContentGetters::GetSkillPrefabAsync(key);
  }
  if (!prefab) {
    throw Engine::InvalidOperationError("BattleController: the effect prefab is missing: " + key);
  }
  if (!self) {
    throw Engine::OperationCanceledError(
        "BattleController: the battle controller was destroyed while loading " + key);
  }
  auto& family = secondary ? secondaryAssets_ : primaryAssets_;
  family[key] = prefab;
}

Engine::Task<void> BattleController::LoadIntroAsync() {
  Engine::Ref<BattleController> self(this);
  Engine::Ref<Services::ContentGetters::OtherDefinition> definition =
      co_await Services::ContentGetters::GetSkillDefinitionAsync(std::string(Keys::IntroSkillId));
  if (!definition) {
    throw Engine::InvalidOperationError("BattleController: the intro's definition is missing: " +
                                        std::string(Keys::IntroSkillId));
  }
  if (!self) co_return;
  introState_ = definition;
}

void BattleController::SetAssetCacheSettings(Engine::Ref<Core::AssetCacheSettings> settings) {
  cacheSettings_ = std::move(settings);
}

void BattleController::LogViewWarning(const std::string& message) {
  Engine::Debug::LogWarningFormat("BattleController: a unit view did not load: {0}", message);
}

}  // namespace Tarv::Game
