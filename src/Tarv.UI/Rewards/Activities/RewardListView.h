#pragma once
// RewardListView: one step of a reward track the player claims step after step. It shows the
// step's number, its reward (a currency amount, an item, or an owned entry through an
// inventory item cell) and one of three looks: locked (the step label), claimable (the claim
// button) or claimed (the marker); Claimed wins over Claimable. It never calls the backend: a
// click hides the button and the label and raises ClaimRequested with the cell; the owner
// claims, then calls ShowEmpty and credits the reward read from Entry.
// A missing definition only warns, so a step whose reward cannot be resolved can still be
// claimed; a missing part or a failed load faults the fill's task (nobody awaits it).
// Owned by: its GameObject. Thread: main thread.

#include <optional>

#include "Tarv.UI/Kit/Cells/InventoryItemCell.h"
#include "Tarv.UI/Rewards/Activities/ActivityRecords.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class RewardListView : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardListView, Engine::Behaviour)
  ENGINE_FIELDS(claimButton_, inventoryItemCell_, rewardCell_, claimedMarker_, stepLabel_,
                kindAIcon_, kindBIcon_)

 public:
  using ClaimEvent = Engine::Event<Engine::Ref<RewardListView>>;

  RewardListView() = default;

  // Stores the entry and shows it; callers start it and do not await it.
  Engine::Task<void> FillAsync(RewardTrackEntry entry);
  // The claimed look: button hidden, marker shown, label hidden. The reward stays.
  void ShowEmpty();
  // The claim button's click: hides the button and the label, then raises ClaimRequested.
  void OnClaimClicked();

  ClaimEvent& ClaimRequested() { return claimRequested_; }
  // The step last passed to FillAsync; none before the first fill.
  const std::optional<RewardTrackEntry>& Entry() const { return entry_; }
  void SetEntry(std::optional<RewardTrackEntry> entry) { entry_ = std::move(entry); }

  const Engine::Ref<Engine::Button>& ClaimButton() const { return claimButton_; }
  const Engine::Ref<InventoryItemCell>& ItemCell() const { return inventoryItemCell_; }
  const Engine::Ref<RewardCellView>& RewardCell() const { return rewardCell_; }
  const Engine::Ref<Engine::GameObject>& ClaimedMarker() const { return claimedMarker_; }
  const Engine::Ref<Engine::Text>& StepLabel() const { return stepLabel_; }

 private:
  void ShowClaimState(const RewardTrackEntry& entry);

  Engine::Ref<Engine::Button> claimButton_;
  Engine::Ref<InventoryItemCell> inventoryItemCell_;
  Engine::Ref<RewardCellView> rewardCell_;
  Engine::Ref<Engine::GameObject> claimedMarker_;
  Engine::Ref<Engine::Text> stepLabel_;
  Engine::Ref<Engine::Sprite> kindAIcon_;
  Engine::Ref<Engine::Sprite> kindBIcon_;

  ClaimEvent claimRequested_;
  std::optional<RewardTrackEntry> entry_;
};

}  // namespace Tarv::UI
