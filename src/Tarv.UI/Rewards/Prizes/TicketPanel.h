#pragma once
// The ticket panel of its scene: how many tickets the player holds (the count group, or the
// empty state without tickets); using one asks the backend for a prize, lowers the shown count,
// credits the prize and shows it in the panel's reward dialog; the exit leaves for the hub.
// A use before the count ever loaded still credits and shows what the backend granted (the
// ticket is spent by then) and reads the count again. The prize list popup lists what a ticket
// can give, one cell per prize with the count 1; prizes beyond its cells are not shown.
// Owned by: their GameObjects (placed in the scene). Thread: main thread.

#include <cstdint>
#include <optional>
#include <vector>

#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct TicketCount {
  std::int32_t count = 0;
  std::int32_t second = 0;
};

class TicketPanel : public Engine::Behaviour {
  ENGINE_COMPONENT(TicketPanel, Engine::Behaviour)
  ENGINE_FIELDS(countGroup_, exitButton_, emptyState_, rewardDialog_, walletBIcon_, balanceIcon_)
  ENGINE_INVOKABLE(UseTicket, Exit)

 public:
  TicketPanel() = default;

  void Load();
  void Refresh();
  void UseTicket();
  void Exit();

  // The use's rule table: balance and wallet B credited and shown by their icons; wallets C
  // and D credited and also shown and added as items; every other kind an item (a missing
  // definition fails the use).
  GrantRules UseRules() const;

  const std::optional<TicketCount>& Tickets() const { return tickets_; }
  const Engine::Ref<Engine::Text>& CountText() const { return countText_; }
  const Engine::Ref<Engine::GameObject>& CountGroup() const { return countGroup_; }
  const Engine::Ref<Engine::Transform>& EmptyState() const { return emptyState_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LowerCount();

  Engine::Ref<Engine::GameObject> countGroup_;
  Engine::Ref<Engine::Button> exitButton_;
  Engine::Ref<Engine::Transform> emptyState_;
  Engine::Ref<RewardListDialog> rewardDialog_;
  Engine::Ref<Engine::Sprite> walletBIcon_;
  Engine::Ref<Engine::Sprite> balanceIcon_;
  std::optional<TicketCount> tickets_;
  Engine::Ref<Engine::Text> countText_;
};

class TicketPrizeListPopup : public Engine::Behaviour {
  ENGINE_COMPONENT(TicketPrizeListPopup, Engine::Behaviour)
  ENGINE_FIELDS(cells_, walletBIcon_, balanceIcon_)
  ENGINE_INVOKABLE(Open, Close)

 public:
  TicketPrizeListPopup() = default;

  void Open();
  void Load();
  void Close();

  const std::vector<Engine::Ref<RewardCellView>>& Cells() const { return cells_; }
  const Engine::Ref<PopupWindow>& Window() const { return window_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::vector<Engine::Ref<RewardCellView>> cells_;
  Engine::Ref<Engine::Sprite> walletBIcon_;
  Engine::Ref<Engine::Sprite> balanceIcon_;
  Engine::Ref<PopupWindow> window_;
};

}  // namespace Tarv::UI
