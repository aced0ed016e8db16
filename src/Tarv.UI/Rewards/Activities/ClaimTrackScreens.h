#pragma once
// The two screens of a reward track the player claims step by step:
//   ClaimTrackPopup   opened by a menu bar with the track's entry and status (the entry's id is
//                     the track id); every Show reloads the steps.
//   ClaimTrackScreen  a full screen knowing its track id: it loads the status, then the steps,
//                     and has a back button (Home) and a continue button (its scene, else Home).
// Both fill cell i with step i (PlayerDataApi::Get745); a track with fewer steps than cells
// hides the cells it has no step for, one with more shows its first steps. A cell's claim
// (Post747 with the step's number) marks the cell claimed, credits the step's reward (balance,
// wallets B and C; any other kind is an item added by its definition) and shows the claim alert
// instead of the rewards dialog. The steps are not reloaded after a claim. A failed claim grants
// nothing and leaves the cell without button or marker until the next load.
// Owned by: their GameObjects. Thread: main thread.

#include <string>
#include <vector>

#include "Tarv.UI/Rewards/Activities/ActivityRecords.h"
#include "Tarv.UI/Rewards/Activities/RewardListView.h"
#include "Tarv.UI/Kit/MenuBar/MenuEntryPanels.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class ClaimTrackPopup final : public PopupScreen, public EntryPanelTarget {
  ENGINE_COMPONENT(ClaimTrackPopup, PopupScreen)
  ENGINE_FIELDS(cells_, headerText_)

 public:
  ClaimTrackPopup() = default;

  void Show(const OptionalEntry& entry, const OptionalStatus& status) override;
  void Reload();
  void FillViews();
  void OnClaimRequested(Engine::Ref<RewardListView> view);

  const OptionalEntry& Entry() const { return entry_; }
  const OptionalStatus& Status() const { return status_; }
  const std::vector<RewardTrackEntry>& Entries() const { return entries_; }
  const std::vector<Engine::Ref<RewardListView>>& Cells() const { return cells_; }
  const Engine::Ref<Engine::Text>& HeaderText() const { return headerText_; }

 protected:
  void Awake() override;
  // The window's close takes the whole popup, its backdrop too.
  void OnClosed() override { Close(); }

 private:
  std::string TrackId() const { return entry_ ? entry_->Id : std::string(); }

  std::vector<Engine::Ref<RewardListView>> cells_;
  Engine::Ref<Engine::Text> headerText_;
  OptionalEntry entry_;
  OptionalStatus status_;
  std::vector<RewardTrackEntry> entries_;
};

class ClaimTrackScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(ClaimTrackScreen, Engine::Behaviour)
  ENGINE_FIELDS(cells_, trackId_, sceneName_, continueButton_, backButton_, headerText_)

 public:
  ClaimTrackScreen() = default;

  void Load();
  void Refresh();
  void FillViews();
  void OnClaimRequested(Engine::Ref<RewardListView> view);
  static void Back();
  void Continue();

  const OptionalStatus& Status() const { return status_; }
  const std::vector<RewardTrackEntry>& Entries() const { return entries_; }
  const std::vector<Engine::Ref<RewardListView>>& Cells() const { return cells_; }
  const std::string& TrackId() const { return trackId_; }
  void SetTrackId(std::string id) { trackId_ = std::move(id); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::vector<Engine::Ref<RewardListView>> cells_;
  std::string trackId_;
  std::string sceneName_;
  Engine::Ref<Engine::Button> continueButton_;
  Engine::Ref<Engine::Button> backButton_;
  Engine::Ref<Engine::Text> headerText_;
  OptionalStatus status_;
  std::vector<RewardTrackEntry> entries_;
};

}  // namespace Tarv::UI
