#pragma once
// RewardRevealPanel presents a reward of one backend activity that the player claims once.
// Unclaimed: the reveal object and button; the button asks the backend for the reward, then
// plays the reveal animation, and only when the animation reports that it has finished is the
// reward credited locally, shown in the rewards dialog and, 0.2 s after the dialog is up, the
// claimed layout shown with the reward in the reward cell. A state that is already claimed
// goes straight to the claimed layout. After a failed reveal the button stays hidden until the
// panel opens again.
// Owned by: its GameObject (a component of its scene). Thread: main thread.

#include <optional>
#include <string>

#include "Tarv.UI/Rewards/Activities/ActivityRecords.h"
#include "Tarv.UI/Kit/Widgets/RevealComponents.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class RewardRevealPanel : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardRevealPanel, Engine::Behaviour)
  ENGINE_FIELDS(activityKey_, secondSceneButton_, mainSceneButton_, revealObject_, resultObject_,
                revealButton_, revealAnimation_, rewardCell_, unclaimedObject_, claimedObject_,
                kindBSprite_, kindASprite_)

 public:
  RewardRevealPanel() = default;

  void ApplyState();
  void ResetView();
  void RevealAsync();
  Engine::Task<void> ClaimAsync();
  Engine::Task<void> ShowRewardAsync();
  void OpenMainScene();
  void OpenSecondScene();

  const std::optional<ActivityStateRecord>& State() const { return state_; }
  void SetState(std::optional<ActivityStateRecord> state) { state_ = std::move(state); }
  const Engine::Ref<Engine::Button>& RevealButton() const { return revealButton_; }
  const Engine::Ref<RevealAnimator>& Animation() const { return revealAnimation_; }
  const Engine::Ref<Engine::GameObject>& RevealObject() const { return revealObject_; }
  const Engine::Ref<Engine::GameObject>& ResultObject() const { return resultObject_; }
  const Engine::Ref<Engine::GameObject>& UnclaimedObject() const { return unclaimedObject_; }
  const Engine::Ref<Engine::GameObject>& ClaimedObject() const { return claimedObject_; }
  const Engine::Ref<RewardCellView>& RewardCell() const { return rewardCell_; }

 protected:
  void Start() override;

 private:
  void LoadAsync();
  void ShowClaimedLayout();

  std::string activityKey_;
  Engine::Ref<Engine::Button> secondSceneButton_;
  Engine::Ref<Engine::Button> mainSceneButton_;
  Engine::Ref<Engine::GameObject> revealObject_;
  Engine::Ref<Engine::GameObject> resultObject_;
  Engine::Ref<Engine::Button> revealButton_;
  Engine::Ref<RevealAnimator> revealAnimation_;
  Engine::Ref<RewardCellView> rewardCell_;
  Engine::Ref<Engine::GameObject> unclaimedObject_;
  Engine::Ref<Engine::GameObject> claimedObject_;
  Engine::Ref<Engine::Sprite> kindBSprite_;
  Engine::Ref<Engine::Sprite> kindASprite_;

  std::optional<ActivityStateRecord> state_;
};

}  // namespace Tarv::UI
