/*
 * Turns a list of offers into parallel pages and tabs and moves one current index over them.
 * SetOffers runs Build, which fills pages_, tabs_ and slotInfos_ so that one index fits them and
 * offers_. Tab clicks, buttons, swipes and the timer end in GoTo, which sets current_, restarts
 * the timer and starts the scroll. A purchase goes from OnBuyRequested through the confirmation
 * dialog to Purchase and CompletePurchase, with selectedOffer_ carrying the choice between them.
 * Meanwhile busy_ holds back the automatic advance, so the ways out of that path have to clear it.
 */
#include "Tarv.UI/Shop/Offers/PagedCarousel.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Http/Endpoints/MenuListApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/Offers/OfferPictures.h"
#include "Tarv.UI/Shop/Offers/OffersTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/anim/Tweens.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {
namespace {

namespace Texts = OffersTexts;

// An empty key counts as no key, so callers need no second test before they dereference it.
bool Present(const std::optional<std::string>& key) { return key && !key->empty(); }

Engine::Ref<MessageDialog> Dialog() {
  return PopupRegistry::Instance()->GetByName<MessageDialog>(PopupNames::kMessageDialog);
}

Engine::Ref<AlertPopup> Alert() {
  return PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup);
}

// Without a registered alert popup the message is dropped and the caller carries on.
void ShowAlert(std::string title, std::string message) {
  if (Engine::Ref<AlertPopup> alert = Alert())
    alert->ShowAnimated(std::move(title), std::move(message));
}

}  // namespace

// The straight curve from (0,0) to (1,1) makes scroll progress equal to the share of time elapsed,
// unless the prefab's fields set another curve.
PagedCarousel::PagedCarousel() : scrollCurve_(Engine::AnimationCurve::Linear(0, 0, 1, 1)) {}

void PagedCarousel::Awake() {
  scrollView_ = GetComponentInChildren<Engine::ScrollRect>();
  // Build instantiates both prefabs, so when these fields are unset Awake must have run before
  // SetOffers.
  if (!pagePrefab_)
    pagePrefab_ = Engine::Resources::Load<Engine::GameObject>(PopupNames::kOfferPagePrefab);
  if (!tabPrefab_)
    tabPrefab_ = Engine::Resources::Load<Engine::GameObject>(PopupNames::kOfferTabPrefab);
}

void PagedCarousel::OnEnable() {
  if (Engine::Ref<MessageDialog> dialog = Dialog()) {
    // Cancelling the confirmation calls nothing else in this class, so this listener is what lets
    // the automatic advance resume after a cancel.
    dialog->OnClose().AddListener(Engine::Delegate<>::Bind(this, &PagedCarousel::ClearBusy));
    // Set only when a listener was really added, so that OnDisable removes exactly what OnEnable
    // registered.
    listening_ = true;
  }
}

void PagedCarousel::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  // The registry may be gone by now, for instance while a scene is torn down; then there is
  // nothing left to unsubscribe from.
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  if (!registry) return;
  if (Engine::Ref<MessageDialog> dialog =
          registry->GetByName<MessageDialog>(PopupNames::kMessageDialog)) {
    dialog->OnClose().RemoveListener(Engine::Delegate<>::Bind(this, &PagedCarousel::ClearBusy));
  }
}

// Returns an empty reference for an index out of range, a destroyed page or an object without an
// OfferPage, so callers test the result.
Engine::Ref<OfferPage> PagedCarousel::PageAt(std::size_t index) const {
  if (index >= pages_.size() || !pages_[index]) return {};
  return pages_[index]->GetComponent<OfferPage>();
}

void PagedCarousel::SetOffers(std::vector<OfferRecord> offers,
                              std::vector<std::string> purchasedKeys) {
  offers_ = std::move(offers);
  purchasedKeys_ = std::move(purchasedKeys);
  Build();
}

// Leaves selectedOffer_ and busy_ alone: a confirmation that is open during a reload still
// concerns the offer the player chose.
void PagedCarousel::ClearBuilt() {
  // A reload rebuilds: the pages and tabs of the earlier list go (deferred destroy), and the
  // per-page steps index only the new lists.
  if (scrollRoutine_.IsRunning()) StopCoroutine(scrollRoutine_);
  scrollRoutine_ = {};
  for (const Engine::Ref<Engine::GameObject>& page : pages_) {
    if (page) Engine::Object::Destroy(page);
  }
  for (const Engine::Ref<OfferTabCard>& tab : tabs_) {
    if (tab) Engine::Object::Destroy(tab->GetGameObject());
  }
  pages_.clear();
  tabs_.clear();
  slotInfos_.clear();
  // Both indexes pointed into the lists just emptied; -1 means there is no bundle page.
  bundleIndex_ = -1;
  current_ = 0;
}

void PagedCarousel::Build() {
  ClearBuilt();
  // The loop below reads slotInfos_[i] for each offer, so this list needs one entry per offer, in
  // the same order.
  slotInfos_ = OfferBundle::BuildSlotInfos(offers_);
  bundleIndex_ = slotInfos_.empty() ? -1 : slotInfos_.front().BundleIndex;
  // The callbacks hold this reference and test it before use, because a page or tab may call back
  // after the carousel was destroyed.
  Engine::Ref<PagedCarousel> self(this);
  for (std::size_t i = 0; i < offers_.size(); ++i) {
    const OfferRecord& offer = offers_[i];
    Engine::Ref<Engine::GameObject> page = Engine::Object::Instantiate(pagePrefab_, pageParent_);
    Engine::Ref<OfferPage> p = page->GetComponent<OfferPage>();
    if (!p) throw Engine::NullReferenceError("PagedCarousel: the page prefab has no OfferPage");
    if (fitPages_) FitPageToViewport(page->GetTransform());
    // Show comes before the later reads from the page: the tab's subtitle uses its number format
    // and the tab picture its offer key.
    p->Show(offer, IsPurchased(offer.Key.value_or(std::string())));
    p->buyCallback = [self](const OfferRecord& o) {
      if (self) self->OnBuyRequested(o);
    };
    p->bundleCallback = [self] {
      if (self) self->ShowBundle();
    };
    pages_.push_back(page);

    Engine::Ref<Engine::GameObject> tabObject = Engine::Object::Instantiate(tabPrefab_, tabParent_);
    Engine::Ref<OfferTabCard> tab = tabObject->GetComponent<OfferTabCard>();
    if (!tab) throw Engine::NullReferenceError("PagedCarousel: the tab prefab has no OfferTabCard");
    tab->SetTitle(offer.Title);
    tab->SetSubtitle(p->FormatNumber(offer.Price));
    // Being part of a bundle is not enough for this marker: at a discount of 0 percent it stays
    // off.
    tab->SetMarkerA(slotInfos_[i].IsBundle && slotInfos_[i].DiscountPercent() > 0);
    const auto index = static_cast<std::int32_t>(i);
    // The index is captured by value; it stays valid because a rebuild replaces the tabs together
    // with the pages.
    tab->SetClickHandler([self, index] {
      if (self) self->JumpTo(index);
    });
    tabs_.push_back(tab);
    // Not awaited, so slow pictures do not hold up the build; LoadTabImage handles its own
    // failures.
    if (tab->HasImage()) LoadTabImage(tab, p->TryGetOfferKey().value_or(std::string())).Forget();
  }
  // These steps walk the finished lists, so they have to follow the loop. The fade is set at once
  // here, since there is no earlier page to fade from.
  ApplyBundleInfos();
  RefreshRequirements();
  UpdateDetailFade(0, true);
  if (!tabs_.empty()) tabs_.front()->PlayFill(FillDuration());
  timer_ = advanceInterval_;
}

void PagedCarousel::FitPageToViewport(const Engine::Ref<Engine::Transform>& page) {
  if (!scrollView_) return;
  Engine::Ref<Engine::RectTransform> reference = scrollView_->Viewport();
  // Without a separate viewport the scroll view's own rectangle gives the page size.
  if (!reference) reference = scrollView_->GetTransform().As<Engine::RectTransform>();
  Engine::Ref<Engine::RectTransform> rect = page.As<Engine::RectTransform>();
  if (!reference || !rect) return;
  // The size is read once per build; a viewport resized later does not refit pages that already
  // exist.
  const Engine::Rect area = reference->Rect();
  rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, area.Width());
  rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, area.Height());
}

// Does not check the index, so callers pass one within the page count. Callers also run
// ResetCurrentFill first, because current_ is overwritten here.
void PagedCarousel::GoTo(std::int32_t index) {
  // A move by hand also restarts the countdown, so the new page gets a full interval.
  timer_ = advanceInterval_;
  current_ = index;
  // Two running scroll coroutines would both write the position, so the earlier one is stopped
  // first.
  if (scrollRoutine_.IsRunning()) StopCoroutine(scrollRoutine_);
  scrollRoutine_ = {};
  // Normalized positions run from 0 to 1 over Count() - 1 steps: with 5 pages, index 2 gives 2 / 4
  // = 0.5. A single page would divide by zero and has nowhere to scroll.
  if (Count() > 1 && scrollView_) {
    const float target = static_cast<float>(index) / static_cast<float>(Count() - 1);
    scrollRoutine_ = StartCoroutine(ScrollTo(target));
  }
  if (current_ >= 0 && current_ < static_cast<std::int32_t>(tabs_.size())) {
    tabs_[static_cast<std::size_t>(current_)]->PlayFill(FillDuration());
  }
  UpdateDetailFade(current_, false);
}

// Moves from wherever the view stands now, so a scroll that replaces another one or follows a drag
// starts without a jump.
Engine::Coroutine PagedCarousel::ScrollTo(float target) {
  const float duration = transitionDuration_;
  if (duration > 0.0f) {
    const float start = scrollView_->HorizontalNormalizedPosition();
    float elapsed = 0.0f;
    while (elapsed <= duration) {
      // The clamp cuts off a curve that overshoots, which keeps the position between start and
      // target.
      const float t = std::clamp(scrollCurve_.Evaluate(elapsed / duration), 0.0f, 1.0f);
      scrollView_->SetHorizontalNormalizedPosition(start + (target - start) * t);
      elapsed += Engine::Time::DeltaTime();
      co_yield nullptr;
    }
  }
  // The loop usually ends short of the target: with a duration of 0.5 and frames of 0.2 seconds
  // the linear curve reaches 0, 0.4 and 0.8. This line lands exactly, and does the whole move when
  // the duration is 0.
  scrollView_->SetHorizontalNormalizedPosition(target);
}

// Has to run before GoTo, while current_ still names the tab that is being left.
void PagedCarousel::ResetCurrentFill() {
  if (tabs_.empty()) return;
  if (current_ >= 0 && current_ < static_cast<std::int32_t>(tabs_.size())) {
    tabs_[static_cast<std::size_t>(current_)]->ResetFill(transitionDuration_);
  }
}

// The checked way to a page: an index out of range is ignored, not wrapped. Jumping to the current
// page is allowed and restarts its fill and timer.
void PagedCarousel::JumpTo(std::int32_t index) {
  if (index < 0 || index >= Count()) return;
  ResetCurrentFill();
  GoTo(index);
}

void PagedCarousel::GoToPage(std::int32_t index) { JumpTo(index); }

void PagedCarousel::Next() {
  ResetCurrentFill();
  if (tabs_.empty() || Count() == 0) return;
  GoTo((current_ + 1) % Count());
}

void PagedCarousel::Previous() {
  ResetCurrentFill();
  if (Count() == 0) return;
  // Adding Count() first keeps the left side from going negative: from page 0 of 5 this is (5 + 0
  // - 1) % 5 = 4.
  GoTo((Count() + current_ - 1) % Count());
}

void PagedCarousel::ShowBundle() {
  if (bundleIndex_ < 0 || bundleIndex_ >= Count()) return;
  ResetCurrentFill();
  GoTo(bundleIndex_);
}

void PagedCarousel::Update() {
  // Being busy or dragging pauses the countdown without resetting it, so it goes on with the time
  // that was left.
  if (!autoAdvance_ || busy_ || dragging_) return;
  timer_ -= Engine::Time::DeltaTime();
  if (timer_ > 0.0f) return;
  ResetCurrentFill();
  if (!tabs_.empty() && Count() > 0) GoTo((current_ + 1) % Count());
  // GoTo has already reset the timer when there are pages; without them this line keeps the block
  // above from running again every frame.
  timer_ = advanceInterval_;
}

void PagedCarousel::OnBeginDrag(Engine::PointerEventData&) {
  dragging_ = true;
  // A scroll still running would pull the view away from the finger.
  if (scrollRoutine_.IsRunning()) StopCoroutine(scrollRoutine_);
  scrollRoutine_ = {};
}

void PagedCarousel::OnEndDrag(Engine::PointerEventData& eventData) {
  dragging_ = false;
  const std::int32_t count = Count();
  if (count == 0) return;
  // dx is the whole way since the press, v only the last movement step. Either is enough to turn
  // the page: on a screen 1000 pixels wide, dx needs 80 pixels.
  const float dx = eventData.Position().x - eventData.PressPosition().x;
  const float v = eventData.Delta().x;
  const bool far =
      std::fabs(dx) >= static_cast<float>(Engine::Screen::Width()) * Texts::kSwipeScreenFraction;
  const bool fast = std::fabs(v) >= Texts::kSwipeVelocityPixels;
  std::int32_t index = current_;
  if (far || fast) {
    // The distance decides when it is long enough, even if the finger flicked back at the end.
    // With dx = 30 and v = -15 only the speed counts, so the next page comes.
    const float direction = far ? dx : v;
    // A finger moving right shows the page on the left.
    index = direction >= 0.0f ? current_ - 1 : current_ + 1;
  }
  ResetCurrentFill();
  // In C++ the remainder keeps the sign: index -1 of 5 pages gives -1, then (5 - 1) % 5 = 4. After
  // a swipe that was too short, index is still current_ and the view scrolls back to its page.
  GoTo((count + index % count) % count);
}

// Fades the detail group out for offers listed in hiddenDetailKeys_ and in for the others.
void PagedCarousel::UpdateDetailFade(std::int32_t index, bool instant) {
  if (!fadeGroup_ || index < 0 || index >= static_cast<std::int32_t>(offers_.size())) return;
  const std::string key = offers_[static_cast<std::size_t>(index)].Key.value_or(std::string());
  const bool hidden =
      std::find(hiddenDetailKeys_.begin(), hiddenDetailKeys_.end(), key) != hiddenDetailKeys_.end();
  const float alpha = hidden ? 0.0f : 1.0f;
  // An earlier fade still running would keep writing the alpha, even after an instant change.
  Engine::Tweens::Kill(fadeGroup_);
  if (instant) {
    fadeGroup_->SetAlpha(alpha);
    return;
  }
  // The tween's functions capture the group and not this, so they do not depend on the carousel
  // staying alive.
  Engine::Ref<Engine::CanvasGroup> group = fadeGroup_;
  Engine::Tweens::To(Engine::TweenBinding<float>{group, [group] { return group->Alpha(); },
                                                 [group](float a) { group->SetAlpha(a); }},
                     alpha, transitionDuration_)
      .SetEase(Engine::Ease::InOutSine);
}

bool PagedCarousel::IsPurchased(const std::string& key) const {
  return std::find(purchasedKeys_.begin(), purchasedKeys_.end(), key) != purchasedKeys_.end();
}

// Returns the first match, or -1; the result also serves as a page index.
std::int32_t PagedCarousel::IndexOfOffer(const std::string& key) const {
  for (std::size_t i = 0; i < offers_.size(); ++i) {
    if (offers_[i].Key && *offers_[i].Key == key) return static_cast<std::int32_t>(i);
  }
  return -1;
}

// The pointer leads into offers_ and is valid only until the next SetOffers, so use it at once and
// do not store it.
const OfferRecord* PagedCarousel::FindOffer(const std::string& key) const {
  // The last one when keys repeat.
  const OfferRecord* found = nullptr;
  for (const OfferRecord& offer : offers_) {
    if (offer.Key && *offer.Key == key) found = &offer;
  }
  return found;
}

void PagedCarousel::RefreshRequirements() {
  Engine::Ref<PagedCarousel> self(this);
  for (std::size_t i = 0; i < pages_.size() && i < offers_.size(); ++i) {
    Engine::Ref<OfferPage> page = PageAt(i);
    const std::optional<std::string>& r = offers_[i].RequiredOfferKey;
    const bool has = Present(r);
    std::int32_t j = -1;
    // Three cases reach the page: no label without a requirement, the required offer's title when
    // it is in the list, and the fallback text when it is not.
    std::optional<std::string> label;
    bool owned = false;
    if (has) {
      j = IndexOfOffer(*r);
      label = j >= 0 ? offers_[static_cast<std::size_t>(j)].Title.value_or(std::string())
                     : std::string(Texts::kRequirementFallback);
      // Looked up in purchasedKeys_, so a requirement can count as met although its offer is not
      // in the list.
      owned = IsPurchased(*r);
    }
    if (page) {
      page->SetStatusText(label, owned);
      if (j >= 0) {
        page->requirementCallback = [self, j] {
          if (self) self->JumpTo(j);
        };
      } else {
        // Removes the earlier callback, since there is no page to jump to.
        page->requirementCallback = nullptr;
      }
    }
    if (i < tabs_.size()) tabs_[i]->SetMarkerB(has);
  }
}

// Runs again after each purchase, because buying the bundle itself changes what the other pages
// show.
void PagedCarousel::ApplyBundleInfos() {
  const bool owned =
      bundleIndex_ >= 0 && bundleIndex_ < static_cast<std::int32_t>(offers_.size()) &&
      IsPurchased(offers_[static_cast<std::size_t>(bundleIndex_)].Key.value_or(std::string()));
  for (std::size_t i = 0; i < pages_.size() && i < slotInfos_.size(); ++i) {
    if (Engine::Ref<OfferPage> page = PageAt(i)) page->ApplyBundleInfo(slotInfos_[i], owned);
  }
}

void PagedCarousel::OnBuyRequested(const OfferRecord& offer) {
  busy_ = true;
  // A copy, because the list behind the reference can be rebuilt while the dialog is open.
  selectedOffer_ = offer;
  const std::string title = offer.Title.value_or(std::string());
  // An empty required key means none, as in RefreshRequirements: counting it as present
  // would refuse the offer for good.
  if (Present(offer.RequiredOfferKey)) {
    const std::string& r = *offer.RequiredOfferKey;
    const OfferRecord* q = FindOffer(r);
    if (!IsPurchased(r)) {
      if (q) {
        ShowAlert(std::string(Texts::kRefusalTitle),
                  std::string(Texts::kRefusalText1) + title + std::string(Texts::kRefusalText2) +
                      q->Title.value_or(std::string()) + std::string(Texts::kRefusalText3));
      } else {
        ShowAlert(std::string(Texts::kRefusalTitle), std::string(Texts::kRefusalMissing));
      }
      busy_ = false;
      return;
    }
  }
  Engine::Ref<MessageDialog> dialog = Dialog();
  // No dialog means no confirmation and so no purchase; busy_ is cleared because no later step
  // would do it.
  if (!dialog) {
    busy_ = false;
    return;
  }
  Engine::Ref<PagedCarousel> self(this);
  dialog->ShowWithConfirm(std::string(Texts::kConfirmTitle),
                          Engine::Format(Texts::kConfirmFormat, title, offer.Price), [self] {
                            if (self) self->Purchase();
                          });
}

// Expects the key to be in purchasedKeys_ already: the two refresh steps at the end read ownership
// from there, not from the pages.
void PagedCarousel::MarkPurchased(const std::string& key) {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    Engine::Ref<OfferPage> page = PageAt(i);
    if (page && page->TryGetOfferKey().value_or(std::string()) == key) page->SetOwnedState(true);
  }
  ApplyBundleInfos();
  RefreshRequirements();
}

Engine::Task<void> PagedCarousel::GrantItems(std::vector<std::string> keys) {
  // Keys are handled one after another and each adds one item, so a key that occurs twice adds
  // two.
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  for (const std::string& key : keys) {
    Services::ContentGetters::Item item =
        co_await Services::ContentGetters::GetItemByCompositeIdAsync(key);
    if (!item) {
      // Paid for but unknown here: said plainly, the other items still go in.
      Engine::Debug::LogError(std::string(Texts::kMissingItemLog) + key + "'");
      continue;
    }
    if (state->Inventory) state->Inventory->Add(Engine::Ref<Data::DataDefinition>(item), 1);
  }
}

void PagedCarousel::Purchase() {
  if (!selectedOffer_) {
    busy_ = false;
    return;
  }
  // The request and its completion work on this copy, so a later selection cannot change what is
  // charged or granted.
  OfferRecord offer = *selectedOffer_;
  Engine::Ref<PagedCarousel> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kPurchaseAction))
          .HideInline()
          .FailWithHandle()
          // Also after a failure: a busy flag left set would pause the automatic advance
          // for good.
          .AfterExit([self] {
            if (self) self->ClearBusy();
          }),
      [key = offer.Key.value_or(std::string())] { return Http::MenuListApi::Post529(key); },
      [self, offer](ScreenActionScope& scope) -> Engine::Task<void> {
        return CompletePurchase(self, offer, scope);
      })
      .Forget();
}

// Static, with the carousel passed as a reference that may be empty: if the screen is gone when
// the answer comes, the balance and inventory are still updated and only the page updates are
// skipped.
Engine::Task<void> PagedCarousel::CompletePurchase(Engine::Ref<PagedCarousel> self,
                                                   OfferRecord offer, ScreenActionScope& scope) {
  const std::string key = offer.Key.value_or(std::string());
  std::vector<std::string> granted;
  if (self) {
    self->purchasedKeys_.push_back(key);
    ShowAlert(std::string(Texts::kSuccessTitle), std::string(Texts::kSuccessText4) +
                                                     offer.Title.value_or(std::string()) +
                                                     std::string(Texts::kSuccessText5));
    self->MarkPurchased(key);
  }
  // Widened before the negation, so the sign change is done in 64 bits.
  Managers::AccountManager::Instance()->AddBalance(-static_cast<std::int64_t>(offer.Price));
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // A missing profile counts as not variant B, so the A keys are used.
  const bool variantB = state->Profile && state->Profile->IsVariantB();
  // Every slot is tested for a key: an offer without slot 3 or 4 grants what it has.
  for (const std::optional<std::string>& k :
       {offer.ItemKey4, offer.ItemKey3, offer.ItemKey5, offer.ItemKey6,
        variantB ? offer.ItemKey2B : offer.ItemKey2A,
        variantB ? offer.ItemKey1B : offer.ItemKey1A}) {
    // For example, an offer with only ItemKey5 and ItemKey1A set, bought without variant B, grants
    // those two in that order.
    if (Present(k)) granted.push_back(*k);
  }
  co_await GrantItems(std::move(granted));
  if (self) self->ClearBusy();
  scope.HideOverlay();
}

// Static and started without waiting, so the tab is passed along: a rebuild may destroy it during
// the load, hence the test before SetImage.
Engine::Task<void> PagedCarousel::LoadTabImage(Engine::Ref<OfferTabCard> tab, std::string key) {
  try {
    // Entering the scope of the tab's object ties the loaded sprite to that tab rather than to the
    // carousel.
    Core::LeaseScopeRestorer restorer =
        Core::AssetLeaseScope::ForGameObject(tab->GetGameObject())->Enter();
    Engine::Ref<Engine::Sprite> sprite = co_await OfferPictures::GetFolderAsset3948Async(key);
    if (tab) tab->SetImage(sprite, key);
  } catch (const std::exception& error) {
    Engine::Debug::LogError(std::string(Texts::kTabImageFailed6) + key +
                            std::string(Texts::kTabImageFailed7) + error.what());
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PagedCarousel)
