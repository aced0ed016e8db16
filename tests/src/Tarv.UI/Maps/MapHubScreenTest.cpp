/*
 * Runs the map hub screen against prepared backend answers and panels that record their calls. A
 * test routes the answers first, then MakeScreen activates the screen, which loads the hub state,
 * and Settle lets the pending work finish. After that the tests publish messages on the type event
 * bus or invoke the callbacks of panels and countdowns, and compare the recorded calls, the
 * requests sent and the log. The bus is shared, so a test that makes several screens in turn
 * destroys each before the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.UI/Maps/MapHubScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Maps/MapScreenFixture.h"

namespace Tarv::UI::Testing {
namespace {

using Engine::Ref;
using TestSupport::SessionAnswer;
namespace Keys = Config::KeyTexts;
using Calls = std::vector<std::string>;

const std::string kHub(MapPaths::kHubState);
const std::string kLink(MapPaths::kHubLink);
const std::string kBoard(MapPaths::kBoardState);

// The info argument is pasted in as it is and must be a whole JSON object. The values K, S and 7
// come back in the calls the panels record, such as Show:K:7, so changing them here breaks those
// checks. Without content the answer has info and progress only.
std::string HubJson(const std::string& info = R"({"key":"K","endTime":"2030-01-01T00:00:00Z"})",
                    bool withContent = true) {
  std::string json =
      R"({"info":)" + info + R"(,"progress":{"counterValue":3,"showIntro":true,"progressCount":7})";
  if (withContent) {
    json +=
        R"(,"content":{"stateKey":"S","current":{"started":true,"endTime":"2030-01-01T00:00:00Z"}})";
  }
  return json + "}";
}

class MapHubScreenTest : public MapScreenFixture {
 protected:
  MapHubScreenTest() {
    // Keeps the published keys in order, including an empty optional, so a test can tell a message
    // without a key from no message.
    Core::TypeEventBus::Subscribe<MapStateKeyChanged>(
        Core::TypeEventBus::Handler<MapStateKeyChanged>(
            [this](const MapStateKeyChanged& m) { stateKeys_.push_back(m.key); }));
  }

  template <class T>
  Ref<T> Panel(const std::string& name) {
    return world_.CreateWith<T>(name);
  }

  Ref<MapHubScreen> MakeScreen(bool withBoard = true) {
    Ref<Engine::GameObject> object = world_.CreateObject("MapHub");
    // Activating the object starts the first load, so the panels and countdowns must be set, and
    // the hub route given, before that.
    object->SetActive(false);
    Ref<MapHubScreen> s = object->AddComponent<MapHubScreen>();
    s->contentPanel_ = Panel<HubContentPanel>("Content");
    s->resultPanel_ = Panel<HubResultPanel>("Result");
    s->detailPanel_ = Panel<HubDetailPanel>("Detail");
    s->plainPanelC_ = Panel<HubPlainPanelC>("PlainC");
    s->progressPanel_ = Panel<HubProgressPanel>("Progress");
    s->keyProgressPanel_ = Panel<HubKeyProgressPanel>("KeyProgress");
    s->keyPanelA_ = Panel<HubKeyPanelA>("KeyA");
    s->payloadPanelA_ = Panel<HubPayloadPanelA>("PayloadA");
    s->payloadPanelB_ = Panel<HubPayloadPanelB>("PayloadB");
    s->stagePanel_ = Panel<HubStagePanel>("Stage");
    s->payloadPanelC_ = Panel<HubPayloadPanelC>("PayloadC");
    s->keyPanelB_ = Panel<HubKeyPanelB>("KeyB");
    s->plainPanelA_ = Panel<HubPlainPanelA>("PlainA");
    s->plainPanelB_ = Panel<HubPlainPanelB>("PlainB");
    s->choicePanel_ = Panel<HubChoicePanel>("Choice");
    if (withBoard) s->boardView_ = Panel<HubBoardView>("Board");
    s->messageView_ = Panel<HubMessageView>("Messages");

    Ref<LabeledCountdown> stage = world_.CreateWith<LabeledCountdown>("StageCountdown");
    Ref<TwoStateStyleView> style = world_.CreateWith<TwoStateStyleView>("Style");
    style->titleText_ = world_.CreateWith<Engine::Text>("StyleTitle");
    style->valueText_ = world_.CreateWith<Engine::Text>("StyleValue");
    style->image_ = world_.CreateWith<Engine::Image>("StyleImage");
    style->mainGraphic_ = world_.CreateWith<Engine::Image>("StyleMain");
    style->shadeGraphic_ = world_.CreateWith<Engine::Image>("StyleShade");
    stage->view_ = style;
    s->stageCountdown_ = stage;
    Ref<SimpleCountdown> info = world_.CreateWith<SimpleCountdown>("InfoCountdown");
    Ref<CountdownTextView> text = world_.CreateWith<CountdownTextView>("InfoView");
    text->titleText_ = world_.CreateWith<Engine::Text>("InfoTitle");
    text->valueText_ = world_.CreateWith<Engine::Text>("InfoValue");
    info->view_ = text;
    s->infoCountdown_ = info;
    object->SetActive(true);
    Settle();
    return s;
  }

  std::vector<std::optional<std::string>> stateKeys_;
};

TEST_F(MapHubScreenTest, ALoadPublishesTheKeysAndShowsTheIntroAndCountdowns) {
  session_.Route("GET", kHub, SessionAnswer::Json(HubJson()));
  Ref<MapHubScreen> screen = MakeScreen();
  EXPECT_EQ(screen->contentPanel_->calls, Calls{"Show:S"});
  EXPECT_EQ(stateKeys_, (std::vector<std::optional<std::string>>{"S"}));
  EXPECT_TRUE(screen->stageCountdown_->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(screen->stageCountdown_->Ticking());
  EXPECT_TRUE(screen->infoCountdown_->Ticking());
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(MapHubScreenTest, EveryMarkerIdOpensItsPanelAndAnyOtherOpensPayloadA) {
  session_.Route("GET", kHub, SessionAnswer::Json(HubJson()));
  Ref<MapHubScreen> screen = MakeScreen();
  // The expected strings show which loaded values reach the panel: K from the info, 7 from the
  // progress, S from the content. An unknown id and an empty one both fall back to payload panel
  // A.
  struct Case {
    std::string_view id;
    Ref<HubPanelStandin> panel;
    std::string call;
  };
  const Case cases[] = {
      {Keys::kMarkerKeyA, screen->keyPanelA_, "Show:K"},
      {Keys::kMarkerChoice, screen->choicePanel_, "Show"},
      {Keys::kMarkerProgress, screen->progressPanel_, "Show:7"},
      {Keys::kMarkerPayloadB, screen->payloadPanelB_, "Show:S"},
      {Keys::kMarkerStage, screen->stagePanel_, "Show:K:7:stage"},
      {Keys::kMarkerPayloadC, screen->payloadPanelC_, "Show:S"},
      {Keys::kMarkerPlainB, screen->plainPanelB_, "Show"},
      {Keys::kMarkerPlainA, screen->plainPanelA_, "Show"},
      {"marker_unknown", screen->payloadPanelA_, "Show:S"},
      {"", screen->payloadPanelA_, "Show:S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id));
    // Payload panel A is opened by two cases, so the earlier call has to go.
    c.panel->calls.clear();
    // No Settle follows: the panel must open within the publish, from the state already loaded.
    Core::TypeEventBus::Publish(MapMarkerClicked{std::string(c.id)});
    EXPECT_EQ(c.panel->calls, Calls{c.call});
  }
}

TEST_F(MapHubScreenTest, TwoCountdownsFinishingWithinFiveSecondsRefreshOnce) {
  session_.Route("GET", kHub, SessionAnswer::Json(HubJson()));
  Ref<MapHubScreen> screen = MakeScreen();
  ASSERT_EQ(Sent("GET", kHub), 1u);
  // Invoking the callbacks directly stands for the countdowns running out. Both come at the same
  // moment and lead to one request, the second in all.
  screen->stageCountdown_->finished();
  screen->infoCountdown_->finished();
  Settle();
  EXPECT_EQ(Sent("GET", kHub), 2u);
  ASSERT_TRUE(world_.RunForSettled(4.0));  // still within 5 s of the first
  screen->infoCountdown_->finished();
  Settle();
  EXPECT_EQ(Sent("GET", kHub), 2u);
  // This brings the time to 5 s after the refresh that was let through. The ignored attempt at 4 s
  // must not start the wait again, or the third request would not be sent.
  ASSERT_TRUE(world_.RunForSettled(1.0));
  screen->infoCountdown_->finished();
  Settle();
  EXPECT_EQ(Sent("GET", kHub), 3u);
}

TEST_F(MapHubScreenTest, TheCounterMessageReloadsAndTheProgressCountOnlyStores) {
  session_.Route("GET", kHub, SessionAnswer::Json(HubJson()));
  Ref<MapHubScreen> screen = MakeScreen();
  // The Settle after this gives a reload the time to be sent, so a count of 1 means that none was
  // started.
  Core::TypeEventBus::Publish(HubProgressCountChanged{42});
  Settle();
  EXPECT_EQ(screen->State()->progress->progressCount, 42);
  EXPECT_EQ(Sent("GET", kHub), 1u);
  Core::TypeEventBus::Publish(HubCounterChanged{10});
  // Checked before Settle, because the reload brings an answer that holds counterValue 3 again.
  EXPECT_EQ(screen->State()->progress->counterValue, 10);
  Settle();
  EXPECT_EQ(Sent("GET", kHub), 2u);
}

TEST_F(MapHubScreenTest, TheBoardUsesACachedRecordWithoutABackendCall) {
  struct Case {
    std::string info;
    bool withBoardView;
    SessionAnswer board;
    std::size_t boardCalls;
    bool shown;
  };
  const std::string cached3 = R"({"key":"K","endTime":"","cachedBoard":{"mode":3}})";
  const std::string cached1 = R"({"key":"K","endTime":"","cachedBoard":{"mode":1}})";
  const std::string none = R"({"key":"K","endTime":""})";
  // The board is shown only for mode 3. A cached record decides alone: with mode 1 nothing is
  // shown and nothing is asked, even though the backend would answer mode 3. Without a record one
  // request is sent and the mode in its answer decides.
  const Case cases[] = {
      {cached3, true, SessionAnswer::Json(R"({"mode":3})"), 0, true},
      {cached1, true, SessionAnswer::Json(R"({"mode":3})"), 0, false},
      {none, true, SessionAnswer::Json(R"({"mode":3})"), 1, true},
      {none, true, SessionAnswer::Json(R"({"mode":2})"), 1, false},
      {cached3, false, SessionAnswer::Json(R"({"mode":3})"), 0, false},  // no board view
  };
  for (const Case& c : cases) {
    session_.ClearJournal();
    session_.Route("GET", kHub, SessionAnswer::Json(HubJson(c.info)));
    session_.Route("GET", kBoard, c.board);
    Ref<MapHubScreen> screen = MakeScreen(c.withBoardView);
    Core::TypeEventBus::Publish(MapMarkerClicked{std::string(Keys::kMarkerBoard)});
    Settle();
    EXPECT_EQ(Sent("GET", kBoard), c.boardCalls);
    if (c.withBoardView) {
      EXPECT_EQ(screen->boardView_->calls, c.shown ? Calls{"ShowBoard"} : Calls{});
    }
    EXPECT_FALSE(OverlayOpen());
    // An old screen could still hear the next case's marker message and send a board request of
    // its own, which would spoil the counts.
    Engine::Object::DestroyImmediate(Ref<Engine::Object>(screen->GetGameObject()));
  }
}

TEST_F(MapHubScreenTest, AResponseWithoutItsContentReportsAndHidesTheOverlay) {
  session_.Route("GET", kHub, SessionAnswer::Json(HubJson(R"({"key":"K"})", false)));
  Ref<MapHubScreen> screen = MakeScreen();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "map hub state"));
  EXPECT_TRUE(screen->contentPanel_->calls.empty());
  // The key message still goes out, once and empty, although the content is missing.
  EXPECT_EQ(stateKeys_, (std::vector<std::optional<std::string>>{std::nullopt}));
}

TEST_F(MapHubScreenTest, LinkResultsOpenTheirPanelByKind) {
  session_.Route("GET", kHub, SessionAnswer::Json(HubJson()));
  Ref<MapHubScreen> screen = MakeScreen();
  struct Case {
    int kind;
    Calls result;
    Calls detail;
    bool logged;
  };
  // Kinds 1 and 2 share the result panel and pass their kind on, 3 opens the detail with the other
  // four values, and 0 and 7 open nothing and log an error.
  const Case cases[] = {
      {1, {"ShowResult:1"}, {}, false},
      {2, {"ShowResult:2"}, {}, false},
      {3, {}, {"ShowDetail:d:4:5:p"}, false},
      {0, {}, {}, true},
      {7, {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // One screen serves all the cases, so the log and the recorded calls are emptied to keep a
    // case from passing on what an earlier one left.
    world_.ClearLog();
    screen->resultPanel_->calls.clear();
    screen->detailPanel_->calls.clear();
    session_.Route("GET", kLink,
                   SessionAnswer::Json(R"({"kind":)" + std::to_string(c.kind) +
                                       R"(,"payload":"p","detailText":"d","first":4,"second":5})"));
    Core::TypeEventBus::Publish(MapMarkerClicked{std::string(Keys::kMarkerLink)});
    Settle();
    EXPECT_EQ(screen->resultPanel_->calls, c.result);
    EXPECT_EQ(screen->detailPanel_->calls, c.detail);
    EXPECT_EQ(world_.Logged(Engine::LogType::Error, "opens nothing"), c.logged);
    EXPECT_FALSE(OverlayOpen());
  }
  // Closing the result shows plain panel C; a panel's detail request opens the detail.
  screen->resultPanel_->closed();
  EXPECT_EQ(screen->plainPanelC_->calls, Calls{"Show"});
  // The detail list is empty at this point because the last case, kind 7, opened nothing, so it
  // must hold this call alone.
  Core::TypeEventBus::Publish(HubPanelRequest{std::string(Keys::kHubDetailRequest)});
  EXPECT_EQ(screen->detailPanel_->calls, Calls{"OpenForInfo:K"});
  // Choice 2 passes on the info key and the progress count, K and 7.
  screen->choicePanel_->choice(2);
  EXPECT_EQ(screen->keyProgressPanel_->calls, Calls{"Show:K:7"});
  screen->choicePanel_->choice(9);  // nothing
  EXPECT_TRUE(screen->keyPanelB_->calls.empty());
}

}  // namespace
}  // namespace Tarv::UI::Testing
