/*
 * Connects the preview figure to the shared try-on logic. Awake builds the PartTryOn helper,
 * Preview picks a route by the definition's type and hands over the request, and IsCurrent and
 * ResetPending pass through to the same helper. The prefab getters sit in one static table that
 * ResetLoaders puts back to its defaults. ApplyCurrentAppearanceAsync goes its own way: it dresses
 * the figure from the player's profile and loadout without using the helper.
 */
#include "Tarv.UI/Shop/Store/TryOnPreview.h"

#include <utility>

#include "Tarv.Core/Singletons/StaticResetRegistry.h"
#include "Tarv.Data/DefinitionKind1.h"
#include "Tarv.Data/DefinitionKind2.h"
#include "Tarv.Data/DefinitionKind3.h"
#include "Tarv.Data/DefinitionKind4.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Shop/Store/ShopTexts.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

using Getters = Services::ContentGetters;

// Registers the reset from its constructor; as a function-local static in Current it does so once,
// at the first use of the table.
struct LoaderReset {
  LoaderReset() {
    Core::StaticResetRegistry::Register([] { TryOnPreview::ResetLoaders(); });
  }
};

}  // namespace

TryOnPreview::Loaders& TryOnPreview::Loaders::Current() {
  static LoaderReset reset;
  static Loaders loaders = Defaults();
  return loaders;
}

TryOnPreview::Loaders TryOnPreview::Loaders::Defaults() {
  Loaders loaders;
  loaders.twoSided = [](std::string id, std::function<void()> onLoad) {
    return Getters::GetEquipmentEPrefabAsync(std::move(id), std::move(onLoad));
  };
  loaders.tinted = [](std::string id, std::function<void()> onLoad) {
    return Getters::GetEquipmentBPrefabAsync(std::move(id), std::move(onLoad));
  };
  loaders.baseVisual = [](std::string id, std::function<void()> onLoad) {
    return Getters::GetEquipmentCPrefabAsync(std::move(id), std::move(onLoad));
  };
  loaders.bodyPart = [](std::string id, std::function<void()> onLoad) {
    return Getters::GetEquipmentDPrefabAsync(std::move(id), std::move(onLoad));
  };
  return loaders;
}

void TryOnPreview::ResetLoaders() { Loaders::Current() = Loaders::Defaults(); }

void TryOnPreview::Awake() {
  SingletonBehaviour::Awake();
  // Copied when Awake runs, so a highlight given to SetHighlight later does not reach the
  // tracker's callback.
  Engine::Ref<PulseHighlight> highlight = highlight_;
  // Reads character_ at each call, so a figure set after Awake is still found; once the component
  // is gone it yields an empty reference.
  PartTryOn::FigureOf figure = [self = Engine::Ref<TryOnPreview>(this)] {
    return self ? self->character_ : Engine::Ref<DataGame::CharacterAppearance>();
  };
  tryOn_ = PartTryOn::Create(Engine::Ref<Engine::Behaviour>(this), std::move(figure),
                             PendingRequestTracker<Kind>::Create([highlight](bool busy) {
                               if (highlight) highlight->SetPulsing(busy);
                             }),
                             ShopTexts::kLogPreviewFailed);
}

void TryOnPreview::OnDisable() { ResetPending(); }

void TryOnPreview::ResetPending() {
  if (tryOn_) tryOn_->Stop();
}

Engine::Task<void> TryOnPreview::ApplyCurrentAppearanceAsync() {
  if (!character_) {
    Engine::Debug::LogWarning("TryOnPreview: no preview character is set", this);
    co_return;
  }
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  std::string variant =
      state->Profile ? state->Profile->VariantText.value_or(std::string()) : std::string();
  std::shared_ptr<Managers::UnitLoadout> loadout = state->Loadout();
  using Id = std::optional<std::string>;
  const Id none;
  // The ids go in the order C, E, B, D. They are all optional texts, so swapping two would still
  // compile and dress the wrong slot. Without a loadout each is passed as none.
  co_await DataGame::AppearanceLoader::ApplyAsync(
      character_, std::move(variant), loadout ? loadout->CategoryCId : none,
      loadout ? loadout->CategoryEId : none, loadout ? loadout->CategoryBId : none,
      loadout ? loadout->CategoryDId : none, loadout ? loadout->LabelC : none, none);
}

bool TryOnPreview::IsCurrent(Kind kind, std::int32_t token) const {
  return tryOn_ && tryOn_->IsCurrent(kind, token);
}

void TryOnPreview::Preview(Definition definition) {
  if (!definition || !character_ || !tryOn_) return;
  // The table is read on each call, so a replaced loader applies from the next preview on.
  const PartTryOn::Route route =
      PartTryOn::RouteOf<Data::DefinitionKind1, Data::DefinitionKind2, Data::DefinitionKind3,
                         Data::DefinitionKind4>(Loaders::Current(), definition.Get());
  tryOn_->Request(std::move(definition), route);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::TryOnPreview)
