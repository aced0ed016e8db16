/*
 * Runs the hub scene: the arrival work, the chain of popups that greets the player, and the
 * buttons that lead elsewhere. Start and Reload both refresh the session entry and start the
 * settle routine, which trims the asset cache and then calls ArrivalSteps. That takes the next
 * queued startup entry, shows the milestone button, checks the daily popup, lowers the loading
 * overlay and shows pending notices. Popups follow one another through their close callbacks,
 * which hold a reference to the screen and test it before use.
 */
#include "Tarv.UI/Hub/HubScreen.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Audio/AudioPlayer.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetMemoryJanitor.h"
#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Core/Content/DownloadProgressView.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Registry/StaticCachePruner.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/LabelLookup.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Kit/Scenes/SessionShortcuts.h"
#include "Tarv.UI/Hub/PendingNoticeDisplay.h"
#include "Tarv.UI/Hub/HubStandins.h"
#include "Tarv.UI/Hub/HubTargets.h"
#include "Tarv.UI/Hub/HubTexts.h"
#include "Tarv.UI/Hub/SessionEntryView.h"
#include "Tarv.UI/Kit/Layout/SmallWidgets.h"
#include "Tarv.UI/Battle/Catalogue/EntryCatalogue.h"
#include "Tarv.UI/Battle/Series/SeriesScreenSwitch.h"
#include "Tarv.UI/Battle/Series/SeriesTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

namespace Tarv::UI {
namespace {

// Null both when there is no state manager and when it holds no profile, so callers need only one
// test.
std::shared_ptr<Managers::PlayerProfile> Profile() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  return state ? state->Profile : nullptr;
}

// The intro is the player's, not the loaded profile's: every full state load and every start
// build a new profile, so the seen flag is kept per player id in the preferences, which outlive
// both (never sent to the backend).
std::string IntroSeenKey(const Managers::PlayerProfile& profile) {
  // Player 42 gets the preference prefix followed by 42, so two players on one device each see the
  // intro.
  return std::string(HubTexts::kIntroSeenPreference) + std::to_string(profile.ValueH);
}

}  // namespace

bool HubScreen::IntroSeen(const std::shared_ptr<Managers::PlayerProfile>& profile) {
  // Without a profile the intro counts as not seen; a caller that must not show it then has to
  // test the profile itself, as ShowIntroIfFirstTime does.
  return profile && Engine::PlayerPrefs::GetInt(IntroSeenKey(*profile), 0) == 1;
}

void HubScreen::MarkIntroSeen(const std::shared_ptr<Managers::PlayerProfile>& profile) {
  if (profile) Engine::PlayerPrefs::SetInt(IntroSeenKey(*profile), 1);
}

void HubScreen::Awake() {
  if (gatedButton_) gatedButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &HubScreen::OnGatedButton));
  if (modeButton_) modeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &HubScreen::OnModeButton));
  if (shortcutButton_) {
    shortcutButton_->OnClick().AddListener(Engine::Delegate<>([] { (void)ScreenShortcuts::TryEnter(); }));
  }
  if (Engine::Ref<Core::AudioPlayer> audio = Core::AudioPlayer::TryGetInstance()) audio->PlayPlaylist();
}

void HubScreen::Start() {
  Core::AssetCacheSettings::Apply(cacheSettings_);
  // Queued here and not in Reload: queueIndex_ moves only forward, so arrivals after a reload do
  // not run the intro again.
  startupQueue_.push_back([this] { ShowIntroIfFirstTime(); });
  // The view is set to not ready before the refresh starts, because the refresh is not awaited and
  // its result comes later.
  if (entryView_) entryView_->SetNotReady();
  RefreshEntry();
  StartSettle();
  StartCoroutine(JanitorLoop());
  PresenceHelper::SetTexts(HubTexts::kHubPresenceDetails, HubTexts::kHubPresenceState);
}

void HubScreen::Reload() {
  if (entryView_) entryView_->SetNotReady();
  RefreshEntry();
  StartSettle();
}

void HubScreen::RefreshEntry() {
  if (!entryView_) return;
  SessionEntryView::RefreshEntry(Engine::Ref<Engine::Behaviour>(this), entryView_).Forget();
}

void HubScreen::StartSettle() { StartCoroutine(SettleRoutine()); }

Engine::Coroutine HubScreen::SettleRoutine() {
  // Lets the start calls finish before the clean-up and the arrival steps run.
  co_yield nullptr;
  const std::int64_t budget = cacheSettings_ ? cacheSettings_->GetBudgetBytes() : kDefaultTrimBudgetBytes;
  // Unused assets are unloaded only when the trim reports more than 0, and the routine waits for
  // that before it prunes and arrives.
  if (Core::AssetCache::Trim(budget) > 0) co_yield Engine::Resources::UnloadUnusedAssets();
  Core::StaticCachePruner::Prune();
  ArrivalSteps();
}

void HubScreen::ArrivalSteps() {
  Engine::Ref<HubScreen> self(this);
  if (!self) return;
  // Counts every arrival, reloads included.
  ++arrivals_;
  RunNextQueued();
  ShowMilestoneButtons();
  // The chain must never keep the overlay up: whatever the stored day reads as, the hide runs.
  try {
    CheckDailyPopup();
  } catch (const std::exception& error) {
    Engine::Debug::LogException(error, this);
  }
  Core::LoadingOverlay::HideShared();
  PendingNoticeDisplay::ShowPending(noticeDialog_);
}

void HubScreen::RunNextQueued() {
  if (queueIndex_ >= startupQueue_.size()) return;
  std::function<void()> entry = startupQueue_[queueIndex_];
  // The index moves on before the entry runs, because an entry may call RunNextQueued itself.
  // ShowIntroIfFirstTime does so when it has nothing to show; with the old index it would start
  // itself again without end.
  ++queueIndex_;
  entry();
}

void HubScreen::ShowIntroIfFirstTime() {
  std::shared_ptr<Managers::PlayerProfile> profile = Profile();
  if (!introPopup_ || !profile || IntroSeen(profile)) {
    // With no popup, no profile or an intro already seen, the turn passes to the next entry at
    // once, so the queue does not stall.
    RunNextQueued();
    return;
  }
  Engine::Ref<HubScreen> self(this);
  introPopup_->CloseCallback = [self] {
    if (self) self->RunNextQueued();
  };
  introPopup_->Open();
  // Marked on opening, not on closing: a player who leaves with the intro still open does not get
  // it again.
  MarkIntroSeen(profile);
}

void HubScreen::RemoveMilestoneListeners() {
  // Removal relies on binding the same object and method that ShowMilestoneButtons added. A
  // further milestone button needs its own line here, or its listeners pile up with each arrival.
  if (milestoneButton20_) milestoneButton20_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &HubScreen::OnMilestone20));
  if (milestoneButton40_) milestoneButton40_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &HubScreen::OnMilestone40));
  if (milestoneButton60_) milestoneButton60_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &HubScreen::OnMilestone60));
}

void HubScreen::ShowMilestoneButtons() {
  if (milestoneBadge_) milestoneBadge_->SetActive(false);
  // All three are hidden first, so a button from an earlier arrival disappears once its milestone
  // no longer applies.
  for (Engine::Ref<Engine::Button>* button : {&milestoneButton20_, &milestoneButton40_, &milestoneButton60_}) {
    if (*button) (*button)->GetGameObject()->SetActive(false);
  }
  // Arrival runs again at every reload: one listener per button, never one per arrival.
  RemoveMilestoneListeners();
  std::shared_ptr<Managers::PlayerProfile> profile = Profile();
  if (!profile) return;
  const auto reached = [&](std::int64_t level, const std::shared_ptr<Managers::ProfileFlags>& flags) {
    // The level must equal the milestone, not just pass it: at one level above, the button stays
    // hidden even with the First flag set. Missing flags count as not reached.
    return profile->WalletE == level && flags && flags->First;
  };
  Engine::Ref<Engine::Button> shown;
  void (HubScreen::*handler)() = nullptr;
  if (reached(kMilestoneLevelA, profile->FlagsA)) {
    shown = milestoneButton20_;
    handler = &HubScreen::OnMilestone20;
  } else if (reached(kMilestoneLevelB, profile->FlagsB)) {
    shown = milestoneButton40_;
    handler = &HubScreen::OnMilestone40;
  } else if (reached(kMilestoneLevelC, profile->FlagsC)) {
    shown = milestoneButton60_;
    handler = &HubScreen::OnMilestone60;
  }
  // Also ends here when the milestone is reached but its button is not assigned, so the badge
  // never shows without a button.
  if (!shown) return;
  if (milestoneBadge_) milestoneBadge_->SetActive(true);
  shown->GetGameObject()->SetActive(true);
  shown->OnClick().AddListener(Engine::Delegate<>::Bind(this, handler));
}

// Levels 20 and 40 open their series' entry panel, 60 the third series' scene.
void HubScreen::OnMilestone20() {
  ++milestoneOpens_;
  // The panel request is stored before the scene opens. Milestones 20 and 40 open the same scene,
  // and this text is what tells them apart.
  Panels::SeriesLaunchLink::RequestedPanel() = std::string(Panels::SeriesTexts::kPanelA);
  Core::ScreenNavigator::OpenModeScene2();
}
void HubScreen::OnMilestone40() {
  ++milestoneOpens_;
  Panels::SeriesLaunchLink::RequestedPanel() = std::string(Panels::SeriesTexts::kPanelB);
  Core::ScreenNavigator::OpenModeScene2();
}
void HubScreen::OnMilestone60() {
  ++milestoneOpens_;
  Core::ScreenNavigator::OpenModeScene3();
}

bool HubScreen::RanToday(const std::string& stored, Engine::DateTime now) {
  const std::optional<Engine::DateTime> last =
      Engine::DateTime::TryParseExact(stored, HubTexts::kDailyDateFormat);
  // Compared with the start of today, so any time today counts. A stored day later than today
  // counts too, as after the clock was set back; text that does not parse counts as not run, and
  // the popup comes again.
  return last && *last >= now.Date();
}

bool HubScreen::CheckDailyPopup() {
  const std::string_view key = Config::KeyTexts::kHubDailyPreference;
  const Engine::DateTime now = Engine::Clock::Now();
  if (Engine::PlayerPrefs::HasKey(key) && RanToday(Engine::PlayerPrefs::GetString(key), now)) return false;
  // The day is stored before the popup is looked up, so a second arrival on the same day returns
  // false even if no popup was found. True means that today's turn was taken, not that a popup
  // opened.
  Engine::PlayerPrefs::SetString(key, now.ToString(HubTexts::kDailyDateFormat));
  Engine::Ref<DailyPopup> daily = HubTargets::Named<DailyPopup>(PopupNames::kDailyPopup);
  if (!daily) return true;
  daily->Open();
  Engine::Ref<HubScreen> self(this);
  daily->CloseCallback = [self] {
    // The chain goes on from here: daily popup, follow-up, account notice, then the link claim.
    // Each step starts when the one before closes, and a missing popup ends the chain there.
    if (self) self->OpenFollowUp();
  };
  return true;
}

void HubScreen::OpenFollowUp() {
  Engine::Ref<FollowUpPopup> followUp = HubTargets::Named<FollowUpPopup>(PopupNames::kFollowUpPopup);
  if (!followUp) return;
  followUp->Open();
  Engine::Ref<HubScreen> self(this);
  followUp->CloseCallback = [self] {
    if (self) self->OpenAccountNotice();
  };
}

void HubScreen::OpenAccountNotice() {
  Engine::Ref<HubScreen> self(this);
  HubTargets::OpenAccountNotice([self] {
    Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
    // The account status is read when the notice closes, not when it opens, so a change made
    // meanwhile decides whether the link claim follows.
    if (self && account && account->HasStatusA()) self->OpenLinkClaim();
  });
}

void HubScreen::OpenLinkClaim() { HubTargets::ShowLinkClaim(); }

void HubScreen::OnGatedButton() {
  std::shared_ptr<Managers::PlayerProfile> profile = Profile();
  // An unloaded profile is treated like a level that is too low: the alert shows and the panel
  // stays shut.
  if (!profile || profile->WalletE < kGatedLevel) {
    if (Engine::Ref<AlertPopup> alert = HubTargets::Named<AlertPopup>(PopupNames::kAlertPopup)) {
      alert->Show(std::string(HubTexts::kLevelAlertTitle), std::string(HubTexts::kGatedAlertText));
    }
    return;
  }
  if (popInA_) popInA_->Show();
}

void HubScreen::OnModeButton() {
  // The alternate-panel flag is the screen state's flow mode.
  Engine::Ref<PopInPanel> panel = Managers::ScreenStateStore::FlowMode ? popInB_ : popInC_;
  if (panel) panel->Show();
}

void HubScreen::OpenLiveSession() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<LiveSessionPopup> popup = registry ? registry->Get<LiveSessionPopup>() : Engine::Ref<LiveSessionPopup>();
  // A missing registry and a registry without this popup both end here, with a log entry and
  // nothing opened.
  if (!popup) {
    Engine::Debug::LogError(std::string(HubTexts::kNoLiveSessionPopupLog), this);
    return;
  }
  popup->Open();
}

void HubScreen::OpenKeyedContent() {
  std::vector<std::string> keys;
  Panels::EntryCatalogue::AddContentKeys(keys);
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  if (state && state->PickList) {
    for (std::int64_t id : *state->PickList) {
      // Picked ids without a label are skipped, as their keys could not be built.
      if (!Managers::LabelLookup::Contains(id)) continue;
      const std::string label = Managers::LabelLookup::GetText(id).value_or(std::string());
      // Each labelled pick adds two keys. For the label oak they are prefix, oak, suffix and
      // prefix, oak, infix, oak. They follow the catalogue's own keys in the list.
      keys.push_back(std::string(HubTexts::kKeyedContentPrefix) + label + std::string(HubTexts::kKeyedContentSuffix));
      keys.push_back(std::string(HubTexts::kKeyedContentPrefix) + label + std::string(HubTexts::kKeyedContentInfix) + label);
    }
  }
  Core::ScreenNavigator::OpenKeyedContentScene(std::move(keys));
}

Core::ContentKeySet PreparedContentKeys::Build() {
  Core::ContentKeySet keys;
  keys.Add(HubTexts::kPreparedSceneKey);
  return keys;
}

void HubScreen::PrepareAndEnter() {
  PrepareAndEnterAsync().Forget();
}

Engine::Task<void> HubScreen::PrepareAndEnterAsync() {
  // A second press while the first preparation is still waiting does nothing; the flag is cleared
  // at the end on success and on failure alike.
  if (preparing_) co_return;
  preparing_ = true;
  Engine::Ref<HubScreen> self(this);
  Core::LoadingOverlay::ShowShared();
  std::exception_ptr failure;
  try {
    Engine::Task<std::int32_t> prepare = Core::ContentPreparer::PrepareListAsync(
        PreparedContentKeys::Build().Keys(), Engine::CancellationToken(),
        std::string(HubTexts::kPrepareLabel), true);
    const std::int32_t result = co_await std::move(prepare);
    if (result == Core::ContentPreparer::kNothingToPrepare) {
      // Nothing to prepare is turned into an exception so that it takes the same path as a failed
      // download: logged, handled and the overlay lowered.
      throw Engine::InvalidOperationError(std::string(HubTexts::kPrepareFailed));
    }
    if (Engine::Ref<Core::DownloadProgressView> progress = Core::DownloadProgressView::TryGetInstance()) {
      progress->Hide();
    }
    // The overlay stays up for the scene that opens.
    Core::ScreenNavigator::OpenDownloadTargetScene();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // The screen may have been destroyed during the wait, so from here on it is reached only
    // through self.
    Engine::Debug::LogException(failure, self ? self.Get() : nullptr);
    Game::ApiErrorHandler::Handle(failure);
    // Only a failure lowers the overlay, since no scene opens that could take it over.
    Core::LoadingOverlay::HideShared();
  }
  if (self) self->preparing_ = false;
}

void HubScreen::OpenBuiltIn15143() {
  // Raised before the navigation and not lowered here, so it covers the change of scene;
  // OpenBuiltIn12734 and OpenContent12900 do the same.
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenHubLinkScene2();
}
void HubScreen::OpenContent14312() { Core::ScreenNavigator::OpenListLinkScene1(); }
void HubScreen::OpenContent3476() { Core::ScreenNavigator::OpenFocusTargetScene(); }
void HubScreen::OpenContent3477() { Core::ScreenNavigator::OpenFocusTargetScene(); }
void HubScreen::OpenContent4477() { Core::ScreenNavigator::OpenCollectionScene(); }
void HubScreen::OpenContent8803() { Core::ScreenNavigator::OpenFocusTargetScene(); }
void HubScreen::OpenContent3503() { Core::ScreenNavigator::OpenListSideScene(); }
void HubScreen::OpenBuiltIn12734() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenSessionLeaveScene();
}
void HubScreen::OpenContent12900() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenMenuItemScene1();
}

Engine::Coroutine HubScreen::JanitorLoop() {
  while (true) {
    co_yield janitorWait_;
    // The janitor starts only while this screen is enabled, its own scene is the active one and
    // the cache has expired entries. Otherwise the loop just waits for its next turn, so clean-up
    // resumes by itself when the hub is active again.
    if (IsActiveAndEnabled() &&
        Engine::SceneManager::GetActiveScene() == GetGameObject()->GetScene() &&
        Core::AssetCache::HasExpiredEntries()) {
      Core::AssetMemoryJanitor::Start();
    }
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::HubScreen)
