/*
 * Loads the shop's offers, lets the player pick one and pay for it, and applies the sale locally
 * once the backend has answered. Open stores the points record and Refresh fetches the list, hands
 * both to the panel and shows the screen. A buy click passes the panel's checks and a confirm
 * popup, then reaches the screen through the buy callback, which is set while the screen is
 * enabled. Screen and panel share one PointsRecord, and after a sale in points a PointsChanged
 * event updates the text.
 */
#include "Tarv.UI/Shop/Lists/PointsShopScreen.h"

#include <charconv>
#include <optional>
#include <utility>

#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Lists/ListViews.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Widgets/PooledRows.h"
#include "Tarv.UI/Shop/Lists/ListShopTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

namespace {

namespace Texts = ListShopTexts;
namespace Keys = Config::KeyTexts;

// The points text written with this is parsed again by ReadPoints, so a format that added
// separators or words would make it count as 0.
std::string Amount(std::int64_t value) {
  return Engine::Format(PooledListTexts::kAmountFormat, value);
}

// Without an account manager the balance is 0, so any positive balance price counts as
// unaffordable.
std::int64_t CurrentBalance() {
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  return account ? account->Balance : 0;
}

// A missing list gives no offers and null records are skipped; a missing inventory or purchase id
// becomes an empty string, and the offer is kept.
std::vector<PointsShopOffer> OffersOf(
    const std::optional<std::vector<std::shared_ptr<Dto::PooledListRecord1202>>>& list) {
  std::vector<PointsShopOffer> offers;
  if (!list) return offers;
  for (const std::shared_ptr<Dto::PooledListRecord1202>& record : *list) {
    if (!record) continue;
    PointsShopOffer offer;
    // The values are matched by position, so the two prices must stay in the order PointsShopItem
    // takes them; both are numbers, and a swap could compile unnoticed.
    offer.Item = PointsShopItem{record->Number,      record->InventoryId.value_or(std::string()),
                                record->Count,       record->PointsPrice,
                                record->BalancePrice, record->Style};
    offer.PurchaseId = record->PurchaseId.value_or(std::string());
    offers.push_back(std::move(offer));
  }
  return offers;
}

}  // namespace

// ---- panel

std::int32_t PointsShopPanel::ReadPoints(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  // The parse must use up the whole text: "250" gives 250, while "1,250" stops at the comma and
  // counts as 0, as does a number too large for 32 bits. A leading minus is accepted, a plus is
  // not.
  const auto [next, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || next != end || text.empty()) return 0;
  return value;
}

// Reaching the price exactly is enough: at a price of 100, 100 points pay with points and 99 pay
// with the balance.
std::string_view PointsShopPanel::PayModeFor(std::int32_t points, std::int32_t pointsPrice) {
  return points < pointsPrice ? Keys::kPointsPayBalance : Keys::kPointsPayPoints;
}

void PointsShopPanel::Awake() {
  payMode_ = std::string(Keys::kPointsPayPoints);
  if (!buyButton_) return;
  // Leaves this panel's handler as the one listener, so a click asks for one confirmation.
  buyButton_->OnClick().RemoveAllListeners();
  buyButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PointsShopPanel::OnBuyClicked));
}

void PointsShopPanel::OnDestroy() {
  if (buyButton_) buyButton_->OnClick().RemoveAllListeners();
}

void PointsShopPanel::OnEnable() {
  Core::TypeEventBus::Subscribe(pointsHandler_);
  Core::TypeEventBus::Subscribe(balanceHandler_);
}

// The handlers capture this panel, so they are taken off the bus whenever it is disabled. Changes
// published meanwhile are missed, and the texts catch up at the next SetData or event.
void PointsShopPanel::OnDisable() {
  Core::TypeEventBus::Unsubscribe(pointsHandler_);
  Core::TypeEventBus::Unsubscribe(balanceHandler_);
}

void PointsShopPanel::OnPointsChanged(const PointsChanged& event) {
  // With no record set the event is ignored. Otherwise the value goes into the record shared with
  // the screen; for the shop's own sale that repeats what the screen has already stored.
  if (!points_) return;
  points_->Points = event.value;
  if (pointsText_) pointsText_->SetText(Amount(event.value));
}

void PointsShopPanel::OnBalanceChanged(const Managers::BalanceChanged& event) {
  if (balanceText_) balanceText_->SetText(Amount(event.value));
}

void PointsShopPanel::SetData(std::shared_ptr<PointsRecord> points, std::vector<PointsShopOffer> items) {
  points_ = std::move(points);
  items_ = std::move(items);
  if (pointsText_) pointsText_->SetText(Amount(points_ ? points_->Points : 0));
  if (balanceText_) balanceText_->SetText(Amount(CurrentBalance()));
  Redraw();
}

// The result points into items_, so it holds only until the next SetData. The selection is kept as
// a number, so it survives a reload; if the new list lacks that number, this returns null.
const PointsShopOffer* PointsShopPanel::SelectedItem() const {
  if (!selected_) return nullptr;
  for (const PointsShopOffer& offer : items_) {
    if (offer.Item.Number == *selected_) return &offer;
  }
  return nullptr;
}

void PointsShopPanel::Select(const PointsShopItem& item) {
  selected_ = item.Number;
  Redraw();
}

void PointsShopPanel::ClearSelection() {
  selected_.reset();
  Redraw();
}

void PointsShopPanel::Redraw() {
  Engine::Ref<PointsShopPanel> self(this);
  const std::optional<std::int32_t> selected = selected_;
  RebuildChildren<PointsEntryCell>(
      itemContainer_ ? itemContainer_->GetTransform() : Engine::Ref<Engine::Transform>(), itemCellPrefab_, items_,
      [self, selected](PointsEntryCell& cell, const PointsShopOffer& offer, std::size_t) {
        // The cell gets its item, click handler and highlight on each rebuild, so nothing of an
        // earlier drawing has to be right. A click leads to Select, which redraws the whole list
        // to move the highlight.
        cell.Set(offer.Item);
        cell.clicked = [self](const PointsShopItem& item) {
          if (self) self->Select(item);
        };
        cell.selected = selected && *selected == offer.Item.Number;
        if (cell.selected) cell.ShowHighlight();
        else cell.HideHighlight();
      },
      std::string(Texts::kPointsCellNameFormat));
  // Tests the resolved offer, not just the stored number, so a selection that has left the list
  // also disables the button.
  if (buyButton_) buyButton_->SetInteractable(SelectedItem() != nullptr);
}

void PointsShopPanel::OnBuyClicked() {
  const PointsShopOffer* offer = SelectedItem();
  if (!offer) return;
  const std::int32_t points = points_ ? points_->Points : 0;
  // The mode decides the price. With 80 points, a points price of 100 and a balance price of 30,
  // the mode is the balance and the price is 30. It is stored because RaiseBuy needs it after the
  // confirmation.
  payMode_ = std::string(PayModeFor(points, offer->Item.PointsPrice));
  const bool pointsMode = payMode_ == Keys::kPointsPayPoints;
  const std::int32_t price = pointsMode ? offer->Item.PointsPrice : offer->Item.BalancePrice;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (!registry) return;
  if (!pointsMode && CurrentBalance() < static_cast<std::int64_t>(price)) {
    if (Engine::Ref<LinkPopup> link = registry->GetByName<LinkPopup>(PopupNames::kLinkPopup)) link->Show();
    return;
  }
  // This second check goes by the text on screen, where the mode was chosen from the record. A
  // missing or unreadable text counts as 0 and stops the purchase for any positive price.
  if (pointsMode && ReadPoints(pointsText_ ? pointsText_->GetText() : std::string()) < price) {
    if (Engine::Ref<InfoPopup> info = registry->Get<InfoPopup>()) {
      info->ShowFor(GetTransform(), std::string(Texts::kPointsLackTitle), std::string(Texts::kPointsLackMessage));
    }
    return;
  }
  Engine::Ref<PointsShopPanel> self(this);
  if (Engine::Ref<NoticePopup> notice = registry->Get<NoticePopup>()) {
    notice->SetReference(GetTransform());
    // Nothing is sent yet; the purchase goes on from RaiseBuy when the popup calls back.
    notice->ShowWithCallback(Engine::Format(Texts::kPointsConfirmFormat, Amount(price), payMode_), [self] {
      if (self) self->RaiseBuy();
    });
  }
}

// The offer is looked up again because the list or selection may have changed while the popup was
// open; if it is gone, nothing is sent. The pay mode is the one chosen at the click.
void PointsShopPanel::RaiseBuy() {
  const PointsShopOffer* offer = SelectedItem();
  if (offer && buy) buy(*offer, payMode_);
}

// ---- screen

// Bound at Awake and again on first use: the hub places the screen from a hidden document, so
// it is opened before it has ever woken.
void PointsShopScreen::BindParts() {
  if (!showHide_) showHide_ = GetComponent<AnimatedShowHide>();
  if (!panel_) panel_ = GetComponent<PointsShopPanel>();
}

void PointsShopScreen::Awake() { BindParts(); }

void PointsShopScreen::OnEnable() {
  // The panel comes from BindParts, so it has to be bound before this runs for the buy callback to
  // be set.
  if (!panel_) return;
  Engine::Ref<PointsShopScreen> self(this);
  panel_->buy = [self](const PointsShopOffer& item, const std::string& payMode) {
    if (self) self->OnBuyRequested(item, payMode);
  };
}

void PointsShopScreen::OnDisable() {
  // With the callback cleared, a confirmation that arrives while the screen is disabled sends no
  // purchase.
  if (panel_) panel_->buy = nullptr;
}

void PointsShopScreen::Open(std::shared_ptr<PointsRecord> points) {
  // The caller's record is kept, not a copy of its value, so a payment here lowers the caller's
  // points too. A null record is replaced by a fresh one with 0 points.
  points_ = points ? std::move(points) : std::make_shared<PointsRecord>();
  Refresh();
}

void PointsShopScreen::Close() {
  BindParts();
  if (showHide_) showHide_->Hide();
}

void PointsShopScreen::Refresh() {
  BindParts();
  Engine::Ref<PointsShopScreen> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kPointsLoadAction)).FailWithReport().HideInline(),
      [] { return Http::PooledListApi::Get1202(); },
      [self](std::optional<std::vector<std::shared_ptr<Dto::PooledListRecord1202>>> list, ScreenActionScope& scope) {
        if (!self) return;
        // The panel is filled before the screen is shown. An answer without a list still shows the
        // screen, with no items.
        if (self->panel_) self->panel_->SetData(self->points_, OffersOf(list));
        if (self->showHide_) self->showHide_->Show();
        scope.HideOverlay();
      })
      .Forget();
}

// Prices and counts are applied in 64 bits; a failure after the backend sold keeps what was
// applied.
void PointsShopScreen::OnBuyRequested(const PointsShopOffer& item, const std::string& payMode) {
  Engine::Ref<PointsShopScreen> self(this);
  // Both steps capture copies of what they need: the offer passed in lives in the panel's list,
  // which a reload can replace while the request is running.
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kPointsBuyAction)).FailWithReport().HideInline(),
      [id = item.PurchaseId, payMode] { return Http::PooledListApi::Post1203(id, payMode); },
      [self, item, payMode](ScreenActionScope& scope) {
        if (!self) return;
        const bool pointsMode = payMode == Keys::kPointsPayPoints;
        // Must follow the same rule as OnBuyClicked, so that the amount taken is the one the
        // player confirmed.
        const std::int32_t price = pointsMode ? item.Item.PointsPrice : item.Item.BalancePrice;
        if (pointsMode) {
          if (self->points_) {
            // The record is lowered before the event goes out, so handlers that read it see the
            // new value: 500 points less a price of 120 publishes 380.
            self->points_->Points = static_cast<std::int32_t>(static_cast<std::int64_t>(self->points_->Points) - price);
            Core::TypeEventBus::Publish(PointsChanged{self->points_->Points});
          }
        } else if (Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance()) {
          account->AddBalance(-static_cast<std::int64_t>(price));
        }
        if (Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance()) {
          if (state->Inventory) state->Inventory->AddStackable(item.Item.InventoryId, item.Item.Count);
        }
        // Published after both the payment and the item count are applied, so listeners that read
        // the state find the sale complete.
        Core::TypeEventBus::Publish(RewardStateChanged{});
        Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
        if (Engine::Ref<InfoPopup> info = registry ? registry->Get<InfoPopup>() : Engine::Ref<InfoPopup>()) {
          info->ShowFor(self->GetTransform(), std::string(Texts::kPointsBoughtTitle),
                        Engine::Format(Texts::kPointsBoughtFormat, Amount(item.Item.Count), Amount(price), payMode));
        }
        // Clearing the selection also disables the buy button, so another purchase needs a new
        // choice.
        if (self->panel_) self->panel_->ClearSelection();
        scope.HideOverlay();
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PointsShopPanel)
