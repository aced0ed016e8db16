#pragma once
// The ticket shop: a fixed set of offer cells, each bought with the account balance (a unit
// price per item) or with the player's tickets (one per item). The screen reads the ticket
// count for its shop key, and a purchase plays the result panel instead of the loading overlay
// with the cells locked: the answer's price is debited locally, and once the result panel has
// closed the granted entries are applied and listed in the reward dialog, after which the cells
// are unlocked. A load or a purchase that fails takes the overlay or the result panel down,
// unlocks the cells and is handled; nothing is debited.
// PurchaseButtons sits on each cell: its two buttons check the balance or the tickets and either
// ask the screen to buy or open the matching link popup.
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Widgets/RevealComponents.h"
#include "Tarv.UI/Shop/Lists/ShopWidgets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class PurchaseButtons final : public Engine::Behaviour {
  ENGINE_COMPONENT(PurchaseButtons, Engine::Behaviour)
  ENGINE_FIELDS(count_, balanceButton_, ticketButton_)

 public:
  using PurchaseHandler = std::function<void(std::int32_t count, std::string kind)>;

  PurchaseButtons() = default;

  void BuyWithBalance();
  void BuyWithTickets();
  void SetUnitPrice(std::int32_t unitPrice);
  void SetTicketBalance(std::int32_t tickets) { ticketBalance_ = tickets; }
  void SetInteractable(bool interactable);

  // Items a click buys: the count, 1 for a count of 0.
  std::int32_t Quantity() const { return count_ == 0 ? 1 : count_; }
  std::int32_t Count() const { return count_; }
  void SetCount(std::int32_t count) { count_ = count; }
  std::int64_t Price() const { return price_; }
  std::int32_t TicketBalance() const { return ticketBalance_; }
  const Engine::Ref<Engine::Button>& BalanceButton() const { return balanceButton_; }
  const Engine::Ref<Engine::Button>& TicketButton() const { return ticketButton_; }

  PurchaseHandler OnPurchase;

 protected:
  void Awake() override;

 private:
  std::int32_t count_ = 1;
  Engine::Ref<Engine::Button> balanceButton_;
  Engine::Ref<Engine::Button> ticketButton_;
  std::int64_t price_ = 0;
  std::int32_t ticketBalance_ = 0;
};

class TicketShopScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(TicketShopScreen, Engine::Behaviour)
  ENGINE_FIELDS(backButton_, cells_, ticketCountLabel_, walletBIcon_, balanceIcon_, statusIcon_,
                statusPicture_, resultPanel_, unitPrice_, shopKey_, ticketItemId_)

 public:
  TicketShopScreen() = default;

  void SetShopKey(std::string key) { shopKey_ = std::move(key); }
  void SetUnitPrice(std::int32_t price) { unitPrice_ = price; }
  void SetTicketItemId(std::string id) { ticketItemId_ = std::move(id); }
  std::function<void()> BackAction;

  void OnBackClicked();
  void PushTicketBalance();
  std::int64_t CostOf(std::int32_t count, std::string_view kind) const;
  void SetCellsInteractable(bool interactable);
  void PurchaseAsync(std::int32_t count, std::string kind);
  // The count shown on the label and pushed to every cell.
  void SetTicketCount(std::int32_t count);

  // ---- State (for the scene and tests)
  std::int32_t TicketCount() const { return ticketCount_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Cells() const { return cells_; }
  const Engine::Ref<AnimatorStatePanel>& ResultPanel() const { return resultPanel_; }
  const Engine::Ref<AmountLabel>& TicketCountLabel() const { return ticketCountLabel_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LoadAsync();
  void ShowResultPanel(bool shown);
  static Engine::Task<void> ShowPurchaseRewardsAsync(Engine::Ref<TicketShopScreen> self,
                                                     std::vector<GrantEntry> entries);

  Engine::Ref<Engine::Button> backButton_;
  std::vector<Engine::Ref<Engine::GameObject>> cells_;
  Engine::Ref<AmountLabel> ticketCountLabel_;
  Engine::Ref<Engine::Sprite> walletBIcon_;
  Engine::Ref<Engine::Sprite> balanceIcon_;
  Engine::Ref<Engine::Sprite> statusIcon_;
  Engine::Ref<Engine::Sprite> statusPicture_;
  Engine::Ref<AnimatorStatePanel> resultPanel_;
  std::int32_t unitPrice_ = 0;
  std::string shopKey_;
  std::string ticketItemId_;
  std::int32_t ticketCount_ = 0;
};

}  // namespace Tarv::UI
