#pragma once
// The hub's shop: buy and sell modes over eight categories chosen by a tab strip, twelve
// items a page in a fixed set of shop cells with a pager; an empty page says so. Buy mode
// lists the catalogue's offer, sell mode what the player owns, does not wear and may sell.
// The tabs show their labels (ShopTexts::kTabLabels). Choosing a part tries it on the preview
// character; choosing to buy or sell opens the quantity popup, whose confirmation runs the
// trade as a screen action (overlay hidden inline before the success message; the local
// state changed from the request's own numbers after the call).
// Only items of category A (wallet) and B (balance) are charged locally on a purchase.
// Owned by: its GameObject (single instance). Thread: main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Shop/Store/QuantityPurchasePopup.h"
#include "Tarv.UI/Shop/Store/ShopCatalogue.h"
#include "Tarv.UI/Shop/Store/ShopItemCell.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class ShopScreen final : public Core::SingletonBehaviour<ShopScreen> {
  ENGINE_COMPONENT(ShopScreen, Core::SingletonBehaviour<ShopScreen>)
  ENGINE_FIELDS(categoryTabs_, modeTabs_, pager_, cells_, quantityPopup_, emptyText_)
  ENGINE_INVOKABLE(RestoreSavedParts)

 public:
  using Definition = Engine::Ref<Data::DataDefinition>;
  using DefinitionList = std::vector<Definition>;
  using Items = std::shared_ptr<const DefinitionList>;

  static constexpr float kItemsPerPage = 12.0f;

  ShopScreen();

  // Run by the shop scene entry after the catalogue loaded; failures reach that caller.
  Engine::Task<void> StartAsync();

  void OpenQuantityPopup(Definition definition);
  void TradeQuantity(std::int32_t quantity);
  void PreviewItem(Definition definition);
  void SelectCategory(std::string key);
  void SetPage(std::int32_t page);
  void SetMode(std::string key);
  // Puts the saved parts back on the preview character (the reset control).
  void RestoreSavedParts();
  Engine::Task<void> RestoreSavedPartsAsync();

  // ---- State (for the scene and tests)
  const std::optional<std::string>& Mode() const { return mode_; }
  const std::string& CurrentCategory() const { return currentCategory_; }
  std::int32_t CurrentPage() const { return currentPage_; }
  const DefinitionList& CurrentItems() const { return *items_; }
  const Definition& PreviewedItem() const { return previewedItem_; }
  const Definition& ChosenItem() const { return chosenItem_; }
  const std::array<std::optional<std::string>, 5>& SavedIds() const { return savedIds_; }
  const std::array<std::optional<std::string>, 4>& CurrentIds() const { return currentIds_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Cells() const { return cells_; }
  const Engine::Ref<PagerControl>& Pager() const { return pager_; }
  const Engine::Ref<KeyedTabStrip>& CategoryTabs() const { return categoryTabs_; }
  const Engine::Ref<KeyedTabStrip>& ModeTabs() const { return modeTabs_; }
  const Engine::Ref<Engine::Text>& EmptyText() const { return emptyText_; }

  // For screens built in code: set before the object wakes.
  void Wire(Engine::Ref<KeyedTabStrip> categoryTabs, Engine::Ref<KeyedTabStrip> modeTabs,
            Engine::Ref<PagerControl> pager, std::vector<Engine::Ref<Engine::GameObject>> cells,
            Engine::Ref<QuantityPurchasePopup> quantityPopup);

  // The inventory collection key of a shop category; none for any other key.
  static std::optional<std::string_view> InventoryCollection(std::string_view category);

 protected:
  void Awake() override;

 private:
  Engine::Task<void> LoadCategoryAsync(std::string key);
  void RefreshPage();
  bool IsOwned(const std::optional<std::string>& id) const;
  bool IsNotWorn(const Managers::InventoryEntry& entry) const;
  using FamilyLoader = ShopCatalogue::Loader ShopCatalogue::Loaders::*;
  Engine::Task<void> LoadSavedPartAsync(std::optional<std::string> id, std::size_t index,
                                        FamilyLoader loader);
  Engine::Task<void> RestorePartAsync(std::size_t index, FamilyLoader loader, int slot);
  Engine::Task<DefinitionList> LoadOwnedDefinitionsAsync(Managers::InventoryEntries entries,
                                                         FamilyLoader loader);
  void BuyAsync(std::int64_t quantity);
  void SellAsync(std::int64_t quantity);
  void ShowMessage(std::string_view title, std::string_view message);
  void WireCells();

  Engine::Ref<KeyedTabStrip> categoryTabs_;
  Engine::Ref<KeyedTabStrip> modeTabs_;
  Engine::Ref<PagerControl> pager_;
  std::vector<Engine::Ref<Engine::GameObject>> cells_;
  Engine::Ref<QuantityPurchasePopup> quantityPopup_;
  // Says so when the category and mode list nothing (optional).
  Engine::Ref<Engine::Text> emptyText_;

  std::array<std::optional<std::string>, 5> savedIds_;
  std::array<std::optional<std::string>, 4> currentIds_;
  bool hasStatus_ = false;
  std::int64_t playerLevel_ = 0;
  std::optional<std::string> mode_;
  std::int32_t currentPage_ = 1;
  std::string currentCategory_;
  Items items_;
  Definition previewedItem_;
  Definition chosenItem_;
};

}  // namespace Tarv::UI
