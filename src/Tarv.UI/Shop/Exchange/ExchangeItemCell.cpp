#include "Tarv.UI/Shop/Exchange/ExchangeItemCell.h"

#include <algorithm>
#include <utility>

#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Shop/Exchange/ExchangeTexts.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {
namespace {

namespace Texts = ExchangeTexts;

std::shared_ptr<Managers::PlayerInventory> Inventory() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  return state ? state->Inventory : nullptr;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void ExchangeItemCell::Awake() {
  if (exchangeButton_) {
    exchangeButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &ExchangeItemCell::OnExchangeClicked));
  }
}

Managers::InventoryEntries ExchangeItemCell::Materials() const {
  std::shared_ptr<Managers::PlayerInventory> inventory = Inventory();
  if (!inventory || !inventory->StackableEntries) return {};
  std::vector<Managers::PlayerInventory::Text> ids(materialIds_.begin(), materialIds_.end());
  Managers::InventoryArray found = inventory->FindStackablesIn(&ids);
  return found ? *found : Managers::InventoryEntries();
}

std::int64_t ExchangeItemCell::OwnedAmount(const Managers::InventoryEntries& materials,
                                           const std::string& materialId) {
  const auto entry = std::find_if(materials.begin(), materials.end(),
                                  [&](const Managers::InventoryEntryPtr& material) {
                                    return material && material->Id == materialId;
                                  });
  return entry == materials.end() ? 0 : (*entry)->Amount;
}

bool ExchangeItemCell::Owns(const std::optional<std::string>& id) const {
  std::shared_ptr<Managers::PlayerInventory> inventory = Inventory();
  const std::optional<std::string_view> collection =
      ExchangeItemRecord::CollectionOf(offer_.Category);
  if (!inventory || !collection) return false;
  return inventory->Has(id, *collection);
}

Engine::Task<void> ExchangeItemCell::ShowAsync(ExchangeItemRecord offer) {
  Engine::Ref<ExchangeItemCell> self(this);
  offer_ = std::move(offer);
  if (!offer_.Id) co_return;
  const std::string category = offer_.Category;
  Services::ContentGetters::Item loaded =
      co_await Services::ContentGetters::GetItemAsync(category, offer_.Id);
  if (!self) co_return;
  definition_ = Engine::Ref<Data::DataDefinition>(loaded.get());
  if (itemView_) itemView_->SetDefinition(definition_);
  const Data::DataDefinition* shown = definition_ ? definition_.Get() : nullptr;
  const auto* stackable = dynamic_cast<const Data::DefinitionKind5*>(shown);
  if (nameText_) nameText_->SetText(shown ? shown->Name.value_or(std::string()) : std::string());
  if (amountText_)
    amountText_->SetText(stackable ? std::to_string(stackable->Value) : std::string());
  SetActive(amountObject_, stackable != nullptr);
  if (descriptionText_) {
    descriptionText_->SetText(shown ? shown->Description.value_or(std::string()) : std::string());
  }

  const bool owned = Owns(offer_.Id);
  SetActive(ownedMarker_, owned);
  if (exchangeButton_) exchangeButton_->GetGameObject()->SetActive(!owned);

  if (!offer_.RequiredId) {
    SetActive(requiredObject_, false);
  } else {
    Services::ContentGetters::Item required =
        co_await Services::ContentGetters::GetItemAsync(category, offer_.RequiredId);
    if (!self) co_return;
    const bool show = required && required->IsAlive() && requiredObject_;
    SetActive(requiredObject_, show);
    if (show && requiredNameText_)
      requiredNameText_->SetText(required->Name.value_or(std::string()));
  }

  std::vector<EntryIconView::Requirement> requirements;
  if (!offer_.Costs.empty()) {
    const Managers::InventoryEntries materials = Materials();
    for (const ExchangeCostRecord& cost : offer_.Costs) {
      requirements.push_back(
          {cost.MaterialId, cost.Amount, OwnedAmount(materials, cost.MaterialId)});
    }
  }
  EntryIconView::ShowRequirements(costIcons_, requirements);
}

void ExchangeItemCell::ShowAlert(std::string_view title, std::string_view message) const {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<AlertPopup> alert =
      registry ? registry->GetByName<AlertPopup>(Texts::kAlert) : Engine::Ref<AlertPopup>();
  if (alert) alert->Show(std::string(title), std::string(message));
}

void ExchangeItemCell::OnExchangeClicked() {
  if (Owns(offer_.Id)) {
    ShowAlert(Texts::kOwnedTitle, Texts::kOwnedMessage);
    return;
  }
  const Managers::InventoryEntries materials = Materials();
  for (const ExchangeCostRecord& cost : offer_.Costs) {
    if (OwnedAmount(materials, cost.MaterialId) < cost.Amount) {
      ShowAlert(Texts::kShortTitle, Texts::kShortMessage);
      return;
    }
  }
  if (offer_.RequiredId && !Owns(offer_.RequiredId)) {
    ShowAlert(Texts::kMissingRequiredTitle, Texts::kMissingRequiredMessage);
    return;
  }
  if (chosen_) chosen_(offer_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ExchangeItemCell)
