/*
 * Pages through a loaded list of bundle offers and sells the one on display. Start leads to
 * LoadAsync, which fills offers_ and ownedIds_; a display then copies the offer at index_ into
 * current_, and the buy path takes the name, price and id from there. The paging buttons move
 * index_ and start a new display, with displayGeneration_ telling an overtaken display to stop. A
 * purchase runs on copies of the offer and the catalogue flag, so its debit and grants do not
 * depend on the panel staying alive.
 */
#include "Tarv.UI/Shop/Bundles/BundleOfferPanel.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Http/Endpoints/MenuListApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/Bundles/MenuScreenTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI {
namespace {

namespace Texts = MenuScreenTexts;

constexpr std::string_view kVariantBText = Config::BattleKeys::VariantB;
constexpr std::string_view kVariantAText = "VariantA";

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(const Engine::Ref<Engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

bool PlayerIsVariantB() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  return state && state->Profile && state->Profile->IsVariantB();
}

bool Present(const std::optional<std::string>& id) { return id && !id->empty(); }

// Digits only, exactly n of them.
std::optional<std::int32_t> Digits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int32_t value = 0;
  for (char c : text) {
    // isdigit is undefined for negative char values, hence the cast.
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    // "2027" builds up as 2, 20, 202, 2027. FormatEndDate passes at most four digits, so the value
    // cannot overflow.
    value = value * 10 + (c - '0');
  }
  return value;
}

// 2028 is a leap year; 2100 is not, as it divides by 100 but not by 400; 2000 is.
bool IsLeap(std::int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

// Called from Awake, ahead of the other buttons, which Open binds in Start.
void BundleOfferPanel::BindExitButton() {
  if (exitButton_) exitButton_->OnClick().AddListener(Engine::Delegate<>([] { ReturnToHub(); }));
}

void BundleOfferPanel::Open() {
  if (nextButton_) {
    nextButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &BundleOfferPanel::ShowNext));
  }
  if (previousButton_) {
    previousButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &BundleOfferPanel::ShowPrevious));
  }
  if (buyButton_) {
    buyButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &BundleOfferPanel::OnBuyClicked));
  }
  // Shown here because the load is run with OverlayShownByCaller.
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance()) overlay->Show();
  LoadAsync();
}

// Clears every listener on these four buttons, including any added from outside this class.
void BundleOfferPanel::UnbindButtons() {
  for (const Engine::Ref<Engine::Button>& button :
       {nextButton_, previousButton_, buyButton_, exitButton_}) {
    if (button) button->OnClick().RemoveAllListeners();
  }
}

void BundleOfferPanel::LoadAsync() {
  Engine::Ref<BundleOfferPanel> self(this);
  const bool second = secondCatalogue_;
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kBundleCatalogueId))
          .OverlayShownByCaller()
          .FailWithReport(),
      [second] { return second ? Http::MenuListApi::Get526() : Http::MenuListApi::Get525(); },
      [self](std::shared_ptr<Dto::MenuListRecord525> answer) -> Engine::Task<void> {
        if (!self) co_return;
        // A missing answer or a missing list becomes an empty vector, so later code tests only for
        // emptiness.
        self->offers_ = answer && answer->offers ? *answer->offers
                                                 : std::vector<Dto::BundleOfferEntry>();
        self->ownedIds_ = answer && answer->ownedIds ? *answer->ownedIds
                                                     : std::vector<std::string>();
        self->index_ = 0;
        if (self->offers_.empty()) {
          self->ShowEmptyState();
          co_return;
        }
        SetActive(self->contentRoot_, true);
        SetActive(self->emptyState_, false);
        co_await self->ShowCurrentAsync();
      })
      .Forget();
}

// Labels and the buy group are written before the first await, so they follow the newest call at
// once. Say display 1 is still loading previews when next is pressed: display 2 raises the counter
// to 2, and display 1 finds its own 1 stale after the await and returns before it starts any cell
// load.
Engine::Task<void> BundleOfferPanel::ShowCurrentAsync() {
  if (offers_.empty()) co_return;
  Engine::Ref<BundleOfferPanel> self(this);
  const std::uint64_t generation = ++displayGeneration_;
  const auto current = [self, generation] {
    return self && self->displayGeneration_ == generation;
  };
  const bool variantB = PlayerIsVariantB();
  // A copy, since index_ may move while the loads below are awaited.
  const Dto::BundleOfferEntry offer = offers_[static_cast<std::size_t>(index_)];
  current_ = offer;
  SetText(nameLabel_, offer.name.value_or(std::string()));
  SetText(priceLabel_, Engine::Format(Texts::kPriceFormat, offer.price));
  const std::string endDate = offer.endDate.value_or(std::string());
  SetText(endDateLabel_, endDate.empty() ? std::string(Texts::kNoEndDate)
                                         : std::string(Texts::kEndDatePrefix) + FormatEndDate(endDate));
  // Matched by id against the answer's list plus the purchases appended to it, so a bundle bought
  // from this panel shows as owned when paged back to.
  const bool owned =
      std::find(ownedIds_.begin(), ownedIds_.end(), offer.id.value_or(std::string())) !=
      ownedIds_.end();
  SetBuyable(!owned);

  std::vector<Engine::Task<void>> previews;
  if (previewB_) {
    previews.push_back(DataGame::AppearanceLoader::ApplyAsync(
        previewB_, std::string(kVariantBText), offer.slot3B, offer.slot1, offer.slot2, offer.slot4B,
        std::nullopt, std::nullopt));
  }
  if (previewA_) {
    previews.push_back(DataGame::AppearanceLoader::ApplyAsync(
        previewA_, std::string(kVariantAText), offer.slot3A, offer.slot1, offer.slot2, offer.slot4A,
        std::nullopt, std::nullopt));
  }
  co_await Engine::WhenAll(std::move(previews));
  if (!current()) co_return;

  // The cells load together; a later display makes these loads write nothing.
  std::vector<Engine::Task<void>> cells;
  cells.push_back(ShowItemCellAsync(cell1_, offer.slot1, std::string(Data::DataTexts::kCategory1), 1));
  cells.push_back(ShowItemCellAsync(cell2_, offer.slot2, std::string(Data::DataTexts::kCategory2), 1));
  // The cells follow the player's variant: a variant B player sees slot3B and slot4B here, though
  // the A figure wears slot3A and slot4A.
  cells.push_back(ShowItemCellAsync(cell3_, variantB ? offer.slot3B : offer.slot3A,
                                    std::string(Data::DataTexts::kCategory3), 1));
  cells.push_back(ShowItemCellAsync(cell4_, variantB ? offer.slot4B : offer.slot4A,
                                    std::string(Data::DataTexts::kCategory4), 1));
  co_await Engine::WhenAll(std::move(cells));
}

Engine::Task<void> BundleOfferPanel::ShowItemCellAsync(Engine::Ref<RewardCellView> cell,
                                                       std::optional<std::string> id,
                                                       std::string category, std::int64_t count) {
  if (!cell || !Present(id)) co_return;
  auto item = co_await Services::ContentGetters::GetItemAsync(category, id);
  // The cell is tested a second time because it may be destroyed during the await; the item may be
  // missing or no longer alive.
  if (cell && item && item->IsAlive()) {
    cell->Show(Engine::Ref<Data::DataDefinition>(item), category, count);
  }
}

void BundleOfferPanel::Display() {
  // The handle is passed as a parameter and not captured: a coroutine keeps copies of its
  // parameters, while captures stay in the lambda object, which is destroyed at the end of this
  // statement.
  Engine::Ref<BundleOfferPanel> self(this);
  // Not awaited: a second step while this one loads starts the newer display.
  [](Engine::Ref<BundleOfferPanel> self) -> Engine::Task<void> {
    if (self) co_await self->ShowCurrentAsync();
  }(self)
                                             .Forget();
}

void BundleOfferPanel::ShowNext() {
  if (offers_.empty()) return;
  // With three offers, index 2 steps to 0.
  index_ = index_ + 1 >= static_cast<std::int32_t>(offers_.size()) ? 0 : index_ + 1;
  Display();
}

void BundleOfferPanel::ShowPrevious() {
  if (offers_.empty()) return;
  // With three offers, index 0 steps back to 2.
  index_ = index_ - 1 < 0 ? static_cast<std::int32_t>(offers_.size()) - 1 : index_ - 1;
  Display();
}

void BundleOfferPanel::OnBuyClicked() {
  // current_ is empty until the first display has run, so an early press does nothing.
  if (!current_ || offers_.empty()) return;
  const std::int64_t balance = Managers::AccountManager::Instance()->Balance;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  // A balance equal to the price passes: 100 held buys a price of 100, 99 gets the alert.
  if (balance < static_cast<std::int64_t>(current_->price)) {
    Engine::Ref<AlertPopup> alert =
        alert_ ? alert_ : registry->GetByName<AlertPopup>(PopupNames::kAlertPopup);
    if (alert) alert->Show(std::string(Texts::kBundleTitle), std::string(Texts::kBundleTooExpensive));
    return;
  }
  Engine::Ref<MessageDialog> dialog =
      dialog_ ? dialog_ : registry->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  if (!dialog) return;
  Engine::Ref<BundleOfferPanel> self(this);
  dialog->ShowWithConfirm(
      std::string(Texts::kBundleTitle),
      Engine::Format(Texts::kBundleConfirmFormat, current_->name.value_or(std::string()),
                     current_->price),
      [self] {
        if (self) self->PurchaseAsync();
      });
}

void BundleOfferPanel::PurchaseAsync() {
  if (!current_) return;
  // Paging can replace current_ while the request runs; the copy keeps the debit and the grants on
  // the offer that was sent.
  const Dto::BundleOfferEntry offer = *current_;
  const bool second = secondCatalogue_;
  Engine::Ref<BundleOfferPanel> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(Texts::kBundlePurchaseId)).HideInline().FailWithReport(),
      [second, id = offer.id.value_or(std::string())] {
        // The flag has to pick the same pair as the load did: Get526 goes with Post527, Get525
        // with Post524.
        return second ? Http::MenuListApi::Post527(id) : Http::MenuListApi::Post524(id);
      },
      [self, offer](ScreenActionScope& scope) -> Engine::Task<void> {
        scope.HideOverlay();
        // Everything that touches the panel sits inside this check; the debit and grants below use
        // only the copied offer and the managers, so they also run when the panel is gone.
        if (self) {
          self->ownedIds_.push_back(offer.id.value_or(std::string()));
          Engine::Ref<AlertPopup> alert =
              self->alert_ ? self->alert_
                           : PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup);
          if (alert) {
            alert->ShowAnimated(std::string(Texts::kBundleTitle),
                                std::string(Texts::kBundleBoughtPrefix) +
                                    offer.name.value_or(std::string()) +
                                    std::string(Texts::kBundleBoughtSuffix));
          }
          self->SetBuyable(false);
        }
        Managers::AccountManager::Instance()->AddBalance(-static_cast<std::int64_t>(offer.price));
        // One after the other; a grant that fails after the purchase keeps the earlier ones.
        for (const std::string& id : GrantIds(offer, PlayerIsVariantB())) {
          auto item = co_await Services::ContentGetters::GetItemByCompositeIdAsync(id);
          auto state = Managers::PlayerStateManager::Instance();
          if (item && state && state->Inventory) state->Inventory->Add(item, 1);
        }
      })
      .Forget();
}

// For variant B with slot1 "a", slot2 absent, extra "e", slot3B "c" and slot4B empty, the result
// is a, e, c; slot3A and slot4A are not looked at.
std::vector<std::string> BundleOfferPanel::GrantIds(const Dto::BundleOfferEntry& offer,
                                                    bool variantB) {
  std::vector<std::string> ids;
  for (const std::optional<std::string>* id :
       {&offer.slot1, &offer.slot2, &offer.extra, variantB ? &offer.slot3B : &offer.slot3A,
        variantB ? &offer.slot4B : &offer.slot4A}) {
    if (Present(*id)) ids.push_back(**id);
  }
  return ids;
}

void BundleOfferPanel::ShowEmptyState() {
  SetActive(contentRoot_, false);
  SetActive(emptyState_, true);
}

void BundleOfferPanel::SetBuyable(bool buyable) {
  SetActive(buyGroup_, buyable);
  SetActive(ownedMarker_, !buyable);
}

void BundleOfferPanel::ReturnToHub() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance()) overlay->Show();
  Core::ScreenNavigator::OpenHomeScene();
}

std::string BundleOfferPanel::FormatEndDate(const std::string& text) {
  // yyyy-MM-dd exactly, a real calendar date.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return text;
  const auto year = Digits(std::string_view(text).substr(0, 4));
  const auto month = Digits(std::string_view(text).substr(5, 2));
  const auto day = Digits(std::string_view(text).substr(8, 2));
  // The month is limited to 1 to 12 before it indexes kDays, and later kMonthNames.
  if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1) return text;
  static constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 2028-02-29 passes, as 28 + 1 days are allowed; 2027-02-29 does not and comes back as received.
  const std::int32_t days = kDays[*month - 1] + (*month == 2 && IsLeap(*year) ? 1 : 0);
  if (*day > days) return text;
  return Engine::Format(Texts::kEndDateDisplay, *day, OrdinalSuffix(*day),
                        Texts::kMonthNames[*month - 1], *year);
}

std::string_view BundleOfferPanel::OrdinalSuffix(std::int32_t day) {
  // Tested before the last digit, since 11 would otherwise take the ending of 1: 11, 12 and 13 get
  // the general ending, 21, 22 and 23 do not.
  if (day == 11 || day == 12 || day == 13) return Texts::kOrdinalOther;
  switch (day % 10) {
    case 1:
      return Texts::kOrdinalFirst;
    case 2:
      return Texts::kOrdinalSecond;
    case 3:
      return Texts::kOrdinalThird;
    default:
      return Texts::kOrdinalOther;
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::BundleOfferPanel)
