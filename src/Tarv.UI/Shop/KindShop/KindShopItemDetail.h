/*
 * Keeps one current item and the handle of its countdown, and turns that item into texts, marks
 * and active flags on objects wired in through the field list. Control comes from outside: a
 * clicked cell passes its item to Show, a change of kind tab calls HidePanels, and a finished
 * purchase calls Show again so that the panel reflects the new ownership. These callers look the
 * panel up with TryGetInstance and skip the call when there is none, so the list also works in a
 * scene without it. The query methods read the state back from the scene objects instead of from
 * separate flags.
 */
#pragma once
// The kind shop's detail panel: one item at full size with its texts and figures, its duration
// or remaining time, its requirements and price, and the buy button that asks the shop screen to
// buy it. The four conditions are the cell's (the kind key tested as it is, not trimmed), and a
// timed item cannot be bought while its kind carries the inventory's kind flag.
// Owned by: its GameObject (single instance). Thread: main thread.

#include <cstdint>
#include <string>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Shop/KindShop/KindShopItemDefinition.h"
#include "Tarv.UI/Shop/KindShop/KindShopItemList.h"
#include "Tarv.UI/Shop/KindShop/KindShopRules.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {


class KindShopItemDetail final : public Core::SingletonBehaviour<KindShopItemDetail> {
  ENGINE_COMPONENT(KindShopItemDetail, Core::SingletonBehaviour<KindShopItemDetail>)
  ENGINE_FIELDS(panelRoot_, purchaseArea_, buyButton_, kindTimerNotice_, nameText_, icon_,
                descriptionText_, durationText_, kindIcon_, durationRow_, requiredValueText_,
                numberBText_, numberAFirstText_, numberASecondText_, numberCText_, firstLabel_,
                secondLabel_, statusRow_, statusMetMark_, statusUnmetMark_, statusMetSprite_,
                statusUnmetSprite_, prerequisiteIcon_, prerequisiteMetMark_,
                prerequisiteUnmetMark_, requirementValueText_, valueMetMark_, valueUnmetMark_,
                walletPriceGroup_, walletPriceText_, walletAffordableMark_, walletShortMark_,
                balancePriceGroup_, balancePriceText_, balanceAffordableMark_, balanceShortMark_)
  ENGINE_INVOKABLE(Buy, HidePanels)

 public:
  // Called by KindShopItemCell::Select before the selection event is raised, and by
  // KindShopScreen::ApplyPurchase after wallet, ownership and timer have been updated. The second
  // call passes the item that was bought, which need not be the one on display when the answer
  // arrives.
  void Show(Engine::Ref<KindShopItemDefinition> item);
  // KindShopItemList::SelectKind calls this before it loads another kind, so the panel does not go
  // on showing an item that has left the list.
  void HidePanels();
  // KindShopScreen::PurchaseAsync completes at once, without a request, for an empty item or one
  // that has no Id.
  void Buy();

  // Returns a reference to the member, so a caller that keeps it sees the next item after a
  // change; copy the Ref to hold on to this one.
  const Engine::Ref<KindShopItemDefinition>& Item() const { return item_; }
  // The queries from here on test the field first, so an object that was not wired in reads as not
  // shown. ActiveSelf is the object's own flag: it can be true while a parent is inactive.
  bool IsBuyShown() const { return buyButton_ && buyButton_->ActiveSelf(); }
  bool IsKindTimerNoticeShown() const { return kindTimerNotice_ && kindTimerNotice_->ActiveSelf(); }
  bool IsDurationShown() const { return durationRow_ && durationRow_->ActiveSelf(); }
  bool IsPurchaseAreaShown() const { return purchaseArea_ && purchaseArea_->ActiveSelf(); }
  bool IsSecondLabelShown() const { return secondLabel_ && secondLabel_->ActiveSelf(); }
  const Engine::Ref<Engine::Text>& NumberAFirstText() const { return numberAFirstText_; }
  const Engine::Ref<Engine::Text>& NumberASecondText() const { return numberASecondText_; }
  const Engine::Ref<Engine::Text>& DurationText() const { return durationText_; }

 protected:
  void OnDisable() override;

 private:
  // The panel's counterpart of the cell's method of the same name. With trimKind false in
  // KindShopRules::Evaluate, a kind key with a space at its end is looked up with that space,
  // while the cell looks it up without.
  void ShowRequirements();
  void StopCountdown();
  Engine::Coroutine CountdownRoutine();

  Engine::Ref<Engine::GameObject> panelRoot_;
  Engine::Ref<Engine::GameObject> purchaseArea_;
  Engine::Ref<Engine::GameObject> buyButton_;
  Engine::Ref<Engine::GameObject> kindTimerNotice_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<ItemIconView> icon_;
  Engine::Ref<Engine::Text> descriptionText_;
  Engine::Ref<Engine::Text> durationText_;
  Engine::Ref<KindIconView> kindIcon_;
  Engine::Ref<Engine::GameObject> durationRow_;
  Engine::Ref<Engine::Text> requiredValueText_;
  Engine::Ref<Engine::Text> numberBText_;
  Engine::Ref<Engine::Text> numberAFirstText_;
  Engine::Ref<Engine::Text> numberASecondText_;
  Engine::Ref<Engine::Text> numberCText_;
  Engine::Ref<Engine::GameObject> firstLabel_;
  Engine::Ref<Engine::GameObject> secondLabel_;
  Engine::Ref<Engine::Image> statusRow_;
  Engine::Ref<Engine::GameObject> statusMetMark_;
  Engine::Ref<Engine::GameObject> statusUnmetMark_;
  Engine::Ref<Engine::Sprite> statusMetSprite_;
  Engine::Ref<Engine::Sprite> statusUnmetSprite_;
  Engine::Ref<ItemIconView> prerequisiteIcon_;
  Engine::Ref<Engine::GameObject> prerequisiteMetMark_;
  Engine::Ref<Engine::GameObject> prerequisiteUnmetMark_;
  Engine::Ref<Engine::Text> requirementValueText_;
  Engine::Ref<Engine::GameObject> valueMetMark_;
  Engine::Ref<Engine::GameObject> valueUnmetMark_;
  Engine::Ref<Engine::GameObject> walletPriceGroup_;
  Engine::Ref<Engine::Text> walletPriceText_;
  Engine::Ref<Engine::GameObject> walletAffordableMark_;
  Engine::Ref<Engine::GameObject> walletShortMark_;
  Engine::Ref<Engine::GameObject> balancePriceGroup_;
  Engine::Ref<Engine::Text> balancePriceText_;
  Engine::Ref<Engine::GameObject> balanceAffordableMark_;
  Engine::Ref<Engine::GameObject> balanceShortMark_;

  Engine::CoroutineHandle countdown_;
  Engine::Ref<KindShopItemDefinition> item_;
};

}  // namespace Tarv::UI
