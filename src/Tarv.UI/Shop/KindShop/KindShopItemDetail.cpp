#include "Tarv.UI/Shop/KindShop/KindShopItemDetail.h"

#include <utility>

#include "Tarv.Libs/TextUtil.h"
#include "Tarv.Libs/TimeFormat.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Shop/KindShop/KindShopCatalogue.h"
#include "Tarv.UI/Shop/KindShop/KindShopConditionMarks.h"
#include "Tarv.UI/Shop/KindShop/KindShopItemList.h"
#include "Tarv.UI/Shop/KindShop/KindShopScreen.h"
#include "Tarv.UI/Shop/KindShop/KindShopTexts.h"

namespace Tarv::UI {
namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

void Write(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

std::shared_ptr<Managers::PlayerInventory> Inventory() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  return state ? state->Inventory : nullptr;
}

}  // namespace

void KindShopItemDetail::Show(Engine::Ref<KindShopItemDefinition> item) {
  SetActive(kindTimerNotice_, false);
  if (countdown_.IsRunning()) {
    StopCountdown();
    SetActive(durationRow_, false);
  }
  item_ = std::move(item);
  SetActive(panelRoot_, true);
  if (!item_) return;
  Write(nameText_, item_->Name.value_or(std::string()));
  if (icon_) icon_->Set(item_.As<Data::DataDefinition>());
  if (kindIcon_) kindIcon_->SetKind(item_->KindKey.value_or(std::string()));
  Write(descriptionText_, Libs::TextUtil::ReplaceMarkers(item_->Description));
  Write(durationText_, Libs::TimeFormat::FormatSecondsHms(static_cast<float>(
                           static_cast<std::int64_t>(item_->DurationHours) * 3600)));
  Write(requiredValueText_, std::to_string(item_->RequiredLevel));
  Write(numberBText_, std::to_string(item_->NumberB));
  const bool second = item_->FindEntry(KindShopTexts::kNumberAEntryKey);
  SetActive(secondLabel_, second);
  SetActive(firstLabel_, !second);
  Write(second ? numberASecondText_ : numberAFirstText_, std::to_string(item_->NumberA));
  Write(numberCText_, std::to_string(item_->NumberC));

  const std::string id = item_->Id.value_or(std::string());
  std::shared_ptr<Managers::PlayerInventory> inventory = Inventory();
  const bool unlocked = inventory && inventory->UnlockEntries && inventory->GetUnlock(id);
  Engine::Ref<KindShopCatalogue> catalogue = KindShopCatalogue::TryGetInstance();
  const bool flagged = catalogue && catalogue->IsFlagged(id);
  if (!unlocked && !flagged) {
    SetActive(durationRow_, true);
    SetActive(purchaseArea_, true);
    ShowRequirements();
    return;
  }
  SetActive(purchaseArea_, false);
  SetActive(buyButton_, false);
  if (inventory && inventory->GetTimer(id)) {
    SetActive(durationRow_, true);
    countdown_ = StartCoroutine(CountdownRoutine());
  } else {
    SetActive(durationRow_, false);
  }
}

void KindShopItemDetail::ShowRequirements() {
  const KindShopPlayer player = KindShopPlayer::FromManagers();
  Engine::Ref<KindShopCatalogue> catalogue = KindShopCatalogue::TryGetInstance();
  const KindShopConditions c = KindShopRules::Evaluate(*item_, catalogue.Get(), player, false);
  // Both price groups hidden, then the one of the item's currency shown.
  SetActive(walletPriceGroup_, false);
  SetActive(balancePriceGroup_, false);
  if (c.price == KindShopPrice::Balance) SetActive(balancePriceGroup_, true);
  if (c.price == KindShopPrice::WalletB) SetActive(walletPriceGroup_, true);
  ShowKindShopConditions(
      {statusRow_, statusMetMark_, statusUnmetMark_, statusMetSprite_, statusUnmetSprite_,
       prerequisiteIcon_, prerequisiteMetMark_, prerequisiteUnmetMark_, requirementValueText_,
       valueMetMark_, valueUnmetMark_, walletPriceText_, walletAffordableMark_, walletShortMark_,
       balancePriceText_, balanceAffordableMark_, balanceShortMark_},
      c, player.statusA, item_->RequiredLevel);
  if (c.metCount < 4) {
    SetActive(buyButton_, false);
    return;
  }
  std::shared_ptr<Managers::PlayerInventory> inventory = Inventory();
  const std::string kind = item_->KindKey.value_or(std::string());
  if (inventory && inventory->HasTimerLink(kind) && item_->DurationHours > 0) {
    SetActive(buyButton_, false);
    if (!inventory->GetTimer(item_->Id.value_or(std::string()))) SetActive(kindTimerNotice_, true);
    return;
  }
  SetActive(buyButton_, c.kindTaken || !c.selectionFull);
}

Engine::Coroutine KindShopItemDetail::CountdownRoutine() {
  std::shared_ptr<Managers::PlayerInventory> inventory = Inventory();
  while (true) {
    const std::optional<std::int64_t> counter =
        inventory && item_ ? inventory->GetTimer(item_->Id.value_or(std::string()))
                           : std::optional<std::int64_t>();
    if (!counter) {
      SetActive(durationRow_, false);
      co_return;
    }
    Write(durationText_, Libs::TimeFormat::FormatSecondsHms(static_cast<float>(*counter)));
    co_yield Engine::WaitForSeconds(KindShopItemCell::kCountdownPeriod);
  }
}

void KindShopItemDetail::StopCountdown() {
  if (countdown_.IsRunning()) StopCoroutine(countdown_);
  countdown_ = {};
}

void KindShopItemDetail::OnDisable() { StopCountdown(); }

void KindShopItemDetail::HidePanels() {
  SetActive(panelRoot_, false);
  SetActive(purchaseArea_, false);
  SetActive(buyButton_, false);
}

void KindShopItemDetail::Buy() {
  if (!item_) return;
  if (Engine::Ref<KindShopScreen> screen = KindShopScreen::TryGetInstance()) {
    screen->PurchaseAsync(item_).Forget();
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::KindShopItemDetail)
