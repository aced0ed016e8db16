#pragma once
// PackPurchasePopup buys packs of wallet D with the account balance: it loads the offers into
// a fixed set of PackOptionCells (the list is cleared on every load, so reopening shows each
// offer once), asks for confirmation in the message dialog, buys, and credits locally only
// after the purchase call succeeded. Nothing selected gives an alert; a balance below the
// price gives the link popup instead of the dialog.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace Tarv::Dto {
struct OfferRecord;
}

namespace Tarv::UI {

class PackOptionCell : public Engine::Behaviour,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler {
  ENGINE_COMPONENT(PackOptionCell, Engine::Behaviour)
  ENGINE_FIELDS(nameText_, priceText_, button_, highlight_)

 public:
  PackOptionCell() = default;

  void SetItem(std::shared_ptr<const Dto::OfferRecord> offer, bool selected);
  void SetSelected(bool selected);
  void UpdateHighlight();
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

  std::function<void(std::shared_ptr<const Dto::OfferRecord>)> clicked;
  const std::shared_ptr<const Dto::OfferRecord>& Offer() const { return offer_; }
  bool Selected() const { return selected_; }
  const Engine::Ref<Engine::GameObject>& Highlight() const { return highlight_; }
  const Engine::Ref<Engine::Text>& PriceText() const { return priceText_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClicked();

  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> priceText_;
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::GameObject> highlight_;
  bool hovered_ = false;
  bool selected_ = false;
  std::shared_ptr<const Dto::OfferRecord> offer_;
};

class PackPurchasePopup : public Engine::Behaviour {
  ENGINE_COMPONENT(PackPurchasePopup, Engine::Behaviour)
  ENGINE_FIELDS(walletText_, balanceText_, confirmButton_, cells_, pageSize_)
  ENGINE_INVOKABLE(OnConfirm)

 public:
  PackPurchasePopup();
  ~PackPurchasePopup() override;

  void Show();
  void RefreshPage();
  void Select(std::shared_ptr<const Dto::OfferRecord> offer);
  void OnConfirm();

  const std::vector<std::shared_ptr<const Dto::OfferRecord>>& Offers() const { return offers_; }
  const std::shared_ptr<const Dto::OfferRecord>& SelectedOffer() const { return selected_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Cells() const { return cells_; }
  const Engine::Ref<PopupWindow>& Window() const { return window_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Load();
  void Purchase();
  void RefreshTexts();

  Engine::Ref<Engine::Text> walletText_;
  Engine::Ref<Engine::Text> balanceText_;
  Engine::Ref<Engine::Button> confirmButton_;
  std::vector<Engine::Ref<Engine::GameObject>> cells_;
  float pageSize_;
  Engine::Ref<PopupWindow> window_;
  std::int32_t page_ = 1;
  std::vector<std::shared_ptr<const Dto::OfferRecord>> offers_;
  std::shared_ptr<const Dto::OfferRecord> selected_;
  // Bumped by every load: an older load's answer is dropped.
  std::int64_t loadGeneration_ = 0;
};

}  // namespace Tarv::UI
