#pragma once
// RewardTrackPanel shows a reward track of one backend activity: a progress value and a fixed
// row of RewardListViews, view i showing entry i of the track (a view without an entry is
// hidden). Claiming a view sends its claim number, marks the view claimed, credits the entry
// locally (balance, wallets B and C; any other kind is an item) and confirms with an animated
// alert instead of the rewards dialog. The overlay stays up from the state load until the
// entries are shown.
// Owned by: its GameObject (a component of its scene). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Rewards/Activities/ActivityRecords.h"
#include "Tarv.UI/Rewards/Activities/RewardListView.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class RewardTrackPanel : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardTrackPanel, Engine::Behaviour)
  ENGINE_FIELDS(listViews_, activityKey_, thirdSceneButton_, mainSceneButton_, progressText_)

 public:
  RewardTrackPanel() = default;

  void HookClaimEvents();
  void FillViews();
  void ClaimAsync(Engine::Ref<RewardListView> view);
  void OpenMainScene();
  void OpenThirdScene();

  const std::optional<ActivityStateRecord>& State() const { return state_; }
  const std::vector<RewardTrackEntry>& Entries() const { return entries_; }
  const std::vector<Engine::Ref<RewardListView>>& ListViews() const { return listViews_; }
  const Engine::Ref<Engine::Text>& ProgressText() const { return progressText_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LoadAsync();
  Engine::Task<void> LoadEntriesAsync();
  Engine::Task<void> ClaimStepAsync(Engine::Ref<RewardListView> view);

  std::vector<Engine::Ref<RewardListView>> listViews_;
  std::string activityKey_;
  Engine::Ref<Engine::Button> thirdSceneButton_;
  Engine::Ref<Engine::Button> mainSceneButton_;
  Engine::Ref<Engine::Text> progressText_;

  std::optional<ActivityStateRecord> state_;
  std::vector<RewardTrackEntry> entries_;
};

}  // namespace Tarv::UI
