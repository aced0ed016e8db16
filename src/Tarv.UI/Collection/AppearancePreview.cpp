/*
 * Tries equipment parts on a figure while several prefab loads may overlap. Apply stamps each
 * request with a token and records it as the newest of its kind; RunApply gives the request an
 * asset lease scope and logs failures; LoadPartAsync picks the loader and the install method by
 * the definition's class. After the load, a part goes on only if IsCurrent still finds the
 * request's token in latestTokens_. Shutdown empties that map, which turns away the loads still
 * running.
 */
#include "Tarv.UI/Collection/AppearancePreview.h"

#include <exception>
#include <memory>
#include <typeinfo>
#include <utility>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/AssetMemoryJanitor.h"
#include "Tarv.Core/Singletons/StaticResetRegistry.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/ServicesTexts.h"
#include "Tarv.UI/Collection/CollectionTexts.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

using Getters = Services::ContentGetters;
using Install = void (DataGame::CharacterAppearance::*)(const Engine::Ref<Engine::GameObject>&);

struct LoaderReset {
  LoaderReset() {
    Core::StaticResetRegistry::Register([] { AppearancePreview::ResetLoaders(); });
  }
};

// A null definition gives false, and a class derived from Kind matches too.
template <class Kind>
bool Is(const Data::DataDefinition* definition) {
  return dynamic_cast<const Kind*>(definition) != nullptr;
}

}  // namespace

AppearancePreview::Loaders& AppearancePreview::Loaders::Current() {
  // Both statics are built once, on the first call, so the reset is registered before a caller can
  // replace a loader.
  static LoaderReset reset;
  static Loaders loaders = Defaults();
  return loaders;
}

AppearancePreview::Loaders AppearancePreview::Loaders::Defaults() {
  Loaders loaders;
  // The two-sided family's prefab, with the download notice the other families' getters take.
  loaders.twoSided = [](std::string id, std::function<void()> onDownload) {
    return Core::AssetCache::LoadAsync<Engine::GameObject>(
        Getters::PrefabKey(Services::ServicesTexts::kEquipmentAPrefix, id), std::move(onDownload));
  };
  loaders.tinted = [](std::string id, std::function<void()> onDownload) {
    return Getters::GetEquipmentBPrefabAsync(std::move(id), std::move(onDownload));
  };
  loaders.baseVisual = [](std::string id, std::function<void()> onDownload) {
    return Getters::GetEquipmentDPrefabAsync(std::move(id), std::move(onDownload));
  };
  loaders.bodyPart = [](std::string id, std::function<void()> onDownload) {
    return Getters::GetEquipmentCPrefabAsync(std::move(id), std::move(onDownload));
  };
  return loaders;
}

void AppearancePreview::ResetLoaders() { Loaders::Current() = Loaders::Defaults(); }

void AppearancePreview::Awake() {
  SingletonBehaviour::Awake();
  Initialise();
}

// Shutdown clears the tracker but keeps the object, so enabling again reuses it.
void AppearancePreview::OnEnable() {
  if (!tracker_) Initialise();
}

void AppearancePreview::OnDisable() { Shutdown(); }

void AppearancePreview::OnDestroy() {
  Shutdown();
  SingletonBehaviour::OnDestroy();
}

void AppearancePreview::Initialise() {
  Engine::Ref<Engine::GameObject> indicator = busyIndicator_;
  if (indicator) {
    // The callback holds its own reference to the indicator and not this preview, and checks it
    // again on each call because the object may be gone by then.
    tracker_.emplace(PendingRequestTracker<Kind>::Create([indicator](bool busy) {
      if (indicator) indicator->SetActive(busy);
    }));
  } else {
    // Without an indicator there is still a tracker, so IsBusy works the same.
    tracker_.emplace(PendingRequestTracker<Kind>::Create({}));
  }
}

// requestCounter_ is deliberately left out of the clearing: if request 3 is loading when the
// preview is disabled, the next one after enabling gets 4, so 3 can never match again.
void AppearancePreview::Shutdown() {
  if (tracker_) tracker_->Clear();
  latestTokens_.clear();
}

Engine::Task<void> AppearancePreview::ApplySavedAppearanceAsync() {
  // A preview placed without its character has nothing to dress (and must not stop the scene).
  if (!appearance_) co_return;
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  std::string variant =
      state->Profile ? state->Profile->VariantText.value_or(std::string()) : std::string();
  // The loadout is the player's appearance record: A two-sided, B tinted, D base visual,
  // C body part, LabelC the body colours.
  std::shared_ptr<Managers::UnitLoadout> loadout = state->Loadout();
  using Id = std::optional<std::string>;
  const Id none;
  // The ids go in the order D, A, B, C, then LabelC. They share one optional string type, so a
  // swapped pair would still compile. Without a loadout all of them are empty.
  co_await DataGame::AppearanceLoader::ApplyAsync(
      appearance_, std::move(variant), loadout ? loadout->CategoryDId : none,
      loadout ? loadout->CategoryAId : none, loadout ? loadout->CategoryBId : none,
      loadout ? loadout->CategoryCId : none, loadout ? loadout->LabelC : none, none);
}

bool AppearancePreview::IsCurrent(Kind kind, std::int32_t token) const {
  if (!IsAlive() || !IsActiveAndEnabled() || !appearance_) return false;
  auto found = latestTokens_.find(kind);
  return found != latestTokens_.end() && found->second == token;
}

void AppearancePreview::Apply(Definition definition) {
  if (!definition || !appearance_) return;
  // The run-time class is the key: two definitions of one class replace each other, while those of
  // different classes load side by side.
  const Kind kind(typeid(*definition.Get()));
  // An earlier request of this kind no longer keeps the indicator up.
  if (tracker_) tracker_->End(kind);
  // One counter serves all kinds. If A gets 1, B gets 2 and a second A gets 3, load 1 is dropped
  // when it ends because A's newest is 3, while load 2 still installs.
  const std::int32_t token = ++requestCounter_;
  latestTokens_.insert_or_assign(kind, token);
  RunApply(Engine::Ref<AppearancePreview>(this), std::move(definition), kind, token).Forget();
}

Engine::Task<void> AppearancePreview::RunApply(Engine::Ref<AppearancePreview> self,
                                               Definition definition, Kind kind,
                                               std::int32_t token) {
  std::shared_ptr<Core::AssetLeaseScope> scope = Core::AssetLeaseScope::Create();
  {
    // The inner block ends the restorer before the scope is disposed below.
    auto restorer = scope->Enter();
    // Apply forgets this task, so no awaiter would see the failure; it is logged here instead.
    try {
      co_await LoadPartAsync(self, std::move(definition), kind, token);
    } catch (const std::exception& error) {
      Engine::Debug::LogError(CollectionTexts::kLogPreviewFailed);
      Engine::Debug::LogException(error, self ? self.Get() : nullptr);
    }
    if (Engine::Application::IsPlaying()) Core::AssetMemoryJanitor::Start();
  }
  // The installed part holds its own lease; what this request loaded besides goes here.
  scope->Dispose();
}

// A request that is already stale leaves the indicator alone, and its busyToken stays 0, which
// LoadPartAsync reads as nothing to end.
void AppearancePreview::OnDownloadStarted(Request& request) {
  if (!request.preview || !request.preview->IsCurrent(request.kind, request.token)) return;
  if (request.preview->tracker_) request.busyToken = request.preview->tracker_->Begin(request.kind);
}

Engine::Task<void> AppearancePreview::LoadPartAsync(Engine::Ref<AppearancePreview> self,
                                                    Definition definition, Kind kind,
                                                    std::int32_t token) {
  // Shared with the download callback, so the busyToken written there can be read here after the
  // await.
  auto request = std::make_shared<Request>(self, kind, token);
  const Loaders& loaders = Loaders::Current();
  const Data::DataDefinition* d = definition.Get();
  const PrefabLoader* loader = nullptr;
  Install install = nullptr;
  if (Is<Getters::EquipmentADefinition>(d)) {
    loader = &loaders.twoSided;
    install = &DataGame::CharacterAppearance::SetTwoSidedPart;
  } else if (Is<Getters::EquipmentBDefinition>(d)) {
    // The tinted part is the figure's posed part.
    loader = &loaders.tinted;
    install = &DataGame::CharacterAppearance::SetPosedPart;
  } else if (Is<Getters::EquipmentDDefinition>(d)) {
    loader = &loaders.baseVisual;
    install = &DataGame::CharacterAppearance::SetBaseVisualDirect;
  } else if (Is<Getters::EquipmentCDefinition>(d)) {
    loader = &loaders.bodyPart;
    install = &DataGame::CharacterAppearance::SetBodyPart;
  }
  // A definition of another class, or an empty loader, ends the request with nothing loaded or
  // installed.
  if (loader == nullptr || !*loader) co_return;
  // Named locals, not temporaries of the await expression: they live in the frame.
  const std::string id = definition->Id.value_or(std::string());
  const std::function<void()> onDownload = [request] { OnDownloadStarted(*request); };
  std::exception_ptr failure;
  try {
    Engine::Ref<Engine::GameObject> prefab = co_await (*loader)(id, onDownload);
    // Checked after the await, since a newer request, a disable or a destroy may have come in the
    // meantime.
    if (self && self->IsCurrent(kind, token) && prefab && prefab->IsAlive()) {
      ((*self->appearance_).*install)(prefab);
    }
  } catch (...) {
    // Held rather than passed on at once, so the busy entry below is ended after a failed load
    // too.
    failure = std::current_exception();
  }
  if (request->busyToken != 0 && self && self->tracker_) {
    // The token goes along with the kind because a newer request of the same kind may have its own
    // busy entry by now.
    self->tracker_->EndIfCurrent(kind, request->busyToken);
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace Tarv::UI
