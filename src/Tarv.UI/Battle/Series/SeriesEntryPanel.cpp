/*
 * Runs a visit to a series entry screen: it loads the series state, draws it, then enters a battle
 * or claims a cleared series. Start resets the visit and calls LoadStateAsync, whose success step
 * stores state_ and calls ApplyLoadedState; the tab selection there leads through OnCourseChanged
 * to the markers, course objects and stage. An enter works from state_, shownCourseKey_ and
 * confirmed_, and leaves the next scene its data in ScreenStateStore and OpponentTables. The base
 * class carries this flow, and the mode classes replace single steps through virtual methods.
 * Steps that touch the panel after a wait hold a Ref and test it first.
 */
#include "Tarv.UI/Battle/Series/SeriesEntryPanel.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/ActionPanelApiB.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.UI/Battle/Series/ModeLabelTable.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Battle/Series/OptionPickPopup.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Battle/Launch/OpponentTables.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = SeriesTexts;
using Http::ActionPanelApiB;

// Mode C leaves the switch and takes the last return, so every path returns a task.
Engine::Task<ModeEntryPanel::State> LoadSeriesState(SeriesMode mode) {
  switch (mode) {
    case SeriesMode::A:
      return ActionPanelApiB::Call1065();
    case SeriesMode::B:
      return ActionPanelApiB::Call1064();
    case SeriesMode::C:
      break;
  }
  return ActionPanelApiB::Call1066();
}

// Picks the call by mode as LoadSeriesState does. The confirmed value travels with the course key,
// so the request itself says whether the player agreed to a course switch.
Engine::Task<std::shared_ptr<Dto::PlayerDataRecord742>> EnterSeries(SeriesMode mode,
                                                                    std::string course,
                                                                    bool confirmed) {
  switch (mode) {
    case SeriesMode::A:
      return ActionPanelApiB::Call1069(std::move(course), confirmed);
    case SeriesMode::B:
      return ActionPanelApiB::Call1068(std::move(course), confirmed);
    case SeriesMode::C:
      break;
  }
  return ActionPanelApiB::Call1070(std::move(course), confirmed);
}

// Stage numbers count from 1 and the array from 0: in a table of 5, n = 1 reads entry 0 and n = 5
// entry 4, while 0 and 6 give nullopt.
template <std::size_t N>
std::optional<Texts::StageInfo> FromTable(const std::array<Texts::StageInfo, N>& table,
                                          std::int32_t n) {
  if (n < 1 || n > static_cast<std::int32_t>(N)) return std::nullopt;
  return table[static_cast<std::size_t>(n - 1)];
}

// Returns a borrowed pointer that is null both without a manager and without a profile. The
// manager keeps the ownership, so fetch it again after a wait instead of storing it.
Managers::PlayerProfile* CurrentProfile() {
  Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  return manager && manager->Profile ? manager->Profile.get() : nullptr;
}

// For steps that cannot go on without a profile: it throws where CurrentProfile would give null.
Managers::PlayerProfile& RequireProfile() {
  Managers::PlayerProfile* profile = CurrentProfile();
  if (!profile) throw Engine::NullReferenceError("ModeEntryPanel: no player profile");
  return *profile;
}

// Writes the pending battle an enter hands to the next scene.
void FillPendingBattle(const Dto::PlayerDataRecord742& answer,
                       std::shared_ptr<SeriesOpponents::Table> opponents, bool secondCourse) {
  // Absent optional fields are stored as empty strings, so values of an earlier battle do not
  // linger in TextA and TextC.
  Managers::ScreenSelection& selection = *Managers::ScreenStateStore::Selection;
  selection.TextA = answer.runId.value_or(std::string());
  selection.TextC = answer.contentKey.value_or(std::string());
  selection.Flag = secondCourse;
  selection.Lists.clear();
  OpponentTables::Pending() = std::move(opponents);
}

}  // namespace

// ---- SeriesOpponents -----------------------------------------------------------------------

std::shared_ptr<SeriesOpponents::Table> SeriesOpponents::Build(
    SeriesMode mode, const std::optional<std::vector<Dto::OpponentStatEntry>>& list) {
  // OpponentTables::Team reports repeated keys through the second argument, and only mode A treats
  // them as an error. The throw names the first one and comes before the table reaches anyone.
  std::vector<std::string> repeated;
  std::shared_ptr<Table> table = OpponentTables::Team(list, &repeated);
  if (mode == SeriesMode::A && !repeated.empty()) {
    throw Engine::ArgumentError(std::string(Texts::kEnterRepeatedOpponentLog) + repeated.front());
  }
  return table;
}

// ---- ModeEntryPanel ------------------------------------------------------------------------

std::shared_ptr<Managers::ProfileFlags> ModeEntryPanel::SeriesFlags() const {
  // A null result has two causes, no profile or a profile without this series' record, and callers
  // have to handle it.
  Managers::PlayerProfile* profile = CurrentProfile();
  if (!profile) return nullptr;
  switch (Mode()) {
    case SeriesMode::A:
      return profile->FlagsA;
    case SeriesMode::B:
      return profile->FlagsB;
    case SeriesMode::C:
      break;
  }
  return profile->FlagsC;
}

void ModeEntryPanel::Start() {
  // Listeners are added once even if Start runs again; a second round would make each click run
  // its handler twice. Everything after this block is reset on each Start.
  if (!wired_) {
    wired_ = true;
    backButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &ModeEntryPanel::OnBack));
    WireOwnButtons();
    for (const Engine::Ref<SeriesStepMarker>& marker : markers_) {
      // A marker click selects nothing on an entry screen.
      marker->Clicked().AddListener(Engine::Delegate<std::int32_t>([](std::int32_t) {}));
    }
    courseTabs_->Changed().AddListener(
        Engine::Delegate<std::string>::Bind(this, &ModeEntryPanel::OnCourseChanged));
  }
  // A switch confirmed earlier must not count for this visit, since EnterAsync sends this value
  // with the request.
  confirmed_ = false;
  allClearedObject_->SetActive(false);
  // The overlay goes up before the load begins, and the load is told so through
  // OverlayShownByCaller.
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance()) overlay->Show();
  LoadStateAsync();
}

void ModeEntryPanel::WireOwnButtons() {
  // The pointer names a virtual method, so a click runs the override of the actual panel and not
  // the empty base version.
  claimButton_->OnClick().AddListener(
      Engine::Delegate<>::Bind(this, &ModeEntryPanel::OnClaimClicked));
  enterButton_->OnClick().AddListener(
      Engine::Delegate<>::Bind(this, &ModeEntryPanel::OnEnterClicked));
}

void ModeEntryPanel::OnBack() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance()) overlay->Show();
  Core::ScreenNavigator::OpenHomeScene();
}

// The success step can run after the panel is destroyed, so it holds a Ref and stops if that is
// empty. state_ has to be set before ApplyLoadedState, which dereferences it unchecked.
void ModeEntryPanel::LoadStateAsync() {
  Engine::Ref<ModeEntryPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("series state").OverlayShownByCaller().FailWithHandle(),
      [mode = Mode()] { return LoadSeriesState(mode); },
      [self](State state) {
        if (!self) return;
        self->state_ = std::move(state);
        // Here a cleared series alone shows the claim button; mode C's own load also asks for a
        // pending result.
        self->claimButton_->GetGameObject()->SetActive(self->state_->FlagC);
        self->ApplyLoadedState();
      })
      .Forget();
}

// Needs state_ to be set. Tabs are selected first and locked afterwards, and the current key is
// handed over last.
void ModeEntryPanel::ApplyLoadedState() {
  const State& state = *state_;
  const std::string course = state.RefB.value_or(std::string());
  allClearedObject_->SetActive(state.FlagC);
  secondCourseBadge_->SetActive(course == Texts::kSecondCourse && !state.FlagC);
  // A state without a course opens on the first tab. Any other key opens the second one, the only
  // case here that fills in the countdown.
  if (course.empty() || course == Texts::kFirstCourse) {
    courseTabs_->SelectFirst();
  } else {
    courseTabs_->SelectSecond();
    UpdateCountdown();
  }
  // Either lock flag alone closes the second tab. A fully cleared series closes both and hides the
  // enter button, since nothing is left to enter.
  if (state.FlagA || state.FlagB) courseTabs_->DisableTab(Texts::kSecondCourse);
  if (state.FlagC) {
    courseTabs_->DisableTab(Texts::kFirstCourse);
    courseTabs_->DisableTab(Texts::kSecondCourse);
    enterButton_->GetGameObject()->SetActive(false);
  }
  courseTabs_->SetCurrentKey(course);
}

// Runs on each tab change. The key is stored because OnEnterClicked compares it with the loaded
// course and EnterAsync sends it.
void ModeEntryPanel::OnCourseChanged(std::string key) {
  shownCourseKey_ = key;
  RefreshMarkers(key);
  ShowCourseObjects(key);
  ShowStage(key);
}

void ModeEntryPanel::ResetMarkers() {
  // The first argument is the plain look, the second marks a cleared step and the third the
  // current one; the calls here set exactly one of them.
  for (const Engine::Ref<SeriesStepMarker>& marker : markers_) marker->SetState(true, false, false);
}

// Draws from a clean slate, so marks of the tab shown before do not remain. With Id 3 and Number 2
// on the loaded course, steps 1 and 2 become cleared, step 3 current, and later ones stay plain.
void ModeEntryPanel::RefreshMarkers(std::string_view key) {
  ResetMarkers();
  if (!state_ || markers_.empty()) return;
  const State& state = *state_;
  if (!state.FlagD && !state.FlagC) markers_.front()->SetState(false, false, true);
  // The state describes only the loaded course, so the other tab is drawn as not begun, with its
  // first marker current.
  if (key != state.RefB.value_or(std::string())) {
    markers_.front()->SetState(false, false, true);
    return;
  }
  for (const Engine::Ref<SeriesStepMarker>& marker : markers_) {
    const std::int32_t step = marker->Step();
    // The current step is tested first and therefore wins when it is also within the cleared
    // range.
    if (step == state.Id) {
      marker->SetState(false, false, true);
    } else if (step <= state.Number) {
      marker->SetState(false, true, false);
    }
  }
  // With Id 5 and Number 5 the loop leaves step 5 marked current; once all is cleared, this turns
  // it into a cleared one.
  if (state.FlagC) {
    // The highest cleared step's marker; a step no marker stands for changes nothing more.
    const std::int64_t index = static_cast<std::int64_t>(state.Number) - 1;
    // The subtraction is done in 64 bits and cannot overflow. Number 0 gives index -1 and is
    // refused here, before the cast to an unsigned type.
    if (index >= 0 && index < static_cast<std::int64_t>(markers_.size())) {
      markers_[static_cast<std::size_t>(index)]->SetState(false, true, false);
    }
  }
}

// A key that matches neither course hides both objects.
void ModeEntryPanel::ShowCourseObjects(std::string_view key) {
  firstCourseObject_->SetActive(key == Texts::kFirstCourse);
  secondCourseObject_->SetActive(key == Texts::kSecondCourse);
}

void ModeEntryPanel::ShowStageNumber(std::int32_t n) {
  // StageEntry is the mode's own lookup, so the drawing below is shared while each mode brings its
  // own table.
  const std::optional<Texts::StageInfo> stage = StageEntry(n);
  // A number the table lacks keeps what is shown: the state named a stage this screen has not.
  if (!stage) {
    Engine::Debug::LogWarning(Engine::Format("ModeEntryPanel: no stage {0} in the table", n), this);
    return;
  }
  stageTitle_->SetText(std::string(stage->title));
  stageSubtitle_->SetText(std::string(stage->subtitle));
  // For n = 0 the cast wraps to a huge index, which the size check below refuses. Without a sprite
  // for the stage, the texts still change and the earlier image stays.
  const std::size_t index = static_cast<std::size_t>(n - 1);
  if (stageImage_ && index < stageSprites_.size() && stageSprites_[index]) {
    stageImage_->SetSprite(stageSprites_[index]);
  }
}

// With Id 4 and Number 3, the loaded course shows stage 4 and the other tab stage 1. Once all is
// cleared, both tabs show stage Number.
void ModeEntryPanel::ShowStage(std::string_view key) {
  if (!state_) return;
  const State& state = *state_;
  std::int32_t n = state.Id;
  if (state.FlagC) {
    n = state.Number;
  } else if (key != state.RefB.value_or(std::string())) {
    n = 1;
  }
  ShowStageNumber(n);
}

// Writes the label once per call and starts no timer, so the text ages until the next call.
void ModeEntryPanel::UpdateCountdown() {
  if (!state_) return;
  const std::string text = state_->Ref.value_or(std::string());
  const std::optional<Engine::DateTime> parsed = Engine::DateTime::TryParseExact(
      text, Texts::kEndTimeFormat, Engine::DateTimeStyles::RoundtripKind);
  // A missing or malformed end time is logged, and the label keeps its text.
  if (!parsed) {
    Engine::Debug::LogError(std::string(Texts::kEndTimeParseLog) + text, this);
    return;
  }
  // Both sides of the comparison must be in UTC, or the time left would be off by the zone's
  // offset. An end equal to now counts as ended.
  const Engine::DateTime end = parsed->ToUniversalTime();
  const Engine::DateTime now = Engine::Clock::UtcNow();
  if (now < end) {
    const Engine::TimeSpan left = end - now;
    countdownLabel_->SetText(
        Engine::Format(Texts::kCountdownFormat, left.Days(), left.Hours(), left.Minutes()));
  } else {
    countdownLabel_->SetText(std::string(Texts::kEndedText));
  }
}

void ModeEntryPanel::OnEnterClicked() {
  // Before the state has loaded there is nothing to enter (the overlay covers the button then;
  // a failed load leaves the player only the way back).
  if (!state_) return;
  const State& state = *state_;
  const std::string course = state.RefB.value_or(std::string());
  // A direct enter needs either no run in progress or the tab of the running course. Otherwise the
  // player is about to switch courses, and the direction decides what follows.
  if (!state.FlagD || shownCourseKey_ == course) {
    EnterAsync();
    return;
  }
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (!registry) return;
  // Going from a running first course to the second asks for confirmation; the opposite direction
  // below only shows a refusal. Other key pairs do nothing.
  if (course == Texts::kFirstCourse && shownCourseKey_ == Texts::kSecondCourse) {
    if (Engine::Ref<MessageDialog> dialog =
            registry->GetByName<MessageDialog>(PopupNames::kMessageDialog)) {
      // The dialog may answer after the panel is gone, so its callback holds a Ref instead of
      // this.
      Engine::Ref<ModeEntryPanel> self(this);
      dialog->ShowWithConfirm(std::string(Texts::kSwitchTitle), std::string(Texts::kSwitchMessage),
                              [self] {
                                if (self) self->ConfirmEnter();
                              });
    }
  } else if (course == Texts::kSecondCourse && shownCourseKey_ == Texts::kFirstCourse) {
    if (Engine::Ref<AlertPopup> alert = registry->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
      alert->Show(std::string(Texts::kSwitchTitle), std::string(Texts::kSwitchRefusedMessage));
    }
  }
}

void ModeEntryPanel::ConfirmEnter() {
  // Has to come before EnterAsync, which copies the value into its request.
  confirmed_ = true;
  EnterAsync();
}

// Mode, shown course and confirmation are copied at the start, so a tab change during the request
// alters neither the request nor how its answer is read.
void ModeEntryPanel::EnterAsync() {
  // The scene to open once the action has ended, chosen by the success step.
  auto next = std::make_shared<void (*)()>(nullptr);
  const SeriesMode mode = Mode();
  const std::string shown = shownCourseKey_;
  ScreenAction::Run(
      this, ScreenActionOptions().Id("series enter").FailWithHandle().AfterExit([next] {
        // Still null when the success step chose no scene, for example after it threw; the player
        // then stays here.
        if (!*next) return;
        // The overlay stays up over the scene change.
        Core::LoadingOverlay::ShowShared();
        (*next)();
      }),
      [mode, shown, confirmed = confirmed_] { return EnterSeries(mode, shown, confirmed); },
      [mode, shown, next](std::shared_ptr<Dto::PlayerDataRecord742> answer) {
        // Throwing ends the step before a scene is chosen.
        if (!answer) throw Engine::NullReferenceError("ModeEntryPanel: the enter has no answer");
        Managers::ScreenSelection& selection = *Managers::ScreenStateStore::Selection;
        const std::string content = answer->contentKey.value_or(std::string());
        // The alternative scenes return before the opponent table is built, so their answers need
        // no opponents and OpponentTables::Pending is left alone.
        if (mode == SeriesMode::A && content == Texts::kModeAAlternativeScene) {
          selection.TextA = answer->runId.value_or(std::string());
          selection.TextC = content;
          *next = &Core::ScreenNavigator::OpenModeSpecialScene1;
          return;
        }
        if (mode == SeriesMode::B && content == Texts::kModeBFirstAlternativeScene) {
          selection.TextA = answer->runId.value_or(std::string());
          selection.TextC = content;
          // Unlike mode A's alternative scene, this one also receives the scene text.
          selection.TextB = answer->sceneText.value_or(std::string());
          *next = &Core::ScreenNavigator::OpenModeSpecialScene2;
          return;
        }
        if (mode == SeriesMode::B && content == Texts::kModeBSecondAlternativeScene) {
          // The second alternative scene is the memory game too: it plays the scene text's
          // puzzles as the first does.
          selection.TextA = answer->runId.value_or(std::string());
          selection.TextC = content;
          selection.TextB = answer->sceneText.value_or(std::string());
          *next = &Core::ScreenNavigator::OpenModeSpecialScene3;
          return;
        }
        // Build runs as an argument, before the body of FillPendingBattle. If mode A's repeated
        // key makes it throw, neither the selection nor the pending table has been touched.
        FillPendingBattle(*answer, SeriesOpponents::Build(mode, answer->opponents),
                          shown == Texts::kSecondCourse);
        *next = mode == SeriesMode::A ? &Core::ScreenNavigator::OpenModeBattleScene2
                                      : &Core::ScreenNavigator::OpenModeBattleScene3;
      })
      .Forget();
}

// Claims nothing by itself; SeriesClaimPanel and SeriesEntryPanelC override it.
void ModeEntryPanel::OnClaimClicked() {}

// ---- Modes A and B -------------------------------------------------------------------------

void SeriesClaimPanel::OnClaimClicked() {
  Engine::Ref<SeriesClaimPanel> self(this);
  const SeriesMode mode = Mode();
  ScreenAction::Run(
      this, ScreenActionOptions().Id("series claim").FailWithHandle(),
      [mode] {
        // Only the panels of modes A and B derive from this class, so anything but A is B.
        return mode == SeriesMode::A ? ActionPanelApiB::Call1077() : ActionPanelApiB::Call1076();
      },
      [self](std::optional<std::vector<std::shared_ptr<Dto::PlayerDataRecord751>>> granted)
          -> Engine::Task<void> {
        // Every kind is an item here, and an item without a definition fails the claim.
        GrantRules rules;
        rules.missing = MissingDefinition::FailAction;
        co_await GrantApplier::ApplyAndShowAsync(std::move(rules), GrantEntriesOf(granted));
        // The panel may have been destroyed while the grants were applied and shown, and the lines
        // below use its members.
        if (!self) co_return;
        Managers::PlayerProfile& profile = RequireProfile();
        const bool firstCourse =
            self->state_ && self->state_->RefB.value_or(std::string()) == Texts::kFirstCourse;
        // Gives 1 for the first course and 2 otherwise, which includes a state that is not loaded.
        profile.NumberA = 1 + (firstCourse ? 0 : 1);
        // A profile without the series' flags has no pending result to clear: the claim,
        // already granted and shown, stands.
        if (std::shared_ptr<Managers::ProfileFlags> flags = self->SeriesFlags())
          flags->First = false;
        self->claimButton_->GetGameObject()->SetActive(false);
      })
      .Forget();
}

std::optional<SeriesTexts::StageInfo> SeriesEntryPanelA::StageEntry(std::int32_t n) const {
  return FromTable(Texts::kModeAStages, n);
}

std::optional<SeriesTexts::StageInfo> SeriesEntryPanelB::StageEntry(std::int32_t n) const {
  // Contains guards Get, so an unknown number becomes nullopt and ShowStageNumber logs it.
  if (!ModeLabelTable::Contains(n)) return std::nullopt;
  const LabelPair& pair = ModeLabelTable::Get(n);
  return Texts::StageInfo{pair.title, pair.subtitle};
}

// ---- Mode C --------------------------------------------------------------------------------

void SeriesEntryPanelC::WireOwnButtons() {
  // The base method is protected, so its address has to be taken through this class;
  // OnEnterClicked is public and can be named through the base.
  claimButton_->OnClick().AddListener(
      Engine::Delegate<>::Bind(this, &SeriesEntryPanelC::OnClaimClicked));
  enterButton_->OnClick().AddListener(
      Engine::Delegate<>::Bind(this, &ModeEntryPanel::OnEnterClicked));
  resultCloseButton_->OnClick().AddListener(
      Engine::Delegate<>::Bind(this, &SeriesEntryPanelC::OnResultClosed));
}

std::optional<SeriesTexts::StageInfo> SeriesEntryPanelC::StageEntry(std::int32_t n) const {
  return FromTable(Texts::kModeCStages, n);
}

// Replaces the base load because the result still pending in the profile decides what opens by
// itself: the reward pick when all is cleared, or the effect when no run is in progress.
void SeriesEntryPanelC::LoadStateAsync() {
  Engine::Ref<SeriesEntryPanelC> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("series state").OverlayShownByCaller().FailWithHandle(),
      [] { return LoadSeriesState(SeriesMode::C); },
      [self](State state, ScreenActionScope& scope) {
        if (!self) return;
        self->state_ = std::move(state);
        std::shared_ptr<Managers::ProfileFlags> flags = self->SeriesFlags();
        const bool pending = flags && flags->First;
        const bool rewardPending = self->state_->FlagC && pending;
        self->claimButton_->GetGameObject()->SetActive(rewardPending);
        self->ApplyLoadedState();
        // The overlay must be down before the popup or the effect appears, or it would cover them.
        scope.HideOverlay();
        if (rewardPending) {
          self->claimButton_->GetGameObject()->SetActive(false);
          self->OnClaimClicked();
        } else if (pending && !self->state_->FlagD && self->pendingEffect_) {
          // Subscribing before the object is activated means an early finish is not missed. The
          // token is kept for OnEffectFinished to unsubscribe with.
          self->effectToken_ = self->pendingEffect_->Finished.Add([self] {
            if (self) self->OnEffectFinished();
          });
          self->pendingEffect_->GetGameObject()->SetActive(true);
        }
      })
      .Forget();
}

void SeriesEntryPanelC::RefreshMarkers(std::string_view key) {
  ResetMarkers();
  if (!state_ || markers_.empty()) return;
  const State& state = *state_;
  if (!state.FlagD && !state.FlagC) markers_.front()->SetState(false, false, true);
  if (key != state.RefB.value_or(std::string())) {
    markers_.front()->SetState(false, false, true);
    return;
  }
  // Relies on markers_ being ordered with the final step at the back; the early return above
  // guarantees there is one.
  const std::int32_t last = markers_.back()->Step();
  for (const Engine::Ref<SeriesStepMarker>& marker : markers_) {
    const std::int32_t step = marker->Step();
    const bool isLast = step == last;
    // The last marker stands for its own step and all beyond it. If it is step 5 and Id is 7, it
    // is still current, with a progress of 7 - 5 = 2; earlier markers need an exact match.
    const bool current = isLast ? state.Id >= step : state.Id == step;
    if (current) {
      marker->SetState(false, false, true);
      if (isLast) marker->SetProgress(state.Id - step, 3);
    } else if (step <= state.Number) {
      marker->SetState(false, true, false);
    }
  }
  // Comes after the loop, which would otherwise leave the last marker current in a cleared series.
  if (state.FlagC) markers_.back()->SetState(false, true, false);
}

void SeriesEntryPanelC::ShowStage(std::string_view key) {
  if (!state_) return;
  const State& state = *state_;
  std::int32_t n = state.Id;
  if (state.FlagC) {
    n = state.Number;
  } else if (key != state.RefB.value_or(std::string())) {
    n = 1;
  }
  // Id can run past the table, as the last marker's progress shows, so higher numbers keep the
  // last stage and 0 or less gives the first. The clamp needs a table with at least one entry.
  ShowStageNumber(
      std::clamp<std::int32_t>(n, 1, static_cast<std::int32_t>(Texts::kModeCStages.size())));
}

void SeriesEntryPanelC::OnClaimClicked() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<OptionPickPopup> popup =
      registry ? registry->GetByName<OptionPickPopup>(PopupNames::kOptionPickPopup)
               : Engine::Ref<OptionPickPopup>();
  // Covers both a missing registry and a missing popup. Nothing has been requested yet, because
  // the claim is sent only after an option is picked.
  if (!popup) {
    Engine::Debug::LogError(Texts::kNoOptionPopupLog, this);
    return;
  }
  Engine::Ref<SeriesEntryPanelC> self(this);
  popup->Show([self](std::string key) {
    if (self) self->OnRewardChosen(std::move(key));
  });
}

void SeriesEntryPanelC::OnRewardChosen(std::string key) {
  Engine::Ref<SeriesEntryPanelC> self(this);
  // The grant flow hides the overlay: it stays up from the claim until the result view.
  ScreenAction::Run(
      this, ScreenActionOptions().Id("series claim").HideInline().FailWithHandle(),
      [key] { return ActionPanelApiB::Post1078(key); },
      [self, key](std::optional<std::vector<std::shared_ptr<Dto::PlayerDataRecord751>>> granted,
                  ScreenActionScope&) {
        if (!self) return;
        // ApplyClaimAsync runs detached, so this action does not wait for it. That is why it
        // catches its own errors and hides the overlay itself.
        self->ApplyClaimAsync(GrantEntriesOf(granted), key).Forget();
      })
      .Forget();
}

Engine::Task<void> SeriesEntryPanelC::ApplyClaimAsync(std::vector<GrantEntry> granted,
                                                      std::string chosenKey) {
  Engine::Ref<SeriesEntryPanelC> self(this);
  try {
    std::optional<GrantEntry> badge;
    std::vector<GrantEntry> items;
    // Splits the badge from the items. For a badge, an item and a second badge, the first badge is
    // kept, the item goes to the inventory, and the second badge is dropped. Entries are moved
    // out, so granted must not be read afterwards.
    for (GrantEntry& entry : granted) {
      if (entry.Kind == Texts::kBadgeKind) {
        if (!badge) badge = entry;
        continue;
      }
      items.push_back(std::move(entry));
    }
    // Every other kind is an item, currencies too; a missing definition is skipped with a
    // warning and the rest still granted.
    GrantRules rules;
    rules.missing = MissingDefinition::SkipWithWarning;
    std::vector<Services::RewardDisplayEntry> records =
        co_await GrantApplier::ApplyAsync(std::move(rules), std::move(items));
    if (!self) co_return;
    Managers::PlayerProfile& profile = RequireProfile();
    // Read before it is overwritten, since the result view shows both codes.
    const std::int32_t oldCode = profile.NumberA;
    const bool firstCourse =
        self->state_ && self->state_->RefB.value_or(std::string()) == Texts::kFirstCourse;
    // The first course gives 5; anything else, including a missing state, gives 6.
    const std::int32_t newCode = firstCourse ? 5 : 6;
    profile.NumberA = newCode;
    if (badge) profile.TextB = std::string(Texts::BadgeKeyOf(badge->Id));
    // The flags are written next, so a missing record is created here. Clearing First keeps a
    // later load from offering the claim again.
    if (!profile.FlagsC) profile.FlagsC = std::make_shared<Managers::ProfileFlags>();
    profile.FlagsC->First = false;
    profile.FlagsC->Second = true;
    self->claimButton_->GetGameObject()->SetActive(false);
    self->allClearedObject_->SetActive(true);
    if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance())
      overlay->Hide();
    self->ShowResult(oldCode, newCode, chosenKey, std::move(records));
  } catch (const std::exception& e) {
    // The overlay has been up since the claim, so a failure has to lower it too, or the screen
    // would stay covered.
    if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance())
      overlay->Hide();
    Engine::Debug::LogError(std::string(Texts::kGrantFailedLog) + e.what());
  }
}

void SeriesEntryPanelC::ShowResult(std::int32_t oldCode, std::int32_t newCode,
                                   std::string_view chosenKey,
                                   std::vector<Services::RewardDisplayEntry> records) {
  // The granted items are held back until the result view is closed; OnResultClosed then shows
  // them.
  keptRecords_ = std::move(records);
  if (resultHeader_) {
    resultHeader_->SetTiers(oldCode, newCode);
    resultHeader_->ShowSeriesBadge(chosenKey);
  }
  resultView_->SetActive(true);
  resultCloseButton_->GetGameObject()->SetActive(false);
  // The timer captures the button's Ref and not the panel, so it does nothing if the button is
  // gone after 4.5 seconds. Until then the view cannot be closed with it.
  Engine::Ref<Engine::Button> close = resultCloseButton_;
  Core::CoroutineHost::RunAfter(
      [close] {
        if (close) close->GetGameObject()->SetActive(true);
      },
      4.5f);
}

void SeriesEntryPanelC::OnResultClosed() {
  resultView_->SetActive(false);
  resultCloseButton_->GetGameObject()->SetActive(false);
  // A moved-from vector has no guaranteed content, so the clear makes sure these records are not
  // shown twice.
  std::vector<Services::RewardDisplayEntry> records = std::move(keptRecords_);
  keptRecords_.clear();
  GrantApplier::ShowAsync(std::move(records)).Forget();
}

void SeriesEntryPanelC::OnEffectFinished() {
  // Unsubscribes so that a later finish of the same effect does not call this again.
  if (pendingEffect_) pendingEffect_->Finished.Remove(effectToken_);
  if (afterEffectObject_) afterEffectObject_->SetActive(true);
}

// Mode C has a single destination, so a shared flag replaces the base's scene pointer. It is set
// last in the success step, and the scene opens only if it is true.
void SeriesEntryPanelC::EnterAsync() {
  auto entered = std::make_shared<bool>(false);
  const std::string shown = shownCourseKey_;
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("series enter")
          .FailWith([](std::exception_ptr error) {
            // Rethrowing is the way to read the message from an exception_ptr. Other exception
            // types are not logged here, but the handler below still receives the original error.
            try {
              std::rethrow_exception(error);
            } catch (const std::exception& e) {
              Engine::Debug::LogError(std::string(Texts::kEnterFailedLog) + e.what());
            } catch (...) {
            }
            Game::ApiErrorHandler::Handle(error);
          })
          .AfterExit([entered] {
            if (!*entered) return;
            Core::LoadingOverlay::ShowShared();
            Core::ScreenNavigator::OpenSpareScene();
          }),
      [shown, confirmed = confirmed_] { return EnterSeries(SeriesMode::C, shown, confirmed); },
      [shown, entered](std::shared_ptr<Dto::PlayerDataRecord742> answer) {
        // A missing answer is logged and returns instead of throwing, so the failure handler does
        // not run and no scene opens.
        if (!answer) {
          Engine::Debug::LogError(Texts::kEnterNoAnswerLog);
          return;
        }
        // Only an absent list stops the enter; a list that is present but empty goes on to Build.
        if (!answer->opponents) {
          Engine::Debug::LogError(Texts::kEnterNoOpponentsLog);
          return;
        }
        const bool second = shown == Texts::kSecondCourse;
        FillPendingBattle(*answer, SeriesOpponents::Build(SeriesMode::C, answer->opponents),
                          second);
        // Set before the scene change, from the same value as the selection's Flag, so both agree
        // on the course.
        Managers::SessionValues::SetAlternateMode(second);
        *entered = true;
      })
      .Forget();
}

}  // namespace Tarv::UI::Panels

// Pairs with ENGINE_FIELDS in the header, which only these two classes use; the other panels add
// no fields of their own.
ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::ModeEntryPanel)
ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::SeriesEntryPanelC)
