#pragma once
// The ranking views of an event the backend ranks, one page of ten at a time:
//   RankingListRow      one row: rank, name and score.
//   RankingPopup        opened by a menu bar with the event's entry (its id is the event id,
//                       its second time the event's end, its state the event's mode), status
//                       and standing: the player's rank and score (from the standing for the
//                       special mode), a countdown to the end (once a second, unscaled time)
//                       and the pages through a pager of 1 to 10 pages.
//   FixedRankingPopup   the fixed bar's compact form: the fixed event key, only the status, no
//                       countdown and no special mode, 0 to 10 pages.
// A page fills min(entries, rows) rows and hides the others. Pages are loaded without a guard;
// when answers arrive out of order the one that arrives last is shown.
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord736.h"
#include "Tarv.UI/Kit/MenuBar/MenuEntryPanels.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct RankingLine {
  std::int32_t Rank = 0;
  std::string Name;
  std::int32_t Score = 0;
};

namespace RankingPages {

// The page count of a total for the popup: ceil(total / 10) clamped to 1..10.
std::int32_t ClampedCount(std::int32_t total);
// For the fixed popup: ceil(total / 10) capped at 10, no lower bound (0 entries: 0 pages).
std::int32_t CappedCount(std::int32_t total);
// The page's lines in order; none for an absent list.
std::vector<RankingLine> Lines(const Dto::PlayerDataRecord736& answer);
// Days, hours and minutes left until the end, or the ended text.
std::string CountdownText(const Engine::DateTime& endUtc, const Engine::DateTime& nowUtc);

}  // namespace RankingPages

class RankingListRow final : public Engine::Behaviour {
  ENGINE_COMPONENT(RankingListRow, Engine::Behaviour)
  ENGINE_FIELDS(rankText_, nameText_, scoreText_)

 public:
  RankingListRow() = default;

  void Set(std::int32_t rank, const std::string& name, std::int32_t score);

  const Engine::Ref<Engine::Text>& RankText() const { return rankText_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Text>& ScoreText() const { return scoreText_; }

 private:
  Engine::Ref<Engine::Text> rankText_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> scoreText_;
};

// What both popups share: the pager, the two summary texts, the rows and the page.
class RankingPopupBase : public PopupScreen {
  ENGINE_ABSTRACT_COMPONENT(RankingPopupBase, PopupScreen)
  ENGINE_FIELDS(pager_, rankText_, scoreText_, rows_)

 public:
  void SetPage(std::int32_t page);
  void LoadPage();
  void FillRows();

  std::int32_t Page() const { return page_; }
  const std::vector<RankingLine>& Entries() const { return entries_; }
  const std::vector<Engine::Ref<RankingListRow>>& Rows() const { return rows_; }
  const Engine::Ref<PagerControl>& Pager() const { return pager_; }
  const Engine::Ref<Engine::Text>& RankText() const { return rankText_; }
  const Engine::Ref<Engine::Text>& ScoreText() const { return scoreText_; }

 protected:
  RankingPopupBase() = default;
  void Awake() override;
  void OnClosed() override { Close(); }

  virtual std::string EventKey() const = 0;
  virtual std::int32_t PageCount(std::int32_t total) const = 0;
  // Whether a failed page writes its error line before the report (the fixed popup's does not).
  virtual bool LogsFailedPage() const = 0;
  // Activates the popup, pops its window in and loads page 1.
  void Open();

  Engine::Ref<PagerControl> pager_;
  Engine::Ref<Engine::Text> rankText_;
  Engine::Ref<Engine::Text> scoreText_;
  std::vector<Engine::Ref<RankingListRow>> rows_;
  std::vector<RankingLine> entries_;
  std::int32_t page_ = 1;
};

class RankingPopup final : public RankingPopupBase, public RankingTarget {
  ENGINE_COMPONENT(RankingPopup, RankingPopupBase)
  ENGINE_FIELDS(countdownText_)

 public:
  RankingPopup() = default;

  void Show(const OptionalEntry& entry, const OptionalStatus& status,
            const OptionalStanding& standing) override;
  void RefreshSummary();
  void UpdateCountdown();

  const OptionalEntry& Entry() const { return entry_; }
  const std::optional<Engine::DateTime>& EndTime() const { return endTime_; }
  const Engine::Ref<Engine::Text>& CountdownText() const { return countdownText_; }

 protected:
  void Update() override;
  std::string EventKey() const override { return entry_ ? entry_->Id : std::string(); }
  std::int32_t PageCount(std::int32_t total) const override {
    return RankingPages::ClampedCount(total);
  }
  bool LogsFailedPage() const override { return true; }

 private:
  Engine::Ref<Engine::Text> countdownText_;
  OptionalEntry entry_;
  OptionalStatus status_;
  OptionalStanding standing_;
  std::optional<Engine::DateTime> endTime_;
  float nextCountdown_ = 0.0f;
};

class FixedRankingPopup final : public RankingPopupBase, public EntryStatusTarget {
  ENGINE_COMPONENT(FixedRankingPopup, RankingPopupBase)

 public:
  FixedRankingPopup() = default;

  void Show(const OptionalStatus& status) override;
  void RefreshSummary();

 protected:
  std::string EventKey() const override;
  std::int32_t PageCount(std::int32_t total) const override {
    return RankingPages::CappedCount(total);
  }
  bool LogsFailedPage() const override { return false; }

 private:
  OptionalStatus status_;
};

}  // namespace Tarv::UI
