/*
 * Shows one granted entry in a reusable list cell and passes on clicks for owned content.
 * FillPooledAsync resets the cell, takes a new generation number and hands it to one of two show
 * routines, each of which may suspend on a load and compares that number before writing. Only the
 * owned routine stores a payload and reveals the button, so the click path that is bound on enable
 * and unbound on disable stays silent for other entries.
 */
#include "Tarv.UI/Kit/Lists/RewardCellButton.h"

#include <exception>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/SharedIcons.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Cells/GrantCellTexts.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = GrantCellTexts;
using Getters = Services::ContentGetters;

// True when no profile is loaded, as the grant applier reads it.
bool VariantFlag() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  if (!state || !state->Profile) return true;
  return state->Profile->IsVariantB();
}

}  // namespace

RewardCellButton::RewardCellButton() : sortingLayerName_(Texts::kDefaultSortingLayer) {}

Engine::Task<void> RewardCellButton::FillPooledAsync(Engine::Ref<RewardCellButton> cell,
                                                     std::optional<GrantEntry> entry) {
  // Raised even for an empty entry, so that hiding the cell also cancels a pending load. If a fill
  // took 1 and the next takes 2, the first load resumes, finds 1 against 2 and returns without
  // touching the views.
  const std::int32_t generation = ++cell->generation_;
  cell->currentEntry_ = entry;
  // Cleared before any load starts: a reused cell must not raise the previous entry's definition
  // while the new one is still loading.
  cell->clickPayload_ = {};
  cell->SetButtonVisible(false);
  if (!entry) {
    cell->GetGameObject()->SetActive(false);
    co_return;
  }
  std::exception_ptr failure;
  try {
    cell->GetGameObject()->SetActive(true);
    // The restorer lives until the try block ends, so the scope spans the awaited show routine
    // too.
    std::shared_ptr<Core::AssetLeaseScope> scope =
        Core::AssetLeaseScope::ForGameObject(cell->GetGameObject());
    // Every asset loaded from here on is leased by the cell, released when it is destroyed.
    Core::LeaseScopeRestorer lease = scope->Enter();
    if (entry->Kind == Keys::kGrantOwned) {
      co_await ShowOwnedAsync(cell, *entry, generation);
    } else {
      co_await ShowItemAsync(cell, *entry, generation);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  // Stays empty for an exception not derived from std::exception; the log line then still names
  // the kind and id.
  std::string reason;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    reason = error.what();
  } catch (...) {
  }
  Engine::Debug::LogError(std::string(Texts::kFillFailed) + entry->Kind +
                              std::string(Texts::kFillFailedId) + entry->Id +
                              std::string(Texts::kFillFailedReason) + reason,
                          cell.Get());
}

Engine::Task<void> RewardCellButton::ShowItemAsync(Engine::Ref<RewardCellButton> cell,
                                                   GrantEntry entry, std::int32_t generation) {
  // Both views are switched before the first suspension, because the cell's last fill may have
  // used the other one.
  cell->ownedView_->GetGameObject()->SetActive(false);
  cell->mainView_->GetGameObject()->SetActive(true);
  // The two currency kinds finish without suspending, so no newer fill can have come in between
  // and the generation needs no check.
  if (entry.Kind == Keys::kGrantWalletB) {
    cell->mainView_->ShowByKind(entry.Kind,
                                Core::SharedIcons::Get(Core::SharedIcons::kGrantKindBIcon), {},
                                entry.Amount, {}, std::nullopt);
    co_return;
  }
  if (entry.Kind == Keys::kGrantBalance) {
    cell->mainView_->ShowByKind(entry.Kind,
                                Core::SharedIcons::Get(Core::SharedIcons::kGrantKindAIcon), {},
                                entry.Amount, {}, std::nullopt);
    co_return;
  }
  // When no id resolves, the lookup goes on with an empty one. The error line below prints this
  // resolved id, not entry.Id.
  const std::string resolved =
      Getters::ResolveVariantId(entry.Kind, entry.Id, VariantFlag()).value_or(std::string());
  Getters::Item item = co_await Getters::GetItemAsync(entry.Kind, resolved);
  // The cell may have been destroyed during the load, so the reference is tested before the
  // generation is read through it.
  if (!cell || cell->generation_ != generation) co_return;
  if (!item || !item->IsAlive()) {
    Engine::Debug::LogError(
        std::string(Texts::kNoItem) + entry.Kind + std::string(Texts::kNoItemId) + resolved,
        cell.Get());
    co_return;
  }
  cell->mainView_->Show(Engine::Ref<Data::DataDefinition>(item.get()), entry.Kind, entry.Amount);
}

Engine::Task<void> RewardCellButton::ShowOwnedAsync(Engine::Ref<RewardCellButton> cell,
                                                    GrantEntry entry, std::int32_t generation) {
  cell->mainView_->GetGameObject()->SetActive(false);
  cell->ownedView_->GetGameObject()->SetActive(true);
  Engine::Ref<Getters::OtherDefinition> loaded =
      co_await Getters::GetSkillDefinitionAsync(entry.Id);
  if (!cell || cell->generation_ != generation) co_return;
  Payload definition = loaded.As<Data::DataDefinition>();
  if (!definition) {
    Engine::Debug::LogError(std::string(Texts::kNoOwned) + entry.Id, cell.Get());
    co_return;
  }
  // The payload is set before the button appears, so a visible button has something to raise. The
  // amount shown is fixed at 1; entry.Amount is not read here.
  cell->clickPayload_ = definition;
  cell->ownedView_->Show(definition, entry.Kind, 1);
  cell->SetButtonVisible(true);
}

Engine::Task<void> RewardCellButton::ApplyGrantAsync(GrantEntry entry) {
  std::vector<GrantEntry> entries{std::move(entry)};
  co_await GrantApplier::ApplyAsync(GrantPresets::PlayerStatic(), std::move(entries));
}

Engine::EventToken RewardCellButton::AddClicked(std::function<void(Payload)> handler) {
  return clicked_.Add(std::move(handler));
}

// Removal goes by the token from AddClicked, since std::function objects cannot be compared with
// each other.
void RewardCellButton::RemoveClicked(Engine::EventToken token) { clicked_.Remove(token); }

void RewardCellButton::SetButtonVisible(bool visible) {
  if (button_) button_->GetGameObject()->SetActive(visible);
}

void RewardCellButton::OnEnable() { BindClick(); }
void RewardCellButton::OnDisable() { UnbindClick(); }

// mainView_ must be set, as it is used unchecked; button_ is optional.
void RewardCellButton::BindClick() {
  mainView_->SetSorting(sortingLayerName_, sortingOrder_);
  if (button_)
    button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RewardCellButton::OnClicked));
}

// Builds the same object and method pair that BindClick added. Without this, each further enable
// of a pooled cell would add another listener and one click would raise the event several times.
void RewardCellButton::UnbindClick() {
  if (button_)
    button_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &RewardCellButton::OnClicked));
}

void RewardCellButton::OnClicked() {
  if (clickPayload_) clicked_.Invoke(clickPayload_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RewardCellButton)
