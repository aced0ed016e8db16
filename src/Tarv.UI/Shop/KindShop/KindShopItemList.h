#pragma once
// The kind shop's paged list: one tab per kind, seven cells per page. KindShopItemCell shows one
// item owned (a mark), owned for a time (a countdown read from the inventory's counter every
// 0.2 s) or not owned (the requirements and the price, each marked met or not, and a blocked
// overlay when it cannot be bought now). A click selects the cell, drops the others' selection
// and shows the item in the detail panel. KindIconView shows a kind's icon.
// Owned by: their GameObjects. Thread: main thread.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Shop/KindShop/KindShopItemDefinition.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Shop/KindShop/KindShopRules.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {


class KindIconView final : public Engine::Behaviour {
  ENGINE_COMPONENT(KindIconView, Engine::Behaviour)
  ENGINE_FIELDS(sprites_)

 public:
  // Kind keys 1 to 5, then the icon keys of kinds 6 and 7; any other key changes nothing.
  void SetKind(std::string_view key);

 private:
  std::vector<Engine::Ref<Engine::Sprite>> sprites_;
};

class KindShopItemCell final : public Engine::Behaviour,
                               public Engine::IPointerEnterHandler,
                               public Engine::IPointerExitHandler {
  ENGINE_COMPONENT(KindShopItemCell, Engine::Behaviour)
  ENGINE_FIELDS(nameText_, notOwnedGroup_, ownedMark_, hoverObject_, blockedOverlay_,
                selectionObject_, icon_, statusRow_, statusMetMark_, statusUnmetMark_,
                statusMetSprite_, statusUnmetSprite_, prerequisiteIcon_, prerequisiteMetMark_,
                prerequisiteUnmetMark_, requiredValueText_, valueMetMark_, valueUnmetMark_,
                walletPriceGroup_, walletPriceText_, walletAffordableMark_, walletShortMark_,
                balancePriceGroup_, balancePriceText_, balanceAffordableMark_, balanceShortMark_,
                timerGroup_, timerText_, button_, locked_)
  ENGINE_INVOKABLE(Select, ShowBlocked, HideBlocked)

 public:
  static constexpr float kCountdownPeriod = 0.2f;
  // Raised by every selecting cell; every enabled cell listens.
  static Engine::Event<Engine::Ref<KindShopItemDefinition>>& SelectionChanged();

  void Set(Engine::Ref<KindShopItemDefinition> item);
  // The same with the player's figures given (the list reads them once per page).
  void Set(Engine::Ref<KindShopItemDefinition> item, const KindShopPlayer& player);
  void Select();
  void OnOtherSelected(Engine::Ref<KindShopItemDefinition> item);
  void StartCountdown(std::int64_t remainingSeconds);
  void ShowBlocked();
  void HideBlocked();
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

  const Engine::Ref<KindShopItemDefinition>& Item() const { return item_; }
  bool IsBlocked() const;
  bool IsOwnedShown() const;
  bool IsTimerShown() const;
  bool IsSelected() const;
  bool CountdownRunning() const { return countdown_.IsRunning(); }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Text>& TimerText() const { return timerText_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowRequirements(const KindShopPlayer& player);
  void StopCountdown();
  Engine::Coroutine CountdownRoutine();

  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::GameObject> notOwnedGroup_;
  Engine::Ref<Engine::GameObject> ownedMark_;
  Engine::Ref<Engine::GameObject> hoverObject_;
  Engine::Ref<Engine::GameObject> blockedOverlay_;
  Engine::Ref<Engine::GameObject> selectionObject_;
  Engine::Ref<ItemIconView> icon_;
  Engine::Ref<Engine::Image> statusRow_;
  Engine::Ref<Engine::GameObject> statusMetMark_;
  Engine::Ref<Engine::GameObject> statusUnmetMark_;
  Engine::Ref<Engine::Sprite> statusMetSprite_;
  Engine::Ref<Engine::Sprite> statusUnmetSprite_;
  Engine::Ref<ItemIconView> prerequisiteIcon_;
  Engine::Ref<Engine::GameObject> prerequisiteMetMark_;
  Engine::Ref<Engine::GameObject> prerequisiteUnmetMark_;
  Engine::Ref<Engine::Text> requiredValueText_;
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
  Engine::Ref<Engine::GameObject> timerGroup_;
  Engine::Ref<Engine::Text> timerText_;
  Engine::Ref<Engine::Button> button_;
  bool locked_ = false;

  Engine::CoroutineHandle countdown_;
  Engine::EventToken selectionToken_;
  bool hovered_ = false;
  Engine::Ref<KindShopItemDefinition> item_;
};

class KindShopItemList final : public Engine::Behaviour {
  ENGINE_COMPONENT(KindShopItemList, Engine::Behaviour)
  ENGINE_FIELDS(kindTabs_, pager_, cells_)

 public:
  void SelectKind(const std::string& key);
  void ShowPage(std::int32_t page);
  void Refresh() { ShowPage(currentPage_); }

  std::int32_t CurrentPage() const { return currentPage_; }
  const std::vector<Engine::Ref<KindShopItemDefinition>>& CurrentItems() const { return items_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Cells() const { return cells_; }
  const Engine::Ref<KeyedTabStrip>& KindTabs() const { return kindTabs_; }
  // Tests and the benchmark: the list shows these items without a catalogue.
  void SetItems(std::vector<Engine::Ref<KindShopItemDefinition>> items) { items_ = std::move(items); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Ref<KeyedTabStrip> kindTabs_;
  Engine::Ref<PagerControl> pager_;
  std::vector<Engine::Ref<Engine::GameObject>> cells_;
  std::int32_t currentPage_ = 1;
  std::vector<Engine::Ref<KindShopItemDefinition>> items_;
};

}  // namespace Tarv::UI
