#pragma once
// The points shop: every item has a points price and a balance price. The player selects an
// item and presses buy; the shop pays with points when there are enough of them and with the
// balance otherwise (too little balance: the balance link popup, nothing sent), asks to
// confirm, sends one purchase with the pay mode and then applies it itself: the points or the
// balance go down by the price, the item's count is added to the stackables, and change
// events tell the other views. The points text is read back by a parse that cannot throw: a
// text that is not a number counts as 0 points.
// Owned by: its prefab (screen and panel on one object). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.UI/Kit/Lists/ListRecords.h"
#include "Tarv.UI/Kit/Lists/PooledListEvents.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// The player's points as the router hands them over; the shop lowers them after a payment.
struct PointsRecord {
  std::int32_t Points = 0;
};

// An item of the shop with the purchase id the backend takes back.
struct PointsShopOffer {
  PointsShopItem Item;
  std::string PurchaseId;
};

class PointsShopPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(PointsShopPanel, Engine::Behaviour)
  ENGINE_FIELDS(pointsText_, balanceText_, buyButton_, itemContainer_, itemCellPrefab_)

 public:
  void SetData(std::shared_ptr<PointsRecord> points, std::vector<PointsShopOffer> items);
  void Select(const PointsShopItem& item);
  void ClearSelection();
  void OnBuyClicked();
  void RaiseBuy();
  const PointsShopOffer* SelectedItem() const;
  const std::string& PayMode() const { return payMode_; }

  // The points text read back: digits with an optional sign, else 0 (never throws).
  static std::int32_t ReadPoints(std::string_view text);
  // The pay mode for the points the player has: points when they reach the price.
  static std::string_view PayModeFor(std::int32_t points, std::int32_t pointsPrice);

  std::function<void(const PointsShopOffer&, const std::string&)> buy;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Redraw();
  void OnPointsChanged(const PointsChanged& event);
  void OnBalanceChanged(const Managers::BalanceChanged& event);

  Engine::Ref<Engine::Text> pointsText_;
  Engine::Ref<Engine::Text> balanceText_;
  Engine::Ref<Engine::Button> buyButton_;
  Engine::Ref<Engine::GameObject> itemContainer_;
  Engine::Ref<Engine::GameObject> itemCellPrefab_;
  std::string payMode_;
  std::shared_ptr<PointsRecord> points_;
  std::vector<PointsShopOffer> items_;
  std::optional<std::int32_t> selected_;
  Core::TypeEventBus::Handler<PointsChanged> pointsHandler_{
      [this](const PointsChanged& event) { OnPointsChanged(event); }};
  Core::TypeEventBus::Handler<Managers::BalanceChanged> balanceHandler_{
      [this](const Managers::BalanceChanged& event) { OnBalanceChanged(event); }};
};

class PointsShopScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(PointsShopScreen, Engine::Behaviour)
  ENGINE_INVOKABLE(Close)

 public:
  void Open(std::shared_ptr<PointsRecord> points);
  void Close();
  void Refresh();
  void OnBuyRequested(const PointsShopOffer& item, const std::string& payMode);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindParts();

  std::shared_ptr<PointsRecord> points_;
  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<PointsShopPanel> panel_;
};

}  // namespace Tarv::UI
