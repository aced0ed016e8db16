/*
 * Connects the scene's character to PartTryOn, which gets a way to find the figure, a request
 * tracker tied to the busy indicator and, with each request, the route for the part's class. Awake
 * creates tryOn_; disabling or destroying the component stops it. The saved appearance takes
 * another path, straight through AppearanceLoader, so it does not pass through tryOn_.
 */
#include "Tarv.UI/Shop/Collection/AppearancePreview.h"

#include <memory>
#include <utility>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Singletons/StaticResetRegistry.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/ServicesTexts.h"
#include "Tarv.UI/Shop/Collection/CollectionTexts.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

using PreviewGetters = Services::ContentGetters;

// The one instance is the static inside Loaders::Current, so the reset is registered once, at the
// first use of the loaders.
struct LoaderReset {
  LoaderReset() {
    Core::StaticResetRegistry::Register([] { AppearancePreview::ResetLoaders(); });
  }
};

}  // namespace

AppearancePreview::Loaders& AppearancePreview::Loaders::Current() {
  // The registered callback calls Current again, so it must not run while this static is still
  // being initialised: C++ leaves such re-entry undefined.
  static LoaderReset reset;
  static Loaders loaders = Defaults();
  return loaders;
}

AppearancePreview::Loaders AppearancePreview::Loaders::Defaults() {
  Loaders loaders;
  // The two-sided family's prefab, with the download notice the other families' getters take.
  loaders.twoSided = [](std::string id, std::function<void()> onDownload) {
    return Core::AssetCache::LoadAsync<Engine::GameObject>(
        PreviewGetters::PrefabKey(Services::ServicesTexts::kEquipmentAPrefix, id),
        std::move(onDownload));
  };
  loaders.tinted = [](std::string id, std::function<void()> onDownload) {
    return PreviewGetters::GetEquipmentBPrefabAsync(std::move(id), std::move(onDownload));
  };
  loaders.baseVisual = [](std::string id, std::function<void()> onDownload) {
    return PreviewGetters::GetEquipmentDPrefabAsync(std::move(id), std::move(onDownload));
  };
  loaders.bodyPart = [](std::string id, std::function<void()> onDownload) {
    return PreviewGetters::GetEquipmentCPrefabAsync(std::move(id), std::move(onDownload));
  };
  return loaders;
}

void AppearancePreview::ResetLoaders() { Loaders::Current() = Loaders::Defaults(); }

void AppearancePreview::Awake() {
  SingletonBehaviour::Awake();
  Initialise();
}

void AppearancePreview::OnEnable() {
  // Shutdown stops tryOn_ but keeps the pointer, so a re-enabled preview goes on with the same
  // object and this creates one only when there is none.
  if (!tryOn_) Initialise();
}

void AppearancePreview::OnDisable() { Shutdown(); }

void AppearancePreview::OnDestroy() {
  Shutdown();
  SingletonBehaviour::OnDestroy();
}

void AppearancePreview::Initialise() {
  // The figure is looked up on each call, not stored, so a character assigned later is still
  // found; a destroyed preview yields an empty Ref.
  PartTryOn::FigureOf figure = [self = Engine::Ref<AppearancePreview>(this)] {
    return self ? self->appearance_ : Engine::Ref<DataGame::CharacterAppearance>();
  };
  tryOn_ = PartTryOn::Create(Engine::Ref<Engine::Behaviour>(this), std::move(figure),
                             PendingRequestTracker<Kind>::CreateWithIndicator(busyIndicator_),
                             CollectionTexts::kLogPreviewFailed);
}

void AppearancePreview::Shutdown() {
  if (tryOn_) tryOn_->Stop();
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
  // The ids go in the order D, A, B, C. They share one type, so the compiler would not notice a
  // swap. Without a loadout each of them is passed as an empty optional.
  co_await DataGame::AppearanceLoader::ApplyAsync(
      appearance_, std::move(variant), loadout ? loadout->CategoryDId : none,
      loadout ? loadout->CategoryAId : none, loadout ? loadout->CategoryBId : none,
      loadout ? loadout->CategoryCId : none, loadout ? loadout->LabelC : none, none);
}

bool AppearancePreview::IsCurrent(Kind kind, std::int32_t token) const {
  return tryOn_ && tryOn_->IsCurrent(kind, token);
}

void AppearancePreview::Apply(Definition definition) {
  // A request that comes without a character or before tryOn_ exists is dropped, not kept for
  // later.
  if (!definition || !appearance_ || !tryOn_) return;
  // The class order A, B, D, C corresponds to the loaders twoSided, tinted, baseVisual and
  // bodyPart. The loaders are read on each call, so replaced ones apply from the next try-on. The
  // route is worked out before definition is moved away below.
  const PartTryOn::Route route =
      PartTryOn::RouteOf<PreviewGetters::EquipmentADefinition, PreviewGetters::EquipmentBDefinition,
                         PreviewGetters::EquipmentDDefinition,
                         PreviewGetters::EquipmentCDefinition>(Loaders::Current(),
                                                               definition.Get());
  tryOn_->Request(std::move(definition), route);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::AppearancePreview)
