/*
 * Runs a NodeMapScreen against scripted session answers and checks what it lays out, polls,
 * publishes and sends. A test sets its routes first, because MakeScreen activates the screen and
 * lets its first load finish before it returns. After that the test moves time, publishes clicks
 * or refreshes, and reads the result from the screen's fields, the session's request journal and
 * the world's log. The journal and the log last for a whole test, so loops that count requests or
 * look for messages clear them between cases. Loops also destroy their screen at the end of a
 * pass, so that the next one starts alone.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.UI/Maps/NodeMapScreen.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "engine/scene/GameObject.h"
#include "tests/src/Tarv.UI/Maps/MapScreenFixture.h"

namespace Tarv::UI::Testing {
namespace {

using Engine::Ref;
using TestSupport::SessionAnswer;

const std::string kBoard(MapPaths::kBoardState);
const std::string kCounts(MapPaths::kNodeCounts);
const std::string kRefill(MapPaths::kBoardRefill);

class NodeMapScreenTest : public MapScreenFixture {
 protected:
  // The camera hook is installed before any screen exists, so by default the first load finds a
  // controller. Returning true tells the screen that the focus was taken. The margins are kept in
  // call order, which lets a test count the focus calls as well as check their value.
  NodeMapScreenTest() {
    Core::TypeEventBus::Subscribe<HubCounterChanged>(Core::TypeEventBus::Handler<HubCounterChanged>(
        [this](const HubCounterChanged& m) { counterMessages_.push_back(m.value); }));
    MapCameraFocus::Current() = [this](const Engine::Bounds&, float margin) {
      focusMargins_.push_back(margin);
      return true;
    };
  }

  // A screen over nodeCount views, with all three panels; started and loaded.
  Ref<NodeMapScreen> MakeScreen(int nodeCount, bool paused = false) {
    Ref<Engine::GameObject> object = world_.CreateObject("NodeMap");
    // The object stays inactive until the views and the three panels are assigned. Activating it
    // earlier would start the screen with an empty node list and no panels.
    object->SetActive(false);
    Ref<NodeMapScreen> screen = object->AddComponent<NodeMapScreen>();
    for (int i = 0; i < nodeCount; ++i)
      screen->nodes_.push_back(MakeNode("Node" + std::to_string(i)));
    screen->targetPanel_ = world_.CreateWith<NodeTargetPanel>("Target");
    screen->detailPanel_ = world_.CreateWith<NodeDetailPanel>("Detail");
    screen->selectPanel_ = world_.CreateWith<NodeSelectPanel>("Select");
    object->SetActive(true);
    // The pause comes after the activation but before Settle. The board still loads, yet no count
    // poll goes out until the test calls SetPaused(false).
    if (paused) screen->SetPaused(true);
    Settle();
    return screen;
  }
  // Counts the requests since the last ClearJournal, not since the current screen was made.
  std::size_t Polls() const { return Sent("GET", kCounts); }

  std::vector<std::int32_t> counterMessages_;
  std::vector<float> focusMargins_;
  // A row is index, id, state key, then value and maximum of the first bar and of the second. The
  // zero maximum in the first row checks that a bar without a range stays empty instead of
  // dividing by zero.
  const std::vector<NodeJson> threeNodes_ = {{10, "n10", "open", 1, 0, 3, 4},
                                             {11, "n11", "done", 1, 2, 0, 1},
                                             {12, "n12", "open", 2, 2, 1, 2}};
};

// Five views are always made, so with three records the views 3 and 4 must be hidden, and with no
// records all five.
TEST_F(NodeMapScreenTest, RecordsAreLaidOutOnTheViewsAndTheRestHidden) {
  struct Case {
    int mode;
    bool withList;
    std::size_t records;
  };
  // The last two cases both give no records but differ in the answer: one carries an empty list,
  // the other gets a null list pointer. Both must hide the views and still set the mode.
  const Case cases[] = {{2, true, 3}, {1, true, 3}, {3, true, 0}, {1, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.records));
    const std::vector<NodeJson> nodes(threeNodes_.begin(), threeNodes_.begin() + c.records);
    session_.Route("GET", kBoard,
                   SessionAnswer::Json(BoardJson(c.mode, c.withList ? &nodes : nullptr)));
    Ref<NodeMapScreen> screen = MakeScreen(5);
    EXPECT_EQ(screen->Mode(), c.mode);
    for (std::size_t i = 0; i < 5; ++i) {
      const Ref<MapNodeView>& node = screen->nodes_[i];
      EXPECT_EQ(node->GetGameObject()->ActiveSelf(), i < c.records) << i;
      if (i >= c.records) continue;
      EXPECT_EQ(node->nodeId_, threeNodes_[i].id);
      EXPECT_EQ(node->index_, threeNodes_[i].index);
      EXPECT_EQ(node->stateSwitch_->CurrentKey(), threeNodes_[i].stateKey);
      // The bars belong to mode 2 alone; in mode 1 the same records are laid out with their bars
      // hidden.
      EXPECT_EQ(node->progressBars_->GetGameObject()->ActiveSelf(), c.mode == 2);
    }
    if (c.mode == 2) {
      // 1/0 and 3/4: an empty first bar, a three-quarter second one.
      EXPECT_FLOAT_EQ(FillA(screen->nodes_[0]), 0.0f);
      EXPECT_FLOAT_EQ(FillB(screen->nodes_[0]), 0.75f);
    }
    EXPECT_FALSE(OverlayOpen());
    Engine::Object::DestroyImmediate(Ref<Engine::Object>(screen->GetGameObject()));
  }
}

TEST_F(NodeMapScreenTest, OnlyModeTwoPollsAndOnlyWhileEnabled) {
  for (const int mode : {1, 2, 3}) {
    SCOPED_TRACE(mode);
    // Earlier modes leave their polls in the journal, so it is emptied to make the counts below
    // those of this mode.
    session_.ClearJournal();
    session_.Route("GET", kBoard, SessionAnswer::Json(BoardJson(mode, &threeNodes_)));
    // The answer holds no counts, so a poll succeeds without touching a node or causing a failure
    // that could stop the polling.
    session_.Route("GET", kCounts, SessionAnswer::Json(CountsJson({})));
    Ref<NodeMapScreen> screen = MakeScreen(3);
    // The polls fall at 0 and 1.5 s and the next is due at 3.0 s, so the check lands well between
    // two ticks and does not depend on exact timing.
    ASSERT_TRUE(world_.RunForSettled(2.0));
    // At once, then every 1.5 s of real time: 2.5 s after the load, two polls.
    EXPECT_EQ(Polls(), mode == 2 ? 2u : 0u);
    EXPECT_EQ(screen->Polling(), mode == 2);
    screen->SetEnabled(false);
    EXPECT_FALSE(screen->Polling());
    const std::size_t before = Polls();
    // Three seconds cover two whole poll intervals, so a timer that survived the disabling would
    // show up as an extra request.
    ASSERT_TRUE(world_.RunForSettled(3.0));
    EXPECT_EQ(Polls(), before);
    Engine::Object::DestroyImmediate(Ref<Engine::Object>(screen->GetGameObject()));
  }
}

// Compares two runs that differ in one call: StopPolling while the request is under way. The
// second run proves that the same answer does change the screen when nothing stops it, so the
// first run cannot pass merely because the answer had no effect.
TEST_F(NodeMapScreenTest, AnAnswerAfterStopPollingChangesNothing) {
  session_.Route("GET", kBoard, SessionAnswer::Json(BoardJson(2, &threeNodes_)));
  session_.Route("GET", kCounts, SessionAnswer::Json(CountsJson({{10, 7, "seven", 4, 4, 4, 4}})));
  for (const bool stopped : {true, false}) {
    SCOPED_TRACE(stopped);
    Ref<NodeMapScreen> screen = MakeScreen(3, /*paused=*/true);
    ASSERT_EQ(Polls(), 0u);
    screen->SetPaused(false);  // polls at once
    EXPECT_TRUE(screen->PollInFlight());
    // Read while the poll is in flight. Stopping must raise it by exactly one, which marks the
    // running request as belonging to an older generation.
    const std::int32_t generation = screen->Generation();
    if (stopped) screen->StopPolling();
    ASSERT_TRUE(world_.RunForSettled(0.2));
    EXPECT_EQ(Polls(), 1u);
    // The flag must clear in both runs. If a dropped answer left it set, the screen would go on
    // claiming that a poll is running.
    EXPECT_FALSE(screen->PollInFlight());
    if (stopped) {
      EXPECT_EQ(screen->Generation(), generation + 1);
      EXPECT_TRUE(screen->Counts().empty());
      // The first node still has its board values of 1/0, hence an empty bar; the poll's 4/4 would
      // have filled it to 1.0.
      EXPECT_FLOAT_EQ(FillA(screen->nodes_[0]), 0.0f);
      EXPECT_TRUE(screen->detailPanel_->counts.empty());
      EXPECT_FALSE(screen->Polling());
    } else {
      EXPECT_EQ(screen->Counts().at(10), 7);
      EXPECT_FLOAT_EQ(TargetA(screen->nodes_[0]), 1.0f);
      // The board gave this node the key "open"; taking a count switches it to "live".
      EXPECT_EQ(screen->nodes_[0]->stateSwitch_->CurrentKey(), "live");
      EXPECT_EQ(screen->detailPanel_->counts.size(), 1u);
    }
    Engine::Object::DestroyImmediate(Ref<Engine::Object>(screen->GetGameObject()));
    // The next pass asserts that no poll has been sent yet, which holds only with an empty
    // journal.
    session_.ClearJournal();
  }
}

// A poll that fails with the stop code ends the polling, while another code, or none, only logs a
// warning and leaves the timer running.
TEST_F(NodeMapScreenTest, PollFailuresStopOnTheStopCodeAndWarnOtherwise) {
  struct Case {
    SessionAnswer answer;
    bool stops;
  };
  const Case cases[] = {
      {SessionAnswer::Error(400, std::string(Config::KeyTexts::kNodePollStopCode), "closed"), true},
      {SessionAnswer::Error(400, "OTHER", "busy"), false},
      {SessionAnswer::Error(400, "", "no code"), false},  // an error body without a code
  };
  for (const Case& c : cases) {
    session_.ClearJournal();
    session_.Route("GET", kBoard, SessionAnswer::Json(BoardJson(2, &threeNodes_)));
    session_.Route("GET", kCounts, c.answer);
    Ref<NodeMapScreen> screen = MakeScreen(3);
    // The stop code reloads the board at once (the throttle starts open); the reload polls
    // again, and the second stop within 5 s stops without reloading.
    EXPECT_EQ(Polls(), c.stops ? 2u : 1u);
    EXPECT_EQ(screen->Polling(), !c.stops);
    // One board load comes from the start. With the stop code a second follows, and its poll is
    // refused again, which gives the two polls checked above.
    EXPECT_EQ(Sent("GET", kBoard), c.stops ? 2u : 1u);
    EXPECT_EQ(world_.Logged(Engine::LogType::Warning, "node count poll failed"), !c.stops);
    if (c.stops) {
      // Two seconds are longer than the 1.5 s interval, so a third poll or another reload would
      // have been sent by now if anything were still running.
      ASSERT_TRUE(world_.RunForSettled(2.0));
      EXPECT_EQ(Sent("GET", kBoard), 2u);
      EXPECT_EQ(Polls(), 2u);
    } else {
      ASSERT_TRUE(world_.RunForSettled(1.5));
      EXPECT_EQ(Polls(), 2u);  // polling goes on at the next tick
    }
    Engine::Object::DestroyImmediate(Ref<Engine::Object>(screen->GetGameObject()));
    // Without this the last case would find the warning of the case before it and pass even if it
    // logged none itself.
    world_.ClearLog();
  }
}

TEST_F(NodeMapScreenTest, CountsUpdateNodesOnceAndNewTextsOnlyReachTheDetailPanel) {
  session_.Route("GET", kBoard, SessionAnswer::Json(BoardJson(2, &threeNodes_)));
  // The answers are handed out in order, one to a poll, so step i of the table below meets answer
  // i.
  session_.Route("GET", kCounts,
                 std::vector<SessionAnswer>{
                     SessionAnswer::Json(CountsJson({{10, 5, "a", 1, 4, 0, 1},
                                                     {99, 3, "no view"},  // matches no view
                                                     {11, 0, "zero"}})),  // no count
                     SessionAnswer::Json(CountsJson({{10, 5, "a", 2, 4, 0, 1}})),
                     SessionAnswer::Json(CountsJson({{10, 5, "b", 3, 4, 0, 1}})),
                     SessionAnswer::Json(CountsJson({{10, 6, "b", 4, 4, 0, 1}}))});
  Ref<NodeMapScreen> screen = MakeScreen(3);
  const Ref<MapNodeView>& node = screen->nodes_[0];
  NodeDetailPanel& detail = *screen->detailPanel_;
  struct Step {
    std::size_t detailCounts;
    float fillA;
  };
  // The same count and text: skipped; a new text: only the panel hears; a new count: the node.
  const Step steps[] = {{1, 0.25f}, {1, 0.25f}, {2, 0.25f}, {3, 1.0f}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // MakeScreen has already run the first poll; later steps wait one interval for the next.
    if (i > 0) {
      ASSERT_TRUE(world_.RunForSettled(1.5));
    }
    ASSERT_EQ(Polls(), i + 1);
    EXPECT_EQ(detail.counts.size(), steps[i].detailCounts);
    EXPECT_NEAR(TargetA(node), steps[i].fillA, 1e-6f);
  }
  EXPECT_EQ(detail.counts.back().second.text, "b");
  // Neither a count for an index without a view nor a count of zero is stored.
  EXPECT_EQ(screen->Counts().count(99), 0u);
  EXPECT_EQ(screen->Counts().count(11), 0u);
}

TEST_F(NodeMapScreenTest, FindNodeTakesTheFirstActiveViewOfTheIndexInListOrder) {
  const std::vector<NodeJson> twins = {{10, "a", "open"}, {10, "b", "open"}, {11, "c", "open"}};
  session_.Route("GET", kBoard, SessionAnswer::Json(BoardJson(1, &twins)));
  Ref<NodeMapScreen> screen = MakeScreen(4);
  EXPECT_TRUE(screen->FindNode(10) == screen->nodes_[0]);
  EXPECT_FALSE(screen->FindNode(99));
  // Hiding the first of the two views with index 10 must let the search go on to the second, so
  // the lookup has to take the current active state into account.
  screen->nodes_[0]->GetGameObject()->SetActive(false);
  EXPECT_TRUE(screen->FindNode(10) == screen->nodes_[1]);

  // A new layout moves the indexes; the lookups follow it.
  const std::vector<NodeJson> moved = {{20, "a", "open"}};
  session_.Route("GET", kBoard, SessionAnswer::Json(BoardJson(1, &moved)));
  // Refresh runs as a task that nobody waits for here; Settle lets it finish before the lookups
  // are checked.
  screen->Refresh().Forget();
  Settle();
  // The new layout reuses the first view, which was hidden by hand above, and must show it again
  // for the lookup to find it.
  EXPECT_TRUE(screen->FindNode(20) == screen->nodes_[0]);
  EXPECT_FALSE(screen->FindNode(10));
  EXPECT_FALSE(screen->FindNode(11));  // its view is hidden now
}

// Mode 4 has no panel of its own, so a click there must reach none of the three.
TEST_F(NodeMapScreenTest, ClicksGoToThePanelOfTheMode) {
  for (const int mode : {1, 2, 3, 4}) {
    SCOPED_TRACE(mode);
    session_.Route("GET", kBoard, SessionAnswer::Json(BoardJson(mode, &threeNodes_)));
    session_.Route("GET", kCounts, SessionAnswer::Json(CountsJson({})));
    Ref<NodeMapScreen> screen = MakeScreen(3);
    // The click is published on the bus rather than made on a view, so the screen must match it by
    // its values. The target and detail panels receive the index 11, and the select panel the id
    // "n11".
    Core::TypeEventBus::Publish(MapNodeClicked{"n11", std::string("done"), 11});
    EXPECT_EQ(screen->targetPanel_->shown,
              mode == 1 ? std::vector<std::int32_t>{11} : std::vector<std::int32_t>{});
    // An assertion, because the element is read just below and would not exist if the panel had
    // not been shown.
    ASSERT_EQ(screen->detailPanel_->shown.size(), mode == 2 ? 1u : 0u);
    if (mode == 2) {
      EXPECT_EQ(screen->detailPanel_->shown[0].first, 11);
      EXPECT_TRUE(screen->detailPanel_->shown[0].second == screen->nodes_[1]->GetSprite());
    }
    ASSERT_EQ(screen->selectPanel_->shown.size(), mode == 3 ? 1u : 0u);
    if (mode == 3) {
      EXPECT_EQ(screen->selectPanel_->shown[0].second, "n11");
    }
    Engine::Object::DestroyImmediate(Ref<Engine::Object>(screen->GetGameObject()));
  }
}

// Follows a refill on both sides of its price: 99 is refused before any request, 100 is enough,
// and a refusal by the backend must leave the balance alone.
TEST_F(NodeMapScreenTest, RefillNeedsOneHundredAndSendsAVersionFourGuid) {
  session_.Route("GET", kBoard, SessionAnswer::Json(BoardJson(1, &threeNodes_)));
  session_.Route("POST", kRefill, SessionAnswer::Empty());
  Ref<NodeMapScreen> screen = MakeScreen(3);
  Ref<LinkPopup> link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup);
  Ref<RefillConfirmPopup> confirm =
      registry_->GetByName<RefillConfirmPopup>(PopupNames::kRefillConfirmPopup);
  ASSERT_TRUE(confirm);

  account_->SetBalance(99);
  screen->ConfirmRefill();
  EXPECT_TRUE(link->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(confirm->GetGameObject()->ActiveSelf());
  screen->targetPanel_->refill();  // the panel's refill without confirmation: refused too
  Settle();
  EXPECT_EQ(Sent("POST", kRefill), 0u);
  // Closed by hand, so that the check after the successful refill tells whether that refill opened
  // it again.
  link->GetGameObject()->SetActive(false);

  account_->SetBalance(100);
  screen->ConfirmRefill();
  ASSERT_TRUE(confirm->GetGameObject()->ActiveSelf());
  EXPECT_NE(confirm->Text().find("100"), std::string::npos);
  confirm->Confirm();
  Settle();
  ASSERT_EQ(Sent("POST", kRefill), 1u);
  const std::string body = session_.Requests("POST", kRefill)[0].Json;
  // The third group must start with 4, the version, and the fourth with 8, 9, a or b, the variant.
  // The digits must be lower case.
  EXPECT_TRUE(std::regex_search(
      body, std::regex("\"requestId\":\"[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                       "[0-9a-f]{12}\"")))
      << body;
  // The price of 100 is taken from a balance of exactly 100.
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_EQ(counterMessages_, std::vector<std::int32_t>{10});
  EXPECT_FALSE(link->GetGameObject()->ActiveSelf());

  // A failed refill keeps the balance and shows the error near the screen.
  session_.Route("POST", kRefill, SessionAnswer::Error(409, "REFILL_FULL", "full"));
  // The balance is above the price, so the request really goes out and the refusal comes from the
  // backend.
  account_->SetBalance(150);
  screen->targetPanel_->refill();
  Settle();
  EXPECT_EQ(account_->Balance, 150);
  ASSERT_EQ(LinkErrorPresenter::Received().size(), 1u);
  EXPECT_TRUE(LinkErrorPresenter::Received()[0].near == screen->GetTransform());
  // Still the one message of the successful refill; a failed one publishes nothing.
  EXPECT_EQ(counterMessages_.size(), 1u);
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(NodeMapScreenTest, TheCameraFocusesOnceAndRetriesWithoutAController) {
  session_.Route("GET", kBoard, SessionAnswer::Json(BoardJson(1, &threeNodes_)));
  // An empty function stands for a scene without a camera controller. The load must still finish,
  // with a warning and the focus left open.
  MapCameraFocus::Current() = {};
  Ref<NodeMapScreen> screen = MakeScreen(3);
  EXPECT_FALSE(screen->CameraFocused());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "no controller to frame the nodes"));

  MapCameraFocus::Current() = [this](const Engine::Bounds&, float margin) {
    focusMargins_.push_back(margin);
    return true;
  };
  // The first refresh makes up for the missed focus and the second must not repeat it, so exactly
  // one margin is recorded.
  for (int i = 0; i < 2; ++i) {
    screen->Refresh().Forget();
    Settle();
  }
  EXPECT_TRUE(screen->CameraFocused());
  EXPECT_EQ(focusMargins_, std::vector<float>{1.25f});
}

TEST_F(NodeMapScreenTest, ALoadFailureReportsHidesTheOverlayAndKeepsTheLayout) {
  session_.Route("GET", kBoard, SessionAnswer::Json(BoardJson(1, &threeNodes_)));
  Ref<NodeMapScreen> screen = MakeScreen(3);
  // The route changes only after the first load, so there is a layout to lose when the refresh
  // fails.
  session_.Route("GET", kBoard, SessionAnswer::Error(400, "BOARD_CLOSED", "closed"));
  screen->Refresh().Forget();
  Settle();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "node map state"));
  EXPECT_EQ(screen->nodes_[2]->nodeId_, "n12");
  EXPECT_TRUE(screen->nodes_[2]->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::UI::Testing
