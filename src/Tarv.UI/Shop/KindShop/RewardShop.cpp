/*
 * Draws the reward shop from one backend state record and carries a purchase from the click to the
 * granted reward. A click travels from a button through the item view and the view's events to the
 * panel, which tests owned, busy, locked and balance in that order before it asks for confirmation
 * and posts the purchase. Entries are shared pointers, so marking one owned changes the panel's
 * list, the featured slot and the drawn row together. The two draws that wait for an item
 * definition compare a generation number afterwards and stop if a newer draw has begun. Coroutines
 * that use their component after a wait hold a Ref and test it first.
 */
#include "Tarv.UI/Shop/KindShop/RewardShop.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Rendering/RemoteImage.h"
#include "Tarv.Http/Endpoints/OverlayStateApi.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/KindShop/OverlayPanelTexts.h"
#include "Tarv.UI/Kit/Popups/OverlayUiUtil.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

namespace Texts = OverlayPanelTexts;
namespace Keys = Config::KeyTexts;

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}
std::int32_t AtLeastOne(std::int32_t amount) { return std::max(amount, 1); }
// Returns a reference, so the empty fallback is a static that outlives the call. The optional
// passed in must outlive the use of the result too; callers here either copy the string or use it
// within the same expression.
const std::string& TextOr(const std::optional<std::string>& text) {
  static const std::string empty;
  return text ? *text : empty;
}
// MarkOwned uses this to leave such kinds unowned, so the same entry can be bought again.
bool IsCountableKind(std::string_view kind) {
  return kind == Keys::kOverlayCountable1 || kind == Keys::kOverlayCountable2;
}

// Gives the id under which a definition is loaded. Warnings and the purchase request use the
// entry's plain id instead.
std::string SuffixedId(std::string_view kind, std::string_view id) {
  return OverlayUiUtil::ApplyVariantSuffix(kind, id);
}

// One loader for all views, created on first use. While the function is empty, LoadItemAsync falls
// back to the content getters.
RewardItemLoader& Loader() {
  static RewardItemLoader loader;
  return loader;
}

}  // namespace

// ---- RewardShopItemView

const Engine::Color RewardShopItemView::AffordableColour{0.345f, 0.125f, 0.031f, 1.0f};
const Engine::Color RewardShopItemView::UnaffordableColour{0.78f, 0.16f, 0.12f, 1.0f};

void RewardShopItemView::OnEnable() {
  if (button_) button_->OnClick().AddListener(
      Engine::Delegate<>::Bind(this, &RewardShopItemView::RaiseClicked));
}

// Removal binds a fresh delegate to the same object and method, so it relies on such delegates
// comparing equal. Without it, each further enable would add another listener and one press would
// raise the event several times.
void RewardShopItemView::OnDisable() {
  if (button_) button_->OnClick().RemoveListener(
      Engine::Delegate<>::Bind(this, &RewardShopItemView::RaiseClicked));
}

void RewardShopItemView::RaiseClicked() { clicked_.Invoke(Engine::Ref<RewardShopItemView>(this)); }

// Finds or adds the group once and caches it, with TryGetComponent writing straight into the
// cache. The result is null only when there is no reward cell, so callers must test it.
Engine::Ref<Engine::CanvasGroup> RewardShopItemView::GetCanvasGroup() {
  if (canvasGroup_) return canvasGroup_;
  if (!rewardCell_) return canvasGroup_;
  if (!rewardCell_->TryGetComponent(canvasGroup_)) {
    canvasGroup_ = rewardCell_->GetGameObject()->AddComponent<Engine::CanvasGroup>();
  }
  return canvasGroup_;
}

void RewardShopItemView::ApplySorting(const Engine::Canvas* canvas) {
  OverlayUiUtil::SetSortingAbove(rewardCell_.Get(), canvas);
}

// Redraws everything that depends on the entry's flags and the balance, without loading anything.
// It is therefore cheap enough to run on all rows after each balance change, and it does nothing
// before the first SetAsync or on an emptied row.
void RewardShopItemView::Refresh(std::int64_t balance) {
  if (!entry_) return;
  const RewardShopEntry& entry = *entry_;
  // Owned overrides the other marks: an owned entry shows neither badge nor lock, even if its
  // flags are still set.
  SetActive(badgeObject_, entry.badge && !entry.owned);
  SetActive(ownedMarker_, entry.owned);
  if (Engine::Ref<Engine::CanvasGroup> group = GetCanvasGroup()) {
    group->SetAlpha(entry.owned ? kOwnedAlpha : 1.0f);
  }
  // A locked or unaffordable row stays clickable on purpose of the flow: OnEntryClicked answers
  // such a click with a message that tells the player what is lacking.
  if (button_) button_->SetInteractable(!entry.owned);
  SetActive(lockedMarker_, !entry.owned && entry.locked);
  SetText(requirementText_, Engine::Format(Texts::kShopRequirementFormat, entry.requirement));
  SetText(priceText_, entry.owned ? std::string(Texts::kShopOwnedText)
                                  : Engine::Format(Texts::kShopPriceFormat, entry.price));
  if (priceText_) {
    // A balance equal to the price is enough: with a price of 50, a balance of 50 gives the
    // affordable colour and 49 the other one. Owned rows show the owned text, so they keep the
    // normal colour whatever the balance is.
    priceText_->SetColor(entry.owned || balance >= entry.price ? AffordableColour
                                                                : UnaffordableColour);
  }
}

Engine::Task<void> RewardShopItemView::SetAsync(RewardShopEntryPtr entry, std::int64_t balance) {
  // Raised before the null check, so that emptying a row also invalidates a load still running for
  // its previous entry.
  const std::int32_t generation = ++loadGeneration_;
  entry_ = entry;
  GetGameObject()->SetActive(static_cast<bool>(entry));
  if (!entry) co_return;
  // Drawn before the load, so price, marks and button already match the new entry while its
  // definition is on the way.
  Refresh(balance);
  const std::string kind = TextOr(entry->kind);
  // Currencies have no definition to load; the cell is filled at once from kind and amount.
  if (OverlayUiUtil::IsCurrencyKind(kind)) {
    OverlayUiUtil::ShowCurrencyCell(rewardCell_.Get(), kind, entry->amount);
    co_return;
  }
  // The component can be destroyed during the wait, so everything after it goes through this Ref
  // and not through the implicit this.
  Engine::Ref<RewardShopItemView> self(this);
  std::shared_ptr<Data::DataDefinition> definition = co_await RewardShopView::LoadItemAsync(
      kind, SuffixedId(kind, TextOr(entry->id)));
  // If the player pages from entry A to entry B while A is loading, the generation goes from 1 to
  // 2. A's late answer still holds 1 and is dropped here, so it cannot cover B.
  if (!self || self->loadGeneration_ != generation) co_return;
  if (!definition) {
    Engine::Debug::LogWarning(std::string(Texts::kShopMissingItemPrefix) + kind +
                              std::string(Texts::kShopMissingItemSeparator) + TextOr(entry->id) +
                              std::string(Texts::kShopMissingItemSuffix));
    co_return;
  }
  self->shown_ = definition;
  if (self->rewardCell_) {
    // An amount of 0 or less is shown as 1.
    self->rewardCell_->Show(Engine::Ref<Data::DataDefinition>(definition.get()), kind,
                            AtLeastOne(entry->amount));
  }
}

// ---- RewardShopView

void RewardShopView::SetItemLoader(RewardItemLoader loader) { Loader() = std::move(loader); }

// Not a coroutine: it passes on the task of whichever source is in use. Row draws, the featured
// draw and the name lookup all come through here, so a replaced loader serves all three.
Engine::Task<std::shared_ptr<Data::DataDefinition>> RewardShopView::LoadItemAsync(
    std::string kind, std::string id) {
  if (Loader()) return Loader()(std::move(kind), std::move(id));
  return Services::ContentGetters::GetItemAsync(std::move(kind), std::move(id));
}

void RewardShopView::Awake() {
  // The order fixes which address goes to which image, as SetBanners pairs them by index.
  // Unassigned images stay in the list as null to keep the later positions right.
  bannerImages_ = {bannerImage1_, bannerImage2_, bannerImage3_};
  // Taken before any remote load can replace the sprite; SetBanners puts it back into all three
  // images.
  defaultBanner_ = bannerImage1_ ? bannerImage1_->Sprite() : Engine::Ref<Engine::Sprite>();
  // The price label is looked up below the button, so a button without a text child leaves the
  // label null and SetText skips it.
  if (featuredBuyButton_) {
    featuredPriceLabel_ = featuredBuyButton_->GetComponentInChildren<Engine::Text>(true);
  }
  SetActive(hiddenObject_, false);
}

// Connects the widgets to the view's own events for as long as the view is enabled. Each
// connection here needs its counterpart in OnDisable, otherwise disabling and enabling the view
// would double the clicks.
void RewardShopView::OnEnable() {
  if (featuredBuyButton_) featuredBuyButton_->OnClick().AddListener(
      Engine::Delegate<>::Bind(this, &RewardShopView::RaiseFeaturedBuy));
  if (shareButton_) shareButton_->OnClick().AddListener(
      Engine::Delegate<>::Bind(this, &RewardShopView::RaiseShare));
  if (countsInfoButton_) countsInfoButton_->OnClick().AddListener(
      Engine::Delegate<>::Bind(this, &RewardShopView::RaiseCountsInfo));
  if (pager_) pager_->OnPageChanged().AddListener(
      Engine::Delegate<std::int32_t>::Bind(this, &RewardShopView::RaisePage));
  for (const auto& view : itemViews_) {
    if (view) view->Clicked().Add(
        Engine::Delegate<Engine::Ref<RewardShopItemView>>::Bind(this, &RewardShopView::RaiseItem));
  }
}

void RewardShopView::OnDisable() {
  if (featuredBuyButton_) featuredBuyButton_->OnClick().RemoveListener(
      Engine::Delegate<>::Bind(this, &RewardShopView::RaiseFeaturedBuy));
  if (shareButton_) shareButton_->OnClick().RemoveListener(
      Engine::Delegate<>::Bind(this, &RewardShopView::RaiseShare));
  if (countsInfoButton_) countsInfoButton_->OnClick().RemoveListener(
      Engine::Delegate<>::Bind(this, &RewardShopView::RaiseCountsInfo));
  if (pager_) pager_->OnPageChanged().RemoveListener(
      Engine::Delegate<std::int32_t>::Bind(this, &RewardShopView::RaisePage));
  for (const auto& view : itemViews_) {
    if (view) view->Clicked().Remove(
        Engine::Delegate<Engine::Ref<RewardShopItemView>>::Bind(this, &RewardShopView::RaiseItem));
  }
}

void RewardShopView::RaiseFeaturedBuy() { featuredBuyClicked_.Invoke(); }
void RewardShopView::RaiseShare() { shareClicked_.Invoke(); }
void RewardShopView::RaiseCountsInfo() { countsInfoClicked_.Invoke(); }
void RewardShopView::RaisePage(std::int32_t page) { pageChanged_.Invoke(page); }
void RewardShopView::RaiseItem(Engine::Ref<RewardShopItemView> view) { itemClicked_.Invoke(view); }

// Also refreshes the rows, because their price colour depends on the balance.
void RewardShopView::SetBalance(std::int64_t balance) {
  SetText(balanceText_, Engine::Format("{0}", balance));
  RefreshItems(balance);
}

void RewardShopView::RefreshItems(std::int64_t balance) {
  for (const auto& view : itemViews_)
    if (view) view->Refresh(balance);
}

void RewardShopView::SetCountsText(std::optional<std::string> text) {
  // No text clears the label instead of leaving the previous counts in place.
  SetText(countsText_, text.value_or(std::string()));
}

void RewardShopView::SetProgress(const std::optional<Dto::RewardShopProgress928>& progress) {
  // Missing progress counts as 0 of 0, which resets the text, the bar and, further down, the
  // banners.
  const std::int32_t goal = progress ? progress->goal : 0;
  const std::int32_t current = progress ? progress->current : 0;
  SetText(progressText_, Engine::Format(Texts::kShopProgressFormat, current, goal));
  if (progressFill_) {
    // A goal below 1 gives an empty bar and avoids a division by zero. Otherwise the share is
    // clamped: 3 of 4 gives 0.75, and 9 of 4 gives 1.
    const float fill =
        goal < 1 ? 0.0f
                 : std::clamp(static_cast<float>(current) / static_cast<float>(goal), 0.0f, 1.0f);
    progressFill_->SetFillAmount(fill);
  }
  SetBanners(progress ? progress->banners : std::nullopt);
}

void RewardShopView::SetBanners(const std::optional<std::vector<std::string>>& addresses) {
  // Older loads are stopped first; one that finished later would write its picture over the
  // default sprite or over a newer banner.
  for (const auto& load : bannerLoads_) StopCoroutine(load);
  bannerLoads_.clear();
  for (std::size_t i = 0; i < bannerImages_.size(); ++i) {
    const Engine::Ref<Engine::Image>& image = bannerImages_[i];
    if (!image) continue;
    // The default is set before the address is examined, so an image without a usable address, or
    // one still loading, does not keep the banner of an earlier state.
    image->SetSprite(defaultBanner_);
    if (!addresses || addresses->size() <= i) continue;
    const std::string& address = (*addresses)[i];
    // Space and the range from tab to carriage return count as blank. An empty address is blank
    // too, since all_of is true for an empty range. The unsigned char parameter keeps bytes above
    // 127 from turning negative.
    const bool blank = std::all_of(address.begin(), address.end(), [](unsigned char c) {
      return c == ' ' || (c >= '\t' && c <= '\r');
    });
    if (blank) continue;
    bannerLoads_.push_back(StartCoroutine(Core::RemoteImage::LoadInto(address, image)));
  }
}

void RewardShopView::SetFeaturedInteractable(bool interactable) {
  if (featuredBuyButton_) featuredBuyButton_->SetInteractable(interactable);
}

void RewardShopView::ApplySorting(const Engine::Canvas* canvas) {
  OverlayUiUtil::SetSortingAbove(featuredCell_.Get(), canvas);
  for (const auto& view : itemViews_)
    if (view) view->ApplySorting(canvas);
}

// Fills the featured slot in the same way as a row: immediate parts first, then the definition,
// guarded by a generation number of its own.
Engine::Task<void> RewardShopView::ShowFeaturedAsync(RewardShopEntryPtr entry) {
  const std::int32_t generation = ++featuredGeneration_;
  if (featuredCell_) {
    // The parent is switched, not the cell, so whatever else sits under that parent appears and
    // disappears with the featured entry.
    if (Engine::Ref<Engine::Transform> parent = featuredCell_->GetTransform()->Parent()) {
      parent->GetGameObject()->SetActive(static_cast<bool>(entry));
    }
  }
  if (!entry) co_return;
  SetText(featuredPriceLabel_, Engine::Format(Texts::kShopPriceFormat, entry->price));
  // Here a lock does disable the button, unlike in a row. The balance plays no part, so a player
  // with too few points can still click and gets the funds message.
  SetFeaturedInteractable(!entry->owned && !entry->locked);
  // Cleared so the previous entry's name does not stand beside the new price during the load. It
  // stays empty if no definition is found.
  SetText(featuredNameText_, std::string());
  const std::string kind = TextOr(entry->kind);
  if (OverlayUiUtil::IsCurrencyKind(kind)) {
    OverlayUiUtil::ShowCurrencyCell(featuredCell_.Get(), kind, entry->amount);
    SetText(featuredNameText_, OverlayUiUtil::FormatAmount(kind, entry->amount));
    co_return;
  }
  Engine::Ref<RewardShopView> self(this);
  std::shared_ptr<Data::DataDefinition> definition = co_await LoadItemAsync(
      kind, SuffixedId(kind, TextOr(entry->id)));
  if (!self || self->featuredGeneration_ != generation) co_return;
  if (!definition) {
    Engine::Debug::LogWarning(std::string(Texts::kShopMissingItemPrefix) + TextOr(entry->id) +
                              std::string(Texts::kShopMissingItemSuffix));
    co_return;
  }
  // Stored before the cell receives its Ref, which is made from the raw pointer; the shared
  // pointer keeps the definition alive beyond this coroutine.
  self->featuredShown_ = definition;
  if (self->featuredCell_) {
    self->featuredCell_->Show(Engine::Ref<Data::DataDefinition>(definition.get()), kind,
                              AtLeastOne(entry->amount));
  }
  SetText(self->featuredNameText_, definition->Name.value_or(std::string()));
}

// Draws one page, counted from 1, into the existing item views. The list is read only before the
// wait, and a null list is treated as empty.
Engine::Task<void> RewardShopView::ShowPageAsync(const std::vector<RewardShopEntryPtr>* entries,
                                                 std::int64_t balance, std::int32_t page) {
  const std::int32_t total = entries ? static_cast<std::int32_t>(entries->size()) : 0;
  const std::int32_t size = ItemsPerPage();
  std::int32_t pageCount = 1;
  if (size > 0) {
    // Rounds up so a partly filled last page counts: 7 entries on 3 views give 3 pages. An empty
    // list still has one page, and a view without item views skips the division by zero.
    pageCount = std::max(1, static_cast<std::int32_t>(std::ceil(static_cast<float>(total) /
                                                                static_cast<float>(size))));
  }
  // Covers a page number that no longer exists: after a reload that leaves 2 pages, a request for
  // page 3 draws page 2.
  page = std::clamp(page, 1, pageCount);
  std::vector<Engine::Task<void>> loads;
  loads.reserve(static_cast<std::size_t>(size));
  for (std::int32_t i = 0; i < size; ++i) {
    // With 3 views, page 3 starts at index 6. For 7 entries the first view gets entry 6, while
    // indexes 7 and 8 are past the end and give null. The product is formed in 64 bits so it
    // cannot overflow.
    const std::int64_t index = std::int64_t{size} * (page - 1) + i;
    RewardShopEntryPtr entry =
        index < total ? (*entries)[static_cast<std::size_t>(index)] : RewardShopEntryPtr();
    if (itemViews_[static_cast<std::size_t>(i)]) {
      // Views without an entry are called as well, since a null entry is what hides a row left
      // over from a fuller page.
      loads.push_back(itemViews_[static_cast<std::size_t>(i)]->SetAsync(std::move(entry), balance));
    }
  }
  // Set before the wait, so the page number is right while definitions are still loading. A single
  // page hides the pager.
  if (pager_) {
    pager_->GetGameObject()->SetActive(pageCount > 1);
    pager_->SetPage(page, pageCount);
  }
  co_await Engine::WhenAll(std::move(loads));
}

// ---- RewardShopPanel

void RewardShopPanel::EnsureInit() {
  // A set view_ doubles as the mark that the setup is done, which keeps repeated calls from Awake,
  // Show and Hide from subscribing twice. If the view was not found, the next call tries again.
  if (view_) return;
  showHide_ = GetComponent<AnimatedShowHide>();
  view_ = GetComponent<RewardShopView>();
  if (!view_) return;
  view_->ItemClicked().Add(
      Engine::Delegate<Engine::Ref<RewardShopItemView>>::Bind(this, &RewardShopPanel::OnItemClicked));
  view_->FeaturedBuyClicked().Add(Engine::Delegate<>::Bind(this, &RewardShopPanel::OnFeaturedClicked));
  view_->ShareClicked().Add(Engine::Delegate<>::Bind(this, &RewardShopPanel::OpenShareCodePopup));
  view_->CountsInfoClicked().Add(Engine::Delegate<>::Bind(this, &RewardShopPanel::ShowCountsInfo));
  view_->PageChanged().Add(Engine::Delegate<std::int32_t>::Bind(this, &RewardShopPanel::OnPageChanged));
}

// Mirrors the subscriptions in EnsureInit; an event added there must be removed here, because the
// delegates are bound to this panel.
void RewardShopPanel::Unsubscribe() {
  if (!view_) return;
  view_->ItemClicked().Remove(
      Engine::Delegate<Engine::Ref<RewardShopItemView>>::Bind(this, &RewardShopPanel::OnItemClicked));
  view_->FeaturedBuyClicked().Remove(
      Engine::Delegate<>::Bind(this, &RewardShopPanel::OnFeaturedClicked));
  view_->ShareClicked().Remove(Engine::Delegate<>::Bind(this, &RewardShopPanel::OpenShareCodePopup));
  view_->CountsInfoClicked().Remove(Engine::Delegate<>::Bind(this, &RewardShopPanel::ShowCountsInfo));
  view_->PageChanged().Remove(
      Engine::Delegate<std::int32_t>::Bind(this, &RewardShopPanel::OnPageChanged));
}

void RewardShopPanel::OnDestroy() { Unsubscribe(); }

void RewardShopPanel::Show() {
  EnsureInit();
  GetTransform()->SetAsLastSibling();
  // The canvas has to exist before the cells can be sorted above it.
  Engine::Ref<Engine::Canvas> canvas = OverlayUiUtil::EnsureOverlayCanvas(*GetGameObject());
  if (view_) view_->ApplySorting(canvas.Get());
  if (showHide_) showHide_->Show();
  // Reset before the reload, which reads the page number when the answer arrives. The shop
  // therefore opens on the first page each time.
  currentPage_ = 1;
  ReloadWithOverlay();
}

void RewardShopPanel::Hide() {
  EnsureInit();
  // Entries, balance and page are left as they are; the next Show fetches the state anew.
  if (showHide_) showHide_->Hide();
}

namespace {

// The state answer drawn: balance, progress, counts, then the featured entry and the page
// together.
Engine::Task<void> ApplyState(Engine::Ref<RewardShopPanel> self, Engine::Ref<RewardShopView> view,
                              Dto::OverlayStateRecord928 answer,
                              std::vector<RewardShopEntryPtr>& entries, RewardShopEntryPtr& featured,
                              std::optional<Dto::RewardShopCounts928>& counts, std::int64_t& balance,
                              std::int32_t page) {
  // The panel's fields are all written before the first wait. They arrive as references into the
  // panel, so none of them may be touched after the wait at the end, when the panel could be gone.
  balance = answer.balance;
  entries.clear();
  if (answer.entries) {
    for (const auto& entry : *answer.entries)
      entries.push_back(std::make_shared<RewardShopEntry>(entry));
  }
  // Points to one of the entries just made, not to a copy, so an owned mark set through either
  // slot is seen in both.
  featured = RewardShopPanel::FindFeatured(entries);
  counts = answer.counts;
  // Without a view the state is still stored; only the drawing is left out.
  if (!view) co_return;
  // The rows still hold their previous entries here and are merely recoloured; ShowPageAsync below
  // hands them the new ones.
  view->SetBalance(balance);
  view->SetProgress(answer.progress);
  view->SetCountsText(counts ? std::optional<std::string>(
                                   Engine::Format(Texts::kShopCountsFormat, counts->first))
                             : std::nullopt);
  // Both draws hold their own entries: a reload that replaces the list meanwhile leaves them
  // drawing what they were given.
  auto shown = std::make_shared<std::vector<RewardShopEntryPtr>>(entries);
  Engine::Task<void> featuredDraw = view->ShowFeaturedAsync(featured);
  Engine::Task<void> pageDraw = view->ShowPageAsync(shown.get(), balance, page);
  std::vector<Engine::Task<void>> both;
  both.push_back(std::move(featuredDraw));
  both.push_back(std::move(pageDraw));
  co_await Engine::WhenAll(std::move(both));
  (void)self;
}

}  // namespace

// Fetches and draws the state without an overlay or a handler of its own, so a failed request
// reaches whoever awaits the task.
Engine::Task<void> RewardShopPanel::LoadAllAsync() {
  Engine::Ref<RewardShopPanel> self(this);
  std::shared_ptr<Dto::OverlayStateRecord928> answer = co_await Http::OverlayStateApi::Get928();
  if (!self) co_return;
  // A named record: a conditional temporary inside a co_await is destroyed twice by the
  // compiler this project builds with.
  Dto::OverlayStateRecord928 record;
  // A null answer is applied as a default record, not treated as an error.
  if (answer) record = *answer;
  co_await ApplyState(self, self->view_, std::move(record), self->entries_, self->featured_,
                      self->counts_, self->balance_, self->currentPage_);
}

// Stays on the current page, as LoadAllAsync draws whatever currentPage_ holds.
Engine::Task<void> RewardShopPanel::ReloadAsync() { return LoadAllAsync(); }

// The variant for opening the shop: the request and the drawing run as one screen action, and a
// failure ends in an error message. The lambdas capture a Ref because the panel may be destroyed
// before the answer arrives.
void RewardShopPanel::ReloadWithOverlay() {
  Engine::Ref<RewardShopPanel> self(this);
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kShopLoadActionId))
          .FailWith([self](std::exception_ptr error) {
            // A failure is reported even if the panel is gone, then with an empty transform.
            OverlayUiUtil::ShowError(self ? self->GetTransform() : Engine::Ref<Engine::Transform>(),
                                     error);
          }),
      [] { return Http::OverlayStateApi::Get928(); },
      [self](std::shared_ptr<Dto::OverlayStateRecord928> answer) -> Engine::Task<void> {
        if (!self) return Engine::CompletedTask();
        // This lambda is not a coroutine; it only returns the task. ApplyState takes its own copy
        // of the Ref, so nothing depends on the closure surviving.
        return ApplyState(self, self->view_, answer ? *answer : Dto::OverlayStateRecord928{},
                          self->entries_, self->featured_, self->counts_, self->balance_,
                          self->currentPage_);
      })
      .Forget();
}

// Pages through the entries already loaded, with no new request. The number is stored first so
// that a later reload stays on this page.
void RewardShopPanel::OnPageChanged(std::int32_t page) {
  currentPage_ = page;
  if (!view_) return;
  auto shown = std::make_shared<std::vector<RewardShopEntryPtr>>(entries_);
  // ShowPageAsync gets a raw pointer, so this wrapper holds the list until the draw has ended.
  // List and task are parameters, not captures: a coroutine keeps parameters in its own frame,
  // while captures would vanish with the temporary lambda.
  [](std::shared_ptr<std::vector<RewardShopEntryPtr>> list, Engine::Task<void> draw)
      -> Engine::Task<void> {
    co_await std::move(draw);
    (void)list;
  }(shown, view_->ShowPageAsync(shown.get(), balance_, page))
      .Forget();
}

void RewardShopPanel::OnItemClicked(Engine::Ref<RewardShopItemView> item) {
  if (item) OnEntryClicked(item->Entry());
}

void RewardShopPanel::OnFeaturedClicked() { OnEntryClicked(featured_); }

// The first featured entry in list order wins and further ones are ignored. Null means none, which
// hides the featured slot.
RewardShopEntryPtr RewardShopPanel::FindFeatured(const std::vector<RewardShopEntryPtr>& entries) {
  for (const auto& entry : entries)
    if (entry && entry->featured) return entry;
  return nullptr;
}

// Changes only the local entry. Countable and currency kinds return early and stay purchasable.
void RewardShopPanel::MarkOwned(RewardShopEntry& entry, const std::string& kind) {
  if (IsCountableKind(kind) || OverlayUiUtil::IsCurrencyKind(kind)) return;
  entry.owned = true;
  entry.badge = false;
}

void RewardShopPanel::OnEntryClicked(RewardShopEntryPtr entry) {
  // Owned entries and clicks during a running purchase are dropped without a message.
  if (!entry || entry->owned || busy_) return;
  // Tested before the balance, so a locked entry shows its requirement even when the player could
  // pay for it. Missing counts appear as 0 in the message.
  if (entry->locked) {
    OverlayUiUtil::ShowInfo(GetTransform(), std::string(Texts::kShopLockedTitle),
                            Engine::Format(Texts::kShopLockedFormat, entry->requirement,
                                           counts_ ? counts_->first : 0));
    return;
  }
  // With a balance of 100, a price of 100 leads to the confirmation and a price of 101 to the
  // funds message.
  if (balance_ >= entry->price) {
    ConfirmAsync(Engine::Ref<RewardShopPanel>(this), std::move(entry)).Forget();
    return;
  }
  OverlayUiUtil::ShowInfo(GetTransform(), std::string(Texts::kShopFundsTitle),
                          Engine::Format(Texts::kShopFundsFormat, entry->price));
}

// Static with a Ref, since both the name lookup and the player's answer can outlast the panel.
Engine::Task<void> RewardShopPanel::ConfirmAsync(Engine::Ref<RewardShopPanel> self,
                                                 RewardShopEntryPtr entry) {
  // Looked up first because the question contains it. The same string is passed on to the success
  // message, so it is not loaded twice.
  std::string name = co_await ResolveNameAsync(entry);
  if (!self) co_return;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<NoticePopup> notice = registry ? registry->Get<NoticePopup>() : Engine::Ref<NoticePopup>();
  if (!notice) co_return;  // the registry logs a popup it cannot make
  notice->SetReference(self->GetTransform());
  notice
      ->ShowWithCallback(Engine::Format(Texts::kShopConfirmFormat, name, entry->price),
                         [self, entry, name] {
                           // Runs at some later time, so the panel is tested again; BuyAsync
                           // repeats the busy test for the same reason.
                           if (self) self->BuyAsync(entry, name);
                         })
      .SetTitle(std::string(Texts::kShopConfirmTitle))
      .SetButtonText(std::string(Texts::kShopConfirmButton));
}

// Starts the purchase and returns at once, despite the name. The flag given to Busy is the one
// tested here and in OnEntryClicked, and a second confirmation arriving meanwhile ends at this
// test.
void RewardShopPanel::BuyAsync(RewardShopEntryPtr entry, std::string displayName) {
  if (!entry || busy_) return;
  Engine::Ref<RewardShopPanel> self(this);
  // Copied so the request lambda owns it. The backend gets the plain id, without the variant
  // suffix.
  const std::string id = TextOr(entry->id);
  // Sent once: a purchase is never repeated on its own.
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kShopBuyActionId))
          .Busy(busy_)
          // The failure's follow-up (a silent reload, the owned mark, or the message and a
          // reload) runs under the purchase's overlay and guard: the old rows stay covered
          // until the shop has been read again.
          .FailWithAsync([self, entry](std::exception_ptr error) -> Engine::Task<void> {
            if (!self) return Engine::CompletedTask();
            return HandleBuyErrorAsync(self, entry, error);
          }),
      [id] { return Http::OverlayStateApi::PostOnce929(id); },
      [self, entry, displayName](std::shared_ptr<Dto::OverlayStateRecord929> answer)
          -> Engine::Task<void> {
        if (!self) return Engine::CompletedTask();
        return SettleAsync(self, entry, displayName,
                           answer ? *answer : Dto::OverlayStateRecord929{});
      })
      .Forget();
}

// Applies a successful purchase. Balance and owned mark come first so the shop is up to date while
// the reward is being granted; the success message waits for the grant. The caller has already
// tested self, so it is used directly until the wait.
Engine::Task<void> RewardShopPanel::SettleAsync(Engine::Ref<RewardShopPanel> self,
                                                RewardShopEntryPtr entry, std::string displayName,
                                                Dto::OverlayStateRecord929 answer) {
  self->balance_ = answer.balance;
  // The kind actually granted decides whether the entry becomes owned; the entry's own kind serves
  // only when the answer names none.
  const std::string kind = answer.grant && answer.grant->kind ? *answer.grant->kind
                                                               : TextOr(entry->kind);
  // Must precede SetBalance, which redraws the rows from the owned flag. In the opposite order the
  // bought row would still offer its price.
  MarkOwned(*entry, kind);
  if (self->view_) {
    self->view_->SetBalance(self->balance_);
    // SetBalance reaches only the rows, so the featured button is updated separately in case the
    // purchase was the featured entry.
    self->view_->SetFeaturedInteractable(self->featured_ && !self->featured_->owned &&
                                         !self->featured_->locked);
  }
  co_await GrantAsync(answer.grant);
  // The reward has been handled by now; a destroyed panel only loses the message.
  if (!self) co_return;
  OverlayUiUtil::ShowInfo(self->GetTransform(), std::string(Texts::kSuccessTitle),
                          Engine::Format(Texts::kShopBoughtFormat, displayName));
}

Engine::Task<void> RewardShopPanel::HandleBuyErrorAsync(Engine::Ref<RewardShopPanel> self,
                                                        RewardShopEntryPtr entry,
                                                        std::exception_ptr error) {
  // Must come before ShowError, which would put up a message for this case as well.
  if (OverlayUiUtil::IsRateLimited(error)) {
    co_await self->ReloadAsync();
    co_return;
  }
  const std::optional<std::string> code = OverlayUiUtil::ShowError(self->GetTransform(), error);
  // The answer itself tells what has changed, so the local mark and a redraw of the rows replace a
  // reload.
  if (code && *code == Keys::kOverlayAlreadyOwnedCode) {
    MarkOwned(*entry, TextOr(entry->kind));
    if (self->view_) self->view_->RefreshItems(self->balance_);
    co_return;
  }
  // After any other error the shown balance or entries may be out of date, so the state is read
  // again.
  co_await self->ReloadAsync();
}

// Static and independent of the panel, so the grant can run to its end even if the shop is
// destroyed meanwhile.
Engine::Task<void> RewardShopPanel::GrantAsync(std::optional<Dto::RewardGrant929> grant) {
  if (!grant) co_return;
  const std::string kind = TextOr(grant->kind);
  // The shop's preset: currencies credited (OverlayUiUtil::GrantCurrency's rule), an item
  // under the player's variant suffix into the inventory, a missing definition a warning,
  // amounts below 1 raised to 1. An item without an id grants nothing.
  if (!OverlayUiUtil::IsCurrencyKind(kind) && (!grant->id || grant->id->empty())) co_return;
  std::vector<GrantEntry> entries;
  // The plain id is passed, because the preset adds the variant suffix itself.
  entries.push_back(GrantEntry{kind, TextOr(grant->id), grant->amount});
  co_await GrantApplier::ApplyAsync(GrantPresets::OverlayShop(), std::move(entries));
}

// Gives the formatted amount for a currency, otherwise the definition's name. A missing definition
// and a missing or empty name all lead to the fallback, so the confirmation can still be asked.
Engine::Task<std::string> RewardShopPanel::ResolveNameAsync(RewardShopEntryPtr entry) {
  const std::string kind = TextOr(entry->kind);
  if (OverlayUiUtil::IsCurrencyKind(kind)) co_return OverlayUiUtil::FormatAmount(kind, entry->amount);
  std::shared_ptr<Data::DataDefinition> definition = co_await RewardShopView::LoadItemAsync(
      kind, SuffixedId(kind, TextOr(entry->id)));
  if (definition && definition->Name && !definition->Name->empty()) co_return *definition->Name;
  co_return std::string(Texts::kShopFallbackName);
}

// Shows both counts, while the label in the shop shows only the first. If no state with counts has
// been applied, a fixed text takes their place.
void RewardShopPanel::ShowCountsInfo() {
  OverlayUiUtil::ShowInfo(
      GetTransform(), std::string(Texts::kShopCountsTitle),
      counts_ ? Engine::Format(Texts::kShopCountsInfoFormat, counts_->first, counts_->second)
              : std::string(Texts::kShopCountsMissing));
}

void RewardShopPanel::OpenShareCodePopup() {
  // Looked up by its registered name and opened through its declared Show, so the shop does
  // not depend on the popup's header.
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<Engine::Behaviour> popup =
      registry ? registry->GetByName<Engine::Behaviour>(PopupNames::kShareCodePopup)
               : Engine::Ref<Engine::Behaviour>();
  if (popup) {
    // The registry returns a plain Behaviour, which need not be the component that declares the
    // member, so the components on its object are searched by type name.
    for (const auto& behaviour : popup->GetComponents<Engine::Behaviour>()) {
      if (behaviour && behaviour->TypeName() == PopupNames::kShareCodePopup) {
        behaviour->InvokeDeclaredMember(Texts::kShopShowMember, {});
        return;
      }
    }
  }
  // Reached when the registry, the popup or the matching component is missing.
  Engine::Debug::LogError(std::string(Texts::kShopNoShareCodePopup));
}

}  // namespace Tarv::UI

// Counterparts of the ENGINE_FIELDS lists in the header. RewardShopPanel has no such list and
// therefore no line here.
ENGINE_DEFINE_FIELDS(Tarv::UI::RewardShopItemView)
ENGINE_DEFINE_FIELDS(Tarv::UI::RewardShopView)
