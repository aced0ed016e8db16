// The item actions of the loadout editing screen (MultiListScreen's cell clicks).

#include <exception>
#include <string>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Http/Endpoints/SingleAttemptApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Actions/ScreenActionCodeFilter.h"
#include "Tarv.UI/Character/Loadout/ItemActionPopups.h"
#include "Tarv.UI/Character/Loadout/LoadoutEvents.h"
#include "Tarv.UI/Character/Loadout/LoadoutEditingTexts.h"
#include "Tarv.UI/Character/Loadout/MultiListScreen.h"
#include "Tarv.UI/Character/Loadout/SpecialItemIds.h"
#include "Tarv.UI/Shop/KindShop/ConsumableUsePopup.h"
#include "Tarv.UI/Shop/KindShop/ItemSale.h"
#include "Tarv.UI/Shop/KindShop/OverlayPanelTexts.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Numeric.h"

namespace Tarv::UI::DataScreens {

namespace {

namespace Texts = LoadoutTexts;

// Gives an empty Ref both when there is no registry and when the registry yields none, so callers
// need a single test before using the popup.
template <class T>
Engine::Ref<T> Popup() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  return registry ? registry->Get<T>() : Engine::Ref<T>();
}

}  // namespace

// The tests run in order and the first match wins, so an id present in both the first and the
// second list opens the popup of the first. An id that matches nothing is ignored.
void MultiListScreen::OnCellClicked(const Item& item) {
  if (!item) return;
  const std::string id = item->Id.value_or(std::string());
  if (id == SpecialItemIds::kSpecialId) {
    if (Engine::Ref<SpecialItemPopup> popup = Popup<SpecialItemPopup>()) popup->Open();
    return;
  }
  // Clamps instead of wrapping: an owned count of 3,000,000,000 is passed on as 2,147,483,647.
  const auto count = Engine::SaturatingCast<std::int32_t>(static_cast<double>(GetOwnedCount(item)));
  // Takes the common base so that both sale popups are prepared the same way. It captures by
  // reference, which holds only because it is called before this method returns.
  const auto sell = [&](Engine::Ref<ItemSellBase> popup) {
    if (!popup) return;
    // The popup is shared: an earlier opener's callback must not run after this sale. The
    // cells count again on the sale's InventoryDelta.
    popup->SetCompleted(nullptr);
    popup->SetReference(GetTransform());
    popup->Show(item, count);
  };
  if (SpecialItemIds::In(SpecialItemIds::kFirstList, id)) {
    sell(Popup<ItemSellPopup>());
    return;
  }
  if (SpecialItemIds::In(SpecialItemIds::kSecondList, id)) {
    sell(Popup<ItemSellPanel>());
    return;
  }
  if (SpecialItemIds::In(SpecialItemIds::kUseSet, id)) {
    ConfirmUse(item);
    return;
  }
  if (id == OverlayPanelTexts::kConsumableKey) {
    if (Engine::Ref<ConsumableUsePopup> popup = Popup<ConsumableUsePopup>()) {
      popup->SetReference(GetTransform());
      popup->Show();
    }
  }
}

void MultiListScreen::ConfirmUse(const Item& item) {
  Engine::Ref<NoticePopup> notice = Popup<NoticePopup>();
  if (!notice) return;
  Engine::Ref<MultiListScreen> self(this);
  // The callback runs after this method has returned, so it keeps its own copy of the item handle
  // and a Ref to the screen, tested in case the screen is gone when the player confirms.
  notice->ShowWithCallback(item->Name.value_or(std::string()) + std::string(Texts::kUseQuestion),
                           [self, item] {
                             if (self) self->UseItem(item);
                           });
  notice->SetTitle(std::string(Texts::kUseTitle));
  notice->SetButtonText(std::string(Texts::kUseButton));
  notice->SetReference(GetTransform());
  notice->UseSortingLayerA();
}

// Sends the request first and changes the local inventory only in the success callback, so a
// failed use leaves the owned amount as it was.
void MultiListScreen::UseItem(const Item& item) {
  if (!item) return;
  Engine::Ref<MultiListScreen> self(this);
  const std::optional<std::string> id = item->Id;
  ScreenAction::Run(
      this,
      // The not-usable code alone leads to the information, whatever status carries it.
      FailWithOnlyCode(ScreenActionOptions().Id("item use").FailWith(
                           [self](std::exception_ptr) {
                             if (self) self->ShowInfo();
                           },
                           ActionFailure::ReportAndShow),
                       std::string(Texts::kNotUsableCode)),
      [id] { return Http::SingleAttemptApi::PostOnce1043(id, 1); },
      [self, item]() {
        Engine::Ref<Managers::PlayerStateManager> manager =
            Managers::PlayerStateManager::TryGetInstance();
        // Lowered before the event goes out, so that a list reloading on it already reads the new
        // amount. With 5 owned, the inventory holds 4 by then, and the event carries the change,
        // -1, not the 4.
        if (manager && manager->Inventory && item) manager->Inventory->Add(item, -1);
        Core::TypeEventBus::Publish(ItemAmountChanged{item ? item->Id.value_or("") : "", -1});
        Engine::Ref<InfoPopup> info = Popup<InfoPopup>();
        // Tested only here, after the inventory and the event: the item has been used even if the
        // screen was destroyed during the request, and just the message needs the screen.
        if (!info || !self) return;
        info->SetReference(self->GetTransform());
        info->UseSortingLayerB();
        info->Show(std::string(Texts::kUsedTitle), std::string(Texts::kUsedMessage));
      })
      .Forget();
}

// Reached from UseItem when the request fails with the not-usable code. It fills the same popup
// type as a successful use, so reference, layer, title and message are all set anew each time.
void MultiListScreen::ShowInfo() {
  Engine::Ref<InfoPopup> info = Popup<InfoPopup>();
  if (!info) return;
  info->SetReference(GetTransform());
  info->UseSortingLayerB();
  info->Show(std::string(Texts::kInfoTitle), std::string(Texts::kInfoMessage));
}

}  // namespace Tarv::UI::DataScreens
