/*
 * Shows one shop item and turns clicks on it into events. Setup stores the item, the mode and the
 * player's funds, then decides which price group, markers and lock are visible. The purchase
 * handlers work from those stored values: they either raise the cell's purchase event or open a
 * shortage popup. Selection runs over one static event that enabled cells listen to, so that
 * choosing a cell clears the selected look of the others.
 */
#include "Tarv.UI/Shop/Store/ShopItemCell.h"

#include <utility>

#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Shop/Store/ShopTexts.h"
#include "engine/render/Sprite.h"

namespace Tarv::UI {
namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

void SetText(const Engine::Ref<Engine::Text>& text, std::int64_t value) {
  if (text) text->SetText(std::to_string(value));
}

// Does nothing when the registry or the named popup is absent; the click that led here still ends
// without a purchase event.
void ShowShortage(std::string_view name) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (!registry) return;
  if (Engine::Ref<LinkPopupBase> popup = registry->GetByName<LinkPopupBase>(name)) popup->Show();
}

}  // namespace

Engine::Event<Engine::Ref<ShopItemCell>>& ShopItemCell::CellSelected() {
  // One event for all cells, created on first use.
  static Engine::Event<Engine::Ref<ShopItemCell>> event;
  return event;
}

// Does not set nameText_ or tradeButtonText_, which is why Setup tests both before writing.
void ShopItemCell::Wire(Engine::Ref<Engine::GameObject> walletGroup,
                        Engine::Ref<Engine::GameObject> balanceGroup,
                        Engine::Ref<ItemSlotView> slot, Engine::Ref<Engine::Text> walletText,
                        Engine::Ref<Engine::Text> balanceText, Engine::Ref<Engine::Text> levelText,
                        Engine::Ref<Engine::GameObject> owned,
                        Engine::Ref<Engine::GameObject> lock) {
  walletPriceGroup_ = std::move(walletGroup);
  balancePriceGroup_ = std::move(balanceGroup);
  slotView_ = std::move(slot);
  walletPriceText_ = std::move(walletText);
  balancePriceText_ = std::move(balanceText);
  levelText_ = std::move(levelText);
  ownedMarker_ = std::move(owned);
  levelLock_ = std::move(lock);
}

void ShopItemCell::Setup(const Definition& definition, bool owned, std::int64_t playerLevel,
                         bool hasStatus, std::int64_t balance, std::int64_t walletValue,
                         std::string mode, bool showPrices) {
  // Stored before anything else because GetUnitPrice, used further down, picks the price by mode_.
  mode_ = std::move(mode);
  // Everything optional is hidden first, since a cell may be set up again for another item and the
  // branches below mostly switch things on.
  SetActive(walletPriceGroup_, false);
  SetActive(balancePriceGroup_, false);
  SetActive(ownedMarker_, false);
  if (slotView_) slotView_->SetMarkerC(false);
  SetActive(levelLock_, false);
  balanceValue_ = balance;
  walletValue_ = walletValue;
  definition_ = definition;
  if (nameText_) {
    nameText_->SetText(definition_ ? definition_->Name.value_or(std::string()) : std::string());
  }
  if (tradeButtonText_) {
    tradeButtonText_->SetText(std::string(mode_ == ShopTexts::kModeSell ? ShopTexts::kSellButton
                                                                        : ShopTexts::kBuyButton));
  }
  // Without a definition the cell keeps an empty name and no price group, and the purchase
  // handlers do nothing.
  if (!definition_) return;
  const Data::DataDefinition& d = *definition_;
  if (slotView_) {
    slotView_->Setup(d.Icon, Engine::Ref<Engine::GameObject>(), d.Extra.As<Engine::Sprite>(),
                     Data::DataDefinition::GetAssetKey(definition_));
  }
  const bool buy = mode_ == ShopTexts::kModeBuy;
  // The first match wins: an owned item shows only the owned marker here, even if it is
  // StatusOnly, and a StatusOnly item shows no price to a player without the status.
  if (showPrices && buy) {
    if (owned) {
      SetActive(ownedMarker_, true);
    } else if (d.StatusOnly && !hasStatus) {
      if (slotView_) {
        slotView_->SetMarkerA(true);
        slotView_->SetMarkerB(true);
      }
    } else if (Data::DataDefinition::IsCategoryB(d)) {
      SetActive(walletPriceGroup_, false);
      SetActive(balancePriceGroup_, true);
      SetText(balancePriceText_, d.BalancePrice);
    } else {
      SetActive(walletPriceGroup_, true);
      SetActive(balancePriceGroup_, false);
      SetText(walletPriceText_, GetUnitPrice());
    }
  }
  // A sale shows the wallet group for category B items too, with SellPrice as the amount.
  if (showPrices && mode_ == ShopTexts::kModeSell) {
    SetActive(walletPriceGroup_, true);
    SetActive(balancePriceGroup_, false);
    SetText(walletPriceText_, GetUnitPrice());
  }
  SetText(levelText_, d.RequiredLevel);
  if (d.StatusOnly && slotView_) slotView_->SetMarkerC(true);
  // Applies even when prices are off. A required level of 10 locks the item for level 9 but not
  // for level 10; an owned item gets the two markers without the lock.
  if (d.RequiredLevel > playerLevel && buy) {
    if (slotView_) {
      slotView_->SetMarkerB(true);
      slotView_->SetMarkerA(true);
    }
    if (!owned) SetActive(levelLock_, true);
  }
}

std::int64_t ShopItemCell::GetUnitPrice() const {
  if (!definition_) return 0;
  // Buy mode gives WalletPrice whatever the category; Setup reads BalancePrice directly for
  // category B.
  return mode_ == ShopTexts::kModeBuy ? definition_->WalletPrice : definition_->SellPrice;
}

void ShopItemCell::OnWalletPurchaseClicked() {
  if (!definition_) return;
  // Only buying needs funds, so a sale goes straight to the event. The wallet value is the one
  // passed to the last Setup, and funds equal to the price are enough: 100 pays for 100.
  if (mode_ == ShopTexts::kModeBuy && walletValue_ < definition_->WalletPrice) {
    ShowShortage(ShopTexts::kWalletShortagePopup);
    return;
  }
  walletPurchaseEvent_.Invoke(definition_);
}

void ShopItemCell::OnBalancePurchaseClicked() {
  if (!definition_) return;
  // Compares the balance kept from the last Setup, so a changed balance counts only after the cell
  // is set up again.
  if (balanceValue_ < definition_->BalancePrice) {
    ShowShortage(ShopTexts::kBalanceShortagePopup);
    return;
  }
  balancePurchaseEvent_.Invoke(definition_);
}

void ShopItemCell::OnSelectClicked() {
  // The shared event goes out before the cell's own. Neither call marks this cell as selected;
  // that takes a call to SetSelected.
  CellSelected().Invoke(Engine::Ref<ShopItemCell>(this));
  selectEvent_.Invoke(definition_);
}

void ShopItemCell::OnOtherCellSelected(Engine::Ref<ShopItemCell> cell) {
  // The sender hears its own event as well and must not clear itself.
  if (cell.Get() == this) return;
  if (slotView_) slotView_->SetSelected(false);
}

void ShopItemCell::SetSelected(bool value) {
  if (slotView_) slotView_->SetSelected(value);
}

void ShopItemCell::SetCount(std::int64_t count) {
  if (slotView_) slotView_->SetCount(count);
}

void ShopItemCell::SetVisible(bool value) { GetGameObject()->SetActive(value); }

std::optional<Core::DisplayRecord> ShopItemCell::GetTooltipData() {
  return Core::DisplayRecord::FromDefinition(definition_);
}

void ShopItemCell::OnEnable() {
  TooltipTrigger::OnEnable();
  Engine::Ref<ShopItemCell> self(this);
  // The token is kept because OnDisable needs it to remove exactly this handler; without the
  // removal, each enabling would add another one.
  selectedToken_ = CellSelected().Add([self](Engine::Ref<ShopItemCell> cell) {
    if (self) self->OnOtherCellSelected(std::move(cell));
  });
}

void ShopItemCell::OnDisable() {
  // Undoes OnEnable in reverse order, with the base class last.
  CellSelected().Remove(selectedToken_);
  selectedToken_ = {};
  TooltipTrigger::OnDisable();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ShopItemCell)
