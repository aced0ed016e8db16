/*
 * Tries single parts on the preview figure, the newest request of each definition type winning.
 * Preview gives a request a fresh token, records it in tokens_ and starts RunPreview, which puts
 * an asset lease scope around LoadPartAsync and logs failures. LoadPartAsync chooses a getter and
 * an install method by type, awaits the prefab and installs it only while the token is current. A
 * second token, from the tracker, belongs to the highlight and is taken only when the getter
 * reports a load.
 */
#include "Tarv.UI/Shop/TryOnPreview.h"

#include <exception>
#include <memory>
#include <typeinfo>
#include <utility>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/AssetMemoryJanitor.h"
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
#include "Tarv.UI/Shop/ShopTexts.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

using Getters = Services::ContentGetters;

// Built once, as a static inside Current, so the reset is registered at the first use of the
// loader table.
struct LoaderReset {
  LoaderReset() {
    Core::StaticResetRegistry::Register([] { TryOnPreview::ResetLoaders(); });
  }
};

template <class Kind>
bool Is(const Data::DataDefinition* definition) {
  // Also true for types derived from Kind; a null definition gives false.
  return dynamic_cast<const Kind*>(definition) != nullptr;
}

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
  // The callback keeps this copy, so a highlight assigned after Awake is not picked up.
  Engine::Ref<PulseHighlight> highlight = highlight_;
  if (highlight) {
    tracker_.emplace(PendingRequestTracker<Kind>::Create([highlight](bool busy) {
      if (highlight) highlight->SetPulsing(busy);
    }));
  } else {
    // Without a highlight the tracker still exists with an empty callback, so requests take the
    // same path.
    tracker_.emplace(PendingRequestTracker<Kind>::Create({}));
  }
}

void TryOnPreview::OnDisable() { ResetPending(); }

void TryOnPreview::ResetPending() {
  if (tracker_) tracker_->Clear();
  // counter_ is not reset, so an old token cannot match again: if request 7 is in flight here, the
  // next one gets 8 and 7 finds no match.
  tokens_.clear();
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
  // The categories go in the order C, E, B, D, all as optional texts, so a swapped pair would
  // compile and go unnoticed. A missing loadout passes none for each.
  co_await DataGame::AppearanceLoader::ApplyAsync(
      character_, std::move(variant), loadout ? loadout->CategoryCId : none,
      loadout ? loadout->CategoryEId : none, loadout ? loadout->CategoryBId : none,
      loadout ? loadout->CategoryDId : none, loadout ? loadout->LabelC : none, none);
}

bool TryOnPreview::IsCurrent(Kind kind, std::int32_t token) const {
  // The character test also covers LoadPartAsync, which dereferences character_ right after this
  // check succeeds.
  if (!IsActiveAndEnabled() || !character_) return false;
  auto found = tokens_.find(kind);
  return found != tokens_.end() && found->second == token;
}

void TryOnPreview::Preview(Definition definition) {
  if (!definition || !character_) return;
  // The exact runtime type is the key, so parts of different types load side by side without
  // cancelling each other.
  const Kind kind(typeid(*definition.Get()));
  // Ends the pulse of the request being replaced; the new one starts its own only if it has to
  // load.
  if (tracker_) tracker_->End(kind);
  const std::int32_t token = ++counter_;
  // If part X got token 4 and part Y of the same type then gets 5, the map holds 5. X finishing
  // late compares 4 with 5 and is not installed.
  tokens_.insert_or_assign(kind, token);
  RunPreview(Engine::Ref<TryOnPreview>(this), std::move(definition), kind, token).Forget();
}

Engine::Task<void> TryOnPreview::RunPreview(Engine::Ref<TryOnPreview> self, Definition definition,
                                            Kind kind, std::int32_t token) {
  std::shared_ptr<Core::AssetLeaseScope> scope = Core::AssetLeaseScope::Create();
  {
    // Lives only in this inner block, so the scope is left before it is disposed below.
    auto restorer = scope->Enter();
    try {
      co_await LoadPartAsync(self, std::move(definition), kind, token);
    } catch (const std::exception& error) {
      Engine::Debug::LogError(ShopTexts::kLogPreviewFailed);
      Engine::Debug::LogException(error, self ? self.Get() : nullptr);
    }
    if (Engine::Application::IsPlaying()) Core::AssetMemoryJanitor::Start();
  }
  // The installed part keeps its own lease; this request's loads are released here.
  scope->Dispose();
}

void TryOnPreview::MarkLoading(Request& request) {
  // A request that was replaced or reset before its load began must not start a pulse; its
  // tokenTaken then stays 0.
  if (!request.preview || !request.preview->IsCurrent(request.kind, request.token)) return;
  if (request.preview->tracker_)
    request.tokenTaken = request.preview->tracker_->Begin(request.kind);
}

Engine::Task<void> TryOnPreview::LoadPartAsync(Engine::Ref<TryOnPreview> self,
                                               Definition definition, Kind kind,
                                               std::int32_t token) {
  // Shared between this coroutine and the callback, so the tracker token written by MarkLoading
  // can be read after the wait, and the callback stays valid if the getter keeps it longer. The
  // last 0 means no pulse was started.
  auto request = std::make_shared<Request>(Request{self, kind, token, 0});
  const std::function<void()> onLoad = [request] { MarkLoading(*request); };
  using Install = void (DataGame::CharacterAppearance::*)(const Engine::Ref<Engine::GameObject>&);
  const PrefabLoader* loader = nullptr;
  Install install = nullptr;
  const Loaders& loaders = Loaders::Current();
  const Data::DataDefinition* d = definition.Get();
  if (Is<Data::DefinitionKind1>(d)) {
    loader = &loaders.twoSided;
    install = &DataGame::CharacterAppearance::SetTwoSidedPart;
  } else if (Is<Data::DefinitionKind2>(d)) {
    loader = &loaders.tinted;
    install = &DataGame::CharacterAppearance::SetPosedPart;
  } else if (Is<Data::DefinitionKind3>(d)) {
    loader = &loaders.baseVisual;
    install = &DataGame::CharacterAppearance::SetBaseVisualDirect;
  } else if (Is<Data::DefinitionKind4>(d)) {
    loader = &loaders.bodyPart;
    install = &DataGame::CharacterAppearance::SetBodyPart;
  }
  // A definition of another type ends here without a load or a log line.
  if (loader == nullptr) co_return;
  std::exception_ptr failure;
  try {
    Engine::Ref<Engine::GameObject> prefab =
        co_await (*loader)(definition->Id.value_or(std::string()), onLoad);
    // Checked after the wait, since a newer request, a reset or a disable may have come in
    // between. An empty prefab leaves the current part on.
    if (self && self->IsCurrent(kind, token) && prefab) ((*self->character_).*install)(prefab);
  } catch (...) {
    // Held back so the pulse is ended on failure too; rethrowing here would leave the highlight
    // pulsing.
    failure = std::current_exception();
  }
  // Passes the token this request took, so an older load that finishes late does not end the pulse
  // of a newer one.
  if (request->tokenTaken != 0 && self && self->tracker_) {
    self->tracker_->EndIfCurrent(kind, request->tokenTaken);
  }
  // Goes to RunPreview, which logs it; the figure keeps the part it had.
  if (failure) std::rethrow_exception(failure);
}

}  // namespace Tarv::UI
