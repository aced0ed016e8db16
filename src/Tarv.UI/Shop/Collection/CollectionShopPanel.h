#pragma once
// The collection shop: a catalogue of collectible items read from one backend list, each entry
// with the player's progress towards it, whether it is available and owned, and an offer (a
// price in the account balance or in wallet B, and a collection level it needs). Entries are
// grouped behind category tabs (two open to everyone, the others only once the profile chose
// them) and paged twelve to a page in cells; the selected entry shows in the detail pane with
// its requirement and price checks. When both pass and the entry is available and not owned,
// the action button asks for confirmation and buys the offer in one screen action: on success
// the price is debited locally, the catalogue reloaded with the bought entry selected again, and
// an info popup confirms; a refused purchase says so and charges nothing.
// When the scene loader is bringing this scene up, the panel reports its loading status and,
// two frames after its first draw, that the scene is ready.
// Owned by: its GameObject (single instance in its scene). Thread: main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Models/Records/CollectionPanel.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Shop/Lists/ShopWidgets.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class NoticePopup;

class CollectionShopPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(CollectionShopPanel, Engine::Behaviour)
  ENGINE_FIELDS(itemDetail_, offerDetail_, pager_, nameText_, categoryBadge_, cells_, emptyObject_,
                detailObjects_, purchaseGroupA_, purchaseGroupB_, noPurchaseGroup_, itemIcon_,
                unavailableObject_, availableObject_, requirementText_, requirementMet_,
                requirementShort_, priceText_, fundsSufficient_, fundsShort_, actionButton_,
                tabStrip_, backButton_)
  ENGINE_INVOKABLE(OnActionClicked, GoHome)

 public:
  using Entry = Models::CollectionEntry;
  static constexpr std::int32_t kPageSize = 12;

  CollectionShopPanel() = default;

  // Reads the catalogue and its definitions, then shows the tab's category (an empty or hidden
  // tab: the first shown one) and, when an entry id is given, selects that entry. Completes
  // after the draw or after a failure was reported.
  Engine::Task<void> LoadAsync(std::string tabKey, std::string entryId);

  void ShowCategory(std::string key);
  void ShowPage(std::int32_t page);
  void OnActionClicked();
  void OnCellClicked(const Engine::Ref<Data::DataDefinition>& definition);
  void SelectEntryById(const std::string& itemId);
  void ShowDetail(const Entry& entry);
  void ShowPurchaseState(const Entry& entry, const Engine::Ref<Data::DataDefinition>& item,
                         const Engine::Ref<Data::DataDefinition>& offer);
  void HideDetail();
  void ClearDetail(bool alsoGroups);
  void SetDetailGroups(bool purchase, bool noPurchase);
  void SetEmptyVisible(bool visible);
  void ResetCells();
  void RefreshTabs();
  std::string ResolveTabKey(const std::string& key) const;
  std::string GetDefaultTabKey() const;
  Engine::Ref<Data::DataDefinition> GetDefinition(const std::optional<std::string>& id) const;
  static bool IsOpenCategory(std::string_view key);
  // The confirmed purchase of the offer (the notice's confirm action).
  void Purchase(Models::EntryGrant offer);
  void ShowInfo(std::string_view title, std::string message);
  void GoHome();
  static void OpenContentScene();

  // ---- State (for the scene and tests)
  const std::optional<Models::CollectionPanel>& Catalog() const { return catalog_; }
  const std::vector<Entry>& FilteredEntries() const { return filtered_; }
  const std::optional<Entry>& SelectedEntry() const { return selected_; }
  std::int32_t CurrentPage() const { return currentPage_; }
  const std::vector<Engine::Ref<ProgressItemCell>>& Cells() const { return cells_; }
  const Engine::Ref<PagerControl>& Pager() const { return pager_; }
  const Engine::Ref<KeyedTabStrip>& TabStrip() const { return tabStrip_; }
  const Engine::Ref<Engine::GameObject>& EmptyObject() const { return emptyObject_; }
  const Engine::Ref<Engine::Button>& ActionButton() const { return actionButton_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Text>& PriceText() const { return priceText_; }
  const Engine::Ref<Engine::Text>& RequirementText() const { return requirementText_; }
  const Engine::Ref<Engine::GameObject>& RequirementShort() const { return requirementShort_; }
  const Engine::Ref<Engine::GameObject>& FundsShort() const { return fundsShort_; }
  const Engine::Ref<Engine::GameObject>& NoPurchaseGroup() const { return noPurchaseGroup_; }
  const Engine::Ref<Engine::GameObject>& PurchaseGroupA() const { return purchaseGroupA_; }
  bool LoadedByLoader() const { return loadedByLoader_; }
  bool ReadySignalStarted() const { return readySignalStarted_; }

 protected:
  void Start() override;

 private:
  static Engine::Task<void> StartAsync(Engine::Ref<CollectionShopPanel> self);
  static Engine::Task<void> ApplyCatalogAsync(Engine::Ref<CollectionShopPanel> self,
                                              Models::CollectionPanel catalog, std::string tabKey,
                                              std::string entryId);
  void AddListeners();
  void ReportLoadStatus(bool done);
  void BeginReadySignal();
  Engine::Coroutine SignalReadyLater();
  Engine::Coroutine LogPopupStateLater(Engine::Ref<NoticePopup> popup);
  static void Log(std::string_view text);
  std::optional<std::size_t> IndexOfItem(const std::optional<std::string>& itemId) const;

  Engine::Ref<DefinitionDetailView> itemDetail_;
  Engine::Ref<DefinitionDetailView> offerDetail_;
  Engine::Ref<PagerControl> pager_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<KeyedSpriteBadge> categoryBadge_;
  std::vector<Engine::Ref<ProgressItemCell>> cells_;
  Engine::Ref<Engine::GameObject> emptyObject_;
  std::vector<Engine::Ref<Engine::GameObject>> detailObjects_;
  Engine::Ref<Engine::GameObject> purchaseGroupA_;
  Engine::Ref<Engine::GameObject> purchaseGroupB_;
  Engine::Ref<Engine::GameObject> noPurchaseGroup_;
  Engine::Ref<ItemIconView> itemIcon_;
  Engine::Ref<Engine::GameObject> unavailableObject_;
  Engine::Ref<Engine::GameObject> availableObject_;
  Engine::Ref<Engine::Text> requirementText_;
  Engine::Ref<Engine::GameObject> requirementMet_;
  Engine::Ref<Engine::GameObject> requirementShort_;
  Engine::Ref<Engine::Text> priceText_;
  Engine::Ref<Engine::GameObject> fundsSufficient_;
  Engine::Ref<Engine::GameObject> fundsShort_;
  Engine::Ref<Engine::Button> actionButton_;
  Engine::Ref<KeyedTabStrip> tabStrip_;
  // The way back to the hub (optional).
  Engine::Ref<Engine::Button> backButton_;

  std::optional<Models::CollectionPanel> catalog_;
  std::map<std::string, Engine::Ref<Data::DataDefinition>> definitions_;
  std::vector<Entry> filtered_;
  std::optional<Entry> selected_;
  std::int32_t currentPage_ = 1;
  bool loadedByLoader_ = false;
  bool readySignalStarted_ = false;
  std::int32_t loaderRequestId_ = 0;
};

}  // namespace Tarv::UI
