#pragma once
// The collection scene's screen: nine categories chosen on a tab strip, twelve items a page in
// a fixed set of item cells with a pager, the purchase panel and a success message. The items
// come from the scene's catalogue; choosing an appearance item tries it on the scene's preview
// (only when that kind does not wear it already); choosing to buy opens the purchase panel,
// whose confirmation buys through AccountApi::Post406 under the overlay and mirrors the
// purchase locally: the currency item raises wallet value C, anything else goes into the
// inventory, and wallet value F pays quantity x price. Category and page changes clear the
// tried item's highlight, not what the preview wears.
// Owned by: its GameObject (one per scene). Thread: main thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Shop/Collection/CategoryItemCell.h"
#include "Tarv.UI/Shop/Collection/CollectionCatalogue.h"
#include "Tarv.UI/Shop/Collection/PurchaseDetailPanel.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

class CategoryCollectionScreen final : public Core::SingletonBehaviour<CategoryCollectionScreen> {
  ENGINE_COMPONENT(CategoryCollectionScreen, Core::SingletonBehaviour<CategoryCollectionScreen>)
  ENGINE_FIELDS(categoryTabs_, pager_, cellObjects_, detailPanel_, successDialog_)
  ENGINE_INVOKABLE(RestoreSavedOutfit)

 public:
  using Definition = Engine::Ref<Data::DataDefinition>;
  static constexpr float kPageSize = 12.0f;

  CategoryCollectionScreen();

  void BindControls();
  // Run once by the scene entry after the catalogue loaded; failures reach that caller.
  Engine::Task<void> InitialiseAsync();
  void SetCategory(std::string key);
  void OnPageChanged(std::int32_t page);
  void ShowPage();
  bool IsOwned(const std::optional<std::string>& id) const;
  void TryOn(Definition definition);
  void ShowPurchaseDetail(Definition definition);
  void OnPurchaseConfirmed(std::int32_t quantity);
  void PurchaseAsync(std::int64_t quantity);
  // The reset control: puts the saved parts back on the preview.
  void RestoreSavedOutfit() { RestoreSavedOutfitAsync().Forget(); }
  Engine::Task<void> RestoreSavedOutfitAsync();

  // The number of pages for a list of that many items.
  static std::int32_t PageCount(std::size_t items);

  // ---- State (for the scene and tests)
  const std::string& CurrentCategory() const { return currentCategory_; }
  std::int32_t CurrentPage() const { return currentPage_; }
  const CollectionCatalogue::List& CurrentList() const { return currentList_; }
  const Definition& SelectedItem() const { return selectedItem_; }
  const Definition& PurchaseTarget() const { return purchaseTarget_; }
  const std::array<std::optional<std::string>, 5>& SavedPartIds() const { return savedPartIds_; }
  const std::array<std::optional<std::string>, 4>& WornPartIds() const { return wornPartIds_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& CellObjects() const { return cellObjects_; }
  const Engine::Ref<PagerControl>& Pager() const { return pager_; }
  const Engine::Ref<KeyedTabStrip>& CategoryTabs() const { return categoryTabs_; }
  const Engine::Ref<PurchaseDetailPanel>& DetailPanel() const { return detailPanel_; }

  // For screens built in code: set before the object wakes.
  void Wire(Engine::Ref<KeyedTabStrip> tabs, Engine::Ref<PagerControl> pager,
            std::vector<Engine::Ref<Engine::GameObject>> cells,
            Engine::Ref<PurchaseDetailPanel> detailPanel) {
    categoryTabs_ = std::move(tabs);
    pager_ = std::move(pager);
    cellObjects_ = std::move(cells);
    detailPanel_ = std::move(detailPanel);
  }

 protected:
  void Awake() override;

 private:
  using DefinitionGetter = CollectionCatalogue::Getter CollectionCatalogue::Getters::*;
  Engine::Task<void> LoadSavedPartAsync(std::optional<std::string> id, std::size_t slot,
                                        DefinitionGetter getter);
  Engine::Task<void> RestoreSavedPartAsync(std::size_t slot, DefinitionGetter getter,
                                           std::size_t wornIndex);
  void ShowSuccess();

  Engine::Ref<KeyedTabStrip> categoryTabs_;
  Engine::Ref<PagerControl> pager_;
  std::vector<Engine::Ref<Engine::GameObject>> cellObjects_;
  // The item cell of each cell object, by position (found once, when the controls are bound).
  std::vector<Engine::Ref<CategoryItemCell>> cells_;
  Engine::Ref<PurchaseDetailPanel> detailPanel_;
  // Optional: without one the kit's message dialog is fetched by name.
  Engine::Ref<MessageDialog> successDialog_;

  std::array<std::optional<std::string>, 5> savedPartIds_;
  std::unordered_map<std::string, std::string> inventoryCategoryOf_;
  std::array<std::optional<std::string>, 4> wornPartIds_;
  bool hasStatus_ = false;
  std::int64_t playerValue_ = 0;
  std::int32_t currentPage_ = 1;
  std::string currentCategory_;
  CollectionCatalogue::List currentList_;
  Definition selectedItem_;
  Definition purchaseTarget_;
  bool bound_ = false;
};

}  // namespace Tarv::UI
