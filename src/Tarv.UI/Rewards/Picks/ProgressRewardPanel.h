#pragma once
// ProgressRewardPanel shows one progress track: the player's progress and one
// ProgressRewardTierCell per tier (its threshold, its reward, a claim button while the tier
// is reached and not claimed, a claimed marker once claimed). Open shows the overlay and
// loads; the panel's window opens only after a load succeeded, and every Open reloads and
// replaces every cell. A claim sends the cell's claim key, hides the overlay at the answer,
// hides the claim button (the marker waits for the next load), credits the one granted entry
// (balance and wallet B by kind with the cell's icons, wallet C credited and shown as an
// item, any other kind an item) and shows it in the rewards dialog. A failed claim is logged
// only; what was applied before it stays.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct ProgressTier {
  std::string itemId;
  std::int32_t threshold = 0;
  std::string claimKey;
  std::int32_t amount = 0;
  std::string kind;
};

struct ProgressTrackRecord {
  std::vector<std::string> claimedKeys;
  std::vector<ProgressTier> tiers;
  std::int32_t progress = 0;
};

class ProgressRewardTierCell : public Engine::Behaviour {
  ENGINE_COMPONENT(ProgressRewardTierCell, Engine::Behaviour)
  ENGINE_FIELDS(thresholdText_, rewardView_, claimButton_, claimedMarker_, kindBIcon_, kindAIcon_,
                trackId_)

 public:
  ProgressRewardTierCell();

  // Shows the tier (nothing without one): threshold, claim button exactly when it can be
  // claimed, claimed marker exactly when claimed, the reward by kind or as an item.
  static Engine::Task<void> SetupAsync(Engine::Ref<ProgressRewardTierCell> cell,
                                       std::optional<ProgressTier> tier, bool canClaim,
                                       bool claimed);
  void ClaimAsync();

  const std::string& ClaimKey() const { return claimKey_; }
  const std::string& TrackId() const { return trackId_; }
  const Engine::Ref<Engine::Text>& ThresholdText() const { return thresholdText_; }
  const Engine::Ref<RewardCellView>& RewardView() const { return rewardView_; }
  const Engine::Ref<Engine::Button>& ClaimButton() const { return claimButton_; }
  const Engine::Ref<Engine::GameObject>& ClaimedMarker() const { return claimedMarker_; }

 protected:
  void Awake() override;

 private:
  void WireClaim();

  Engine::Ref<Engine::Text> thresholdText_;
  Engine::Ref<RewardCellView> rewardView_;
  Engine::Ref<Engine::Button> claimButton_;
  Engine::Ref<Engine::GameObject> claimedMarker_;
  Engine::Ref<Engine::Sprite> kindBIcon_;
  Engine::Ref<Engine::Sprite> kindAIcon_;
  std::string trackId_;
  std::string claimKey_;
  bool wired_ = false;
};

class ProgressRewardPanel : public Engine::Behaviour {
  ENGINE_COMPONENT(ProgressRewardPanel, Engine::Behaviour)
  ENGINE_FIELDS(popupWindow_, progressText_, tierContainer_, tierPrefab_, trackId_, openOnStart_,
                closeEntry_)

 public:
  ProgressRewardPanel();

  void Open();
  void ClearTiers();
  void Rebuild();

  const std::optional<ProgressTrackRecord>& Track() const { return track_; }
  const std::string& TrackId() const { return trackId_; }
  const Engine::Ref<Engine::Text>& ProgressText() const { return progressText_; }
  const Engine::Ref<Engine::GameObject>& TierContainer() const { return tierContainer_; }
  const Engine::Ref<PopupWindow>& Window() const { return popupWindow_; }
  // The cells of the last rebuild, in tier order.
  const std::vector<Engine::Ref<ProgressRewardTierCell>>& Cells() const { return cells_; }

 protected:
  void Start() override;

 private:
  void LoadAsync();

  Engine::Ref<PopupWindow> popupWindow_;
  Engine::Ref<Engine::Text> progressText_;
  Engine::Ref<Engine::GameObject> tierContainer_;
  Engine::Ref<Engine::GameObject> tierPrefab_;
  std::string trackId_;
  // A scene of its own opens the panel as it starts (the live views call Open themselves),
  // and its window's close leads to this navigator entry when one is named.
  bool openOnStart_ = false;
  std::string closeEntry_;

  std::optional<ProgressTrackRecord> track_;
  std::vector<Engine::Ref<ProgressRewardTierCell>> cells_;
};

}  // namespace Tarv::UI
