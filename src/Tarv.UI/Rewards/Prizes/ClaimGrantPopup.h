#pragma once
// The claim grant popup: one granted entry the player has claimed already or claims now. The
// claim asks the backend for the entry (PlayerScreenApi::Get1003), plays the claim animation,
// and only when the animation reports its end credits the entry (balance and wallet B by kind,
// the line made before the credit; every other kind, wallets C and D included, an item looked
// up and added to the inventory), starts the rewards dialog and 0.2 s later shows the claimed
// look with the entry in the reward cell. Every Show and Reset replaces the click listeners and
// empties the animation's callback, so an animation that ends after the popup was opened again
// grants nothing; the callback is emptied when it runs, so one claim grants once. A failed
// claim request is reported and leaves the claim button hidden. The owner keeps the record's
// claimed flag.
// Owned by: its GameObject (a root of the hub placed by a slot, hidden until opened).
// Thread: main thread.

#include <functional>
#include <memory>

#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Widgets/RevealComponents.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Scenes/SmallPanelLink.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI::Panels {

// The held grant: whether it was claimed, and the entry.
struct ClaimGrantRecord {
  bool Claimed = false;
  GrantEntry Entry;
};

class ClaimGrantPopup final : public PopupScreen, public SmallPanelTarget {
  ENGINE_COMPONENT(ClaimGrantPopup, PopupScreen)
  ENGINE_FIELDS(unclaimedObject_, claimedObject_, claimButton_, relay_, rewardCell_, kindBLabel_,
                kindALabel_)
  ENGINE_INVOKABLE(Open, Reset, OnClaimClicked)

 public:
  ClaimGrantPopup() = default;

  void Show(std::shared_ptr<ClaimGrantRecord> record);
  // The hub launcher's opening: the launcher holds the record and marks it claimed once the
  // grant was applied, until the screens that own such records open the popup.
  void Open() override;
  void Reset();
  void OnClaimClicked();
  Engine::Task<void> ApplyHeldGrantAsync();
  Engine::Task<void> RefreshAsync();
  void AfterGrant();

  const std::shared_ptr<ClaimGrantRecord>& Record() const { return record_; }
  void SetRecord(std::shared_ptr<ClaimGrantRecord> record) { record_ = std::move(record); }
  const Engine::Ref<Engine::Button>& ClaimButton() const { return claimButton_; }
  const Engine::Ref<Engine::GameObject>& UnclaimedObject() const { return unclaimedObject_; }
  const Engine::Ref<Engine::GameObject>& ClaimedObject() const { return claimedObject_; }
  const Engine::Ref<RevealAnimator>& Relay() const { return relay_; }
  const Engine::Ref<RewardCellView>& RewardCell() const { return rewardCell_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::GameObject> unclaimedObject_;
  Engine::Ref<Engine::GameObject> claimedObject_;
  Engine::Ref<Engine::Button> claimButton_;
  Engine::Ref<RevealAnimator> relay_;
  Engine::Ref<RewardCellView> rewardCell_;
  Engine::Ref<Engine::Sprite> kindBLabel_;
  Engine::Ref<Engine::Sprite> kindALabel_;
  std::shared_ptr<ClaimGrantRecord> record_;
  std::shared_ptr<ClaimGrantRecord> launcherRecord_;
  // Runs once after a grant was applied (the launcher's owner step); emptied by Show.
  std::function<void()> granted_;
};

}  // namespace Tarv::UI::Panels
