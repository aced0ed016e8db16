#pragma once
// The daily check-in calendar: one numbered day cell per day of the period (start to end
// date, in universal time), the days checked in marked, the check-in count, and a row of
// milestone cells whose claim button shows once the count reaches the milestone and it is
// not claimed yet. A claim is granted through the grant applier: the balance, wallet B and
// wallet C kinds are credited and listed as currency lines, every other kind is an item (a
// missing definition skips its line with an error). The popup shows only once filled; load
// and claim failures are log lines and nothing else.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::Dto {
struct CheckInMilestone;
struct CheckInStatus;
}  // namespace Tarv::Dto

namespace Tarv::UI {

class CheckInDayCell : public Engine::Behaviour {
  ENGINE_COMPONENT(CheckInDayCell, Engine::Behaviour)
  ENGINE_FIELDS(dayText_, marker_)

 public:
  CheckInDayCell() = default;
  void SetDay(std::int32_t n, bool marked);

  const Engine::Ref<Engine::Text>& DayText() const { return dayText_; }
  const Engine::Ref<Engine::GameObject>& Marker() const { return marker_; }

 private:
  Engine::Ref<Engine::Text> dayText_;
  Engine::Ref<Engine::GameObject> marker_;
};

class CheckInMilestoneCell : public Engine::Behaviour {
  ENGINE_COMPONENT(CheckInMilestoneCell, Engine::Behaviour)
  ENGINE_FIELDS(requirementText_, rewardCell_, claimButton_, walletBSprite_, balanceSprite_,
                walletCSprite_)
  ENGINE_INVOKABLE(Claim)

 public:
  CheckInMilestoneCell() = default;

  Engine::Task<void> SetupAsync(std::int32_t position, const Dto::CheckInMilestone& milestone,
                                bool claimable);
  void Claim();

  std::int32_t Position() const { return position_; }
  const Engine::Ref<Engine::Button>& ClaimButton() const { return claimButton_; }
  const Engine::Ref<RewardCellView>& RewardCell() const { return rewardCell_; }
  const Engine::Ref<Engine::Text>& RequirementText() const { return requirementText_; }

 private:
  // The cell's sprite of a currency kind; none for an item kind.
  Engine::Ref<Engine::Sprite> CurrencySprite(std::string_view kind) const;

  Engine::Ref<Engine::Text> requirementText_;
  Engine::Ref<RewardCellView> rewardCell_;
  Engine::Ref<Engine::Button> claimButton_;
  Engine::Ref<Engine::Sprite> walletBSprite_;
  Engine::Ref<Engine::Sprite> balanceSprite_;
  Engine::Ref<Engine::Sprite> walletCSprite_;
  std::int32_t position_ = 0;
};

class CheckInCalendarPopup : public PopupScreen {
  ENGINE_COMPONENT(CheckInCalendarPopup, PopupScreen)
  ENGINE_FIELDS(dayContainer_, dayCellPrefab_, milestoneCells_, countText_)

 public:
  CheckInCalendarPopup() = default;

  void Open();
  void OnClosed() override;
  void ClearDays();
  // One of the texts, parsed and taken to universal time, falls on the day (a text that does
  // not parse is a FormatError).
  static bool WasCheckedIn(const std::vector<std::string>& dates, const Engine::DateTime& day);
  void BuildDays(const Dto::CheckInStatus& status);
  static Engine::Task<void> FillMilestonesAsync(Engine::Ref<CheckInCalendarPopup> popup,
                                                std::shared_ptr<const Dto::CheckInStatus> status);

  std::function<void()> closed;
  const Engine::Ref<Engine::GameObject>& DayContainer() const { return dayContainer_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& MilestoneCells() const {
    return milestoneCells_;
  }
  const Engine::Ref<Engine::Text>& CountText() const { return countText_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::GameObject> dayContainer_;
  Engine::Ref<Engine::GameObject> dayCellPrefab_;
  std::vector<Engine::Ref<Engine::GameObject>> milestoneCells_;
  Engine::Ref<Engine::Text> countText_;
};

}  // namespace Tarv::UI
