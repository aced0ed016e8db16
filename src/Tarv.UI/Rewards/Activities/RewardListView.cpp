/*
 * Fills one step's cell from a track entry, then sets its claim look. FillAsync picks the cell by
 * the reward's kind, waits for a definition where one is needed, and calls ShowClaimState last, so
 * the button of a loading step is not updated until the load ends. A click leaves through
 * claimRequested_, and the owner answers with ShowEmpty.
 */
#include "Tarv.UI/Rewards/Activities/RewardListView.h"

#include <string>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Cells/InventoryItemCell.h"
#include "Tarv.UI/Kit/Cells/GrantCellTexts.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace Keys = Config::KeyTexts;
namespace Texts = GrantCellTexts;
using Getters = Services::ContentGetters;

Engine::Task<void> RewardListView::FillAsync(RewardTrackEntry entry) {
  Engine::Ref<RewardListView> self(this);
  // Stored before the first await, so Entry() already gives the new step while its definition
  // loads.
  entry_ = entry;
  // Exactly one of the two cells is on: the inventory cell for an owned entry, the reward cell for
  // any other kind.
  const bool owned = entry.kind == Keys::kGrantOwned;
  rewardCell_->GetGameObject()->SetActive(!owned);
  inventoryItemCell_->GetGameObject()->SetActive(owned);
  stepLabel_->SetText(Engine::Format(Texts::kStepLabelFormat, entry.claimNumber));

  // Currency needs no definition, so these two branches do not wait and the claim look follows
  // directly.
  if (entry.kind == Keys::kGrantWalletB) {
    rewardCell_->ShowByKind(entry.kind, kindBIcon_, {}, entry.amount, {}, std::nullopt);
  } else if (entry.kind == Keys::kGrantBalance) {
    rewardCell_->ShowByKind(entry.kind, kindAIcon_, {}, entry.amount, {}, std::nullopt);
  } else if (owned) {
    Engine::Ref<Getters::OtherDefinition> loaded =
        co_await Getters::GetSkillDefinitionAsync(entry.itemId);
    // A cell destroyed while its reward loaded (its list closed) has nothing left to show.
    if (!self) co_return;
    Engine::Ref<Data::DataDefinition> definition = loaded.As<Data::DataDefinition>();
    if (!definition) {
      Engine::Debug::LogWarning(std::string(Texts::kMissingEntry) + entry.itemId);
    } else {
      self->inventoryItemCell_->SetItem(definition);
    }
  } else {
    Getters::Item item = co_await Getters::GetItemAsync(entry.kind, entry.itemId);
    if (!self) co_return;
    // The reference can be set while the item behind it is no longer alive, so both are tested.
    if (!item || !item->IsAlive()) {
      Engine::Debug::LogWarning(std::string(Texts::kMissingItem) + entry.kind +
                                std::string(Texts::kMissingItemSeparator) + entry.itemId);
    } else {
      self->rewardCell_->Show(Engine::Ref<Data::DataDefinition>(item.get()), entry.kind,
                              entry.amount);
    }
  }
  self->ShowClaimState(entry);
}

// Each branch sets the marker, the button and the label, so a refilled cell keeps nothing of its
// last look.
void RewardListView::ShowClaimState(const RewardTrackEntry& entry) {
  // Run-time listeners only: the prefab's own calls stay, and a refill never adds a second.
  claimButton_->OnClick().RemoveAllListeners();
  if (entry.Claimed()) {
    claimedMarker_->SetActive(true);
    claimButton_->GetGameObject()->SetActive(false);
    stepLabel_->GetGameObject()->SetActive(false);
  } else if (entry.Claimable()) {
    claimedMarker_->SetActive(false);
    claimButton_->GetGameObject()->SetActive(true);
    claimButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &RewardListView::OnClaimClicked));
    stepLabel_->GetGameObject()->SetActive(false);
  } else {
    claimedMarker_->SetActive(false);
    claimButton_->GetGameObject()->SetActive(false);
    stepLabel_->GetGameObject()->SetActive(true);
  }
}

// Leaves entry_ untouched, so the owner can still read the reward to credit.
void RewardListView::ShowEmpty() {
  claimButton_->GetGameObject()->SetActive(false);
  claimedMarker_->SetActive(true);
  stepLabel_->GetGameObject()->SetActive(false);
}

void RewardListView::OnClaimClicked() {
  // Hidden before the event is raised, so a second click cannot ask for the same step while the
  // owner is claiming.
  claimButton_->GetGameObject()->SetActive(false);
  stepLabel_->GetGameObject()->SetActive(false);
  claimRequested_.Invoke(Engine::Ref<RewardListView>(this));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RewardListView)
