// The spot map's panels over the loopback backend, made from the SpotMap document: the detail
// view's known answers (background names, bars, owner), the detail panel's load (the spot and
// the own id together, the own id asked once, a superseded load dropped), its countdown, the
// pushed updates it takes and those it ignores, the gauge actions (full gauge, no special
// items, the gain never negative, a fresh request id each, the answered count held by the
// inventory), the visit and the refusal codes,
// and the preview panel's pooled rows and its gate.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord882.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord885.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord891.h"
#include "Tarv.Managers/ContentEntryArgs.h"
#include "Tarv.UI/Maps/EntryListPopup.h"
#include "Tarv.UI/Kit/Lists/ErrorNotices.h"
#include "Tarv.UI/Kit/Lists/PooledListEvents.h"
#include "Tarv.UI/Maps/SpotDetailPanel.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Maps/ResultDetailPopup.h"
#include "Tarv.UI/Maps/SpotMapView.h"
#include "Tarv.UI/Maps/SpotPreviewPanel.h"
#include "Tarv.UI/Maps/SpotTexts.h"
#include "engine/records/Record.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Delegate.h"
#include "tests/src/Tarv.UI/Shop/Lists/PooledShopFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;

constexpr const char* kSpotOwnPath = "message-link/882";
constexpr const char* kSpot1 = "message-link/885/1";
constexpr const char* kSpot2 = "message-link/885/2";
// For spot 1, action 0 posts to this path and action 1 to the next one. The last number of these
// paths is the spot id.
constexpr const char* kBoostFirst = "message-link/888/1";
constexpr const char* kBoostSecond = "message-link/889/1";
constexpr const char* kVisit = "message-link/887/2";

// Answers who the player is. A spot counts as the player's own when its owner id equals this id.
std::string OwnJson(const char* id, const char* name) {
  Dto::MessageLinkRecord882 own;
  own.Mode = 1;
  own.Id = std::string(id);
  own.Name = std::string(name);
  return Engine::ToJson(own);
}

// Builds a spot answer. The title goes into RefA and the owner id into RefC, and the owner's name
// is made from the id, so "rival" becomes "Owner rival".
Dto::MessageLinkRecord885 Spot(const char* title, const char* owner, std::int32_t first, std::int32_t firstMax,
                               std::int32_t second, std::int32_t secondMax, std::string endTime = {}) {
  Dto::MessageLinkRecord885 spot;
  spot.RefA = std::string(title);
  spot.RefC = std::string(owner);
  spot.OwnerName = std::string("Owner ") + owner;
  spot.EndTime = endTime;
  spot.FirstValue = first;
  spot.FirstMaximum = firstMax;
  spot.SecondValue = second;
  spot.SecondMaximum = secondMax;
  return spot;
}

SessionAnswer SpotAnswer(const Dto::MessageLinkRecord885& spot) { return SessionAnswer::Json(Engine::ToJson(spot)); }

// Builds the answer to a gauge action or a visit. First and Second are fixed at 4 and 5, so a test
// can recognise them in a result. The attempts and items given here are the counts the client has
// to take over.
std::string ResultJson(std::optional<Dto::SpotChange891> change, std::int32_t attempts, std::int32_t items) {
  Dto::MessageLinkRecord891 result;
  result.Success = true;
  result.First = 4;
  result.Second = 5;
  if (change) result.Change = std::make_shared<Dto::SpotChange891>(*change);
  result.Counts = std::make_shared<Dto::PlayerCounts890>();
  result.Counts->AttemptsLeft = attempts;
  result.Counts->SpecialItems = items;
  return Engine::ToJson(result);
}

class SpotPanelsTest : public Testing::PooledShopFixture {
 protected:
  // The route for the own id must exist before the map does, because a panel's load asks for it.
  // The failures from making the map are counted before the log is cleared, so one test can judge
  // them while the others start with an empty log.
  SpotPanelsTest() {
    session_.Route("GET", kSpotOwnPath, SessionAnswer::Json(OwnJson("me", "Mira")));
    map_ = Make<SpotMapView>("UI/PooledLists/SpotMap");
    world_.Step();
    panel_ = map_->DetailPanel();
    preview_ = map_->PreviewPanel();
    Core::TypeEventBus::Subscribe<AttemptsChanged>(
        Core::TypeEventBus::Handler<AttemptsChanged>([this](const AttemptsChanged& e) { published_.push_back(e.attemptsLeft); }));
    madeFailures_ = Testing::FailuresBesideFonts(world_);
    world_.ClearLog();
  }

  // Returns once the load and the opening animation have settled. Tests that need a load still
  // under way call Show themselves.
  void Open(std::int32_t spotId) {
    panel_->Show(spotId, {});
    Settle();
  }
  // A missing part is reported as a failure with its path and gives an empty text, so the test
  // goes on instead of using a null reference.
  std::string PanelText(const char* path) {
    Engine::Ref<Engine::Transform> part = panel_->GetTransform()->Find(path);
    EXPECT_TRUE(part) << path;
    return part ? part->GetGameObject()->GetComponent<Engine::Text>()->GetText() : std::string();
  }
  // The animation hides the window, not the panel's root.
  static bool WindowShown(const Engine::Ref<Engine::Behaviour>& owner) {
    // A missing owner or a window that cannot be found counts as not shown.
    Engine::Ref<Engine::Transform> window = owner ? owner->GetTransform()->Find("Panel") : Engine::Ref<Engine::Transform>();
    return window && window->GetGameObject()->ActiveInHierarchy();
  }
  bool Active(const Engine::Ref<Engine::Button>& button) { return button && button->GetGameObject()->ActiveSelf(); }
  // A visible notice is not enough: it must also carry a callback, which tells the prompt from a
  // plain message.
  bool PromptShown() {
    Engine::Ref<PromptPopup> prompt = registry_->GetByName<PromptPopup>(PopupNames::kPromptPopup);
    Engine::Ref<NoticePopup> notice = prompt ? prompt->GetComponent<NoticePopup>() : Engine::Ref<NoticePopup>();
    return notice && notice->GetGameObject()->ActiveSelf() && notice->HasCallback();
  }
  // Empty means that no info popup is open, so callers can use the text itself as the test for
  // whether one is shown.
  std::string InfoMessage() {
    Engine::Ref<InfoPopup> info = registry_->Get<InfoPopup>();
    if (!WindowShown(info)) return {};
    return info->GetTransform()->Find("Panel/Message")->GetGameObject()->GetComponent<Engine::Text>()->GetText();
  }
  std::int64_t HeldItems() const {
    return state_->Inventory->GetAmount(std::string(PooledListTexts::kSpecialItemId));
  }
  // Collects whole request bodies. Equal bodies fall together in the set, so its size matches the
  // number of requests only if no two were the same.
  std::set<std::string> RequestIds(const char* path) {
    std::set<std::string> ids;
    for (const auto& request : session_.Requests("POST", path)) ids.insert(request.Json);
    return ids;
  }

  Engine::Ref<SpotMapView> map_;
  Engine::Ref<SpotDetailPanel> panel_;
  Engine::Ref<SpotPreviewPanel> preview_;
  std::vector<std::int32_t> published_;
  std::size_t madeFailures_ = 0;
};

TEST(SpotDetailViewTest, BackgroundNamesBarsAndCountdownsHaveTheirKnownAnswers) {
  struct Name {
    const char* name;
    std::int32_t index;
  };
  // Two digits must follow the prefix, and the index is their value minus one: "03" gives 2.
  // Anything after them is ignored, as in "01x", while a single digit, a letter or "00" gives -1.
  for (const Name& c : {Name{"spot_bg_03", 2}, Name{"spot_bg_01x", 0}, Name{"spot_bg_00", -1}, Name{"spot_bg_3", -1},
                        Name{"spot_bg_", -1}, Name{"bg_03", -1}, Name{"spot_bg_a3", -1}, Name{"", -1}}) {
    EXPECT_EQ(SpotDetailView::ParseBackgroundIndex(c.name), c.index) << c.name;
  }
  struct Bar {
    std::int32_t value, max;
    float ratio;
    std::int32_t percent;
  };
  // Halves go to the even neighbour: 1/8 is 12.5 and gives 12, 3/8 is 37.5 and gives 38. A maximum
  // of 0 gives an empty bar, 9/4 is held at 1 and -2/4 at 0.
  for (const Bar& c : {Bar{1, 8, 0.125f, 12}, Bar{3, 8, 0.375f, 38}, Bar{5, 0, 0.0f, 0}, Bar{9, 4, 1.0f, 100},
                       Bar{-2, 4, 0.0f, 0}, Bar{1, 2, 0.5f, 50}}) {
    EXPECT_FLOAT_EQ(SpotDetailView::Ratio(c.value, c.max), c.ratio) << c.value << "/" << c.max;
    EXPECT_EQ(SpotDetailView::Percent(SpotDetailView::Ratio(c.value, c.max)), c.percent) << c.value << "/" << c.max;
  }
  struct Left {
    std::int64_t ticks;
    std::int64_t seconds;
    const char* text;
  };
  // A tick is 100 ns, so 10,000,000 make a second, and a started second counts as a whole one.
  // 36,002,000,000 ticks are 3600.2 s, hence 3601 and "1:00:01"; 590,100,000 are 59.01 s, hence 60
  // and "01:00". The hours appear only once there is one.
  for (const Left& c : {Left{36'002'000'000, 3601, "1:00:01"}, Left{590'100'000, 60, "01:00"},
                        Left{1, 1, "00:01"}, Left{10'000'000, 1, "00:01"}, Left{10'000'001, 2, "00:02"}}) {
    EXPECT_EQ(SpotDetailPanel::SecondsLeft(c.ticks), c.seconds) << c.ticks;
    EXPECT_EQ(SpotDetailPanel::CountdownText(c.seconds), c.text) << c.seconds;
  }
}

TEST_F(SpotPanelsTest, TheDocumentMakesTheMapWithBothPanelsAndNoError) {
  ASSERT_TRUE(map_);
  ASSERT_TRUE(panel_);
  ASSERT_TRUE(preview_);
    // Both panels exist from the start, but the window stays hidden until a spot is shown.
    EXPECT_FALSE(WindowShown(panel_));
  EXPECT_EQ(madeFailures_, 0u);
}

TEST_F(SpotPanelsTest, TheOwnSpotShowsTheOwnersButtonsAndCountdownAndTheOwnIdIsAskedOnce) {
  const Engine::DateTime now = Engine::DateTime::Parse("2030-01-01T10:00:00Z", Engine::DateTimeStyles::AdjustToUniversal);
  // The clock stands still, so the label does not change while the panel loads and settles.
  Engine::Clock::SetSource([now] { return now; });
  // The owner "me" matches the id from OwnJson, which makes this the player's own spot. It ends
  // 3600.2 s after the fixed time.
  session_.Route("GET", kSpot1, SpotAnswer(Spot("Harbour", "me", 1, 8, 3, 8, "2030-01-01T11:00:00.2Z")));
  session_.Route("GET", kSpot2, SpotAnswer(Spot("Mill", "rival", 0, 0, 9, 4, "2030-01-01T11:00:00Z")));
  Open(1);
  ASSERT_TRUE(WindowShown(panel_));
  EXPECT_EQ(PanelText("Panel/Title"), "Harbour");
  EXPECT_EQ(PanelText("Panel/FirstGauge/Percent"), "12%");
  EXPECT_EQ(PanelText("Panel/SecondGauge/Percent"), "38%");
  EXPECT_TRUE(Active(panel_->View()->FirstActionButton()));
  EXPECT_FALSE(Active(panel_->View()->VisitorButton()));
  EXPECT_TRUE(panel_->CountingDown());
  EXPECT_EQ(PanelText("Panel/Countdown/Label"), "Ends in 1:00:01") << "seconds are rounded up";

  // Opened over the first spot without hiding the panel, so the owner's button and the countdown
  // must be taken away again.
  Open(2);
  EXPECT_EQ(PanelText("Panel/Title"), "Mill");
  // The gauges are 0/0 and 9/4: a missing range reads as empty, and a value over its maximum stops
  // at 100.
  EXPECT_EQ(PanelText("Panel/FirstGauge/Percent"), "0%");
  EXPECT_EQ(PanelText("Panel/SecondGauge/Percent"), "100%");
  EXPECT_FALSE(Active(panel_->View()->FirstActionButton()));
  EXPECT_TRUE(Active(panel_->View()->VisitorButton()));
  EXPECT_FALSE(panel_->CountingDown()) << "another player's spot has no countdown";
  EXPECT_FALSE(panel_->View()->CountdownObject()->ActiveSelf());
  EXPECT_EQ(Sent("GET", kSpotOwnPath), 1u) << "the own id is asked once per panel";
  EXPECT_FALSE(OverlayOpen());

  // A negative count is held at zero in the stored value and in the label alike.
  panel_->SetCount(-3);
  EXPECT_EQ(panel_->Count(), 0);
  EXPECT_EQ(panel_->View()->CountText()->GetText(), "x0");
}

TEST_F(SpotPanelsTest, TheCountdownHidesAtTheEndTime) {
  Engine::DateTime now = Engine::DateTime::Parse("2030-01-01T10:00:00Z", Engine::DateTimeStyles::AdjustToUniversal);
  // The clock reads the local variable by reference, so assigning to it below moves the time.
  Engine::Clock::SetSource([&now] { return now; });
  session_.Route("GET", kSpot1, SpotAnswer(Spot("Harbour", "me", 1, 8, 3, 8, "2030-01-01T10:00:59.01Z")));
  Open(1);
  EXPECT_EQ(PanelText("Panel/Countdown/Label"), "Ends in 01:00");
  // 59.01 s are 590,100,000 ticks, so the clock now stands exactly on the end time. That moment
  // already counts as over, and one step is enough for the panel to notice.
  now = now.AddTicks(590'100'000);
  world_.Step();
  EXPECT_FALSE(panel_->CountingDown());
  EXPECT_FALSE(panel_->View()->CountdownObject()->ActiveSelf());
}

TEST_F(SpotPanelsTest, ASupersededLoadIsDroppedAndItsFailureNotReported) {
  session_.Route("GET", kSpot1, SessionAnswer::Error(500, "BROKEN", "down"));
  session_.Route("GET", kSpot2, SpotAnswer(Spot("Mill", "rival", 1, 2, 1, 2)));
  // Both calls come before any settling, so the load of spot 1 is still open when spot 2 replaces
  // it.
  panel_->Show(1, {});
  panel_->Show(2, {});
  Settle();
  ASSERT_TRUE(panel_->Shown());
  EXPECT_EQ(panel_->Shown()->RefA.value_or(""), "Mill");
  EXPECT_EQ(panel_->SpotId(), 2);
  EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "spot load")) << "the first load's failure is not reported";
  EXPECT_FALSE(OverlayOpen());

  // A load that fails while current is reported and leaves the panel hidden.
  panel_->Hide();
  // Lets the closing animation run out, so that a window left over from spot 2 cannot be mistaken
  // for one opened by the failing load.
  world_.RunForSettled(1.0);
  panel_->Show(1, {});
  Settle();
  // The same message was absent above, so it can only come from this second attempt.
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "spot load"));
  EXPECT_FALSE(WindowShown(panel_));
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(SpotPanelsTest, PushedUpdatesAreTakenOnlyForTheShownSpotWhileNoActionRuns) {
  session_.Route("GET", kSpot1, SpotAnswer(Spot("Harbour", "me", 1, 8, 3, 8)));
  Open(1);
  // The values differ from those of the shown spot, so taking this update by mistake would raise
  // the first gauge from 1 to 8.
  SpotUpdate other{2, 8, 8, 8, 8, "me", "Mira", 4, ""};
  map_->OnSpotListPushed({other});
  EXPECT_EQ(panel_->Shown()->FirstValue, 1) << "an update for another spot";
  SpotUpdate same{1, 4, 8, 8, 8, "me", "Mira", 4, ""};
  map_->OnSpotListPushed({same});
  EXPECT_EQ(panel_->Shown()->FirstValue, 4);
  // The gauge went from 1/8 to 4/8, and the visible text must follow the stored value.
  EXPECT_EQ(PanelText("Panel/FirstGauge/Percent"), "50%");

  // Only the panel is switched off. The map still receives the push, so it is the panel that has
  // to ignore it.
  panel_->GetGameObject()->SetActive(false);
  map_->OnSpotListPushed({SpotUpdate{1, 8, 8, 8, 8, "me", "Mira", 5, ""}});
  EXPECT_EQ(panel_->Shown()->FirstValue, 4) << "a hidden panel takes no update";
}

// The first gauge is full at 8/8 and the second stands at 300/800, so the two actions meet
// different checks.
TEST_F(SpotPanelsTest, GaugeActionsCheckTheGaugeAndTheSpecialItemsAndNeverGainBelowZero) {
  session_.Route("GET", kSpot1, SpotAnswer(Spot("Harbour", "me", 8, 8, 300, 800)));
  Open(1);
  panel_->SetCount(2);
  panel_->OnActionClicked(0);
  // Gives the popup's animation time to open, since the helpers look at the window and not at the
  // root.
  world_.RunForSettled(0.5);
  EXPECT_NE(InfoMessage().find("strength cannot be raised"), std::string::npos) << InfoMessage();
  EXPECT_FALSE(WindowShown(panel_->Dialog())) << "a full gauge opens no dialog";
  EXPECT_FALSE(WindowShown(panel_->PurchasePopup()));
  CloseInfo();

  // The second gauge has room, so the missing items are the one thing left to stop the action.
  panel_->SetCount(0);
  panel_->OnActionClicked(1);
  world_.RunForSettled(0.5);
  EXPECT_TRUE(WindowShown(panel_->PurchasePopup())) << "no special items: the purchase popup";
  EXPECT_FALSE(WindowShown(panel_->Dialog()));
  panel_->PurchasePopup()->HideImmediate();

  // Seen from 300, the first answer gains 400 - 300 = 100. The second then lowers 400 to 250, a
  // difference of -150 that must be reported as 0.
  Dto::SpotChange891 raised{std::string("me"), std::string("Mira"), 8, 8, 400, 800, 2, std::string()};
  Dto::SpotChange891 lowered{std::string("me"), std::string("Mira"), 8, 8, 250, 800, 3, std::string()};
  session_.Route("POST", kBoostSecond,
                 std::vector<SessionAnswer>{SessionAnswer::Json(ResultJson(raised, 2, 1)),
                                            SessionAnswer::Json(ResultJson(lowered, 2, 0))});
  // The panel's count and the inventory are set separately here; the checks below show that an
  // answer brings both to the same number.
  panel_->SetCount(2);
  state_->Inventory->AddStackable(std::string(PooledListTexts::kSpecialItemId), 2);
  Engine::Task<BoostOutcome> first = panel_->RunActionAsync(1);
  // The outcome may be read only from a finished task, hence the assertion before Result.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return first.IsCompleted(); }, 20));
  EXPECT_TRUE(first.Result().Success);
  EXPECT_EQ(first.Result().Gained, 100);
  EXPECT_EQ(panel_->Count(), 1);
  // The answered count is the inventory's too, which the map reads the next time it opens.
  EXPECT_EQ(HeldItems(), 1);
  Engine::Task<BoostOutcome> second = panel_->RunActionAsync(1);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return second.IsCompleted(); }, 20));
  EXPECT_TRUE(second.Result().Success);
  EXPECT_EQ(second.Result().Gained, 0) << "a lowered gauge gains 0";
  // The gain is held at zero, but the stored gauge still takes the lower value the backend gave.
  EXPECT_EQ(panel_->Shown()->SecondValue, 250);
  EXPECT_EQ(panel_->Count(), 0);
  EXPECT_EQ(HeldItems(), 0);
  // Each answer publishes its attempts, even though the number did not change between the two.
  EXPECT_EQ(published_, (std::vector<std::int32_t>{2, 2}));
  EXPECT_EQ(RequestIds(kBoostSecond).size(), 2u) << "each action sends a new request id";
  EXPECT_FALSE(panel_->GaugeRunning());
}

TEST_F(SpotPanelsTest, RefusalCodesReloadPromptOrResetTheCount) {
  session_.Route("GET", kSpot1, SpotAnswer(Spot("Harbour", "me", 1, 8, 3, 8)));
  Open(1);
  struct Case {
    const char* code;
    bool reloads;
    bool prompts;
    bool zeroes;
  };
  // The first two codes mean that the panel's data is out of date, so it loads the spot again.
  // Missing attempts open the prompt and publish 0, missing items set the count to 0, and a full
  // gauge only shows its message.
  for (const Case& c : {Case{"SPOT_GONE", true, false, false}, Case{"SPOT_CHANGED", true, false, false},
                        Case{"ATTEMPTS_NONE", false, true, false}, Case{"SPECIAL_ITEMS_NONE", false, false, true},
                        Case{"GAUGE_FULL", false, false, false}}) {
    SCOPED_TRACE(c.code);
    published_.clear();
    panel_->SetCount(5);
    // Fills the inventory up to 5: nothing is added while 5 are held, and 5 after the case that
    // reset them to 0.
    state_->Inventory->AddStackable(std::string(PooledListTexts::kSpecialItemId), 5 - HeldItems());
    // The journal runs on through the cases, so reloads are measured as the difference from this
    // number.
    const std::size_t loads = Sent("GET", kSpot1);
    session_.Route("POST", kBoostFirst, SessionAnswer::Error(400, c.code, "refused"));
    Engine::Task<BoostOutcome> action = panel_->RunActionAsync(0);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return action.IsCompleted(); }, 20));
    world_.RunForSettled(0.5);
    EXPECT_FALSE(action.Result().Success);
    EXPECT_EQ(Sent("GET", kSpot1) - loads, c.reloads ? 1u : 0u);
    EXPECT_EQ(PromptShown(), c.prompts);
    EXPECT_EQ(!InfoMessage().empty(), !c.prompts) << "a table code shows its message, except no attempts";
    EXPECT_EQ(published_, c.prompts ? std::vector<std::int32_t>{0} : std::vector<std::int32_t>{});
    EXPECT_EQ(panel_->Count(), c.zeroes ? 0 : 5);
    // The inventory must agree with the panel's count, both when the refusal resets it and when it
    // leaves it alone.
    EXPECT_EQ(HeldItems(), c.zeroes ? 0 : 5);
    CloseInfo();
    // Both popups are closed, so that the next case does not find a message or prompt of this one.
    if (Engine::Ref<PromptPopup> prompt = registry_->GetByName<PromptPopup>(PopupNames::kPromptPopup)) {
      if (Engine::Ref<NoticePopup> notice = prompt->GetComponent<NoticePopup>()) notice->Close();
    }
  }
}

TEST_F(SpotPanelsTest, AVisitGoesThroughTheGateAndARefusalReopensThePanel) {
  session_.Route("GET", kSpot2, SpotAnswer(Spot("Mill", "rival", 1, 2, 400, 600)));
  Open(2);
  // The gate reads the attempts from this record on the map's object, so writing to it decides
  // whether a visit may start.
  Engine::Ref<AttemptsRecord> attempts = map_->GetComponent<AttemptsRecord>();
  ASSERT_TRUE(attempts);
  attempts->attemptsLeft = 0;
  panel_->OnVisitorActionClicked();
  EXPECT_TRUE(PromptShown()) << "no attempts: the recovery prompt";
  EXPECT_EQ(Sent("POST", kVisit), 0u);
  registry_->GetByName<PromptPopup>(PopupNames::kPromptPopup)->GetComponent<NoticePopup>()->Close();

  // The client believes that one attempt is left, so the request goes out and the refusal comes
  // from the backend.
  attempts->attemptsLeft = 1;
  session_.Route("POST", kVisit, SessionAnswer::Error(400, "ATTEMPTS_NONE", "none"));
  panel_->OnVisitorActionClicked();
  EXPECT_FALSE(WindowShown(panel_)) << "the panel vanishes at once";
  EXPECT_TRUE(panel_->VisitorRunning());
  // The first visit has not been answered yet, because nothing has settled since the click.
  panel_->OnVisitorActionClicked();
  Settle();
  EXPECT_EQ(Sent("POST", kVisit), 1u) << "a click while the visit runs does nothing";
  EXPECT_TRUE(PromptShown());
  // The refusal corrects the client's belief: listeners are told that 0 attempts are left.
  EXPECT_EQ(published_, std::vector<std::int32_t>{0});
  EXPECT_TRUE(WindowShown(panel_)) << "the panel reopens on the same spot";
  EXPECT_FALSE(panel_->VisitorRunning());
  EXPECT_FALSE(OverlayOpen());

  std::optional<SpotVisitResult> shown;
  // Takes the place of the popup that would show the result, so the values handed over can be
  // checked one by one.
  panel_->SetResultOpener([&shown](const SpotVisitResult& result) { shown = result; });
  // The second gauge falls from 400 to 350 of 600, which is what sets the flag checked below.
  Dto::SpotChange891 lowered{std::string("rival"), std::string("Owner rival"), 1, 2, 350, 600, 5, std::string()};
  session_.Route("POST", kVisit, SessionAnswer::Json(ResultJson(lowered, 0, 3)));
  panel_->OnVisitorActionClicked();
  Settle();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Caption, "Mill");
  // The picture key and the title describe the visitor and come from the own answer, "me" and
  // "Mira". The caption is the spot's title.
  EXPECT_EQ(shown->FirstPictureKey, "me");
  EXPECT_EQ(shown->Title, "Mira");
  EXPECT_EQ(shown->OwnerId, "rival");
  EXPECT_TRUE(shown->FirstFlag) << "the defence fell";
  EXPECT_EQ(shown->FirstNumber, 4);
  // The panel takes over the change although its window is hidden, and the map stores the version
  // 5 that came with it.
  EXPECT_EQ(panel_->Shown()->SecondValue, 350);
  EXPECT_EQ(map_->VersionOf(2), 5);
  EXPECT_FALSE(WindowShown(panel_)) << "after a visit the panel stays hidden";
  // The refused visit and the successful one; the click made while the first was running added
  // none.
  EXPECT_EQ(RequestIds(kVisit).size(), 2u);
}

// No opener is set here, unlike in the test before, so the result has to travel the way the map
// itself has set up.
TEST_F(SpotPanelsTest, TheMapShowsAVisitsResultInTheRegistrysResultPopup) {
  session_.Route("GET", kSpot2, SpotAnswer(Spot("Mill", "rival", 1, 2, 400, 600)));
  Open(2);
  map_->GetComponent<AttemptsRecord>()->attemptsLeft = 1;
  Dto::SpotChange891 lowered{std::string("rival"), std::string("Owner rival"), 1, 2, 350, 600, 5, std::string()};
  session_.Route("POST", kVisit, SessionAnswer::Json(ResultJson(lowered, 0, 3)));
  panel_->OnVisitorActionClicked();
  Settle();
  Engine::Ref<ResultDetailPopup> popup = registry_->GetByName<ResultDetailPopup>(PopupNames::kResultDetailPopup);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->GetGameObject()->ActiveSelf()) << "the map joins the panel's result to the popup";
  EXPECT_FALSE(world_.Logged(Engine::LogType::Warning, SpotTexts::kSpotNoResultLog));
}

TEST_F(SpotPanelsTest, ThePreviewPoolsItsRowsAndEntersOnlyWithAttemptsLeft) {
  Dto::MessageLinkRecord885 many = Spot("Harbour", "me", 0, 1, 0, 1);
  auto& entries = many.Entries.emplace();
  for (int i = 0; i < 4; ++i) {
    auto entry = std::make_shared<Dto::SpotEntry885>();
    entry->First = i + 1;
    entry->Second = 10 * i;
    entry->Text = "Entry " + std::to_string(i);
    entries.push_back(entry);
  }
  // The copy has its own list, so cutting it to one entry leaves the four of the first answer in
  // place.
  Dto::MessageLinkRecord885 few = many;
  few.Entries->resize(1);
  // The first Show receives four entries and the second one, which is the case where rows are left
  // over.
  session_.Route("GET", kSpot1, std::vector<SessionAnswer>{SpotAnswer(many), SpotAnswer(few)});
  preview_->Show(1);
  Settle();
  Engine::Ref<SpotPreviewView> view = preview_->GetComponent<SpotPreviewView>();
  ASSERT_EQ(view->Rows().Count(), 4u);
  Engine::Ref<Engine::Transform> title = preview_->GetTransform()->Find("Panel/SecondLine");
  EXPECT_EQ(title->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "Enter Harbour?");
  preview_->Show(1);
  Settle();
  // The count includes unused rows: row 0 shows the remaining entry, and the others are only
  // switched off and can be used again.
  EXPECT_EQ(view->Rows().Count(), 4u) << "the pool never shrinks";
  EXPECT_TRUE(view->Rows().At(0)->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(view->Rows().At(1)->GetGameObject()->ActiveSelf());

  // An empty optional tells "never called" apart from any spot id.
  std::optional<std::int32_t> entered;
  preview_->SetEntry([&entered](std::int32_t spot) { entered = spot; });
  map_->GetComponent<AttemptsRecord>()->attemptsLeft = 0;
  preview_->OnEnterClicked();
  EXPECT_TRUE(PromptShown());
  EXPECT_FALSE(entered);
  // With one attempt the same click passes the gate and hands over the id of the spot the preview
  // shows.
  map_->GetComponent<AttemptsRecord>()->attemptsLeft = 1;
  preview_->OnEnterClicked();
  EXPECT_EQ(entered, 1);
}

// The map's three mode tabs decide what a clicked spot opens, each tab writing its hint; the
// preview's Enter with no entry of its own, and the entry list's, are the gate's: the spot id
// handed over and the spot's content scene asked for, on the map's attempts.
TEST_F(SpotPanelsTest, TheModeTabsChooseWhatASpotOpensAndThePreviewEntersThroughTheGate) {
  session_.Route("GET", kSpot2, SpotAnswer(Spot("Old Mill", "rival", 1, 2, 1, 2)));
  session_.Route("GET", "message-link/883", SessionAnswer::Json("{}"));
  // This popup comes from the registry, while the two panels belong to the map. That is why its
  // attempts are checked separately at the end.
  Engine::Ref<EntryListPopup> entries = registry_->GetByName<EntryListPopup>(PopupNames::kEntryListPopup);
  ASSERT_TRUE(entries);
  auto tab = [&](const char* name) {
    Engine::Ref<Engine::Transform> found = map_->GetTransform()->Find(std::string("Map/ModeTabs/") + name);
    EXPECT_TRUE(found) << name;
    if (found) found->GetGameObject()->GetComponent<SpotMapModeTab>()->Select();
  };
  // Goes through the marker as a player would and waits for the load, so the opened window is
  // ready to be checked.
  auto clickMill = [&] {
    map_->GetTransform()->Find("Map/Markers/Spot2")->GetGameObject()->GetComponent<SpotMarker>()->Click();
    Settle();
  };
  auto hint = [&] {
    return map_->GetTransform()->Find("Map/ModeHint")->GetGameObject()->GetComponent<Engine::Text>()->GetText();
  };
  EXPECT_EQ(map_->MapMode(), 2) << "the map opens on the managed spots";
  struct Case {
    const char* tab;
    std::int32_t mode;
    const char* hint;
    Engine::Ref<Engine::Behaviour> opened;
  };
  // The map starts in mode 2, so beginning with another tab makes sure that the row for mode 2 is
  // a real change too.
  for (const Case& c : {Case{"EnterTab", 1, "Choose a spot to enter it", preview_},
                        Case{"ManageTab", 2, "Choose a spot to manage or visit it", panel_},
                        Case{"EntriesTab", 3, "Choose a spot to see its entries", entries}}) {
    SCOPED_TRACE(c.tab);
    tab(c.tab);
    EXPECT_EQ(map_->MapMode(), c.mode);
    EXPECT_EQ(hint(), c.hint);
    clickMill();
    // All three are looked at in each mode, since the right one opening does not show that the
    // others stayed closed.
    const Engine::Ref<Engine::Behaviour> all[] = {preview_, panel_, entries};
    for (const Engine::Ref<Engine::Behaviour>& shown : all) {
      EXPECT_EQ(WindowShown(shown), shown == c.opened) << shown->TypeName();
    }
    // Hides all three, whichever was open, and waits for the animations, so that the next tab
    // starts with no window shown.
    preview_->Hide();
    panel_->Hide();
    entries->Hide();
    Settle();
  }

  tab("EnterTab");
  clickMill();
  // Set to 0 first, so that the 2 found afterwards, the id of the clicked spot, must have been
  // written by this entry.
  Managers::ContentEntryArgs::Current->EntryValue = 0;
  preview_->OnEnterClicked();
  EXPECT_EQ(Managers::ContentEntryArgs::Current->EntryValue, 2);
  EXPECT_TRUE(Core::ScreenNavigator::ContentTransitionBusy()) << "the spot's content scene is asked for";
  // Ends the transition that was asked for. Otherwise the busy check for the entry list below
  // would pass on this earlier request.
  Core::ScreenNavigator::ResetNavigatorStatics();

  // The registry's entry list counts the map's attempts, not the none of its own record.
  tab("EntriesTab");
  clickMill();
  Managers::ContentEntryArgs::Current->EntryValue = 0;
  entries->OnEnterConfirmed();
  EXPECT_EQ(Managers::ContentEntryArgs::Current->EntryValue, 2);
  EXPECT_TRUE(Core::ScreenNavigator::ContentTransitionBusy());
  EXPECT_FALSE(PromptShown());
  Core::ScreenNavigator::ResetNavigatorStatics();
  // The entry arguments are shared beyond this test, so the value is put back to 0 for whatever
  // runs next.
  Managers::ContentEntryArgs::Current->EntryValue = 0;
}

}  // namespace
}  // namespace Tarv::UI
