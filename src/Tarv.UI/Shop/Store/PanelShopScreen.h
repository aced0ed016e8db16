#pragma once
// The hub's item shop: the catalog (ShopCatalog) loads the offer list (ActionPanelApiC::Get1122)
// and every offer's shop definition and icon; the screen (PanelShopScreen) shows the entries by
// category in pages of seven cells (ShopEntryCell), the selected entry's detail and contents,
// and sells it for the balance (kind A) or wallet value B (any other kind) after a
// confirmation (Post1123). The start-up component (ShopSceneController) waits for the catalog,
// resets the screen and hides the overlay; a failed catalog load hides it too and goes to the
// error handler, so the player is never left under the overlay.
// The shop sits in the hub as a root object placed hidden; the launcher opens it
// (SmallPanelTarget) and its exit closes it again.
// Owned by: their GameObjects (catalog and screen exist once). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/CountedItemCell.h"
#include "Tarv.UI/Kit/Cells/EntryAsset.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Kit/Scenes/SmallPanelLink.h"
#include "Tarv.UI/Kit/Widgets/SpawnedVisualView.h"
#include "engine/content/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::Dto {
struct ShopOfferRecord1122;
}

namespace Tarv::UI::Panels {

// A shop definition: the item's id, name and description (the base's), its category number
// (1 to 3 for the three category tabs), the three numbers of its icon's key and the items it
// contains.
class ShopOfferDefinition final : public Data::DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(ShopOfferDefinition, Data::DataDefinition)
  ENGINE_ASSET_FIELDS(CategoryNumber, IconKeyA, IconKeyB, IconKeyC, Contents)

 public:
  ShopOfferDefinition() = default;

  std::int32_t CategoryNumber = 0;
  std::int64_t IconKeyA = 0;
  std::int64_t IconKeyB = 0;
  std::int64_t IconKeyC = 0;
  std::vector<Engine::Ref<EntryAsset>> Contents;
};

// One offered item.
struct ShopEntry {
  Engine::Ref<ShopOfferDefinition> definition;
  std::int64_t priceB = 0;
  std::int64_t priceA = 0;
  std::string currencyKind;
  bool requiresStatusA = false;
  bool owned = false;
  Engine::Ref<Engine::Sprite> icon;

  // Kind A pays price A from the balance; every other kind pays price B from wallet value B.
  bool IsKindA() const;
  bool IsKindB() const;
  const std::string& Id() const;
};

class ShopCatalog final : public Core::SingletonBehaviour<ShopCatalog> {
  ENGINE_COMPONENT(ShopCatalog, Core::SingletonBehaviour<ShopCatalog>)

 public:
  ShopCatalog() = default;

  // Clears and refills the entries; the request's failure faults the task (entries empty).
  Engine::Task<void> LoadAsync();
  // None when the record's definition is missing (a warning line).
  static Engine::Task<std::shared_ptr<ShopEntry>> LoadEntryAsync(Dto::ShopOfferRecord1122 record);
  // The definition of a shop id, or none.
  static Engine::Task<Engine::Ref<ShopOfferDefinition>> LoadDefinitionAsync(std::string id);

  // The entries themselves for the all-categories key; else those of the key's category.
  std::vector<std::shared_ptr<ShopEntry>> GetByCategory(std::string_view key) const;
  static std::int32_t CategoryIndex(std::string_view key);
  // The first entry of this id becomes owned; none when no entry has it.
  std::shared_ptr<ShopEntry> MarkOwned(std::string_view id);

  const std::vector<std::shared_ptr<ShopEntry>>& Entries() const { return entries_; }

 private:
  std::vector<std::shared_ptr<ShopEntry>> entries_;
};

class ShopEntryCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(ShopEntryCell, Engine::Behaviour)
  ENGINE_FIELDS(nameText_, statusMarker_, priceTextA_, priceTextB_, ownedMarker_, selectionFrame_,
                hoverHighlight_)
  ENGINE_INVOKABLE(OnClick, ShowHover, HideHover)

 public:
  ShopEntryCell() = default;

  void Bind(std::shared_ptr<ShopEntry> entry, std::function<void(std::shared_ptr<ShopEntry>)> callback);
  void OnClick();
  void ShowHover();
  void HideHover();
  void SetSelected(bool value);

  const std::shared_ptr<ShopEntry>& Entry() const { return entry_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Text>& PriceTextA() const { return priceTextA_; }
  const Engine::Ref<Engine::Text>& PriceTextB() const { return priceTextB_; }
  const Engine::Ref<Engine::GameObject>& OwnedMarker() const { return ownedMarker_; }
  const Engine::Ref<Engine::GameObject>& StatusMarker() const { return statusMarker_; }
  const Engine::Ref<Engine::GameObject>& SelectionFrame() const { return selectionFrame_; }

 private:
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::GameObject> statusMarker_;
  Engine::Ref<Engine::Text> priceTextA_;
  Engine::Ref<Engine::Text> priceTextB_;
  Engine::Ref<Engine::GameObject> ownedMarker_;
  Engine::Ref<Engine::GameObject> selectionFrame_;
  Engine::Ref<Engine::GameObject> hoverHighlight_;
  std::function<void(std::shared_ptr<ShopEntry>)> callback_;
  std::shared_ptr<ShopEntry> entry_;
};

class PanelShopScreen final : public Core::SingletonBehaviour<PanelShopScreen> {
  ENGINE_COMPONENT(PanelShopScreen, Core::SingletonBehaviour<PanelShopScreen>)
  ENGINE_FIELDS(tabs_, pager_, cells_, previewHost_, previewScale_, previewSortingLayer_,
                previewSortingOrder_, nameText_, descriptionText_, iconImage_, contentCells_,
                lockBadge_, buyButton_)
  ENGINE_INVOKABLE(OnBuyClicked, ShowAll, ClearPreview)

 public:
  PanelShopScreen() = default;

  void SelectCategory(const std::string& key);
  void SetPage(std::int32_t page);
  void RefreshPage();
  void Select(std::shared_ptr<ShopEntry> entry);
  void ShowDetail(const std::shared_ptr<ShopEntry>& entry);
  Engine::Task<void> LoadPreview(std::shared_ptr<ShopEntry> entry);
  void ShowContents(const std::vector<Engine::Ref<EntryAsset>>* contents);
  void ClearDetail();
  void ClearPreview();
  void ShowAll();
  void OnBuyClicked();
  void PurchaseAsync();

  std::int32_t CurrentPage() const { return currentPage_; }
  const std::string& CurrentCategory() const { return currentCategory_; }
  const std::vector<std::shared_ptr<ShopEntry>>& Shown() const { return shown_; }
  const std::shared_ptr<ShopEntry>& Selected() const { return selected_; }
  const std::vector<Engine::Ref<ShopEntryCell>>& Cells() const { return cells_; }
  const Engine::Ref<PagerControl>& Pager() const { return pager_; }
  const Engine::Ref<Engine::Button>& BuyButton() const { return buyButton_; }
  const Engine::Ref<Engine::GameObject>& LockBadge() const { return lockBadge_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Ref<KeyedTabStrip> tabs_;
  Engine::Ref<PagerControl> pager_;
  std::vector<Engine::Ref<ShopEntryCell>> cells_;
  Engine::Ref<Engine::GameObject> previewHost_;
  float previewScale_ = 85.0f;
  std::string previewSortingLayer_ = "Default";
  std::int32_t previewSortingOrder_ = 7;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> descriptionText_;
  Engine::Ref<Engine::Image> iconImage_;
  std::vector<Engine::Ref<CountedItemCell>> contentCells_;
  Engine::Ref<Engine::GameObject> lockBadge_;
  Engine::Ref<Engine::Button> buyButton_;

  std::int32_t currentPage_ = 1;
  std::string currentCategory_;
  std::vector<std::shared_ptr<ShopEntry>> shown_;
  std::shared_ptr<ShopEntry> selected_;
  Engine::Ref<SpawnedVisualView> preview_;
};

class ShopSceneController final : public Engine::Behaviour, public SmallPanelTarget {
  ENGINE_COMPONENT(ShopSceneController, Engine::Behaviour)
  ENGINE_FIELDS(exitButton_)
  ENGINE_INVOKABLE(Open, Exit)

 public:
  ShopSceneController() = default;

  // The launcher's way in: shows the shop and loads the catalog under the overlay.
  void Open() override;
  void Exit();
  void InitAsync();

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Button> exitButton_;
};

}  // namespace Tarv::UI::Panels
