/*
 * Loads the check-in status and turns it into day cells and milestone cells, and sends the claim
 * of a single milestone. Open drives the load: it clears the old days, then after the answer
 * builds the days, fills the milestones and only then activates and shows the popup, so a throw on
 * the way leaves it hidden. A milestone is known by its index in the status: that index is looked
 * up in the claimed list, kept by the cell and sent back by Claim. Coroutines keep a Ref to their
 * object and test it after a wait, since the object may be gone by then.
 */
#include "Tarv.UI/Rewards/Prizes/CheckInCalendarPopup.h"

#include <algorithm>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/WidgetEndpoints.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Rewards/Prizes/PrizeTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {
namespace {

namespace Texts = PrizeTexts;
namespace Keys = Config::KeyTexts;

// A text without a zone is the backend's universal time, whatever the device's zone.
Engine::DateTime UniversalDay(std::string_view text) {
  // A text with a zone is converted, which can move it to another day: 01:00 at offset +02:00
  // becomes 23:00 of the day before.
  return Engine::DateTime::Parse(
      text, Engine::DateTimeStyles::AssumeUniversal | Engine::DateTimeStyles::AdjustToUniversal);
}

}  // namespace

// ---- CheckInDayCell

void CheckInDayCell::SetDay(std::int32_t n, bool marked) {
  // Only numbers below 10 go through the format: 9 is formatted, 10 is written as it is.
  if (dayText_) {
    dayText_->SetText(n >= 10 ? std::to_string(n) : Engine::Format(Texts::kOneDigitDayFormat, n));
  }
  if (marker_) marker_->SetActive(marked);
}

// ---- CheckInMilestoneCell

Engine::Ref<Engine::Sprite> CheckInMilestoneCell::CurrencySprite(std::string_view kind) const {
  // These three kinds are also tested in SetupAsync and given rules in Claim. A currency added
  // here alone would still be looked up as an item.
  if (kind == Keys::kGrantBalance) return balanceSprite_;
  if (kind == Keys::kGrantWalletB) return walletBSprite_;
  if (kind == Keys::kGrantWalletC) return walletCSprite_;
  return {};
}

// The milestone is a reference that is read again after the item lookup, so the caller must keep
// it alive until the task ends. FillMilestonesAsync does so by holding the whole status.
Engine::Task<void> CheckInMilestoneCell::SetupAsync(std::int32_t position,
                                                    const Dto::CheckInMilestone& milestone,
                                                    bool claimable) {
  Engine::Ref<CheckInMilestoneCell> self(this);
  position_ = position;
  if (requirementText_) requirementText_->SetText(std::to_string(milestone.requiredCount));
  const std::string kind = milestone.kind.value_or(std::string());
  const bool currency =
      kind == Keys::kGrantBalance || kind == Keys::kGrantWalletB || kind == Keys::kGrantWalletC;
  // A currency is drawn at once from the cell's own sprite; any other kind has to wait for its
  // item definition.
  if (currency) {
    if (rewardCell_) {
      rewardCell_->ShowByKind(kind, CurrencySprite(kind), {}, milestone.amount, {}, std::nullopt);
    }
  } else {
    Services::ContentGetters::Item definition =
        co_await Services::ContentGetters::GetItemAsync(kind, milestone.id);
    if (!self) co_return;
    if (!definition) {
      Engine::Debug::LogErrorFormat(Texts::kMilestoneItemMissingLog, kind,
                                    milestone.id.value_or(std::string()));
    } else if (self->rewardCell_) {
      self->rewardCell_->Show(definition, kind, milestone.amount);
    }
  }
  // Reached for a missing definition too, so such a milestone shows no new reward but can still be
  // claimed.
  if (self->claimButton_) self->claimButton_->GetGameObject()->SetActive(claimable);
}

void CheckInMilestoneCell::Claim() {
  Engine::Ref<CheckInMilestoneCell> self(this);
  // Copied so that the request does not read the cell, which may be gone or set up for another
  // position by then.
  const std::int32_t position = position_;
  GrantRules rules;
  rules.rules = {
      GrantRule{std::string(Keys::kGrantBalance),
                Game::GrantCredit::Balance,
                GrantShow::ByKind,
                balanceSprite_,
                {}},
      GrantRule{std::string(Keys::kGrantWalletB),
                Game::GrantCredit::WalletB,
                GrantShow::ByKind,
                walletBSprite_,
                {}},
      // Wallet C is a currency like the other two: credited and listed by kind, never looked
      // up as an item (it has no item definition).
      GrantRule{std::string(Keys::kGrantWalletC),
                Game::GrantCredit::WalletC,
                GrantShow::ByKind,
                walletCSprite_,
                {}},
  };
  rules.missing = MissingDefinition::SkipWithError;
  // A failed claim is not the player's concern: a log line (the unobserved-task form) and
  // the claim button stays.
  ScreenAction::Run(
      this, ScreenActionOptions().Id("check-in claim").HideInline().FailUnhandled(),
      [position] { return Http::WidgetApi::PostClaim(position); },
      [self, rules](std::shared_ptr<Dto::GrantRecord> grant,
                    ScreenActionScope& scope) -> Engine::Task<void> {
        // HideInline leaves hiding the overlay to this handler. It goes first, so it does not
        // cover the rewards that are shown next.
        scope.HideOverlay();
        // Only the button depends on the cell. If the cell is gone, the grant is still credited
        // and shown, because the rules were copied into the handler.
        if (self && self->claimButton_) self->claimButton_->GetGameObject()->SetActive(false);
        // The applier's helper takes a list, so the single grant is wrapped in one; a null answer
        // leaves the list empty.
        std::optional<std::vector<std::shared_ptr<Dto::GrantRecord>>> granted;
        granted.emplace();
        if (grant) granted->push_back(grant);
        return GrantApplier::ApplyAndShowAsync(rules, GrantEntriesOf(granted));
      })
      .Forget();
}

// ---- CheckInCalendarPopup

void CheckInCalendarPopup::Awake() {
  PopupScreen::Awake();
  // popup_ is used without a test, so the base Awake has to come first. Hiding the object at the
  // close is done by OnClosed.
  popup_->SetKeepActive(true);
  HookPopupClose();
}

void CheckInCalendarPopup::Open() {
  ClearDays();
  Engine::Ref<CheckInCalendarPopup> self(this);
  // The popup is inactive until filled, so the overlay is hidden at the end whatever became
  // of it; a failure is a log line and the popup stays hidden.
  ScreenAction::Run(
      this, ScreenActionOptions().Id("check-in").FailUnhandled(),
      [] { return Http::WidgetApi::GetCheckIn(); },
      [self](std::shared_ptr<Dto::CheckInStatus> status) -> Engine::Task<void> {
        if (!status) throw Engine::InvalidOperationError(std::string(Texts::kCheckInMissingLog));
        if (!self) co_return;
        if (self->countText_) self->countText_->SetText(std::to_string(status->checkInCount));
        self->BuildDays(*status);
        co_await FillMilestonesAsync(self, status);
        if (!self) co_return;
        self->GetGameObject()->SetActive(true);
        self->popup_->Show();
      })
      .Forget();
}

void CheckInCalendarPopup::OnClosed() {
  // Hidden before the callback runs, so the owner finds the popup already inactive and may open
  // something else. The callback is kept and runs at every close.
  GetGameObject()->SetActive(false);
  if (closed) closed();
}

void CheckInCalendarPopup::ClearDays() {
  if (!dayContainer_) return;
  Engine::Ref<Engine::Transform> container = dayContainer_->GetTransform();
  // Runs from the last child to the first, so a child that leaves the container does not shift
  // those still to come: 3 children are visited as 2, 1, 0. Each is deactivated first and so is
  // out of sight whenever the destruction takes effect.
  for (int i = container->ChildCount(); i-- > 0;) {
    Engine::Ref<Engine::GameObject> child = container->GetChild(i)->GetGameObject();
    child->SetActive(false);
    Engine::Object::Destroy(child);
  }
}

bool CheckInCalendarPopup::WasCheckedIn(const std::vector<std::string>& dates,
                                        const Engine::DateTime& day) {
  // Both sides are written in the same format and compared as texts, so only the parts the format
  // keeps decide a match.
  const std::string wanted = day.ToString(Texts::kDayFormat);
  return std::any_of(dates.begin(), dates.end(), [&wanted](const std::string& text) {
    return UniversalDay(text).ToString(Texts::kDayFormat) == wanted;
  });
}

void CheckInCalendarPopup::BuildDays(const Dto::CheckInStatus& status) {
  Engine::DateTime day = UniversalDay(status.startDate.value_or(std::string()));
  const Engine::DateTime end = UniversalDay(status.endDate.value_or(std::string()));
  const std::vector<std::string> dates = status.checkInDates.value_or(std::vector<std::string>());
  // Checked before the first cell is made, so a bad period cannot flood the container. A span of
  // exactly kMaxPeriodDays passes and gives one cell more than that, as both ends count.
  if (end.AddDays(-Texts::kMaxPeriodDays) > day) {
    throw Engine::ArgumentOutOfRangeError(Engine::Format(Texts::kPeriodTooLongLog,
                                                         status.startDate.value_or(std::string()),
                                                         status.endDate.value_or(std::string())));
  }
  std::int32_t n = 0;
  // The end is included: a start on the 1st and an end on the 3rd at the same hour give cells 1, 2
  // and 3. An end before the start gives none.
  while (day <= end) {
    Engine::Ref<Engine::GameObject> cellObject =
        Engine::Object::Instantiate(dayCellPrefab_, dayContainer_->GetTransform(), false);
    cellObject->SetActive(true);
    ++n;
    if (Engine::Ref<CheckInDayCell> cell = cellObject->GetComponent<CheckInDayCell>()) {
      cell->SetDay(n, WasCheckedIn(dates, day));
    }
    day = day.AddDays(1);
  }
}

Engine::Task<void> CheckInCalendarPopup::FillMilestonesAsync(
    Engine::Ref<CheckInCalendarPopup> popup, std::shared_ptr<const Dto::CheckInStatus> status) {
  // The reference stays valid across the waits because the coroutine owns a share of the status.
  const auto& milestones = status->milestones;
  if (!milestones) co_return;
  const std::vector<std::int32_t> claimed =
      status->claimedMilestones.value_or(std::vector<std::int32_t>());
  for (std::size_t i = 0; i < milestones->size(); ++i) {
    if (!popup) co_return;
    // With 5 milestones and 4 cells, the first four are set up, then index 4 throws and Open never
    // shows the popup.
    if (i >= popup->milestoneCells_.size()) {
      throw Engine::IndexOutOfRangeError(Engine::Format(
          Texts::kTooManyMilestonesLog, milestones->size(), popup->milestoneCells_.size()));
    }
    const std::shared_ptr<Dto::CheckInMilestone>& milestone = (*milestones)[i];
    Engine::Ref<CheckInMilestoneCell> cell =
        popup->milestoneCells_[i]->GetComponent<CheckInMilestoneCell>();
    if (!milestone || !cell) continue;
    const auto position = static_cast<std::int32_t>(i);
    // With a count of 7, a milestone at index 2 that requires 7 is claimable while the claimed
    // list is {0, 1}, and no longer once it holds 2.
    const bool claimable = std::find(claimed.begin(), claimed.end(), position) == claimed.end() &&
                           status->checkInCount >= milestone->requiredCount;
    co_await cell->SetupAsync(position, *milestone, claimable);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::CheckInDayCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::CheckInMilestoneCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::CheckInCalendarPopup)
