/*
 * Declares the three components that share one set of entries through shared pointers: the panel
 * owns the current list, and each item view keeps the entry it draws. Calls go downward from panel
 * to view to item view, and clicks come back up as events. The panel's EnsureInit has to run
 * before its view can be used, which Awake, Show and Hide take care of. The view collects its
 * banner list and price label in Awake, so draws before that leave those parts untouched.
 */
#pragma once
// The reward shop popup: the player spends a points balance the backend keeps for this shop.
//   RewardShopItemView  one entry of a page: its reward cell, badge, locked and owned marks,
//                       requirement and price (coloured by what the balance affords)
//   RewardShopView      the widgets: balance, featured entry with its own buy button, progress
//                       text and fill, three banners, counts text, share and counts buttons,
//                       the pager and the page's item views; it raises five events and never
//                       calls the backend
//   RewardShopPanel     the presenter on the same object: loads the state, pages, asks before
//                       a purchase, buys once and applies the balance, the owned mark and the
//                       reward locally
// Item definitions load asynchronously; a newer draw of the same cell (a page change, a
// reload) wins over an older one, and a destroyed view drops the answer.
// Owned by: their GameObjects (the panel a popup registered with PopupRegistry).
// Thread: main thread.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Dto/Endpoints/OverlayStateRecord928.h"
#include "Tarv.Dto/Endpoints/OverlayStateRecord929.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

using RewardShopEntry = Dto::RewardShopEntry928;
using RewardShopEntryPtr = std::shared_ptr<RewardShopEntry>;

// How the view resolves a reward's item definition (kind, id with its variant suffix). The
// content getters by default; tests hand in loads they complete themselves.
using RewardItemLoader = std::function<Engine::Task<std::shared_ptr<Data::DataDefinition>>(
    std::string kind, std::string id)>;

// Draws a single entry and reports clicks on it, passing itself as the argument so the receiver
// can read Entry(). It takes no decision about buying.
class RewardShopItemView final : public Engine::Behaviour {
  // The widget fields further down are listed by name in ENGINE_FIELDS, so a renamed or new one
  // has to be changed in both places.
  ENGINE_COMPONENT(RewardShopItemView, Engine::Behaviour)
  ENGINE_FIELDS(button_, rewardCell_, badgeObject_, lockedMarker_, requirementText_,
                ownedMarker_, priceText_)

 public:
  static const Engine::Color AffordableColour;
  static const Engine::Color UnaffordableColour;
  // Opacity of the reward cell once the entry is owned; otherwise it is 1.
  static constexpr float kOwnedAlpha = 0.55f;

  RewardShopItemView() = default;

  // Gives the row a new entry, or hides it when the entry is null. The task ends when the
  // definition is shown, dropped as outdated or reported missing.
  Engine::Task<void> SetAsync(RewardShopEntryPtr entry, std::int64_t balance);
  // For a changed balance or changed flags on the same entry; it leaves the reward cell's content
  // alone.
  void Refresh(std::int64_t balance);
  void ApplySorting(const Engine::Canvas* canvas);
  // May add a component to the reward cell's object on the first call.
  Engine::Ref<Engine::CanvasGroup> GetCanvasGroup();

  // Null before the first SetAsync and while the row is empty.
  const RewardShopEntryPtr& Entry() const { return entry_; }
  Engine::Event<Engine::Ref<RewardShopItemView>>& Clicked() { return clicked_; }
  // Goes up by one with each SetAsync, including calls that empty the row.
  std::int32_t LoadGeneration() const { return loadGeneration_; }
  const Engine::Ref<RewardCellView>& Cell() const { return rewardCell_; }
  const Engine::Ref<Engine::Text>& PriceText() const { return priceText_; }
  const Engine::Ref<Engine::Text>& RequirementText() const { return requirementText_; }
  const Engine::Ref<Engine::GameObject>& BadgeObject() const { return badgeObject_; }
  const Engine::Ref<Engine::GameObject>& LockedMarker() const { return lockedMarker_; }
  const Engine::Ref<Engine::GameObject>& OwnedMarker() const { return ownedMarker_; }
  const Engine::Ref<Engine::Button>& ClickButton() const { return button_; }

  Engine::Ref<Engine::Button> button_;
  Engine::Ref<RewardCellView> rewardCell_;
  Engine::Ref<Engine::GameObject> badgeObject_;
  Engine::Ref<Engine::GameObject> lockedMarker_;
  Engine::Ref<Engine::Text> requirementText_;
  Engine::Ref<Engine::GameObject> ownedMarker_;
  Engine::Ref<Engine::Text> priceText_;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RaiseClicked();

  std::int32_t loadGeneration_ = 0;
  // Filled on the first use by GetCanvasGroup.
  Engine::Ref<Engine::CanvasGroup> canvasGroup_;
  // Shared with the panel's list, so an owned mark set there shows at the next Refresh without a
  // new SetAsync.
  RewardShopEntryPtr entry_;
  // The shown definition, held while the cell shows it.
  std::shared_ptr<Data::DataDefinition> shown_;
  Engine::Event<Engine::Ref<RewardShopItemView>> clicked_;
};

// Keeps no copy of the balance or the entry list; both are passed in for each draw. What it does
// keep concerns loads under way and the definition on display.
class RewardShopView final : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardShopView, Engine::Behaviour)
  ENGINE_FIELDS(balanceText_, itemViews_, pager_, featuredCell_, hiddenObject_,
                featuredNameText_, featuredBuyButton_, bannerImage1_, bannerImage2_,
                bannerImage3_, progressText_, progressFill_, shareButton_, countsText_,
                countsInfoButton_)

 public:
  RewardShopView() = default;

  // Applies to every view at once. An empty function restores the content getters.
  static void SetItemLoader(RewardItemLoader loader);
  static Engine::Task<std::shared_ptr<Data::DataDefinition>> LoadItemAsync(std::string kind,
                                                                          std::string id);

  void SetBalance(std::int64_t balance);
  // Needed after an entry's flags change while the balance stays the same; SetBalance includes it.
  void RefreshItems(std::int64_t balance);
  void SetCountsText(std::optional<std::string> text);
  void SetProgress(const std::optional<Dto::RewardShopProgress928>& progress);
  // A null entry hides the featured slot. Overlapping calls are allowed, and the latest one wins.
  Engine::Task<void> ShowFeaturedAsync(RewardShopEntryPtr entry);
  // The list must stay alive until the task has ended, because only the pointer is passed. Pages
  // count from 1, and a number out of range is clamped.
  Engine::Task<void> ShowPageAsync(const std::vector<RewardShopEntryPtr>* entries,
                                   std::int64_t balance, std::int32_t page);
  // ShowFeaturedAsync sets this from the entry's flags; a later change to those flags needs
  // another call.
  void SetFeaturedInteractable(bool interactable);
  void ApplySorting(const Engine::Canvas* canvas);
  // Addresses match the three images by position; extra ones are ignored, and missing or blank
  // ones leave the default sprite.
  void SetBanners(const std::optional<std::vector<std::string>>& addresses);
  // The page size is the number of assigned item views, counting null ones, so adding a view to
  // the list enlarges the page with no other change.
  std::int32_t ItemsPerPage() const { return static_cast<std::int32_t>(itemViews_.size()); }

  Engine::Event<Engine::Ref<RewardShopItemView>>& ItemClicked() { return itemClicked_; }
  Engine::Event<>& FeaturedBuyClicked() { return featuredBuyClicked_; }
  Engine::Event<>& ShareClicked() { return shareClicked_; }
  Engine::Event<>& CountsInfoClicked() { return countsInfoClicked_; }
  Engine::Event<std::int32_t>& PageChanged() { return pageChanged_; }

  // ---- Observable state
  const std::vector<Engine::Ref<RewardShopItemView>>& ItemViews() const { return itemViews_; }
  const Engine::Ref<PagerControl>& Pager() const { return pager_; }
  const Engine::Ref<RewardCellView>& FeaturedCell() const { return featuredCell_; }
  const Engine::Ref<Engine::Text>& BalanceText() const { return balanceText_; }
  const Engine::Ref<Engine::Text>& FeaturedNameText() const { return featuredNameText_; }
  const Engine::Ref<Engine::Text>& FeaturedPriceLabel() const { return featuredPriceLabel_; }
  const Engine::Ref<Engine::Button>& FeaturedBuyButton() const { return featuredBuyButton_; }
  const Engine::Ref<Engine::Text>& ProgressText() const { return progressText_; }
  const Engine::Ref<Engine::Image>& ProgressFill() const { return progressFill_; }
  const Engine::Ref<Engine::Text>& CountsText() const { return countsText_; }
  const std::vector<Engine::Ref<Engine::Image>>& BannerImages() const { return bannerImages_; }
  const Engine::Ref<Engine::Sprite>& DefaultBannerSprite() const { return defaultBanner_; }
  // Counts the loads started by the latest SetBanners, finished ones included, since the list is
  // cleared only there.
  std::size_t RunningBannerLoads() const { return bannerLoads_.size(); }
  std::int32_t FeaturedGeneration() const { return featuredGeneration_; }

  Engine::Ref<Engine::Text> balanceText_;
  // The order is the display order of a page: the first view takes the page's first entry.
  std::vector<Engine::Ref<RewardShopItemView>> itemViews_;
  Engine::Ref<PagerControl> pager_;
  Engine::Ref<RewardCellView> featuredCell_;
  // Switched off in Awake and not used again by the view.
  Engine::Ref<Engine::GameObject> hiddenObject_;
  Engine::Ref<Engine::Text> featuredNameText_;
  Engine::Ref<Engine::Button> featuredBuyButton_;
  Engine::Ref<Engine::Image> bannerImage1_;
  Engine::Ref<Engine::Image> bannerImage2_;
  Engine::Ref<Engine::Image> bannerImage3_;
  Engine::Ref<Engine::Text> progressText_;
  Engine::Ref<Engine::Image> progressFill_;
  Engine::Ref<Engine::Button> shareButton_;
  Engine::Ref<Engine::Text> countsText_;
  Engine::Ref<Engine::Button> countsInfoButton_;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RaiseFeaturedBuy();
  void RaiseShare();
  void RaiseCountsInfo();
  void RaisePage(std::int32_t page);
  void RaiseItem(Engine::Ref<RewardShopItemView> view);

  // Kept so the next SetBanners can stop loads still under way.
  std::vector<Engine::CoroutineHandle> bannerLoads_;
  // Always three slots after Awake, some possibly null; the index corresponds to the address list.
  std::vector<Engine::Ref<Engine::Image>> bannerImages_;
  // The sprite the first banner image had at Awake, used as the default for all three.
  Engine::Ref<Engine::Sprite> defaultBanner_;
  Engine::Ref<Engine::Text> featuredPriceLabel_;
  // Raised by each ShowFeaturedAsync, independently of the rows' own counters, so paging does not
  // cancel a featured load.
  std::int32_t featuredGeneration_ = 0;
  // Keeps the featured definition alive while the cell shows it.
  std::shared_ptr<Data::DataDefinition> featuredShown_;
  Engine::Event<Engine::Ref<RewardShopItemView>> itemClicked_;
  Engine::Event<> featuredBuyClicked_;
  Engine::Event<> shareClicked_;
  Engine::Event<> countsInfoClicked_;
  Engine::Event<std::int32_t> pageChanged_;
};

// Holds the shop's state and is the only one of the three that changes it. Static coroutines take
// the panel as a Ref, so they can notice that it was destroyed during a wait.
class RewardShopPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardShopPanel, Engine::Behaviour)

 public:
  RewardShopPanel() = default;

  // Opens on page 1 and starts a fresh load each time.
  void Show();
  void Hide();
  // May be called repeatedly; after the first success it returns at once.
  void EnsureInit();

  // Started, not awaited.
  void ReloadWithOverlay();
  // Leaves errors to the caller, unlike ReloadWithOverlay, which shows them.
  Engine::Task<void> LoadAllAsync();
  Engine::Task<void> ReloadAsync();
  void OnPageChanged(std::int32_t page);
  // The single entrance for row clicks and the featured button, so both obey the same checks.
  void OnEntryClicked(RewardShopEntryPtr entry);
  // Expects an entry that has passed OnEntryClicked; of those checks it repeats only the null and
  // busy tests. The name is used only for the success message.
  void BuyAsync(RewardShopEntryPtr entry, std::string displayName);
  void ShowCountsInfo();
  void OpenShareCodePopup();

  static RewardShopEntryPtr FindFeatured(const std::vector<RewardShopEntryPtr>& entries);
  // Clears the badge together with setting the owned flag. The caller must redraw afterwards.
  static void MarkOwned(RewardShopEntry& entry, const std::string& kind);
  // An absent grant, or an item without an id, ends without granting anything.
  static Engine::Task<void> GrantAsync(std::optional<Dto::RewardGrant929> grant);
  static Engine::Task<std::string> ResolveNameAsync(RewardShopEntryPtr entry);

  // ---- Observable state
  std::int64_t Balance() const { return balance_; }
  std::int32_t CurrentPage() const { return currentPage_; }
  const std::vector<RewardShopEntryPtr>& Entries() const { return entries_; }
  const RewardShopEntryPtr& Featured() const { return featured_; }
  const std::optional<Dto::RewardShopCounts928>& Counts() const { return counts_; }
  bool Busy() const { return busy_; }
  const Engine::Ref<RewardShopView>& View() const { return view_; }

 protected:
  void Awake() override { EnsureInit(); }
  void OnDestroy() override;

 private:
  void OnItemClicked(Engine::Ref<RewardShopItemView> item);
  void OnFeaturedClicked();
  // Asks the player; the purchase starts only from the popup's callback.
  static Engine::Task<void> ConfirmAsync(Engine::Ref<RewardShopPanel> self,
                                         RewardShopEntryPtr entry);
  // Requires a live panel and a non-null entry at the call, as it uses both before its first wait.
  static Engine::Task<void> SettleAsync(Engine::Ref<RewardShopPanel> self,
                                        RewardShopEntryPtr entry, std::string displayName,
                                        Dto::OverlayStateRecord929 answer);
  // Runs inside the failed purchase's screen action and has the same precondition on panel and
  // entry.
  static Engine::Task<void> HandleBuyErrorAsync(Engine::Ref<RewardShopPanel> self,
                                                RewardShopEntryPtr entry,
                                                std::exception_ptr error);
  void Unsubscribe();

  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<RewardShopView> view_;
  // Last balance reported by the backend, from a loaded state or a purchase answer; the price is
  // never subtracted locally.
  std::int64_t balance_ = 0;
  // The page last asked for, which can exceed the page drawn when the list has become shorter.
  std::int32_t currentPage_ = 1;
  // Replaced as a whole by each load, so a pointer kept across a reload refers to an older entry.
  std::vector<RewardShopEntryPtr> entries_;
  // One of the pointers in entries_, or null when no entry is featured.
  RewardShopEntryPtr featured_;
  // Empty when the state brings no counts; the texts then use 0 or a fixed message.
  std::optional<Dto::RewardShopCounts928> counts_;
  // Handed to the purchase's screen action and tested before a new purchase; loading the state
  // does not use it.
  bool busy_ = false;
  bool loading_ = false;
};

}  // namespace Tarv::UI
