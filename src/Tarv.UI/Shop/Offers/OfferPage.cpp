/*
 * Fills one offer's page with texts, pictures, item cells and a countdown, and passes its button
 * clicks on through callbacks. Show writes the texts at once, then waits for the pictures and item
 * definitions and applies them only if no newer Show has started. The shown offer is kept in
 * offer_, which the buy click and the key getters read, and its end time in endTime_, which Update
 * turns into the countdown. ApplyBundleInfo and SetStatusText work apart from the loading and are
 * called from outside with what the page cannot know from its own offer.
 */
#include "Tarv.UI/Shop/Offers/OfferPage.h"

#include <exception>
#include <utility>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Ui/UiTime.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Shop/Offers/OfferPictures.h"
#include "Tarv.UI/Shop/Offers/OffersTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {
namespace {

namespace Texts = OffersTexts;
using Item = Services::ContentGetters::Item;

// Keeps a missing text missing instead of making it empty; SetText turns it into an empty label
// later.
std::optional<std::string> Upper(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return Engine::Utf8::ToUpperInvariant(*text);
}

// Labels are optional, and a missing text clears the label, so nothing of the previous offer stays
// on it.
void SetText(const Engine::Ref<Engine::Text>& label, const std::optional<std::string>& text) {
  if (label) label->SetText(text.value_or(std::string()));
}

// A slot without a key yields an empty item rather than an error, and ShowAsync filters it out
// after the loads.
Engine::Task<Item> LoadItemAsync(std::string_view category, const std::optional<std::string>& key) {
  if (!key || key->empty()) return Engine::FromResult(Item());
  return Services::ContentGetters::GetItemAsync(std::string(category), *key);
}

// The order of the keys matters, since ApplyImages pairs sprites with set images by index.
Engine::Task<std::vector<Engine::Ref<Engine::Sprite>>> LoadSpritesAsync(
    const std::vector<std::string>& keys) {
  std::vector<Engine::Task<Engine::Ref<Engine::Sprite>>> loads;
  loads.reserve(keys.size());
  for (const std::string& key : keys) loads.push_back(OfferPictures::GetFolderAsset3948Async(key));
  return Engine::WhenAll(std::move(loads));
}

// Without a profile the answer is false, so the page uses the variant A keys.
bool IsVariantB() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  return state->Profile && state->Profile->IsVariantB();
}

}  // namespace

// With the lowest possible end time, a page that has not shown an offer yet counts as ended.
OfferPage::OfferPage()
    : requirementLabelText_(Texts::kRequirementLabel), endTime_(Engine::DateTime::MinValue) {}

// A prefab assigned to the field wins; the resource is only the fallback.
void OfferPage::Awake() {
  if (!itemCellPrefab_) {
    itemCellPrefab_ = Engine::Resources::Load<Engine::GameObject>(PopupNames::kOfferItemCellPrefab);
  }
}

void OfferPage::Start() {
  // The buy button is required: a page without one is a broken prefab.
  buyButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &OfferPage::OnBuyClicked));
  if (bundleHintButton_) {
    bundleHintButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &OfferPage::RaiseSecondAction));
  }
  if (requirementButton_) {
    requirementButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &OfferPage::RaiseThirdAction));
  }
  // Set last, so OnDestroy removes listeners only if Start has run through.
  listening_ = true;
}

// Removal binds the same object and method again, so it relies on such delegates comparing equal
// to the ones added in Start.
void OfferPage::OnDestroy() {
  if (!listening_) return;
  if (bundleHintButton_) {
    bundleHintButton_->OnClick().RemoveListener(
        Engine::Delegate<>::Bind(this, &OfferPage::RaiseSecondAction));
  }
  if (requirementButton_) {
    requirementButton_->OnClick().RemoveListener(
        Engine::Delegate<>::Bind(this, &OfferPage::RaiseThirdAction));
  }
}

void OfferPage::Show(const OfferRecord& offer, bool owned) {
  ShowAsync(Engine::Ref<OfferPage>(this), offer, owned).Forget();
}

// Static, with the page and the offer passed by value, because the coroutine runs on after Show
// has returned and the caller's offer may be gone.
Engine::Task<void> OfferPage::ShowAsync(Engine::Ref<OfferPage> self, OfferRecord offer,
                                        bool owned) {
  // Each call takes its own number. If offer A starts as 1 and offer B as 2 while A is still
  // loading, A finds 2 after its waits and drops its results.
  const std::int64_t generation = ++self->showGeneration_;
  // Declared outside the try block so that it lives until the coroutine ends, while entering the
  // scope inside the block lets a failure there be logged.
  std::optional<Core::LeaseScopeRestorer> restorer;
  try {
    restorer.emplace(Core::AssetLeaseScope::ForGameObject(self->GetGameObject())->Enter());
    self->offer_ = offer;
    // Done before the first wait, so the texts show immediately and stay even when a load fails.
    self->ApplyTexts(offer, owned);

    const ImageSet* set = self->FindImageSet(offer.Key);
    // A picture set needs both a matching entry and images to put it in; otherwise the page falls
    // back to the single main picture.
    const bool useSet = set != nullptr && !self->setImages_.empty();
    const bool variantB = IsVariantB();

    // All tasks are created before the first co_await, so no load has to wait for an earlier one
    // to be awaited. The set pointer is also used only up to that point.
    Engine::Task<Engine::Ref<Engine::Sprite>> main =
        useSet ? Engine::FromResult(Engine::Ref<Engine::Sprite>())
               : OfferPictures::GetFolderAsset3948Async(offer.Key.value_or(std::string()));
    Engine::Task<std::vector<Engine::Ref<Engine::Sprite>>> setSprites =
        useSet ? LoadSpritesAsync(set->AssetKeys)
               : Engine::FromResult(std::vector<Engine::Ref<Engine::Sprite>>());
    std::vector<Engine::Task<Item>> itemLoads;
    itemLoads.push_back(
        LoadItemAsync(Texts::kSlotCategories[0], variantB ? offer.ItemKey1B : offer.ItemKey1A));
    itemLoads.push_back(
        LoadItemAsync(Texts::kSlotCategories[1], variantB ? offer.ItemKey2B : offer.ItemKey2A));
    itemLoads.push_back(LoadItemAsync(Texts::kSlotCategories[2], offer.ItemKey3));
    itemLoads.push_back(LoadItemAsync(Texts::kSlotCategories[3], offer.ItemKey4));
    // ItemKey6 goes with category 4 and ItemKey5 with category 5. Key and category must stay
    // paired, and the cells appear in the order of these calls.
    itemLoads.push_back(LoadItemAsync(Texts::kSlotCategories[4], offer.ItemKey6));
    itemLoads.push_back(LoadItemAsync(Texts::kSlotCategories[5], offer.ItemKey5));
    Engine::Task<std::vector<Item>> items = Engine::WhenAll(std::move(itemLoads));

    Engine::Ref<Engine::Sprite> mainSprite = co_await std::move(main);
    std::vector<Engine::Ref<Engine::Sprite>> sprites = co_await std::move(setSprites);
    std::vector<Item> definitions = co_await std::move(items);

    // A newer Show owns the pictures and cells now; this one's results are dropped.
    if (!self || self->showGeneration_ != generation || !self->itemContainer_) co_return;
    self->ApplyImages(mainSprite, sprites, useSet);
    std::vector<Engine::Ref<Data::DataDefinition>> found;
    // Empty results are dropped here, so the cells and the item count cover only definitions that
    // were found.
    for (const Item& definition : definitions) {
      if (definition) found.emplace_back(definition);
    }
    self->ApplyCells(found);
  } catch (const std::exception& error) {
    // The page may be gone by now, in which case the error is logged without a context object.
    Engine::Debug::LogException(error, self ? self.Get() : nullptr);
  }
}

void OfferPage::ApplyTexts(const OfferRecord& offer, bool owned) {
  SetText(titleText_, keepTitleCase_ ? offer.Title : Upper(offer.Title));
  SetText(descriptionText_, offer.Description);
  SetText(subtitleText_, Upper(offer.Subtitle));
  SetOwnedState(owned);
  SetText(priceText_, FormatNumber(offer.Price));
  std::optional<Engine::DateTime> end;
  // A time with an offset is converted to UTC and one without is read as UTC, to match the UTC
  // clock in TickCountdown. For example, 12:00+02:00 becomes 10:00.
  if (offer.EndTime) {
    end = Engine::DateTime::TryParse(*offer.EndTime, Engine::DateTimeStyles::AdjustToUniversal |
                                                         Engine::DateTimeStyles::AssumeUniversal);
  }
  // An unreadable end time counts as ended: the countdown shows the ended text.
  endTime_ = end.value_or(Engine::DateTime::MinValue);
  // Makes the countdown due on the next Update, so the previous offer's remaining time does not
  // linger for an interval.
  nextTick_ = 0.0f;
}

// Rebuilds all cells rather than reusing them. A prefab without the cell component throws, which
// ShowAsync catches and logs.
void OfferPage::ApplyCells(const std::vector<Engine::Ref<Data::DataDefinition>>& definitions) {
  for (const Engine::Ref<OfferItemCell>& cell : cells_) {
    if (cell) Engine::Object::Destroy(cell->GetGameObject());
  }
  cells_.clear();
  for (const Engine::Ref<Data::DataDefinition>& definition : definitions) {
    Engine::Ref<Engine::GameObject> object =
        Engine::Object::Instantiate(itemCellPrefab_, itemContainer_);
    Engine::Ref<OfferItemCell> cell = object->GetComponent<OfferItemCell>();
    if (!cell) {
      throw Engine::NullReferenceError("OfferPage: the item cell prefab has no OfferItemCell");
    }
    cell->SetDefinition(definition);
    cells_.push_back(cell);
  }
  if (itemCountText_) {
    // Only a count of exactly 1 uses the singular text; 0 and 3 both go through the format.
    itemCountText_->SetText(cells_.size() == 1
                                ? std::string(Texts::kSingleItem)
                                : Engine::Format(Texts::kItemCountFormat, cells_.size()));
  }
}

// Keys are compared exactly, and the first match wins when a key occurs twice. The result points
// into imageSets_ and holds only as long as that list is unchanged.
const ImageSet* OfferPage::FindImageSet(const std::optional<std::string>& key) const {
  if (!key || key->empty()) return nullptr;
  for (const ImageSet& set : imageSets_) {
    if (set.Key == *key) return &set;
  }
  return nullptr;
}

// An offer without a layout of its own leaves the picture's position and size as they are.
void OfferPage::ApplyImageLayout(const std::optional<std::string>& key) {
  if (!key || key->empty() || !mainImage_) return;
  for (const ImageLayout& layout : imageLayouts_) {
    if (layout.Key != *key) continue;
    Engine::Ref<Engine::RectTransform> rect = mainImage_->RectTransform();
    rect->SetAnchoredPosition(layout.AnchoredPosition);
    rect->SetSizeDelta(layout.SizeDelta);
    return;
  }
}

// The main picture and the set images exclude each other. Every set image is written on each call,
// so those of an earlier offer are cleared. With three images and two sprites the third is emptied
// and disabled, and sprites beyond the last image are ignored.
void OfferPage::ApplyImages(const Engine::Ref<Engine::Sprite>& main,
                            const std::vector<Engine::Ref<Engine::Sprite>>& setSprites,
                            bool useSet) {
  ApplyImageLayout(offer_ ? offer_->Key : std::nullopt);
  if (mainImage_) {
    mainImage_->SetSprite(useSet ? Engine::Ref<Engine::Sprite>() : main);
    mainImage_->SetEnabled(!useSet && static_cast<bool>(main));
    mainImage_->SetPreserveAspect(true);
  }
  for (std::size_t i = 0; i < setImages_.size(); ++i) {
    const Engine::Ref<Engine::Image>& image = setImages_[i];
    if (!image) continue;
    Engine::Ref<Engine::Sprite> sprite =
        useSet && i < setSprites.size() ? setSprites[i] : Engine::Ref<Engine::Sprite>();
    image->SetSprite(sprite);
    image->SetEnabled(static_cast<bool>(sprite));
    image->SetPreserveAspect(true);
  }
}

void OfferPage::Update() {
  if (!Core::UiTime::Throttle(nextTick_, Texts::kCountdownInterval)) return;
  TickCountdown();
}

void OfferPage::TickCountdown() {
  const Engine::TimeSpan remaining = endTime_ - Engine::Clock::UtcNow();
  // Exactly zero already counts as ended, as does the lowest end time, whose difference is
  // negative.
  if (remaining.TotalSeconds() > 0) {
    // These are the parts of the span, not totals: 26 hours and 3 minutes give 1 day, 2 hours and
    // 3 minutes.
    const std::int32_t days = remaining.Days();
    const std::int32_t hours = remaining.Hours();
    const std::int32_t minutes = remaining.Minutes();
    const std::int32_t seconds = remaining.Seconds();
    SetText(remainingText_, Engine::Format(longRemainingFormat_ ? Texts::kLongRemainingFormat
                                                                : Texts::kRemainingFormat,
                                           days, hours, minutes, seconds));
    SetText(remainingShortText_,
            Engine::Format(Texts::kShortRemainingFormat, days, hours, minutes));
  } else {
    SetText(remainingText_, std::string(Texts::kEnded));
    SetText(remainingShortText_, std::string(Texts::kEnded));
  }
}

std::string OfferPage::FormatNumber(std::int32_t value) const {
  if (useNumberFormat_) return Engine::Format(Texts::kNumberFormat, value);
  return std::to_string(value);
}

// Throws when no offer is shown, while an offer without a key gives an empty string. Callers that
// cannot be sure use TryGetOfferKey.
std::string OfferPage::OfferKey() const {
  if (!offer_) throw Engine::InvalidOperationError("OfferPage: no offer is shown");
  return offer_->Key.value_or(std::string());
}

// An empty result can mean either no offer or an offer without a key.
std::optional<std::string> OfferPage::TryGetOfferKey() const {
  if (!offer_) return std::nullopt;
  return offer_->Key;
}

// The owned mark and the buy button are switched in opposite directions, so an owned offer cannot
// be bought from this page.
void OfferPage::SetOwnedState(bool owned) {
  if (ownedObject_) ownedObject_->SetActive(owned);
  if (buyButton_) buyButton_->GetGameObject()->SetActive(!owned);
}

// A balance equal to the price is enough. The page takes nothing off the balance itself; it hands
// the offer to buyCallback or, when the balance is too low, opens the link popup.
void OfferPage::OnBuyClicked() {
  if (!offer_) return;
  const std::int64_t balance = Managers::AccountManager::Instance()->Balance;
  if (balance >= offer_->Price) {
    if (buyCallback) buyCallback(*offer_);
    return;
  }
  if (auto link = PopupRegistry::Instance()->GetByName<LinkPopup>(PopupNames::kLinkPopup)) {
    link->Show();
  }
}

void OfferPage::RaiseSecondAction() {
  if (bundleCallback) bundleCallback();
}

void OfferPage::RaiseThirdAction() {
  if (requirementCallback) requirementCallback();
}

void OfferPage::ApplyBundleInfo(const BundleSlotInfo& info, bool bundleOwned) {
  const std::int32_t percent = info.DiscountPercent();
  if (discountBadge_) {
    const bool shown = info.IsBundle && percent >= 1;
    discountBadge_->SetActive(shown);
    if (shown) {
      SetText(discountText_, Engine::Format(Texts::kPercentFormat, percent));
      SetText(partsTotalText_, FormatNumber(info.PartsTotal));
    }
  }
  if (bundleHintButton_) {
    // Owning the bundle removes the hint, since there is nothing left to point to; the badge does
    // not depend on it.
    const bool shown = info.HasBundle() && !info.IsBundle && percent >= 1 && !bundleOwned;
    bundleHintButton_->GetGameObject()->SetActive(shown);
    if (shown) {
      SetText(bundleHintText_,
              Engine::Format(Texts::kBundleHintFormat, FormatNumber(info.BundlePrice), percent));
    }
  }
}

void OfferPage::SetStatusText(const std::optional<std::string>& requiredTitle,
                              bool requirementMet) {
  const bool empty = !requiredTitle || requiredTitle->empty();
  if (requirementLabel_) {
    // The label's own text is saved once, before the first overwrite, so a later call without a
    // required title can restore it.
    if (!initialRequirementLabel_) initialRequirementLabel_ = requirementLabel_->GetText();
    requirementLabel_->SetText(empty ? *initialRequirementLabel_ : requirementLabelText_);
  }
  if (requirementObject_) {
    // Shown only for a named requirement that is not met. Once it is met the object is hidden,
    // though the label keeps the requirement wording.
    const bool shown = !empty && !requirementMet;
    requirementObject_->SetActive(shown);
    if (shown && requirementText_) {
      requirementText_->SetText(std::string(Texts::kRequirementPrefix) + *requiredTitle +
                                std::string(Texts::kRequirementSuffix));
    }
  }
}

}  // namespace Tarv::UI

// Stands outside the namespace and therefore names the class in full.
ENGINE_DEFINE_FIELDS(Tarv::UI::OfferPage)
