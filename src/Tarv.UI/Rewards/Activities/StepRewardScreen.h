#pragma once
// The step reward screen: the five-step reward track the backend keeps (AccountApi::Get400),
// read when the screen opens, and the claim of the current step's reward (Post401). Open reads
// the state under the overlay, fills the track, activates the screen and pops it in 0.5 s of
// game time later, the pop-in taking the overlay down. Claim shows the track claimed at once,
// credits the reward through the step reward grant preset (balance, wallet B, the experience
// percent; an item is only shown) in the reward list dialog at order 20, and after a claim that
// raised the level shows the level-up panel (level, Stat5, Stat2, Stat1) once that dialog
// closes. The screen does not stop a second claim: the backend refuses it and the error handler
// shows why. A failure of either action reaches ApiErrorHandler::Handle with the overlay down;
// what was credited before it stays.
// Owned by: its GameObject (a registry popup of Home, hidden until opened). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRecord401.h"
#include "Tarv.UI/Rewards/Activities/StepRewardTrack.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::DataScreens {

class StepRewardScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(StepRewardScreen, Engine::Behaviour)
  ENGINE_FIELDS(panelRoot_)
  ENGINE_INVOKABLE(Open, Claim, Close)

 public:
  StepRewardScreen() = default;

  // Started and not awaited; two opens run two reads, each ending in its own pop-in.
  void Open();
  void Claim();
  Engine::Task<void> RefreshAsync();
  void PopIn();
  // Deactivates the screen, then runs the closed callback when one is set.
  void Close();

  std::function<void()> ClosedCallback;
  std::int64_t Step() const { return step_; }
  bool Claimed() const { return claimed_; }
  const Engine::Ref<StepRewardTrack>& Track() const { return track_; }
  bool HasPendingAction() const { return static_cast<bool>(pendingAction_); }

 protected:
  void Awake() override;

 private:
  Engine::Task<void> ApplyClaimAsync(std::shared_ptr<Dto::AccountRecord401> result);
  static Engine::Task<void> ApplyLevelUpAsync(std::shared_ptr<Dto::AccountRecord401> result);

  Engine::Ref<Engine::GameObject> panelRoot_;
  std::function<void()> pendingAction_;
  std::int64_t step_ = 0;
  void BindTrack();

  Engine::Ref<StepRewardTrack> track_;
  std::vector<std::shared_ptr<StepRewardEntry>> entries_;
  bool claimed_ = false;
};

}  // namespace Tarv::UI::DataScreens
