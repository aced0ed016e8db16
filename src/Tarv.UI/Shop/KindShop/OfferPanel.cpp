/*
 * Carries an offer from its source to the widgets, and a buy click back from the widgets to the
 * source. ShowAsync fetches the record into offer_, ShowLoadedAsync looks up its display name, and
 * Redraw hands both to the item view. The view raises clicks as events, which the panel listens to
 * while it is enabled. A buy click then passes a balance check and a confirmation before BuyAsync
 * calls the source and updates the local state. offer_ and source_ link these steps: without an
 * offer, Redraw and both buy steps return early.
 */
#include "Tarv.UI/Shop/KindShop/OfferPanel.h"

#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/KindShop/OverlayPanelTexts.h"
#include "Tarv.UI/Kit/Popups/OverlayUiUtil.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace Texts = OverlayPanelTexts;
using Getters = Services::ContentGetters;

// ---- OfferItemView

void OfferItemView::Awake() {
  if (regularBuyButton_) {
    regularBuyButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &OfferItemView::OnRegularClicked));
  }
  if (alternateBuyButton_) {
    alternateBuyButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &OfferItemView::OnAlternateClicked));
  }
  if (rewardCell_) {
    Engine::Ref<OfferItemView> self(this);
    // The click's payload is ignored: the entry is read from the cell at the moment of the click,
    // so listeners get what the cell holds then. A cell without an entry raises nothing.
    cellClick_ = rewardCell_->AddClicked([self](RewardCellButton::Payload) {
      if (!self || !self->rewardCell_ || self->rewardClicked_.Empty()) return;
      const std::optional<GrantEntry>& entry = self->rewardCell_->CurrentEntry();
      if (entry) self->rewardClicked_.Invoke(*entry);
    });
  }
}

void OfferItemView::OnDestroy() {
  if (rewardCell_) rewardCell_->RemoveClicked(cellClick_);
}

void OfferItemView::OnRegularClicked() { RaiseBuy(false); }
void OfferItemView::OnAlternateClicked() { RaiseBuy(true); }

// Both buttons end in this one event; the flag tells the listener which price was pressed.
void OfferItemView::RaiseBuy(bool alternate) {
  if (!buyClicked_.Empty()) buyClicked_.Invoke(alternate);
}

Engine::EventToken OfferItemView::AddBuyClicked(std::function<void(bool)> handler) {
  return buyClicked_.Add(std::move(handler));
}
void OfferItemView::RemoveBuyClicked(Engine::EventToken token) { buyClicked_.Remove(token); }
Engine::EventToken OfferItemView::AddRewardClicked(std::function<void(GrantEntry)> handler) {
  return rewardClicked_.Add(std::move(handler));
}
void OfferItemView::RemoveRewardClicked(Engine::EventToken token) { rewardClicked_.Remove(token); }

void OfferItemView::Set(const OfferPanelRecord& offer, const std::string& name, bool alternate) {
  // Filling the cell is not awaited, so the texts and buttons below are set without waiting for
  // it. The entry stands for one piece of the offer's id.
  if (rewardCell_) {
    RewardCellButton::FillPooledAsync(
        rewardCell_, GrantEntry{std::string(Config::KeyTexts::kOverlayOfferKind), offer.Id, 1})
        .Forget();
  }
  if (nameText_) nameText_->SetText(name);
  if (regularPriceText_)
    regularPriceText_->SetText(Engine::Format(Texts::kOfferPriceFormat, offer.RegularPrice));
  if (alternatePriceText_)
    alternatePriceText_->SetText(Engine::Format(Texts::kOfferPriceFormat, offer.AlternatePrice));
  if (alternateMarker_) alternateMarker_->SetActive(alternate);
  // Ownership decides whether the buttons are visible, the status which one reacts. With Owned
  // false and alternate true, both are shown but only the alternate one can be pressed; with Owned
  // true both are hidden.
  for (const Engine::Ref<Engine::Button>* button : {&regularBuyButton_, &alternateBuyButton_})
    if (*button) (*button)->GetGameObject()->SetActive(!offer.Owned);
  if (regularBuyButton_) regularBuyButton_->SetInteractable(!alternate);
  if (alternateBuyButton_) alternateBuyButton_->SetInteractable(alternate);
  if (ownedMarker_) ownedMarker_->SetActive(offer.Owned);
}

// ---- OfferPanel

void OfferPanel::OnEnable() {
  itemView_ = GetComponent<OfferItemView>();
  if (!itemView_) return;
  Engine::Ref<OfferPanel> self(this);
  buyToken_ = itemView_->AddBuyClicked([self](bool alternate) {
    if (self) self->OnBuyClicked(alternate);
  });
  rewardToken_ = itemView_->AddRewardClicked([self](GrantEntry entry) {
    if (self && !self->rewardClicked_.Empty()) self->rewardClicked_.Invoke(std::move(entry));
  });
}

// Undoes the two subscriptions of OnEnable. Without it, disabling and enabling the panel once
// would leave two buy handlers, and one click would run OnBuyClicked twice.
void OfferPanel::OnDisable() {
  if (!itemView_) return;
  itemView_->RemoveBuyClicked(buyToken_);
  itemView_->RemoveRewardClicked(rewardToken_);
}

Engine::EventToken OfferPanel::AddRewardClicked(std::function<void(GrantEntry)> handler) {
  return rewardClicked_.Add(std::move(handler));
}
void OfferPanel::RemoveRewardClicked(Engine::EventToken token) { rewardClicked_.Remove(token); }
Engine::EventToken OfferPanel::AddPurchased(std::function<void()> handler) {
  return purchased_.Add(std::move(handler));
}
void OfferPanel::RemovePurchased(Engine::EventToken token) { purchased_.Remove(token); }

Engine::Task<void> OfferPanel::ShowAsync(std::shared_ptr<OfferSource> source) {
  Engine::Ref<OfferPanel> self(this);
  if (!source) {
    // Clearing source_ also makes a load still under way fail the source comparison in
    // ShowLoadedAsync, so its result is not shown.
    source_ = nullptr;
    Engine::Debug::LogWarning(Texts::kOfferNoSource, this);
    return Engine::CompletedTask();
  }
  // The source is taken only by a load that starts: an opening refused while another loads
  // must not make that load's offer look stale, or neither would show.
  return ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kOfferActionId)).Busy(loading_).FailWithReport(),
      [self, source] {
        if (self) self->source_ = source;
        return source->FetchOffer();
      },
      [self, source](OfferPanelRecord offer) -> Engine::Task<void> {
        if (!self) return Engine::CompletedTask();
        self->offer_ = std::move(offer);
        return ShowLoadedAsync(self, source);
      });
}

// Static, with the panel passed as a Ref, because the panel may be destroyed while the coroutine
// is suspended; self must be tested again after the co_await. The caller has already checked it
// for the first line.
Engine::Task<void> OfferPanel::ShowLoadedAsync(Engine::Ref<OfferPanel> self,
                                               std::shared_ptr<OfferSource> source) {
  // Copied before the wait, since offer_ can change during it. The id doubles as the display name
  // when no definition with a name is found.
  const std::string id = self->offer_ ? self->offer_->Id : std::string();
  Engine::Task<Engine::Ref<Getters::OtherDefinition>> load = Getters::GetSkillDefinitionAsync(id);
  Engine::Ref<Getters::OtherDefinition> loaded = co_await std::move(load);
  // Dropped when the panel went or another offer came meanwhile.
  if (!self || self->source_ != source || !self->offer_) co_return;
  Engine::Ref<Data::DataDefinition> definition = loaded.As<Data::DataDefinition>();
  self->displayName_ = definition && definition->Name ? *definition->Name : id;
  self->Redraw();
  // Shown after Redraw, so the panel appears with this offer's texts and buttons already set.
  if (self->showHide_) self->showHide_->Show();
}

// Reads the account's status afresh on each call. With no account the regular price applies.
void OfferPanel::Redraw() {
  if (!itemView_ || !offer_) return;
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
  itemView_->Set(*offer_, displayName_, account && account->HasStatusA());
}

void OfferPanel::OnBuyClicked(bool alternate) {
  if (!offer_) return;
  const std::int32_t price = alternate ? offer_->AlternatePrice : offer_->RegularPrice;
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  // A missing account is treated like too little balance. The comparison is strict: at a price of
  // 80, a balance of 79 opens the link popup, while 80 goes on to the confirmation.
  if (!account || account->Balance < price) {
    Engine::Ref<LinkPopup> link =
        registry ? registry->GetByName<LinkPopup>(PopupNames::kLinkPopup) : nullptr;
    if (link) link->Show();
    return;
  }
  Engine::Ref<NoticePopup> notice = registry ? registry->Get<NoticePopup>() : nullptr;
  // No notice popup means no confirmation, and so no purchase.
  if (!notice) return;
  Engine::Ref<OfferPanel> self(this);
  // The price is captured by value, so the sum the player confirms is the sum BuyAsync later takes
  // from the balance.
  notice->ShowWithCallback(Engine::Format(Texts::kOfferConfirmFormat, price),
                           [self, alternate, price] {
                             if (self) self->BuyAsync(alternate, price);
                           });
}

void OfferPanel::BuyAsync(bool alternate, std::int32_t price) {
  // The copy ties this purchase to the source held now, even if source_ is replaced later.
  std::shared_ptr<OfferSource> source = source_;
  if (!source || !offer_) return;
  Engine::Ref<OfferPanel> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kOfferActionId)).Busy(buying_).FailWithReport(),
      [source, alternate] { return source->Buy(alternate); },
      [self, price] {
        // Runs after Buy has succeeded, so a failed purchase leaves balance and ownership alone.
        if (!self || !self->offer_) return;
        Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
        // Widened before the minus, so negating cannot overflow 32 bits. A price of 80 adds -80,
        // turning a balance of 200 into 120.
        if (account) account->AddBalance(-std::int64_t{price});
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
        if (state) state->MarkOwned(self->offer_->Id);
        // Set before Redraw, which then hides the buy buttons, and before purchased_ is raised, so
        // its handlers already find the offer owned and the balance reduced.
        self->offer_->Owned = true;
        self->Redraw();
        if (!self->purchased_.Empty()) self->purchased_.Invoke();
        OverlayUiUtil::ShowInfo(self->GetTransform(), std::string(Texts::kOfferBoughtTitle),
                                std::string(Texts::kOfferBoughtMessage));
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::OfferItemView)
ENGINE_DEFINE_FIELDS(Tarv::UI::OfferPanel)
