// The hub screen's arrival: the cache settings and the memory settle, the overlay taken down
// after it, the once-a-day popup chain and its stored day, the first-time intro, the milestone
// button for the profile's level (one listener however often the hub reloads), the handed-over
// notice, and a hub destroyed before its settle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetCacheSettings.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Popups/DataScreenPopupEntries.h"
#include "Tarv.UI/Rewards/Activities/StepRewardScreen.h"
#include "Tarv.UI/Hub/HubScreen.h"
#include "Tarv.UI/Hub/HubStandins.h"
#include "Tarv.UI/Hub/HubTexts.h"
#include "Tarv.UI/Kit/Popups/HubPopupEntries.h"
#include "Tarv.UI/Rewards/Prizes/LinkClaimPopup.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Testing {
namespace {

using Engine::DateTime;
using Engine::GameObject;
using Engine::Ref;
using TestSupport::SessionAnswer;

// Takes hubs through their arrival with a fixed clock, a running session and one popup registry.
// MakeHub builds and activates a hub, Arrive steps the world until the arrival is done, and Leave
// destroys the hub so that another can follow in the same test. The registry, the preferences and
// the profile outlive a hub, so open counts of registry popups add up from one hub to the next,
// while the intro popup, badge and milestone buttons are new each time. An arrival takes the
// overlay down, so a test that checks this again must first raise it again.
const std::string kDailyKey(Config::KeyTexts::kHubDailyPreference);
// 10:00 on the 30th, local time of the test's zone.
const DateTime kNow(2026, 12, 30, 10, 0, 0, Engine::DateTimeKind::Local);

class HubScreenTest : public SessionScreenFixture {
 protected:
  HubScreenTest() {
    // With the zone at UTC, local time and universal time agree, so the hub reads 10:00 and the
    // stored day can be compared as fixed text.
    Engine::Clock::SetTimeZone("UTC");
    // Gives the same instant on each call, so the day cannot change during a test, however many
    // frames it runs.
    Engine::Clock::SetSource([] { return kNow.ToUniversalTime(); });
    StartSession();
    AddHubPopupEntries(*registry_);
    DataScreens::AddDataScreenPopupEntries(*registry_);
    // Records the names of the scenes the navigator cannot open here, which lets the tests check
    // where a button leads without loading anything.
    Core::ScreenNavigator::SetUnavailableSceneHandler(
        [this](const std::string& scene) { scenes_.push_back(scene); });
    session_.Route("GET", std::string(Http::EndpointPaths::kMenuActions571),
                   SessionAnswer::Json(R"({"code571":"7","time571":"","open571":true})"));
    // Arrival finds the overlay a previous scene left up.
    Core::LoadingOverlay::ShowShared();
  }
  // The handler is static and captures this fixture, so it has to be taken off before the fixture
  // is gone.
  ~HubScreenTest() override { Core::ScreenNavigator::SetUnavailableSceneHandler(nullptr); }

  // An empty parent makes a root object, as MakeHub does for the hub itself.
  Ref<GameObject> Child(const Ref<GameObject>& parent, const char* name) {
    Ref<GameObject> object = world_.CreateObject(name);
    object->AddComponent<Engine::RectTransform>();
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object;
  }

  // A hub with its intro popup, milestone buttons and badge; not yet started.
  Ref<HubScreen> MakeHub(Ref<Core::AssetCacheSettings> settings = {}) {
    Ref<GameObject> root = Child({}, "Hub");
    // Inactive while the fields are filled; activating the root at the end is what lets the hub
    // start.
    root->SetActive(false);
    Ref<HubScreen> hub = root->AddComponent<HubScreen>();
    Ref<GameObject> intro = Child(root, "Intro");
    intro->SetActive(false);
    intro_ = intro->AddComponent<IntroPopup>();
    *hub->FindField<Ref<IntroPopup>>("introPopup") = intro_;
    badge_ = Child(root, "Badge");
    *hub->FindField<Ref<GameObject>>("milestoneBadge") = badge_;
    // A test may build several hubs. Without the clear, MilestoneShown would go on reading the
    // buttons of earlier ones.
    milestones_.clear();
    // The order fixes the indexes: milestones_[2] is the button for level 60, and MilestoneShown
    // lists the same levels in the same order.
    for (const char* level : {"20", "40", "60"}) {
      Ref<GameObject> button = Child(root, level);
      milestones_.push_back(button->AddComponent<Engine::Button>());
      *hub->FindField<Ref<Engine::Button>>(std::string("milestoneButton") + level) = milestones_.back();
    }
    *hub->FindField<Ref<Core::AssetCacheSettings>>("cacheSettings") = settings;
    root->SetActive(true);
    return hub;
  }
  Ref<HubScreen> Arrive(Ref<Core::AssetCacheSettings> settings = {}) {
    Ref<HubScreen> hub = MakeHub(std::move(settings));
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(world_.RunUntil([&] { return hub->ArrivalDone(); }, 1));
    return hub;
  }
  // Destroys the whole hub object at once, with no frame in between, so the next hub never runs
  // beside this one.
  void Leave(const Ref<HubScreen>& hub) {
    Engine::Object::DestroyImmediate(Ref<Engine::Object>(hub->GetGameObject()));
  }

  template <class T>
  Ref<T> Named(std::string_view name) {
    return registry_->GetByName<T>(name);
  }
  template <class T>
  std::int32_t Opened(std::string_view name) {
    // -1 means that the registry gives no such popup, and 0 that the popup is there but was never
    // opened.
    Ref<T> popup = Named<T>(name);
    return popup ? popup->OpenCount() : -1;
  }
  // Which milestone button shows ("" for none), the badge checked beside it.
  std::string MilestoneShown() {
    // Joins the levels of all visible buttons, so two at once would read "2040" and fail the
    // comparison with a single level.
    std::string shown;
    const char* levels[] = {"20", "40", "60"};
    for (std::size_t i = 0; i < milestones_.size(); ++i) {
      if (milestones_[i]->GetGameObject()->ActiveSelf()) shown += levels[i];
    }
    // The badge has to be visible exactly when some button is, in each case that asks for the
    // shown level.
    EXPECT_EQ(badge_->ActiveSelf(), !shown.empty());
    return shown;
  }

  // Belongs to the hub made last; each MakeHub replaces it with a popup whose open count starts at
  // 0.
  Ref<IntroPopup> intro_;
  Ref<GameObject> badge_;
  std::vector<Ref<Engine::Button>> milestones_;
  std::vector<std::string> scenes_;
};

TEST_F(HubScreenTest, ArrivalAppliesTheCacheSettingsAndHidesTheOverlayAfterTheSettle) {
  // Both values are set beforehand, so it can be seen that a hub without settings leaves the
  // budget alone but overwrites the expiry.
  Core::AssetCache::SetBudgetBytes(5 * 1048576);
  Core::AssetCache::SetExpirySeconds(7);
  // The counter is static and may already stand above 0, so only the difference from here on
  // counts.
  const std::int32_t unloads = Engine::Resources::UnloadUnusedAssetsCalls();
  Ref<HubScreen> hub = MakeHub();
  world_.Step();
  // Without settings the budget stays and the idle time is the default.
  EXPECT_EQ(Core::AssetCache::BudgetBytes(), 5 * 1048576);
  EXPECT_EQ(Core::AssetCache::ExpirySeconds(), HubScreen::kDefaultIdleSeconds);
  EXPECT_FALSE(hub->ArrivalDone()) << "the settle waits a frame first";
  EXPECT_TRUE(OverlayOpen());
  world_.Step();
  // A trim that evicts nothing goes on to the arrival steps in the same frame, with no unload.
  EXPECT_TRUE(hub->ArrivalDone());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Engine::Resources::UnloadUnusedAssetsCalls(), unloads);
  Leave(hub);

  auto settings = std::make_shared<Core::AssetCacheSettings>();
  settings->BudgetMegabytes = 12;
  settings->ExpirySeconds = 30;
  // The first hub took the overlay down; without raising it again the last check would pass
  // whatever the second hub did.
  Core::LoadingOverlay::ShowShared();
  hub = Arrive(Ref<Core::AssetCacheSettings>(settings));
  // The setting is in megabytes and the cache counts bytes: 12 becomes 12 * 1048576 = 12582912.
  EXPECT_EQ(Core::AssetCache::BudgetBytes(), 12 * 1048576);
  EXPECT_EQ(Core::AssetCache::ExpirySeconds(), 30.0);
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(HubScreenTest, TheDailyChainRunsOncePerDayAndStoresTheDayInIsoForm) {
  Ref<HubScreen> hub = Arrive();
  EXPECT_EQ(Opened<DailyPopup>(PopupNames::kDailyPopup), 1);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(kDailyKey), "2026-12-30T10:00:00");
  // A reload of the same hub and then a second hub are both tried, since either could start the
  // chain again.
  hub->Reload();
  world_.StepFrames(3);
  Leave(hub);
  hub = Arrive();
  EXPECT_EQ(Opened<DailyPopup>(PopupNames::kDailyPopup), 1) << "once on one day, reloads included";
  // Arrivals are counted per hub, so the second one starts its own count at 1.
  EXPECT_EQ(hub->Arrivals(), 1);
}

TEST_F(HubScreenTest, AStoredDayFromBeforeTodayOrThatDoesNotReadRunsTheChainAndTheOverlayStillGoes) {
  // The calendar day decides, not the hours passed: 23:59:59 on the 29th is little more than ten
  // hours back and runs the chain, while midnight of the 30th, ten hours back, does not.
  const struct {
    const char* stored;
    bool runs;
  } cases[] = {{"2026-12-29T23:59:59", true}, {"2026-12-30T00:00:00", false},
               {"2026-12-30T09:59:59", false}, {"garbage", true}, {"", true},
               {"30/12/2026 10:00:00", true},  // a culture's own form, as older builds stored it
               {"2026-13-45T99:00:00", true}};
  // The daily popup is shared by the hubs of all cases, so its count grows by one with each case
  // that runs and stands still otherwise.
  std::int32_t expected = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Engine::PlayerPrefs::SetString(kDailyKey, c.stored);
    Core::LoadingOverlay::ShowShared();
    Ref<HubScreen> hub = Arrive();
    if (c.runs) ++expected;
    EXPECT_EQ(Opened<DailyPopup>(PopupNames::kDailyPopup), expected);
    // A run writes the present time over whatever was stored, unreadable text included. A skipped
    // run leaves the text as it was, so 09:59:59 is not moved on to 10:00:00.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(kDailyKey), c.runs ? "2026-12-30T10:00:00" : c.stored);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
    // The popup outlives this hub. Its close step is taken off before the hub goes, so that it
    // cannot act for a hub that no longer exists.
    if (Ref<DailyPopup> daily = Named<DailyPopup>(PopupNames::kDailyPopup)) daily->CloseCallback = nullptr;
    Leave(hub);
  }
}

TEST_F(HubScreenTest, ClosingEachPopupOfTheChainOpensTheNextAndTheLinkClaimOnlyForStatusA) {
  // False comes first, because the second round turns the same account to status A and nothing
  // here turns it back.
  for (const bool statusA : {false, true}) {
    SCOPED_TRACE(statusA);
    // Both rounds fall on the same day; without removing the key the second one would skip the
    // chain.
    Engine::PlayerPrefs::DeleteKey(kDailyKey);
    if (statusA) account_->SetStatusA();
    Ref<HubScreen> hub = Arrive();
    Ref<DailyPopup> daily = Named<DailyPopup>(PopupNames::kDailyPopup);
    ASSERT_TRUE(daily && daily->GetGameObject()->ActiveSelf());
    // Taken before the close, since in the second round the follow-up popup has already been
    // opened once.
    const std::int32_t followUps = Opened<FollowUpPopup>(PopupNames::kFollowUpPopup);
    daily->Close();
    EXPECT_EQ(Opened<FollowUpPopup>(PopupNames::kFollowUpPopup), followUps + 1);
    Ref<DataScreens::StepRewardScreen> notice =
        Named<DataScreens::StepRewardScreen>(PopupNames::kStepRewardScreen);
    ASSERT_TRUE(notice);
    // Emptied first, so that a callback found after the follow-up closes must have been set by
    // that close.
    notice->ClosedCallback = nullptr;
    Named<FollowUpPopup>(PopupNames::kFollowUpPopup)->Close();
    EXPECT_TRUE(notice->ClosedCallback) << "the account notice is opened with the chain's close step";
    notice->Close();
    world_.StepFrames(3);
    Ref<LinkClaimPopup> claim = Named<LinkClaimPopup>(PopupNames::kLinkClaimPopup);
    // Without status A the claim popup may be missing or merely hidden; both count as not shown.
    EXPECT_EQ(claim && claim->GetGameObject()->ActiveSelf(), statusA);
    if (claim) claim->GetGameObject()->SetActive(false);
    Leave(hub);
  }
}

// The live session button's operation finds the popup by its type in the hub's registry: a
// window with its title and text opens, its Close button hides it and the hub is there again.
// Without the popup in the registry the operation logs its line and opens nothing.
TEST_F(HubScreenTest, TheLiveSessionPopupOpensFromTheRegistryAndItsCloseLeavesIt) {
  Ref<HubScreen> hub = Arrive();
  hub->OpenLiveSession();
  Ref<LiveSessionPopup> popup = registry_->Get<LiveSessionPopup>();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
  EXPECT_EQ(popup->OpenCount(), 1);
  auto textAt = [&](const char* path) {
    Ref<Engine::Transform> found = popup->GetGameObject()->GetTransform()->Find(path);
    Ref<Engine::Text> text = found ? found->GetGameObject()->GetComponent<Engine::Text>() : Ref<Engine::Text>();
    return text ? text->GetText() : std::string("<none>");
  };
  EXPECT_EQ(textAt("Window/Title"), "Live sessions");
  EXPECT_NE(textAt("Window/Body").find("No live session is running"), std::string::npos);
  bool closed = false;
  // Set after the popup has opened, so it sees the close that follows.
  popup->CloseCallback = [&] { closed = true; };
  Ref<Engine::Transform> close = popup->GetGameObject()->GetTransform()->Find("Window/CloseButton");
  ASSERT_TRUE(close && close->GetGameObject()->GetComponent<Engine::Button>());
  // Goes through the button's own click and not through Close, so the wiring of the button is
  // tested too.
  close->GetGameObject()->GetComponent<Engine::Button>()->OnClick().Invoke();
  EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(closed);
  EXPECT_FALSE(world_.Logged(Engine::LogType::Error, HubTexts::kNoLiveSessionPopupLog));
  Leave(hub);
}

TEST_F(HubScreenTest, TheIntroShowsOncePerPlayerAndClosingItRunsTheRestOfTheQueue) {
  // ValueH tells the players apart here: a new profile with 1001 counts as the same player, one
  // with 1002 as another.
  state_->Profile->ValueH = 1001;
  Ref<HubScreen> hub = Arrive();
  EXPECT_EQ(intro_->OpenCount(), 1);
  EXPECT_TRUE(HubScreen::IntroSeen(state_->Profile)) << "set as it opens";
  intro_->Close();
  hub->Reload();
  world_.StepFrames(3);
  EXPECT_EQ(intro_->OpenCount(), 1) << "the queue runs once per hub";
  Leave(hub);
  Arrive();
  // intro_ is now the second hub's popup with a count of its own, so 0 means that this hub did not
  // open it.
  EXPECT_EQ(intro_->OpenCount(), 0) << "a later hub's intro: the profile has seen it";
  // A full state load, or the next start, builds a new profile of the same player.
  state_->Profile = std::make_shared<Managers::PlayerProfile>();
  state_->Profile->ValueH = 1001;
  Arrive();
  EXPECT_EQ(intro_->OpenCount(), 0) << "the player has seen it";
  state_->Profile = std::make_shared<Managers::PlayerProfile>();
  state_->Profile->ValueH = 1002;
  Arrive();
  EXPECT_EQ(intro_->OpenCount(), 1) << "another player has not";
}

TEST_F(HubScreenTest, TheMilestoneButtonFollowsTheExactLevelAndItsFlag) {
  // Each level looks at one flag: 20 at a, 40 at b, 60 at c. At level 20 with a false, true values
  // in b and c change nothing, and level 21 shows no button whatever the flags are.
  const struct {
    std::int64_t level;
    bool a, b, c;
    const char* shown;
  } cases[] = {{19, true, true, true, ""},    {20, true, false, false, "20"},
               {20, false, true, true, ""},   {21, true, true, true, ""},
               {40, false, true, false, "40"}, {40, true, false, true, ""},
               {60, false, false, true, "60"}, {0, false, false, false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // WalletE is the number the hub compares with the milestone levels.
    state_->Profile->WalletE = c.level;
    state_->Profile->FlagsA = std::make_shared<Managers::ProfileFlags>(Managers::ProfileFlags{c.a});
    state_->Profile->FlagsB = std::make_shared<Managers::ProfileFlags>(Managers::ProfileFlags{c.b});
    state_->Profile->FlagsC = std::make_shared<Managers::ProfileFlags>(Managers::ProfileFlags{c.c});
    Ref<HubScreen> hub = Arrive();
    EXPECT_EQ(MilestoneShown(), c.shown);
    Leave(hub);
  }
  // Without flag records nothing shows.
  state_->Profile->WalletE = 20;
  // Only the record that level 20 looks at is removed; FlagsB and FlagsC still hold those of the
  // last case.
  state_->Profile->FlagsA = nullptr;
  Ref<HubScreen> hub = Arrive();
  EXPECT_EQ(MilestoneShown(), "");
}

TEST_F(HubScreenTest, AfterReloadsOneMilestoneClickOpensItsSceneOnce) {
  state_->Profile->WalletE = 60;
  state_->Profile->FlagsC = std::make_shared<Managers::ProfileFlags>(Managers::ProfileFlags{true});
  Ref<HubScreen> hub = Arrive();
  for (int i = 0; i < 3; ++i) {
    hub->Reload();
    // Arrive has counted the first arrival, so the reloads bring the count to 2, 3 and 4. Waiting
    // for each one makes sure that the button setup has really run four times.
    ASSERT_TRUE(world_.RunUntil([&] { return hub->Arrivals() == i + 2; }, 1));
  }
  EXPECT_EQ(MilestoneShown(), "60");
  milestones_[2]->OnClick().Invoke();
  // If each arrival added a listener of its own, this one click would count 4.
  EXPECT_EQ(hub->MilestoneOpens(), 1);
  ASSERT_TRUE(world_.RunUntil([&] { return !scenes_.empty(); }, 2));
  // Compares the whole list, so a second request for the same scene would fail as well.
  EXPECT_EQ(scenes_, std::vector<std::string>{"Mode3"});
}

TEST_F(HubScreenTest, AHandedOverNoticeShowsOnceAfterTheOverlayGoes) {
  // Set before the hub exists, as a scene that hands over a notice on its way to the hub would do.
  Managers::ScreenStateStore::JumpPending = true;
  Managers::ScreenStateStore::JumpTextA = "Left the group";
  Managers::ScreenStateStore::JumpTextB = "You left the group.";
  Arrive();
  Ref<MessageDialog> dialog = Named<MessageDialog>(PopupNames::kMessageDialog);
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->GetGameObject()->ActiveSelf());
  EXPECT_EQ(dialog->Message()->GetText(), "You left the group.");
  // The hub clears the flag as it takes the notice, so a later arrival does not show it again.
  EXPECT_FALSE(Managers::ScreenStateStore::JumpPending);
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(HubScreenTest, AHubDestroyedBeforeItsSettleSkipsTheArrivalSteps) {
  Ref<HubScreen> hub = MakeHub();
  // The hub is active by now but no frame has run, so its settle is still ahead.
  Leave(hub);
  // More frames than the settle needs; anything that outlived the hub would have opened the popup
  // or stored the day by now.
  world_.StepFrames(5);
  EXPECT_EQ(Opened<DailyPopup>(PopupNames::kDailyPopup), 0);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kDailyKey));
  EXPECT_TRUE(OverlayOpen()) << "the next scene takes it down";
}

TEST_F(HubScreenTest, EachSceneButtonOperationOpensItsOneNavigatorEntry) {
  Ref<HubScreen> hub = Arrive();
  const struct {
    // A pointer to the operation, so one loop can run them all on the same hub.
    void (HubScreen::*open)();
    const char* scene;  // the built-in scene asked for, "" for a content scene
    bool overlay;       // the operation shows the overlay itself
  } cases[] = {
      {&HubScreen::OpenBuiltIn15143, "HubLink2", true},   {&HubScreen::OpenContent14312, "ListLink1", false},
      {&HubScreen::OpenContent3476, "", false},           {&HubScreen::OpenContent3477, "", false},
      {&HubScreen::OpenContent4477, "", false},           {&HubScreen::OpenContent8803, "", false},
      {&HubScreen::OpenContent3503, "", false},           {&HubScreen::OpenBuiltIn12734, "SessionLeave", true},
      {&HubScreen::OpenContent12900, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(*c.scene ? c.scene : "content");
    scenes_.clear();
    // Clears the transition the operation before may have left busy, which would otherwise show in
    // this case's busy check.
    Core::ScreenNavigator::ResetNavigatorStatics();
    // Set again after the reset, so the requests are recorded whatever the reset clears.
    Core::ScreenNavigator::SetUnavailableSceneHandler(
        [this](const std::string& scene) { scenes_.push_back(scene); });
    // Taken down first, so an overlay found open afterwards was put up by the operation.
    Core::LoadingOverlay::HideShared();
    (hub.Get()->*c.open)();
    // The false cases are not checked: false means only that the operation is not expected to show
    // the overlay itself.
    if (c.overlay) {
      EXPECT_TRUE(OverlayOpen());
    }
    // Only a content scene keeps the content transition busy; for a built-in scene the name passed
    // to the handler is checked instead.
    EXPECT_EQ(Core::ScreenNavigator::ContentTransitionBusy(), !*c.scene);
    if (*c.scene) {
      ASSERT_TRUE(world_.RunUntil([&] { return !scenes_.empty(); }, 2));
      EXPECT_EQ(scenes_, std::vector<std::string>{c.scene});
    }
  }
  // The last case opens a content scene and leaves the transition busy, which must not carry over
  // into the next test.
  Core::ScreenNavigator::ResetNavigatorStatics();
}

TEST_F(HubScreenTest, AFailedPreparationSaysWhyTakesTheOverlayDownAndLetsThePlayerTryAgain) {
  Ref<HubScreen> hub = Arrive();
  // The test's content catalogue knows no catalogue scene: the preparation answers "nothing to
  // prepare", which the hub takes as a failure.
  hub->PrepareAndEnter();
  EXPECT_TRUE(OverlayOpen()) << "the overlay goes up at once";
  // The preparation may already be over when the call returns, so the second call is made only if
  // there is still one to run into.
  const bool firstStillPreparing = hub->Preparing();
  if (firstStillPreparing) {
    hub->PrepareAndEnter();  // a second call while the first waits does nothing
  }
  // Waits in real time and not in game time, because stepping the game clock does not say when the
  // preparation ends.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !hub->Preparing(); }, 10));
  world_.StepFrames(2);
  EXPECT_FALSE(OverlayOpen());
  // One exception for one attempt: had the second call started its own preparation, there would be
  // two.
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 1u);
  EXPECT_FALSE(Core::ScreenNavigator::ContentTransitionBusy()) << "nothing opens";
  HideNotices();
  hub->PrepareAndEnter();
  EXPECT_TRUE(OverlayOpen()) << "cleared: the player can try again";
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !hub->Preparing(); }, 10));
  // The new attempt fails in the same way and adds its own exception, which shows that it really
  // ran and was not turned away as still busy.
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 2u);
}

}  // namespace
}  // namespace Tarv::UI::Testing
