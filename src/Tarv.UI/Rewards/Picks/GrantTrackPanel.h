#pragma once
// GrantTrackPanel: a track of grant tiers the player unlocks by progress. The backend reports
// the progress, the tiers (threshold and reward) and the keys already claimed; one
// GrantTrackCell per tier shows the reward and whether it is locked, claimable or claimed. A
// claim calls the backend, credits the grant (the routed form: balance and wallet B only
// credited, every other kind also added by id), shows it in the rewards dialog, records the
// key and redraws. The panel waits left of the screen, slides in once its data is shown and
// slides out to the right when closed, then opens its close entry. A track with more tiers
// than cells shows what fits and warns.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Cells/InventoryItemCell.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Tarv::UI {

struct GrantTier {
  std::string kind;
  std::string id;
  std::int32_t amount = 0;
  std::string key;
  std::int32_t threshold = 0;
};

struct GrantTrackResponse {
  std::int32_t progress = 0;
  std::vector<std::string> claimedKeys;
  std::vector<GrantTier> tiers;
};

class GrantTrackCell : public Engine::Behaviour {
  ENGINE_COMPONENT(GrantTrackCell, Engine::Behaviour)
  ENGINE_FIELDS(claimButton_, thresholdLabel_, lockedMarker_, claimedMarker_, itemCell_,
                rewardCell_, claimEvent_)
  ENGINE_INVOKABLE(OnClaimClicked)

 public:
  GrantTrackCell() = default;

  static Engine::Task<void> SetupAsync(Engine::Ref<GrantTrackCell> cell,
                                       std::optional<GrantTier> tier, bool claimed,
                                       std::int32_t progress);
  void OnClaimClicked();

  Engine::UiEvent& ClaimEvent() { return claimEvent_; }
  const Engine::Ref<Engine::Button>& ClaimButton() const { return claimButton_; }
  const Engine::Ref<Engine::Text>& ThresholdLabel() const { return thresholdLabel_; }
  const Engine::Ref<Engine::GameObject>& LockedMarker() const { return lockedMarker_; }
  const Engine::Ref<Engine::GameObject>& ClaimedMarker() const { return claimedMarker_; }
  const Engine::Ref<InventoryItemCell>& ItemCell() const { return itemCell_; }
  const Engine::Ref<RewardCellView>& RewardCell() const { return rewardCell_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Button> claimButton_;
  Engine::Ref<Engine::Text> thresholdLabel_;
  Engine::Ref<Engine::GameObject> lockedMarker_;
  Engine::Ref<Engine::GameObject> claimedMarker_;
  Engine::Ref<InventoryItemCell> itemCell_;
  Engine::Ref<RewardCellView> rewardCell_;
  Engine::UiEvent claimEvent_;
  bool wired_ = false;
};

class GrantTrackPanel : public Engine::Behaviour {
  ENGINE_COMPONENT(GrantTrackPanel, Engine::Behaviour)
  ENGINE_FIELDS(panel_, cells_, progressLabel_, closeButton_, closeEntry_)
  ENGINE_INVOKABLE(SlideOut)

 public:
  GrantTrackPanel();

  void SlideIn();
  void SlideOut();
  Engine::Task<void> BuildCellsAsync();
  void ClaimAsync(GrantTier tier);

  const std::optional<GrantTrackResponse>& Response() const { return response_; }
  const std::vector<Engine::Ref<GrantTrackCell>>& Cells() const { return cells_; }
  const Engine::Ref<Engine::Text>& ProgressLabel() const { return progressLabel_; }
  const Engine::Ref<Engine::GameObject>& Panel() const { return panel_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LoadAsync();

  Engine::Ref<Engine::GameObject> panel_;
  std::vector<Engine::Ref<GrantTrackCell>> cells_;
  Engine::Ref<Engine::Text> progressLabel_;
  // Wired to SlideOut in code; the entry the slide-out opens (by name, as a home button names
  // one).
  Engine::Ref<Engine::Button> closeButton_;
  std::string closeEntry_;

  std::optional<GrantTrackResponse> response_;
  bool leaving_ = false;
};

}  // namespace Tarv::UI
