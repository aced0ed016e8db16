#pragma once
// The loadout editing screen: a tab strip chooses one of the five slot categories, three
// stackable lists or the colour panel; a list shows page by page in a fixed set of pooled
// cells; picking a slot item puts it into its slot and on the character preview; saving sends
// the five ids and the colour code in one call and applies them to the player state.
// Tab loads overlap: a request token (raised by every switch, by disabling and by Clear) lets
// only the last switch show its list. The lists are the catalogue's own objects.
// Owned by: its GameObject (placed in the loadout editor panel). Thread: main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Character/Loadout/CatalogueCellView.h"
#include "Tarv.UI/Character/Loadout/CharacterPreviewPanel.h"
#include "Tarv.UI/Character/Loadout/LoadoutEvents.h"
#include "Tarv.UI/Character/Loadout/OwnedItemCatalogue.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Shop/KindShop/OverlayMessages.h"
#include "Tarv.UI/Kit/Widgets/OneShotNotifier.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::DataScreens {

class MultiListScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(MultiListScreen, Engine::Behaviour)
  ENGINE_FIELDS(tabStrip_, pager_, preview_, cells_, listArea_, secondListArea_, colourPanel_)

 public:
  using Item = Engine::Ref<Data::DataDefinition>;
  using Items = std::vector<Item>;
  using Id = std::optional<std::string>;
  static constexpr float kPageSize = 10.0f;

  MultiListScreen() = default;

  struct Parts {
    Engine::Ref<KeyedTabStrip> tabStrip;
    Engine::Ref<PagerControl> pager;
    Engine::Ref<CharacterPreviewPanel> preview;
    std::vector<Engine::Ref<Engine::GameObject>> cells;
    Engine::Ref<Engine::GameObject> listArea;
    Engine::Ref<Engine::GameObject> secondListArea;
    Engine::Ref<Engine::GameObject> colourPanel;
  };
  void SetParts(Parts parts);

  void ResetSelection();
  void WireEvents();
  // Reads the loadout, awaits the load (the preview's own when none), opens the first tab.
  Engine::Task<void> OpenAsync(std::optional<Engine::Task<void>> load);
  void LoadFromLoadout();
  void OnTabSelected(const std::string& key);
  Engine::Task<void> SelectCategoryAsync(std::string key);
  void ShowPage(std::int32_t page);
  void RenderPage();
  void SelectItem(const Item& item);
  void TryOn(const Item& item);
  void RevertToSaved();
  void ApplyColourToPreview(const std::string& colourCode);
  void OnSwatchTriggered(const Engine::Ref<OneShotNotifier>& swatch);
  bool HasUnsavedChanges() const;
  // Sends and applies the loadout, then calls the callback; at once when nothing changed.
  // A failure goes to the error handler: the selection stays, the callback is not called.
  void Save(std::function<void()> callback);
  void StoreAsPreset(const std::string& key);
  void Clear();
  bool IsSlotCategory() const;
  bool IsSelected(const Id& id) const;
  std::int64_t GetOwnedCount(const Item& item) const;
  Engine::Task<void> GetPreviewLoadTask();
  Engine::Task<void> RefreshStackables();
  // ---- Item actions (a cell's click), the first rule that matches wins: the special item's
  // popup, the item sell popup for the first id list, the item sell panel for the second, a
  // confirmed use of one unit for the use set, the consumable use popup for the consumable;
  // other items are left alone.
  void OnCellClicked(const Item& item);
  void ConfirmUse(const Item& item);
  // Spends one unit (one call, no retry): the amount drops by one and the player is told; the
  // backend's not-usable code (whatever the status) shows the information popup, any other
  // failure the error report, and the amount stays.
  void UseItem(const Item& item);
  void ShowInfo();

  // ---- State (read by the panel and the tests)
  const std::string& CurrentCategory() const { return currentCategory_; }
  std::int32_t Page() const { return page_; }
  const std::string& ColourCode() const { return colourCode_; }
  const Item& SelectedItem(std::int32_t slot) const { return selected_.at(slot); }
  const Id& SavedId(std::int32_t index) const { return saved_.at(index); }
  const Items* CurrentList() const { return currentList_; }
  const Engine::Ref<CharacterPreviewPanel>& Preview() const { return preview_; }
  std::int32_t RequestToken() const { return requestToken_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static Engine::Task<void> SelectCategoryCore(Engine::Ref<MultiListScreen> self, std::string key,
                                               std::int32_t token);
  static Engine::Task<void> RefreshCore(Engine::Ref<MultiListScreen> self);
  void OnAmountChanged(const ItemAmountChanged& event);
  void OnInventoryDelta(const InventoryDelta& event);
  Engine::Ref<OwnedItemCatalogue> Catalogue() const;
  void SetListAreas(bool shown);
  std::array<Id, 6> Selection() const;
  // The cell view of cell i, its click and selection handlers bound on first use.
  Engine::Ref<CatalogueCellView> CellView(std::size_t i);

  Engine::Ref<KeyedTabStrip> tabStrip_;
  Engine::Ref<PagerControl> pager_;
  Engine::Ref<CharacterPreviewPanel> preview_;
  std::vector<Engine::Ref<Engine::GameObject>> cells_;
  Engine::Ref<Engine::GameObject> listArea_;
  Engine::Ref<Engine::GameObject> secondListArea_;
  Engine::Ref<Engine::GameObject> colourPanel_;
  // The views of cells_, found once: a page is refilled on every selection, and looking each
  // view up and binding its handlers again cost twice the refill itself.
  std::vector<Engine::Ref<CatalogueCellView>> cellViews_;

  std::array<Id, 6> shownIds_;
  std::int64_t playerLevel_ = 0;
  Engine::Ref<OneShotNotifier> activeSwatch_;
  std::string colourCode_;
  std::int32_t requestToken_ = 0;
  std::int32_t page_ = 1;
  std::string currentCategory_;
  Items emptyList_;
  const Items* currentList_ = &emptyList_;
  std::array<Item, 5> selected_;
  std::array<Id, 6> saved_;
  bool initialised_ = false;
};

}  // namespace Tarv::UI::DataScreens
