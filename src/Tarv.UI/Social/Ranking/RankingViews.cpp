/*
 * Works out page counts, row data and countdown text for paged rankings, and runs the popups that
 * show them. A popup's Show stores its data, calls Open to return to page 1, writes the summary
 * and then calls LoadPage; later page changes come from the pager through SetPage. LoadPage asks
 * for one page under the popup's EventKey and passes the answer through RankingPages::Lines into
 * entries_, which FillRows spreads over a fixed set of row objects. Open loads nothing itself, so
 * LoadPage has to follow it.
 */
#include "Tarv.UI/Social/Ranking/RankingViews.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Ui/UiTime.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Social/Ranking/RankingTexts.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI {
namespace {

namespace Texts = RankingTexts;

// Dividing as doubles keeps the fraction for rounding up: 25 entries at 10 a page give 2.5, so 3
// pages. Integer division would lose the last, partly filled page.
double Pages(std::int32_t total) {
  return std::ceil(static_cast<double>(total) / static_cast<double>(Texts::kRankingPageSize));
}

}  // namespace

// ---- RankingPages

std::int32_t RankingPages::ClampedCount(std::int32_t total) {
  // At least one page and at most ten: 0 entries give 1, 25 give 3, and 140 give 10 although they
  // would fill 14.
  return static_cast<std::int32_t>(
      std::clamp(Pages(total), 1.0, static_cast<double>(Texts::kRankingMaxPages)));
}

// Applies the upper limit only, so unlike ClampedCount an empty ranking has 0 pages here.
std::int32_t RankingPages::CappedCount(std::int32_t total) {
  return std::min(static_cast<std::int32_t>(Pages(total)), Texts::kRankingMaxPages);
}

std::vector<RankingLine> RankingPages::Lines(const Dto::PlayerDataRecord736& answer) {
  std::vector<RankingLine> lines;
  if (!answer.entries) return lines;
  for (const std::shared_ptr<Dto::RankingEntry>& entry : *answer.entries) {
    // Null entries are left out, so the result can be shorter than the answer's list; the ranks
    // come from the entries and not from their position.
    if (!entry) continue;
    lines.push_back(RankingLine{entry->rank, entry->name.value_or(std::string()), entry->score});
  }
  return lines;
}

std::string RankingPages::CountdownText(const Engine::DateTime& endUtc,
                                        const Engine::DateTime& nowUtc) {
  const Engine::TimeSpan left = endUtc - nowUtc;
  // Zero time left already counts as ended. Seconds are dropped: 1 day, 2 hours, 30 minutes and 59
  // seconds read "1d 2h 30m", and the last minute reads "0d 0h 0m".
  if (left <= Engine::TimeSpan()) return std::string(Texts::kRankingEnded);
  return Engine::Format(Texts::kRankingCountdownFormat, left.Days(), left.Hours(), left.Minutes());
}

// ---- RankingListRow

void RankingListRow::Set(std::int32_t rank, const std::string& name, std::int32_t score) {
  if (rankText_) rankText_->SetText(std::to_string(rank));
  if (nameText_) nameText_->SetText(name);
  if (scoreText_) scoreText_->SetText(std::to_string(score));
}

// ---- RankingPopupBase

void RankingPopupBase::Awake() {
  // The listener is added once, here, and not in Open, which runs at every showing and would add
  // another each time.
  PopupScreen::Awake();
  HookPopupClose();
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &RankingPopupBase::SetPage));
  }
}

void RankingPopupBase::Open() {
  page_ = 1;
  GetGameObject()->SetActive(true);
  if (popup_) popup_->Show();
}

void RankingPopupBase::SetPage(std::int32_t page) {
  page_ = page;
  LoadPage();
}

void RankingPopupBase::LoadPage() {
  Engine::Ref<RankingPopupBase> self(this);
  // No guard: a page answered after a newer one replaces it (the last answer shows).
  ScreenActionOptions options;
  options.Id(std::string(Texts::kRankingPageId)).HideInline();
  if (LogsFailedPage()) {
    options.FailWithReport();
  } else {
    options.FailWithBareReport();
  }
  ScreenAction::Run(
      this, std::move(options),
      [key = EventKey(), page = page_] { return Http::PlayerDataApi::Get736(key, page); },
      [self](std::shared_ptr<Dto::PlayerDataRecord736> answer, ScreenActionScope& scope) {
        if (!self) return;
        // A missing answer is handled as an empty record, which clears the rows instead of keeping
        // those of the page before.
        const Dto::PlayerDataRecord736 page = answer ? *answer : Dto::PlayerDataRecord736();
        self->entries_ = RankingPages::Lines(page);
        if (self->pager_) self->pager_->SetPage(self->page_, self->PageCount(page.total));
        self->FillRows();
        scope.HideOverlay();
      })
      .Forget();
}

void RankingPopupBase::FillRows() {
  // Hiding everything first keeps a short page from showing leftovers: with 10 rows and 4 entries,
  // rows 0 to 3 come back on and 4 to 9 stay hidden.
  for (const Engine::Ref<RankingListRow>& row : rows_) {
    if (row) row->GetGameObject()->SetActive(false);
  }
  // More entries than rows shows the rows there are.
  const std::size_t shown = std::min(entries_.size(), rows_.size());
  for (std::size_t i = 0; i < shown; ++i) {
    if (!rows_[i]) continue;
    rows_[i]->GetGameObject()->SetActive(true);
    rows_[i]->Set(entries_[i].Rank, entries_[i].Name, entries_[i].Score);
  }
}

// ---- RankingPopup

void RankingPopup::Show(const OptionalEntry& entry, const OptionalStatus& status,
                        const OptionalStanding& standing) {
  status_ = status;
  entry_ = entry;
  standing_ = standing;
  // Cleared first, so that a popup shown again for an entry without an end time does not count
  // down to the previous one's.
  endTime_.reset();
  if (entry_ && entry_->SecondTime) endTime_ = entry_->SecondTime->ToUniversalTime();
  if (countdownText_) countdownText_->GetGameObject()->SetActive(true);
  Open();
  // Resets the once-a-second throttle; the direct call after it writes the label at once instead
  // of leaving old text until the next Update.
  nextCountdown_ = 0.0f;
  UpdateCountdown();
  RefreshSummary();
  LoadPage();
}

void RankingPopup::RefreshSummary() {
  const std::int32_t statusRank = status_ ? status_->Rank : 0;
  std::int32_t chosenRank = statusRank;
  std::int32_t score = status_ ? status_->Score : 0;
  if (entry_ && entry_->State == Texts::kRankingSpecialMode) {
    // In this mode a missing standing, or one without a rank, counts as rank 0, which is shown as
    // "-".
    chosenRank = standing_ ? standing_->Rank.value_or(0) : 0;
    score = standing_ ? standing_->Score : 0;
  }
  if (scoreText_) scoreText_->SetText(std::to_string(score));
  // The special mode picks the standing's rank to decide, but writes the status's.
  if (rankText_) {
    rankText_->SetText(chosenRank != 0 ? std::to_string(statusRank)
                                       : std::string(Texts::kRankingNoRank));
  }
}

void RankingPopup::Update() {
  if (!Core::UiTime::Throttle(nextCountdown_, 1.0f)) return;
  UpdateCountdown();
}

void RankingPopup::UpdateCountdown() {
  if (!countdownText_) return;
  countdownText_->SetText(endTime_ ? RankingPages::CountdownText(*endTime_, Engine::Clock::UtcNow())
                                   : std::string(Texts::kRankingEnded));
}

// ---- FixedRankingPopup

std::string FixedRankingPopup::EventKey() const {
  // This popup pages through one fixed ranking, so its key is a constant and Show needs only the
  // status.
  return std::string(Config::KeyTexts::kMenuFixedEntryKey);
}

void FixedRankingPopup::Show(const OptionalStatus& status) {
  // The status is stored before RefreshSummary reads it, and Open comes before LoadPage because it
  // sets the page back to 1; the other way round would request the page last viewed.
  status_ = status;
  Open();
  RefreshSummary();
  LoadPage();
}

void FixedRankingPopup::RefreshSummary() {
  const std::int32_t rank = status_ ? status_->Rank : 0;
  if (rankText_) {
    rankText_->SetText(rank != 0 ? std::to_string(rank) : std::string(Texts::kRankingNoRank));
  }
  if (scoreText_) scoreText_->SetText(std::to_string(status_ ? status_->Score : 0));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RankingListRow)
ENGINE_DEFINE_FIELDS(Tarv::UI::RankingPopupBase)
ENGINE_DEFINE_FIELDS(Tarv::UI::RankingPopup)
