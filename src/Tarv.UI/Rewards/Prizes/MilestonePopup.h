#pragma once
// The time-limited milestone with three reward tiers: the player's progress, a countdown to the
// end, and per tier its required count, a preview of up to two rewards, a reached icon and a
// claim button. A reached tier not claimed yet can be claimed once; its rewards are credited
// and shown. A claim refused with the not-reached code shows the alert; another 400 shows
// nothing; every other failure the error notice. An end time that does not parse starts no
// countdown.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "Tarv.UI/Kit/Widgets/CountdownView.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::Dto {
struct AccountRecord416;
}

namespace Tarv::UI {

struct MilestoneTier {
  std::int32_t tier = 0;
  std::int32_t requirement = 0;
  std::vector<GrantEntry> rewards;
  bool reached = false;
};

struct MilestoneState {
  std::string id;
  std::string text;
  std::int32_t progress = 0;
  std::vector<MilestoneTier> tiers;
  std::optional<Engine::DateTime> endTime;
  bool flagA = false;
  bool flagB = false;
};

struct MilestoneClaim {
  std::string milestoneId;
  std::int32_t tier = 0;
};

// The reached icon of a tier: its own image shows the on or the off sprite.
class TierStateIcon : public Engine::Behaviour {
  ENGINE_COMPONENT(TierStateIcon, Engine::Behaviour)
  ENGINE_FIELDS(offSprite_, onSprite_)

 public:
  TierStateIcon() = default;
  void Set(bool on);

 private:
  Engine::Ref<Engine::Sprite> offSprite_;
  Engine::Ref<Engine::Sprite> onSprite_;
};

// A tier's required count in the compact number form.
class TierCountLabel : public Engine::Behaviour {
  ENGINE_COMPONENT(TierCountLabel, Engine::Behaviour)
  ENGINE_FIELDS(text_)

 public:
  TierCountLabel() = default;
  void SetValue(std::int32_t value);
  const Engine::Ref<Engine::Text>& Label() const { return text_; }

 private:
  Engine::Ref<Engine::Text> text_;
};

// Up to two of a tier's rewards: the variant item for the player's variant first (the
// others after it), balance entries skipped; a missing definition is logged and its cell
// keeps what it showed.
class TierRewardPreview : public Engine::Behaviour {
  ENGINE_COMPONENT(TierRewardPreview, Engine::Behaviour)
  ENGINE_FIELDS(firstCell_, secondCell_)

 public:
  TierRewardPreview() = default;

  Engine::Task<void> Show(std::vector<GrantEntry> entries);
  // The order the cells take the entries in, for a player of variant B or not.
  static std::vector<GrantEntry> Ordered(const std::vector<GrantEntry>& entries, bool variantB);

  const Engine::Ref<RewardCellView>& FirstCell() const { return firstCell_; }
  const Engine::Ref<RewardCellView>& SecondCell() const { return secondCell_; }

 private:
  Engine::Ref<RewardCellView> firstCell_;
  Engine::Ref<RewardCellView> secondCell_;
};

class MilestonePopup : public PopupScreen {
  ENGINE_COMPONENT(MilestonePopup, PopupScreen)
  ENGINE_FIELDS(countdown_, requirementLabels_, claimButtons_, previews_, reachedMarkers_,
                stateIcons_, balanceIcon_, progressText_)
  ENGINE_INVOKABLE(Open, ClaimFirst, ClaimSecond, ClaimThird)

 public:
  MilestonePopup() = default;

  // Reads the milestone under the overlay and shows the popup.
  void Open();
  void Refresh();
  void Claim(std::int32_t tier);
  void ClaimFirst() { Claim(1); }
  void ClaimSecond() { Claim(2); }
  void ClaimThird() { Claim(3); }
  bool IsClaimed(std::int32_t tier) const;
  bool CanClaim(const MilestoneTier& tier, std::int32_t number) const;
  void HideClaimedButtons();

  // The state of a milestone record (its end time read in the invariant culture, in UTC).
  static MilestoneState StateOf(const Dto::AccountRecord416& record);
  // The claim's rule table: the balance credited and shown by its icon, every other kind an
  // item (a missing definition fails the claim).
  GrantRules ClaimRules() const;

  bool Loaded() const { return loaded_; }
  const std::optional<MilestoneState>& State() const { return state_; }
  const std::vector<MilestoneClaim>& Claims() const { return claims_; }
  const std::vector<Engine::Ref<Engine::Button>>& ClaimButtons() const { return claimButtons_; }
  const Engine::Ref<Engine::Text>& ProgressText() const { return progressText_; }
  const std::vector<Engine::Ref<TierRewardPreview>>& Previews() const { return previews_; }

 protected:
  void Awake() override;
  void OnClosed() override;

 private:
  Engine::Ref<CountdownView> countdown_;
  std::vector<Engine::Ref<TierCountLabel>> requirementLabels_;
  std::vector<Engine::Ref<Engine::Button>> claimButtons_;
  std::vector<Engine::Ref<TierRewardPreview>> previews_;
  std::vector<Engine::Ref<Engine::GameObject>> reachedMarkers_;
  std::vector<Engine::Ref<TierStateIcon>> stateIcons_;
  Engine::Ref<Engine::Sprite> balanceIcon_;
  Engine::Ref<Engine::Text> progressText_;
  std::vector<MilestoneClaim> claims_;
  std::optional<MilestoneState> state_;
  bool loaded_ = false;
};

}  // namespace Tarv::UI
