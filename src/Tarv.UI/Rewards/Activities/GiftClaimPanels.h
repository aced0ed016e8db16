#pragma once
// The two panels of a gift the player claims once:
//   GiftClaimPopup   opened by a menu bar with the gift's entry and status (the entry's id is
//                    the gift id).
//   GiftClaimScreen  a full screen knowing its gift id: it loads the status itself, shows an
//                    unclaimed or a claimed object besides the groups, and has a back button
//                    (Home) and a continue button (its scene, else Home).
// Unclaimed: the claim group and button. The button asks the backend for the gift
// (PlayerDataApi::Get738, which grants it there), then plays the reveal; only the reveal's event
// credits the reward locally (balance and wallet B by kind, any other kind an item added by its
// definition), lists it in the rewards dialog and, once the dialog is up, marks the gift claimed
// and 0.2 s later shows the claimed group with the reward in the reward cell. Every reset (a new
// Show or load) clears the reveal's callback first, so a reveal that ends after the panel was
// opened again grants nothing. A claimed gift shows the claimed look at once; the popup
// remembers a gift it claimed when the bar hands it the status it loaded before the claim.
// Owned by: their GameObjects. Thread: main thread.

#include <optional>
#include <string>

#include "Tarv.UI/Kit/Widgets/RevealComponents.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/MenuBar/MenuEntryPanels.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

// What both panels hold and do; the popup and the screen differ in where the gift id and the
// status come from and in the screen's two extra objects.
class GiftClaimBase : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(GiftClaimBase, Engine::Behaviour)
  ENGINE_FIELDS(claimGroup_, claimedGroup_, claimButton_, reveal_, rewardCell_, kindBIcon_,
                kindAIcon_)

 public:
  void OnClaimClicked();
  Engine::Task<void> ClaimAsync();
  Engine::Task<void> ShowReward();
  virtual void OnClaimFinished();

  const OptionalStatus& Status() const { return status_; }
  void SetStatus(OptionalStatus status) { status_ = std::move(status); }
  const Engine::Ref<Engine::Button>& ClaimButton() const { return claimButton_; }
  const Engine::Ref<Engine::GameObject>& ClaimGroup() const { return claimGroup_; }
  const Engine::Ref<Engine::GameObject>& ClaimedGroup() const { return claimedGroup_; }
  const Engine::Ref<RevealAnimator>& Reveal() const { return reveal_; }
  const Engine::Ref<RewardCellView>& RewardCell() const { return rewardCell_; }

 protected:
  GiftClaimBase() = default;

  virtual std::string GiftId() const = 0;
  virtual void OnClaimed() {}
  void Reset();
  // The claimed or the unclaimed look of the stored status.
  void ShowState();

  Engine::Ref<Engine::GameObject> claimGroup_;
  Engine::Ref<Engine::GameObject> claimedGroup_;
  Engine::Ref<Engine::Button> claimButton_;
  Engine::Ref<RevealAnimator> reveal_;
  Engine::Ref<RewardCellView> rewardCell_;
  Engine::Ref<Engine::Sprite> kindBIcon_;
  Engine::Ref<Engine::Sprite> kindAIcon_;
  OptionalStatus status_;
};

class GiftClaimPopup final : public GiftClaimBase, public EntryPanelTarget {
  ENGINE_COMPONENT(GiftClaimPopup, GiftClaimBase)

 public:
  GiftClaimPopup() = default;

  void Show(const OptionalEntry& entry, const OptionalStatus& status) override;

  const OptionalEntry& Entry() const { return entry_; }
  const Engine::Ref<PopupWindow>& Popup() const { return popup_; }

 protected:
  void Awake() override;
  std::string GiftId() const override { return entry_ ? entry_->Id : std::string(); }
  void OnClaimed() override;

 private:
  Engine::Ref<PopupWindow> popup_;
  OptionalEntry entry_;
  // The gift this popup claimed and its reward: the bar keeps the status it loaded before.
  std::optional<std::string> claimedId_;
  std::optional<Models::EntryReward> claimedReward_;
};

class GiftClaimScreen final : public GiftClaimBase {
  ENGINE_COMPONENT(GiftClaimScreen, GiftClaimBase)
  ENGINE_FIELDS(giftId_, sceneName_, continueButton_, backButton_, unclaimedObject_, claimedObject_)

 public:
  GiftClaimScreen() = default;

  void Load();
  void Refresh();
  void OnClaimFinished() override;
  static void Back();
  void Continue();

  void SetGiftId(std::string id) { giftId_ = std::move(id); }

 protected:
  void Start() override;
  std::string GiftId() const override { return giftId_; }

 private:
  std::string giftId_;
  std::string sceneName_;
  Engine::Ref<Engine::Button> continueButton_;
  Engine::Ref<Engine::Button> backButton_;
  Engine::Ref<Engine::GameObject> unclaimedObject_;
  Engine::Ref<Engine::GameObject> claimedObject_;
};

}  // namespace Tarv::UI
