#pragma once
// One cell of the shop page and the item view of the quantity popup: an item slot with the
// item's name, the price in one of two currencies, the required level, an owned marker and
// lock markers.
// Its three click handlers (wired in data) raise events carrying the definition; a click
// the player's last known funds cannot pay opens the matching shortage link popup instead.
// Selecting a cell deselects every other enabled shop cell through one static event.
// The funds and mode are those of the last Setup, so the shortage tests use the values of
// the last redraw.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Core/DisplayRecord.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/ItemSlotView.h"
#include "Tarv.UI/Kit/Tooltips/TooltipTrigger.h"
#include "engine/runtime/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class ShopItemCell final : public TooltipTrigger {
  ENGINE_COMPONENT(ShopItemCell, TooltipTrigger)
  ENGINE_FIELDS(walletPriceGroup_, balancePriceGroup_, slotView_, walletPriceText_,
                balancePriceText_, levelText_, ownedMarker_, levelLock_, nameText_,
                tradeButtonText_)
  ENGINE_INVOKABLE(OnWalletPurchaseClicked, OnBalancePurchaseClicked, OnSelectClicked)

 public:
  using Definition = Engine::Ref<Data::DataDefinition>;
  using DefinitionEvent = Engine::Event<Definition>;

  ShopItemCell() = default;

  // Shared by every cell: raised with the cell that was selected.
  static Engine::Event<Engine::Ref<ShopItemCell>>& CellSelected();

  void Setup(const Definition& definition, bool owned, std::int64_t playerLevel, bool hasStatus,
             std::int64_t balance, std::int64_t walletValue, std::string mode, bool showPrices);
  // The wallet price in buy mode, the sell price in any other mode.
  std::int64_t GetUnitPrice() const;

  void OnWalletPurchaseClicked();
  void OnBalancePurchaseClicked();
  void OnSelectClicked();
  void OnOtherCellSelected(Engine::Ref<ShopItemCell> cell);

  void SetSelected(bool value);
  void SetCount(std::int64_t count);
  void SetVisible(bool value);

  std::optional<Core::DisplayRecord> GetTooltipData() override;

  DefinitionEvent& WalletPurchase() { return walletPurchaseEvent_; }
  DefinitionEvent& BalancePurchase() { return balancePurchaseEvent_; }
  DefinitionEvent& Select() { return selectEvent_; }

  const Definition& GetDefinition() const { return definition_; }
  const std::string& Mode() const { return mode_; }
  const Engine::Ref<ItemSlotView>& SlotView() const { return slotView_; }
  const Engine::Ref<Engine::GameObject>& WalletPriceGroup() const { return walletPriceGroup_; }
  const Engine::Ref<Engine::GameObject>& BalancePriceGroup() const { return balancePriceGroup_; }
  const Engine::Ref<Engine::Text>& WalletPriceText() const { return walletPriceText_; }
  const Engine::Ref<Engine::Text>& BalancePriceText() const { return balancePriceText_; }
  const Engine::Ref<Engine::Text>& LevelText() const { return levelText_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Text>& TradeButtonText() const { return tradeButtonText_; }
  const Engine::Ref<Engine::GameObject>& OwnedMarker() const { return ownedMarker_; }
  const Engine::Ref<Engine::GameObject>& LevelLock() const { return levelLock_; }

  // For cells built in code.
  void Wire(Engine::Ref<Engine::GameObject> walletGroup,
            Engine::Ref<Engine::GameObject> balanceGroup, Engine::Ref<ItemSlotView> slot,
            Engine::Ref<Engine::Text> walletText, Engine::Ref<Engine::Text> balanceText,
            Engine::Ref<Engine::Text> levelText, Engine::Ref<Engine::GameObject> owned,
            Engine::Ref<Engine::GameObject> lock);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::GameObject> walletPriceGroup_;
  Engine::Ref<Engine::GameObject> balancePriceGroup_;
  Engine::Ref<ItemSlotView> slotView_;
  Engine::Ref<Engine::Text> walletPriceText_;
  Engine::Ref<Engine::Text> balancePriceText_;
  Engine::Ref<Engine::Text> levelText_;
  Engine::Ref<Engine::GameObject> ownedMarker_;
  Engine::Ref<Engine::GameObject> levelLock_;
  // The item's display name, and the label of the wallet group's button (it buys in buy
  // mode and sells in sell mode); both optional.
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> tradeButtonText_;
  DefinitionEvent walletPurchaseEvent_;
  DefinitionEvent balancePurchaseEvent_;
  DefinitionEvent selectEvent_;
  std::string mode_;
  std::int64_t walletValue_ = 0;
  std::int64_t balanceValue_ = 0;
  Definition definition_;
  Engine::EventToken selectedToken_;
};

}  // namespace Tarv::UI
