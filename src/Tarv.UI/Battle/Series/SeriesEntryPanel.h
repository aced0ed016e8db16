#pragma once
// The entry screens of the three stage series: ModeEntryPanel holds what they share (the
// series state, step markers, course tabs, the shown stage, the countdown to the series' end,
// the switch confirmation, the enter and the back button); SeriesEntryPanelA and
// SeriesEntryPanelB claim a cleared series into the reward list dialog; SeriesEntryPanelC
// claims through an option pick, a result view with the old and new tier, and the granted
// items after it, and marks its last step with the progress beyond it.
//
// The state (Dto::ActionPanelModel1067, the series state: Id current step, Ref end time,
// FlagA/FlagB tab locks, FlagC all cleared, FlagD in progress, Number highest cleared, RefB
// course key) loads once per visit under the overlay raised at Start. An enter fills the
// pending battle (ScreenStateStore::Selection: TextA battle id, TextB scene text, Flag second
// course, TextC content key; the opponents in OpponentTables::Pending) and opens the mode's
// battle scene, or an alternative scene its content key names, with the overlay up.
// Player values: the profile's tier code is NumberA, its badge key TextB, the series flags of
// modes A, B, C FlagsA, FlagsB, FlagsC (First: result pending, Second: claimed).
// Owned by: their GameObjects. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "Tarv.Dto/Endpoints/ActionPanelModel1067.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Services/RewardDisplayEntry.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Decoration/AnimatorEffect.h"
#include "Tarv.UI/Battle/Series/PlayerBadgeHeader.h"
#include "Tarv.UI/Battle/Series/SeriesStepMarker.h"
#include "Tarv.UI/Battle/Series/SeriesTexts.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

enum class SeriesMode { A, B, C };

// The opponents of an enter, keyed by their key; the battle scene takes them from
// OpponentTables::Pending.
struct SeriesOpponents {
  using Table = DataGame::ChoiceScript::EnemyOverrideMap;
  // The table of an enter answer's opponents. Mode A refuses a key that comes twice (an
  // ArgumentError naming it); the others keep the first entry of a key.
  static std::shared_ptr<Table> Build(
      SeriesMode mode, const std::optional<std::vector<Dto::OpponentStatEntry>>& list);
};

class ModeEntryPanel : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(ModeEntryPanel, Engine::Behaviour)
  ENGINE_FIELDS(markers_, courseTabs_, firstCourseObject_, secondCourseObject_, claimButton_,
                stageImage_, stageTitle_, stageSubtitle_, stageSprites_, enterButton_, backButton_,
                allClearedObject_, secondCourseBadge_, countdownLabel_)

 public:
  using State = Dto::ActionPanelModel1067;

  void OnBack();
  void OnEnterClicked();
  void ConfirmEnter();
  void OnCourseChanged(std::string key);
  void ResetMarkers();
  virtual void RefreshMarkers(std::string_view key);
  void ShowCourseObjects(std::string_view key);
  virtual void ShowStage(std::string_view key);
  void UpdateCountdown();

  const std::optional<State>& GetState() const { return state_; }
  // Sets the state as a load would keep it (the course tabs and markers are the load's).
  void SetStateForView(State state) { state_ = std::move(state); }
  bool Confirmed() const { return confirmed_; }
  const std::string& ShownCourseKey() const { return shownCourseKey_; }
  const std::vector<Engine::Ref<SeriesStepMarker>>& Markers() const { return markers_; }
  const Engine::Ref<Engine::Text>& StageTitle() const { return stageTitle_; }
  const Engine::Ref<Engine::Text>& CountdownLabel() const { return countdownLabel_; }
  const Engine::Ref<Engine::Text>& StageSubtitle() const { return stageSubtitle_; }
  const Engine::Ref<CourseTabSwitch>& CourseTabs() const { return courseTabs_; }
  const Engine::Ref<Engine::Button>& ClaimButton() const { return claimButton_; }
  const Engine::Ref<Engine::Button>& EnterButton() const { return enterButton_; }
  const Engine::Ref<Engine::GameObject>& AllClearedObject() const { return allClearedObject_; }
  const Engine::Ref<Engine::GameObject>& SecondCourseBadge() const { return secondCourseBadge_; }

  virtual SeriesMode Mode() const = 0;
  // The flags record of this panel's series in the profile (may be none).
  std::shared_ptr<Managers::ProfileFlags> SeriesFlags() const;

 protected:
  void Start() override;
  virtual void WireOwnButtons();
  virtual void LoadStateAsync();
  // Shows the loaded state: the buttons, the tabs (which redraw markers and stage), the locks.
  void ApplyLoadedState();
  virtual void OnClaimClicked();
  virtual void EnterAsync();
  // The stage shown for number n: nullopt when its table has no entry.
  virtual std::optional<SeriesTexts::StageInfo> StageEntry(std::int32_t n) const = 0;
  void ShowStageNumber(std::int32_t n);

  std::vector<Engine::Ref<SeriesStepMarker>> markers_;
  Engine::Ref<CourseTabSwitch> courseTabs_;
  Engine::Ref<Engine::GameObject> firstCourseObject_;
  Engine::Ref<Engine::GameObject> secondCourseObject_;
  Engine::Ref<Engine::Button> claimButton_;
  Engine::Ref<Engine::Image> stageImage_;
  Engine::Ref<Engine::Text> stageTitle_;
  Engine::Ref<Engine::Text> stageSubtitle_;
  std::vector<Engine::Ref<Engine::Sprite>> stageSprites_;
  Engine::Ref<Engine::Button> enterButton_;
  Engine::Ref<Engine::Button> backButton_;
  Engine::Ref<Engine::GameObject> allClearedObject_;
  Engine::Ref<Engine::GameObject> secondCourseBadge_;
  Engine::Ref<Engine::Text> countdownLabel_;

  bool confirmed_ = false;
  std::string shownCourseKey_;
  std::optional<State> state_;
  bool wired_ = false;
};

// Modes A and B: the claim credits every entry as an item (a missing definition fails it)
// and shows the reward list dialog, then the tier code and the result-pending flag change.
class SeriesClaimPanel : public ModeEntryPanel {
  ENGINE_ABSTRACT_COMPONENT(SeriesClaimPanel, ModeEntryPanel)

 protected:
  void OnClaimClicked() override;
};

class SeriesEntryPanelA final : public SeriesClaimPanel {
  ENGINE_COMPONENT(SeriesEntryPanelA, SeriesClaimPanel)
  ENGINE_INVOKABLE(OnBack, OnEnterClicked)

 public:
  SeriesEntryPanelA() = default;
  SeriesMode Mode() const override { return SeriesMode::A; }

 protected:
  std::optional<SeriesTexts::StageInfo> StageEntry(std::int32_t n) const override;
};

class SeriesEntryPanelB final : public SeriesClaimPanel {
  ENGINE_COMPONENT(SeriesEntryPanelB, SeriesClaimPanel)
  ENGINE_INVOKABLE(OnBack, OnEnterClicked)

 public:
  SeriesEntryPanelB() = default;
  SeriesMode Mode() const override { return SeriesMode::B; }

 protected:
  std::optional<SeriesTexts::StageInfo> StageEntry(std::int32_t n) const override;
};

class SeriesEntryPanelC final : public ModeEntryPanel {
  ENGINE_COMPONENT(SeriesEntryPanelC, ModeEntryPanel)
  ENGINE_FIELDS(pendingEffect_, afterEffectObject_, resultView_, resultHeader_, resultCloseButton_)
  ENGINE_INVOKABLE(OnBack, OnEnterClicked, OnResultClosed)

 public:
  SeriesEntryPanelC() = default;
  SeriesMode Mode() const override { return SeriesMode::C; }

  void RefreshMarkers(std::string_view key) override;
  void ShowStage(std::string_view key) override;
  void OnRewardChosen(std::string key);
  // The claim's grants: items into the inventory (a missing definition skipped with a
  // warning), the badge entry into the badge key, the tier code and flags, then the result
  // view. Never fails: a fault is logged and the overlay hidden.
  Engine::Task<void> ApplyClaimAsync(std::vector<GrantEntry> granted, std::string chosenKey);
  void ShowResult(std::int32_t oldCode, std::int32_t newCode, std::string_view chosenKey,
                  std::vector<Services::RewardDisplayEntry> records);
  void OnResultClosed();
  void OnEffectFinished();

  const std::vector<Services::RewardDisplayEntry>& KeptRecords() const { return keptRecords_; }
  const Engine::Ref<Engine::GameObject>& ResultView() const { return resultView_; }
  const Engine::Ref<Engine::Button>& ResultCloseButton() const { return resultCloseButton_; }

 protected:
  void WireOwnButtons() override;
  void LoadStateAsync() override;
  void OnClaimClicked() override;
  void EnterAsync() override;
  std::optional<SeriesTexts::StageInfo> StageEntry(std::int32_t n) const override;

 private:
  Engine::Ref<AnimatorEffect> pendingEffect_;
  Engine::Ref<Engine::GameObject> afterEffectObject_;
  Engine::Ref<Engine::GameObject> resultView_;
  Engine::Ref<PlayerBadgeHeader> resultHeader_;
  Engine::Ref<Engine::Button> resultCloseButton_;
  std::vector<Services::RewardDisplayEntry> keptRecords_;
  Engine::EventToken effectToken_;
};

}  // namespace Tarv::UI::Panels
