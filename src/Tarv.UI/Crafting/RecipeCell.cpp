#include "Tarv.UI/Crafting/RecipeCell.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Tarv.Managers/PlayerState/ItemClasses.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Crafting/CraftTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI::DataScreens {

namespace {

std::shared_ptr<Managers::PlayerInventory> CraftInventory() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  return state ? state->Inventory : nullptr;
}

bool Owns(const std::optional<std::string>& id, const std::optional<std::string>& kind) {
  std::shared_ptr<Managers::PlayerInventory> inventory = CraftInventory();
  return inventory && inventory->Has(id, kind ? std::string_view(*kind) : std::string_view());
}

void ShowAlert(std::string_view title, std::string_view message) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<AlertPopup> alert =
      registry ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup) : Engine::Ref<AlertPopup>();
  if (alert) alert->Show(std::string(title), std::string(message));
}

}  // namespace

void RecipeCell::Awake() {
  if (craftButton_) {
    craftButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RecipeCell::OnCraftClicked));
  }
}

std::int64_t RecipeCell::OwnedCount(const std::vector<std::string>& materialIds,
                                    const std::string& materialId) {
  std::shared_ptr<Managers::PlayerInventory> inventory = CraftInventory();
  if (!inventory || !inventory->StackableEntries) return 0;
  std::vector<Managers::PlayerInventory::Text> ids(materialIds.begin(), materialIds.end());
  const Managers::InventoryArray listed = inventory->FindStackablesIn(&ids);
  if (!listed) return 0;
  for (const auto& entry : *listed) {
    if (entry && entry->Id == materialId) return entry->Amount;
  }
  return 0;
}

Engine::Task<void> RecipeCell::BindAsync(Engine::Ref<RecipeCell> cell, RecipeEntry recipe) {
  if (!cell) co_return;
  cell->recipe_ = recipe;
  if (!recipe.name) co_return;
  Engine::Task<Services::ContentGetters::Item> load =
      Services::ContentGetters::GetItemAsync(recipe.kind, recipe.name);
  Services::ContentGetters::Item item = co_await std::move(load);
  if (!cell) co_return;
  cell->definition_ = Engine::Ref<Data::DataDefinition>(item.get());
  // The screen lists only recipes whose item loads; one that stopped loading shows nothing new.
  if (!item) co_return;
  if (cell->itemView_) {
    cell->itemView_->Show(cell->definition_, recipe.kind.value_or(std::string()), 1);
  }
  const Data::DataDefinition& definition = *item;
  const bool hasValue = dynamic_cast<const Managers::OwnedIdItemDefinition*>(&definition) != nullptr;
  if (cell->nameText_) cell->nameText_->SetText(definition.Name.value_or(std::string()));
  if (cell->valueText_) {
    cell->valueText_->SetText(hasValue ? std::to_string(definition.Value) : std::string());
  }
  if (cell->valueBadge_) cell->valueBadge_->SetActive(hasValue);
  if (cell->descriptionText_) {
    cell->descriptionText_->SetText(definition.Description.value_or(std::string()));
  }
  const bool owned = Owns(recipe.name, recipe.kind);
  if (cell->ownedMarker_) cell->ownedMarker_->SetActive(owned);
  if (cell->craftButton_) cell->craftButton_->GetGameObject()->SetActive(!owned);

  if (!recipe.altName) {
    if (cell->baseItemRow_) cell->baseItemRow_->SetActive(false);
  } else {
    Engine::Task<Services::ContentGetters::Item> loadBase =
        Services::ContentGetters::GetItemAsync(recipe.kind, recipe.altName);
    Services::ContentGetters::Item base = co_await std::move(loadBase);
    if (!cell) co_return;
    if (cell->baseItemRow_) cell->baseItemRow_->SetActive(base != nullptr);
    if (base && cell->baseItemNameText_) {
      cell->baseItemNameText_->SetText(base->Name.value_or(std::string()));
    }
  }

  for (const Engine::Ref<EntryIconView>& slot : cell->materialSlots_) {
    if (!slot) continue;
    slot->ClearTexts();
    slot->SetDisabled(true);
  }
  // More requirements than slots: the slots show those that fit (the checks still count all).
  const std::size_t shown = std::min(recipe.pairs.size(), cell->materialSlots_.size());
  for (std::size_t i = 0; i < shown; ++i) {
    const Engine::Ref<EntryIconView>& slot = cell->materialSlots_[i];
    if (!slot) continue;
    const Models::KeyValue& need = recipe.pairs[i];
    EntryIconView::SetIconAsync(slot, need.key, need.value, OwnedCount(cell->materialIds_, need.key))
        .Forget();
    slot->SetDisabled(false);
  }
}

RecipeCell::Check RecipeCell::RunChecks() const {
  if (Owns(recipe_.name, recipe_.kind)) return Check::Owned;
  for (const Models::KeyValue& need : recipe_.pairs) {
    if (OwnedCount(materialIds_, need.key) < need.value) return Check::Short;
  }
  if (recipe_.altName && !Owns(recipe_.altName, recipe_.kind)) return Check::MissingBase;
  return Check::Passed;
}

void RecipeCell::OnCraftClicked() {
  switch (RunChecks()) {
    case Check::Owned:
      ShowAlert(CraftTexts::kOwnedTitle, CraftTexts::kOwnedMessage);
      return;
    case Check::Short:
      ShowAlert(CraftTexts::kShortTitle, CraftTexts::kShortMessage);
      return;
    case Check::MissingBase:
      ShowAlert(CraftTexts::kMissingBaseTitle, CraftTexts::kMissingBaseMessage);
      return;
    case Check::Passed:
      break;
  }
  if (selected_) selected_(recipe_);
}

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::RecipeCell)
