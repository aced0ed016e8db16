#pragma once
// The hub scene's controller. At arrival it applies the scene's asset cache settings, refreshes
// the session entry view, settles memory (one frame, then the cache trimmed to its budget and,
// when that evicted anything, the unused assets unloaded), and runs the arrival steps: the
// static caches pruned, the start-up queue (the first-time intro popup), the level milestone
// button, the once-a-day popup chain (daily -> follow-up -> account notice -> link claim for
// status A accounts), the loading overlay that brought the player here hidden, and a notice a
// previous screen handed over. As long as it lives it checks every 30 s of real time whether
// idle cached assets should be released.
// Owned by: its GameObject (Home/HubScreen). Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Content/AssetCacheSettings.h"
#include "Tarv.Core/Content/ContentKeySet.h"
#include "Tarv.UI/Hub/HubStandins.h"
#include "Tarv.UI/Hub/SessionEntryView.h"
#include "Tarv.UI/Kit/Layout/SmallWidgets.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/runtime/Task.h"
#include "engine/ui/Button.h"

namespace Tarv::Managers {
class PlayerProfile;
}

namespace Tarv::UI {

// The content the catalogue scene needs before it opens from the hub.
struct PreparedContentKeys {
  static Core::ContentKeySet Build();
};

class HubScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(HubScreen, Engine::Behaviour)
  ENGINE_FIELDS(entryView_, noticeDialog_, introPopup_, gatedButton_, popInA_, modeButton_,
                popInB_, popInC_, shortcutButton_, milestoneBadge_, milestoneButton20_,
                milestoneButton40_, milestoneButton60_, cacheSettings_)
  ENGINE_INVOKABLE(Reload, OnGatedButton, OnModeButton, OpenLiveSession, OpenKeyedContent,
                   OpenLinkClaim, OpenAccountNotice, OpenFollowUp, PrepareAndEnter,
                   OpenBuiltIn15143, OpenContent14312, OpenContent3476, OpenContent3477,
                   OpenContent4477, OpenContent8803, OpenContent3503, OpenBuiltIn12734,
                   OpenContent12900)

 public:
  // The check of idle cached assets, in seconds of real time.
  static constexpr float kJanitorSeconds = 30.0f;
  // The settle trim's budget and the idle time without cache settings.
  static constexpr std::int64_t kDefaultTrimBudgetBytes = 64LL * 1024 * 1024;
  static constexpr double kDefaultIdleSeconds = 120.0;
  // The gated button's level and the three milestone levels.
  static constexpr std::int64_t kGatedLevel = 10;
  static constexpr std::int64_t kMilestoneLevelA = 20;
  static constexpr std::int64_t kMilestoneLevelB = 40;
  static constexpr std::int64_t kMilestoneLevelC = 60;

  HubScreen() = default;

  // The entry view set to waiting, its refresh, and the settle and arrival steps again (the
  // start-up queue and the daily chain do not run twice).
  void Reload();
  void OnGatedButton();
  void OnModeButton();
  void OpenLiveSession();
  void OpenKeyedContent();
  void OpenLinkClaim();
  // The account notice; closing it opens the link claim popup for status A accounts.
  void OpenAccountNotice();
  // The follow-up popup; closing it opens the account notice.
  void OpenFollowUp();

  // Prepares the catalogue scene's content behind the overlay, then opens it. A second call while
  // one prepares does nothing; a failed preparation says why and takes the overlay down, so the
  // player can try again. Not awaited by the click.
  void PrepareAndEnter();
  Engine::Task<void> PrepareAndEnterAsync();
  bool Preparing() const { return preparing_; }

  // The scene buttons' navigation, one navigator entry each (docs/scenes.md, "Numbered names").
  void OpenBuiltIn15143();
  void OpenContent14312();
  void OpenContent3476();
  void OpenContent3477();
  void OpenContent4477();
  void OpenContent8803();
  void OpenContent3503();
  void OpenBuiltIn12734();
  void OpenContent12900();

  // Runs the daily popup when the chain has not run today (the last run's day is stored, ISO
  // 8601, under the daily preference); true when it opened it. A stored text that does not read
  // as a date counts as an earlier day.
  bool CheckDailyPopup();
  // Whether a stored day text says the chain already ran on now's local day.
  static bool RanToday(const std::string& stored, Engine::DateTime now);

  // The milestone button the profile's level shows (exactly 20, 40 or 60 with that milestone's
  // flag), with the badge; all hidden otherwise.
  void ShowMilestoneButtons();
  void RunNextQueued();

  // Whether the intro was shown to this profile's player on this machine.
  static bool IntroSeen(const std::shared_ptr<Managers::PlayerProfile>& profile);
  // Remembers it for the profile's player.
  static void MarkIntroSeen(const std::shared_ptr<Managers::PlayerProfile>& profile);

  // Read-backs for the scene's tests.
  bool ArrivalDone() const { return arrivals_ > 0; }
  std::int32_t Arrivals() const { return arrivals_; }
  std::int32_t MilestoneOpens() const { return milestoneOpens_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void RefreshEntry();
  void StartSettle();
  Engine::Coroutine SettleRoutine();
  Engine::Coroutine JanitorLoop();
  void ArrivalSteps();
  void ShowIntroIfFirstTime();
  void OnMilestone20();
  void OnMilestone40();
  void OnMilestone60();
  void RemoveMilestoneListeners();

  Engine::Ref<SessionEntryView> entryView_;
  Engine::Ref<MessageDialog> noticeDialog_;
  Engine::Ref<IntroPopup> introPopup_;
  Engine::Ref<Engine::Button> gatedButton_;
  Engine::Ref<PopInPanel> popInA_;
  Engine::Ref<Engine::Button> modeButton_;
  Engine::Ref<PopInPanel> popInB_;
  Engine::Ref<PopInPanel> popInC_;
  Engine::Ref<Engine::Button> shortcutButton_;
  Engine::Ref<Engine::GameObject> milestoneBadge_;
  Engine::Ref<Engine::Button> milestoneButton20_;
  Engine::Ref<Engine::Button> milestoneButton40_;
  Engine::Ref<Engine::Button> milestoneButton60_;
  Engine::Ref<Core::AssetCacheSettings> cacheSettings_;

  std::vector<std::function<void()>> startupQueue_;
  std::size_t queueIndex_ = 0;
  std::int32_t arrivals_ = 0;
  std::int32_t milestoneOpens_ = 0;
  bool preparing_ = false;
  // One wait, yielded again after every check.
  Engine::WaitForSecondsRealtime janitorWait_{kJanitorSeconds};
};

}  // namespace Tarv::UI
