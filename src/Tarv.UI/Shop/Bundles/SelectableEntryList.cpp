/*
 * Shows appearance offers as a horizontal carousel of cards with one indicator per entry, moves
 * through it by timer, swipe or click, and sells the offered parts. AppearanceOfferPanel fetches
 * the offers and owned ids and hands them to SelectableEntryList::SetEntries, which builds the
 * cards. Moves end in Select, which restarts the timer, glides the scroll view, starts the
 * indicator's fill and publishes the selected offer; the old indicator must be reset before it,
 * while currentIndex_ still points there. A purchase runs from OnBuyRequested through the dialog
 * to PurchaseAsync, with busy_ holding the timer and pending_ carrying the offer.
 */
#include "Tarv.UI/Shop/Bundles/SelectableEntryList.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/MenuBar/MenuTexts.h"
#include "Tarv.UI/Rewards/Activities/ActivityTexts.h"
#include "Tarv.UI/Shop/Bundles/EntryListTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Tarv::UI {
namespace {

namespace Texts = EntryListTexts;

// Both the panel's load and AppearanceOfferOf convert through here, so a field added to the record
// reaches the cards only if it is copied here too.
AppearanceOffer OfferOf(const Dto::AppearanceOfferPart772& part) {
  AppearanceOffer offer;
  offer.Key = part.key;
  offer.Name = part.name;
  offer.Description = part.description;
  offer.VariantBPart1 = part.variantBPart1;
  offer.VariantAPart1 = part.variantAPart1;
  offer.VariantBPart2 = part.variantBPart2;
  offer.VariantAPart2 = part.variantAPart2;
  offer.CommonPart1 = part.commonPart1;
  offer.CommonPart2 = part.commonPart2;
  offer.CommonPart3 = part.commonPart3;
  offer.CommonPart4 = part.commonPart4;
  offer.Price = part.price;
  offer.StatusPrice = part.statusPrice;
  offer.PreviewFlag = part.preview;
  return offer;
}

// The part ids a purchase adds, in the order they are added; absent parts are skipped.
std::vector<std::string> PartIds(const AppearanceOffer& entry) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // Without a profile the player counts as variant B, so the variant B parts are chosen.
  const bool variantB = !state->Profile || state->Profile->IsVariantB();
  const std::optional<std::string>* order[] = {
      &entry.CommonPart2,
      &entry.CommonPart1,
      &entry.CommonPart3,
      &entry.CommonPart4,
      variantB ? &entry.VariantBPart2 : &entry.VariantAPart2,
      variantB ? &entry.VariantBPart1 : &entry.VariantAPart1};
  std::vector<std::string> ids;
  for (const std::optional<std::string>* id : order) {
    // Absent and empty ids are both skipped. With only CommonPart1 "a", CommonPart2 "b" and
    // VariantBPart1 "c" set, a variant B player gets b, a, c.
    if (*id && !(*id)->empty()) ids.push_back(**id);
  }
  return ids;
}

}  // namespace

AppearanceOffer AppearanceOfferOf(const Dto::AppearanceOfferPart772& part) { return OfferOf(part); }

// ---- SelectableEntryList

void SelectableEntryList::Awake() { FindScrollRect(); }

void SelectableEntryList::FindScrollRect() {
  // The first live scroll rect found is taken. With none, scrollView_ is left as it was, and
  // ScrollTo ends at once if it is null.
  for (const Engine::Ref<Engine::ScrollRect>& scroll :
       GetGameObject()->GetComponentsInChildren<Engine::ScrollRect>(false)) {
    if (scroll) {
      scrollView_ = scroll;
      return;
    }
  }
}

void SelectableEntryList::Start() {
  if (purchaseDialog_) {
    purchaseDialog_->OnClose().AddListener(
        Engine::Delegate<>::Bind(this, &SelectableEntryList::ClearBusy));
  }
}

void SelectableEntryList::OnDestroy() {
  if (purchaseDialog_) {
    purchaseDialog_->OnClose().RemoveListener(
        Engine::Delegate<>::Bind(this, &SelectableEntryList::ClearBusy));
  }
}

void SelectableEntryList::SetEntries(std::vector<AppearanceOffer> entries,
                                     std::vector<std::string> ownedIds) {
  entries_ = std::move(entries);
  ownedIds_ = std::move(ownedIds);
  Rebuild();
}

void SelectableEntryList::Rebuild() {
  Engine::Ref<SelectableEntryList> self(this);
  std::int32_t n = 0;
  for (const AppearanceOffer& entry : entries_) {
    if (cardPrefab_) {
      Engine::Ref<Engine::GameObject> card = Engine::Object::Instantiate(cardPrefab_, cardParent_);
      const std::string key = entry.Key.value_or(std::string());
      // Ownership is decided by the offer's key, not by the ids of its parts, so a player who
      // holds the parts from elsewhere still sees the offer as not owned.
      const bool owned = std::find(ownedIds_.begin(), ownedIds_.end(), key) != ownedIds_.end();
      if (Engine::Ref<OfferPreviewCard> preview = card->GetComponent<OfferPreviewCard>()) {
        preview->Show(entry, owned);
        preview->BuyRequested = [self](const AppearanceOffer& offer) {
          if (self) self->OnBuyRequested(offer);
        };
      }
      cards_.push_back(card);
    }
    if (indicatorPrefab_) {
      Engine::Ref<OfferTabCard> indicator =
          Engine::Object::Instantiate(indicatorPrefab_, indicatorParent_);
      indicator->SetTitle(entry.Name);
      // The handler needs its own copy of the index, because n goes on counting and no longer
      // exists when a click arrives.
      const std::int32_t index = n;
      indicator->SetClickHandler([self, index] {
        if (!self) return;
        self->ResetCurrentIndicator();
        self->Select(index);
      });
      indicators_.push_back(indicator);
    }
    ++n;
  }
  // The first indicator starts here without going through Select, so building the list neither
  // scrolls nor publishes a selection.
  if (!indicators_.empty() && indicators_[0]) {
    indicators_[0]->PlayFill(FillSeconds());
    timer_ = autoAdvanceInterval_;
  }
}

void SelectableEntryList::SelectIndex(std::int32_t index) {
  // The order matters: Select overwrites currentIndex_, and after that the reset would hit the new
  // indicator instead of the old one.
  ResetCurrentIndicator();
  Select(index);
}

void SelectableEntryList::Select(std::int32_t index) {
  // Restarting the timer on every selection gives a card chosen by hand its full interval before
  // the list moves on.
  timer_ = autoAdvanceInterval_;
  currentIndex_ = index;
  // One card has nowhere to glide: it stays at the start instead of dividing 0 by 0.
  const std::int32_t cards = CardCount();
  // The scroll position runs from 0 to 1 over the gaps between cards: with five cards, index 2
  // gives 2 / 4 = 0.5 and index 4 gives 1.
  const float target = cards > 1 ? static_cast<float>(index) / static_cast<float>(cards - 1) : 0.0f;
  // The earlier glide is stopped first, since two running coroutines would both write the scroll
  // position. The new one starts from wherever the view stands.
  if (scrollRoutine_.IsRunning()) StopCoroutine(scrollRoutine_);
  scrollRoutine_ = StartCoroutine(ScrollTo(target));
  if (index >= 0 && index < static_cast<std::int32_t>(indicators_.size()) &&
      indicators_[static_cast<std::size_t>(index)]) {
    indicators_[static_cast<std::size_t>(index)]->PlayFill(FillSeconds());
  }
  PublishCurrent();
}

Engine::Coroutine SelectableEntryList::ScrollTo(float target) {
  if (!scrollView_) co_return;
  float elapsed = 0.0f;
  const float start = scrollView_->HorizontalNormalizedPosition();
  // A duration of zero or less skips the loop, which also avoids the division by it, and the view
  // jumps straight to the target.
  while (scrollDuration_ > 0.0f && elapsed <= scrollDuration_) {
    // The clamp keeps a curve that overshoots from carrying the view past the target. From 0 to
    // 0.5, a curve value of 0.5 puts the view at 0.25.
    const float t = std::clamp(scrollCurve_.Evaluate(elapsed / scrollDuration_), 0.0f, 1.0f);
    if (scrollView_) scrollView_->SetHorizontalNormalizedPosition(start + (target - start) * t);
    elapsed += Engine::Time::DeltaTime();
    co_yield nullptr;
  }
  // The last frame rarely lands exactly on the duration, so the target is set once more to end
  // precisely on the card.
  if (scrollView_) scrollView_->SetHorizontalNormalizedPosition(target);
}

void SelectableEntryList::PublishCurrent() {
  if (currentIndex_ >= 0 && currentIndex_ < static_cast<std::int32_t>(entries_.size())) {
    Core::TypeEventBus::Publish(
        AppearanceOfferSelected{entries_[static_cast<std::size_t>(currentIndex_)]});
  }
}

void SelectableEntryList::ResetCurrentIndicator() {
  if (currentIndex_ >= 0 && currentIndex_ < static_cast<std::int32_t>(indicators_.size()) &&
      indicators_[static_cast<std::size_t>(currentIndex_)]) {
    indicators_[static_cast<std::size_t>(currentIndex_)]->ResetFill(scrollDuration_);
  }
}

void SelectableEntryList::Next() {
  ResetCurrentIndicator();
  // Without cards there is nothing to move to (and no modulo by zero).
  if (indicators_.empty() || cards_.empty()) return;
  // Wraps at the end: with four cards, index 3 goes to 4 % 4 = 0.
  Select((currentIndex_ + 1) % CardCount());
}

void SelectableEntryList::Previous() {
  ResetCurrentIndicator();
  if (cards_.empty()) return;
  // The count is added before subtracting, because % keeps the sign in C++: with four cards, index
  // 0 gives 3 % 4 = 3, whereas -1 % 4 would be -1.
  Select((CardCount() + currentIndex_ - 1) % CardCount());
}

void SelectableEntryList::Update() {
  // While busy_ is set the countdown stands still and is not reset, so it resumes with the time
  // that was left.
  if (!autoAdvance_ || busy_) return;
  timer_ -= Engine::Time::DeltaTime();
  if (timer_ <= 0.0f) {
    Next();
    // Select has already restarted the timer, but Next returns early when there are no cards or
    // indicators; this line then keeps it from being called again on every frame.
    timer_ = autoAdvanceInterval_;
  }
}

void SelectableEntryList::OnSwipe(Engine::PointerEventData& eventData) {
  const float d = eventData.Delta().x;
  // A NaN delta fails both comparisons below and would otherwise be handled as a swipe of zero.
  if (std::isnan(d) || cards_.empty()) return;
  if (d > 0.0f) {
    ResetCurrentIndicator();
    Select((currentIndex_ + CardCount() - 1) % CardCount());
  } else if (d < 0.0f) {
    Next();
  } else {
    ResetCurrentIndicator();
    // A delta of zero selects the same card again, which glides the view back to it and restarts
    // its fill and the timer.
    Select(currentIndex_);
  }
}

std::optional<AppearanceOffer> SelectableEntryList::FindEntry(const std::string& key) const {
  std::optional<AppearanceOffer> found;
  for (const AppearanceOffer& entry : entries_) {
    // The loop does not stop at a match, so among entries with the same key the last one wins.
    // Entries without a key never match.
    if (entry.Key && *entry.Key == key) found = entry;
  }
  return found;
}

std::int32_t SelectableEntryList::PriceFor(const AppearanceOffer& entry) {
  return Managers::AccountManager::Instance()->HasStatusA() ? entry.StatusPrice : entry.Price;
}

void SelectableEntryList::OnBuyRequested(const AppearanceOffer& entry) {
  // Set before the dialog opens, so the carousel does not move on while the player decides. The
  // confirm callback passes no offer; PurchaseAsync picks it up from pending_.
  busy_ = true;
  pending_ = entry;
  if (!purchaseDialog_) return;
  Engine::Ref<SelectableEntryList> self(this);
  purchaseDialog_->ShowWithConfirm(
      std::string(Texts::kPurchaseTitle),
      Engine::Format(Texts::kPurchaseFormat, entry.Name.value_or(std::string()), PriceFor(entry)),
      [self] {
        if (self) self->PurchaseAsync();
      });
}

void SelectableEntryList::PurchaseAsync() {
  if (!pending_) return;
  Engine::Ref<SelectableEntryList> self(this);
  // Copied by value, because another buy request can replace pending_ while this call runs; the
  // debit, the alert text and the added parts use this copy.
  const AppearanceOffer entry = *pending_;
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kPurchaseLog))
          .FailWithReport()
          // Success and failure alike end the busy state, so the timer runs again.
          .AfterExit([self] {
            if (self) self->busy_ = false;
          }),
      [shop = shopKey_, key = entry.Key.value_or(std::string())] {
        return Http::PlayerDataApi::Post773(shop, key);
      },
      [self, entry]() -> Engine::Task<void> {
        if (!self) co_return;
        const std::string key = entry.Key.value_or(std::string());
        // The list is not fetched again after a purchase, so the key is recorded here for a later
        // Rebuild, and MarkOwned updates the cards already on screen.
        self->ownedIds_.push_back(key);
        if (self->successAlert_) {
          self->successAlert_->ShowAnimated(std::string(Texts::kPurchasedTitle),
                                            std::string(Texts::kPurchasedPrefix) +
                                                entry.Name.value_or(std::string()) +
                                                std::string(Texts::kPurchasedSuffix));
        }
        self->MarkOwned();
        // The price is taken locally: the purchase answers nothing.
        Managers::AccountManager::Instance()->AddBalance(
            -static_cast<std::int64_t>(PriceFor(entry)));
        // Each part is awaited before the next is requested, so the inventory receives them in the
        // order of PartIds. The debit above happens before the first wait and does not depend on
        // the parts loading.
        for (const std::string& id : PartIds(entry)) {
          auto definition = co_await Services::ContentGetters::GetItemByCompositeIdAsync(id);
          Engine::Ref<Managers::PlayerStateManager> state =
              Managers::PlayerStateManager::Instance();
          // The state is fetched again after each wait instead of being held across it. A part
          // without a definition is skipped and the loop goes on with the next.
          if (definition && state->Inventory) state->Inventory->Add(definition, 1);
        }
      })
      .Forget();
}

void SelectableEntryList::MarkOwned() {
  if (!pending_) return;
  const std::string key = pending_->Key.value_or(std::string());
  for (const Engine::Ref<Engine::GameObject>& card : cards_) {
    if (!card) continue;
    Engine::Ref<OfferPreviewCard> preview = card->GetComponent<OfferPreviewCard>();
    // The search covers all the cards, so every card showing the same key changes to owned, not
    // just the first.
    if (preview && preview->Key() == key) preview->SetOwnedState(true);
  }
}

// ---- AppearanceOfferPanel

void AppearanceOfferPanel::Start() {
  if (mainSceneButton_) {
    mainSceneButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &AppearanceOfferPanel::OpenMainScene));
  }
  if (thirdSceneButton_) {
    thirdSceneButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &AppearanceOfferPanel::OpenThirdScene));
  }
  LoadAsync();
}

void AppearanceOfferPanel::OpenMainScene() { MenuTexts::OpenMainScene(); }
void AppearanceOfferPanel::OpenThirdScene() { ActivityTexts::OpenThirdScene(); }

void AppearanceOfferPanel::LoadAsync() {
  Engine::Ref<AppearanceOfferPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("appearance offers").FailWithReport(),
      [key = shopKey_] { return Http::PlayerDataApi::Get772(key); },
      [self](std::shared_ptr<Dto::PlayerDataRecord772> answer) {
        if (!self) return;
        // Both lists are cleared before the answer is read, so a null answer, or one without
        // entries or owned ids, passes empty lists on instead of leftovers from an earlier load.
        self->entries_.clear();
        self->ownedIds_.clear();
        if (answer && answer->entries) {
          for (const Dto::AppearanceOfferPart772& part : *answer->entries) {
            self->entries_.push_back(OfferOf(part));
          }
        }
        if (answer && answer->ownedIds) self->ownedIds_ = *answer->ownedIds;
        // SetEntries takes its arguments by value, so the list works on its own copies: keys
        // bought later are added to its ownedIds_ and not to the panel's.
        if (self->list_) self->list_->SetEntries(self->entries_, self->ownedIds_);
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SelectableEntryList)
ENGINE_DEFINE_FIELDS(Tarv::UI::AppearanceOfferPanel)
