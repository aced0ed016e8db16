// The opponent lobby over the loopback backend and from its document: the refill's balance
// check, the unit price, the entry into the mode (its content prepared from a catalogue served
// in memory, the ticket handed to ModeStore, the live flow's scene asked for), the automatic
// entry of a pending session (once per open, never on a silent reload or after a session
// ended), a failed preparation, the message a failed session left, the re-entry retry, the
// busy guard and the error routing.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/ContentSceneKeys.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Live/ModeStore.h"
#include "Tarv.UI/Live/OpponentLobbyTexts.h"
#include "Tarv.UI/Live/SessionTraceSettings.h"
#include "Tarv.UI/Kit/Lists/PooledListEvents.h"
#include "Tarv.UI/Live/OpponentLobby.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "engine/records/Record.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/src/Tarv.UI/Shop/Lists/PooledShopFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;
using Testing::FailuresBesideFonts;
namespace Texts = OpponentLobbyTexts;
namespace Keys = Config::KeyTexts;

// Drives the lobby screen against scripted answers: a test routes a path on session_, calls a
// lobby method, lets the world settle, then counts the requests and reads the view, the popups and
// ModeStore. The state answer decides what an open does next, since a pending session leads
// straight on to the entry request. ModeStore, the trace settings, the screen store and the
// navigator's handler are static, so the fixture clears them before and after each test. Routes
// have to be in place before the lobby call that uses them.
constexpr const char* kStatePath = "message-screen/857";
constexpr const char* kFindPath = "message-screen/858";
constexpr const char* kEntryPath = "message-screen/861";
constexpr const char* kClaimPath = "message-screen/862";
constexpr const char* kRefillPath = "message-link/881";

// Builds the state answer. pending switches only the session id, "s-1" or an empty string, and the
// empty id is what counts as no pending session. price is a bare JSON member without outer braces;
// passing "" drops the member together with its comma, so the text stays valid JSON.
std::string State(bool pending, const std::string& price = R"("price857":{"value857":25})") {
  // The tests lean on these fixed values: 3 attempts, 2 special items, 1 candidate, an opponent
  // under the matched status, and a single cost entry of 2 for key 1.
  return std::string(R"({"statusCode857":"MATCHED","attemptsLeft857":3,"opponent857":{"name857":"Vex","level857":4},)") +
         R"("requirement857":{"needed857":1},"pendingSession857":{"id857":")" + (pending ? "s-1" : "") + R"("},)" +
         R"("counts857":{"attemptsLeft857":3,"specialItems857":2},"candidates857":{"count857":1})" +
         (price.empty() ? "" : "," + price) + R"(,"costs857":[{"key857":1,"value857":2}]})";
}

// What an entry leaves behind outside ModeStore's own values (the trace settings and the
// session store), cleared with them so no other test sees this one's session.
void ResetModeState() {
  ModeStore::ResetStatics();
  SessionTraceSettings::SetTrace(false);
  SessionTraceSettings::SetWaitLimit(0.0f);
  Managers::ScreenStateStore::Reset();
}

// The member initialisers run before the constructor body, so lobby_ already exists when the
// statics are reset and the content source is set. That works because nothing is requested until a
// test calls Open or a click handler.
class OpponentLobbyTest : public Testing::PooledShopFixture {
 protected:
  // The catalogue holds the mode's content unless told otherwise; it never holds the flow's
  // scene, so asking for that scene ends in the navigator's line naming its key.
  explicit OpponentLobbyTest(bool modeContent = true) {
    ResetModeState();
    Engine::ContentPackager packager;
    packager.AddBundle("mode");
    // This file is packed in both variants. Without the mode's content the catalogue is therefore
    // still filled, and what fails is the lookup of the mode's own key.
    packager.AddTextFile("mode", "other.txt", "x", "Live/Other");
    if (modeContent) packager.AddTextFile("mode", "content.txt", "x", std::string(Keys::kModeContentKey));
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
    Engine::Addressables::SetContentSource(source_);
    // Collects the scene names that reach the navigator's fallback. The tests expect the list to
    // stay empty, which shows that an entry asks for the flow's content scene and for nothing
    // else.
    Core::ScreenNavigator::SetUnavailableSceneHandler(
        [this](const std::string& scene) { builtInScenesAsked_.push_back(scene); });
    // The default entry answer, which gives ModeStore the ticket "s-1" and the quiet-end flag. A
    // test that needs another answer routes the same path again.
    session_.Route("POST", kEntryPath, SessionAnswer::Json(R"({"ticket861":"s-1","entryFlag861":true})"));
  }
  ~OpponentLobbyTest() override {
    // The handler captures this fixture and the navigator holds it statically, so it must go
    // before the fixture does.
    Core::ScreenNavigator::SetUnavailableSceneHandler(nullptr);
    ResetModeState();
  }
  // Reads the accumulated log, so it tells whether the scene was asked for at some point in the
  // test, not how often or by which call.
  bool FlowSceneAsked() const {
    return world_.Logged(Engine::LogType::Error, Core::ContentSceneKeys::KeyOf("LiveData"));
  }
  // The route stays in place afterwards, so later Open and Reload calls in the same test get the
  // same state. One settle covers the load and the automatic entry that may follow it.
  void OpenWith(const std::string& state) {
    session_.Route("GET", kStatePath, SessionAnswer::Json(state));
    lobby_->Open();
    Settle();
  }
  // Gives an empty string when the popup is absent, inactive or without a message node, so
  // comparing with "" is how a test says that no info popup is expected.
  std::string InfoMessage() {
    Engine::Ref<InfoPopup> info = registry_->Get<InfoPopup>();
    if (!info || !info->GetGameObject()->ActiveSelf()) return {};
    Engine::Ref<Engine::Transform> message = info->GetTransform()->Find("Panel/Message");
    return message ? message->GetGameObject()->GetComponent<Engine::Text>()->GetText() : std::string();
  }
  // At once, without the popup's hide animation.
  void HideInfo() {
    if (Engine::Ref<InfoPopup> info = registry_->Get<InfoPopup>()) info->GetGameObject()->SetActive(false);
  }
  // A popup the registry does not yield counts as closed.
  bool PurchaseOpen() {
    Engine::Ref<SpecialItemPurchasePopup> popup =
        registry_->GetByName<SpecialItemPurchasePopup>(PopupNames::kSpecialItemPurchasePopup);
    return popup && popup->GetGameObject()->ActiveSelf();
  }

  // Shared with Addressables, which reads the packaged bundle from this same object.
  std::shared_ptr<Engine::MemoryContentSource> source_ = std::make_shared<Engine::MemoryContentSource>();
  Engine::Ref<OpponentLobbyScreen> lobby_ = Make<OpponentLobbyScreen>("UI/PooledLists/OpponentLobbyScreen");
  std::vector<std::string> builtInScenesAsked_;
};

// TEST_F constructs its fixture without arguments, so the variant without content needs a type of
// its own to pass the flag.
class OpponentLobbyWithoutModeContentTest : public OpponentLobbyTest {
 protected:
  OpponentLobbyWithoutModeContentTest() : OpponentLobbyTest(false) {}
};

TEST_F(OpponentLobbyTest, TheStateFillsTheViewAndTheUnitPriceDefaultsToTwenty) {
  ASSERT_TRUE(lobby_);
  OpenWith(State(false));
  EXPECT_EQ(lobby_->UnitPrice(), 25);
  // Comes from specialItems857 in the counts, not from attemptsLeft857, which is 3.
  EXPECT_EQ(lobby_->ItemCount(), 2);
  EXPECT_EQ(lobby_->View()->GetCost(1), 2);
  // Key 7 is not among the costs, and -1 marks that; a cost of 0 would mean something else.
  EXPECT_EQ(lobby_->View()->GetCost(7), -1);
  EXPECT_TRUE(lobby_->View()->Opponent()) << "the matched status shows the opponent";
  EXPECT_TRUE(lobby_->View()->EnterInteractable());
  EXPECT_FALSE(lobby_->Busy());
  EXPECT_FALSE(OverlayOpen());
  // A price of 0 and an absent price both fall back to 20. The 25 checked above shows that a
  // positive price is taken as it is.
  for (const char* price : {R"("price857":{"value857":0})", ""}) {
    EXPECT_EQ(OpponentLobbyScreen::UnitPriceOf(Engine::FromJson<Dto::MessageScreenRecord857>(State(false, price))), 20)
        << price;
  }
  EXPECT_EQ(FailuresBesideFonts(world_), 0u);
}

// The limit includes 100 itself: with 99 the link popup appears and no notice, with 100 the
// confirmation waits. Confirming spends the whole 100, so the balance ends at 0.
TEST_F(OpponentLobbyTest, TheRefillNeedsAHundredGems) {
  OpenWith(State(false));
  account_->SetBalance(99);
  lobby_->OnRefillClicked();
  EXPECT_TRUE(LinkShown());
  EXPECT_FALSE(NoticeWaiting());
  account_->SetBalance(100);
  lobby_->OnRefillClicked();
  ASSERT_TRUE(NoticeWaiting());
  int published = 0;
  Core::TypeEventBus::Handler<AttemptsChanged> handler(
      [&published](const AttemptsChanged& changed) { published = changed.attemptsLeft; });
  // Subscribed after the last ASSERT, so no early return can leave the bus with a handler whose
  // captured local is gone.
  Core::TypeEventBus::Subscribe<AttemptsChanged>(handler);
  session_.Route("POST", kRefillPath, SessionAnswer::Empty());
  Notice()->OnConfirm();
  Settle();
  EXPECT_EQ(account_->Balance, 0);
  Core::TypeEventBus::Unsubscribe<AttemptsChanged>(handler);
  // The refill's answer has no body and the routed state still says 3 attempts, so the 10 is set
  // by the lobby and not read from the backend.
  EXPECT_EQ(published, 10);
  EXPECT_EQ(lobby_->View()->Attempts(), 10);
  const std::string body = LastBody("POST", kRefillPath);
  // Checks only the length: the frame {"text881":""} has 14 characters and the value 36, so the
  // body must have 50.
  EXPECT_EQ(body.size(), std::string(R"({"text881":""})").size() + 36) << body;
}

// The entry count runs 1, 1, 2, 2, 3: an open enters, a reload does not, a second open enters, an
// open after an ended session does not, and the one after that does.
TEST_F(OpponentLobbyTest, APendingSessionIsEnteredOncePerOpen) {
  OpenWith(State(true));
  EXPECT_EQ(Sent("POST", kEntryPath), 1u);
  EXPECT_TRUE(ModeStore::Active());
  EXPECT_EQ(ModeStore::Ticket(), "s-1");
  EXPECT_TRUE(ModeStore::EndQuietly()) << "the entry's flag";
  EXPECT_TRUE(FlowSceneAsked()) << "the live flow's scene is opened";
  EXPECT_TRUE(builtInScenesAsked_.empty()) << "no other scene is asked for";
  // The state still reports the session as pending here, so only the kind of load keeps the entry
  // from being sent.
  lobby_->Reload();
  Settle();
  EXPECT_EQ(Sent("POST", kEntryPath), 1u) << "a silent reload never enters";
  lobby_->Open();
  Settle();
  EXPECT_EQ(Sent("POST", kEntryPath), 2u) << "a new open enters again";
  // Stands for the return from a session. The next Open takes the value, so it holds back exactly
  // one automatic entry.
  ModeStore::SetEndedValue(true);
  lobby_->Open();
  Settle();
  EXPECT_EQ(Sent("POST", kEntryPath), 2u) << "back from the session: no entry";
  EXPECT_FALSE(ModeStore::EndedValue()) << "the ended value is taken";
  lobby_->Open();
  Settle();
  EXPECT_EQ(Sent("POST", kEntryPath), 3u) << "taken once: the next open enters again";
  EXPECT_FALSE(lobby_->View()->EnterInteractable()) << "a pending session blocks the start";
}

// Only the re-entry code leads to a second request. With two such refusals in a row the count
// stays at 2, and another code under the same status 409 stops after 1.
TEST_F(OpponentLobbyTest, TheReentryRefusalIsRetriedExactlyOnce) {
  OpenWith(State(false));
  const SessionAnswer reentry = SessionAnswer::Error(409, std::string(Keys::kLobbyReentryCode), "pending");
  struct Case {
    std::vector<SessionAnswer> answers;
    std::size_t calls;
    bool entered;
  };
  // The answers of a case are given in order, one for each request.
  const std::vector<Case> cases = {
      {{reentry, SessionAnswer::Json(R"({"ticket861":"s-2"})")}, 2, true},
      {{reentry, reentry}, 2, false},
      {{SessionAnswer::Error(409, "SOMETHING_ELSE", "refused")}, 1, false},
  };
  for (const Case& c : cases) {
    // Both resets are needed for each case: the journal so that the count starts at zero, the mode
    // state so that the ticket "s-2" of the successful case does not show up in the failing ones.
    session_.ClearJournal();
    ResetModeState();
    session_.Route("POST", kEntryPath, c.answers);
    lobby_->OnEnterClicked();
    world_.RunUntilRealTime([this] { return !lobby_->Busy(); }, 20);
    // Runs on after the lobby is free again, so that an unwanted further retry would still appear
    // in the count.
    world_.RunForSettled(0.5);
    EXPECT_EQ(Sent("POST", kEntryPath), c.calls);
    EXPECT_EQ(ModeStore::Active(), c.entered);
    EXPECT_EQ(ModeStore::Ticket(), c.entered ? "s-2" : "");
    if (!c.entered) {
      EXPECT_FALSE(OverlayOpen()) << "a failed entry takes the overlay down";
    }
    // Only the failed cases check that the overlay is down, so it is hidden by hand before the
    // next case.
    Core::LoadingOverlay::HideShared();
    HideNotices();
  }
}

// A failed preparation passes to the caller: no entry is asked for, the mode stays off and no
// scene opens, for the automatic entry (the lobby then shows) as for the player's.
TEST_F(OpponentLobbyWithoutModeContentTest, AFailedPreparationAsksForNoEntryAndOpensNoScene) {
  // The pending state starts the automatic entry during the open; the click further down tries the
  // player's way. The zero requests checked at the end cover both.
  OpenWith(State(true));
  EXPECT_TRUE(lobby_->View()->Opponent()) << "the lobby shows after the failed automatic entry";
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, Texts::kLobbyAutoEntryFailedLog));
  lobby_->OnEnterClicked();
  world_.RunUntilRealTime([this] { return !lobby_->Busy(); }, 20);
  Settle();
  EXPECT_EQ(Sent("POST", kEntryPath), 0u);
  EXPECT_FALSE(ModeStore::Active());
  EXPECT_FALSE(FlowSceneAsked());
  EXPECT_TRUE(builtInScenesAsked_.empty());
  EXPECT_FALSE(OverlayOpen());
}

// Every key a failed session can leave has a sentence of its own; anything else the generic one.
TEST(OpponentLobbyTexts, EachModeMessageKeyHasItsOwnText) {
  const std::string_view keys[] = {Keys::kModeKeyTicket, Keys::kModeKeyQuietEnd, Keys::kModeKeyGroupG,
                                   Keys::kModeKeyGroupH, Keys::kModeKeyJ,        Keys::kModeKeyK,
                                   Keys::kModeKeyL,      Keys::kModeKeyM,        Keys::kModeKeyGeneric};
  std::set<std::string_view> texts;
  for (std::string_view key : keys) {
    const std::string_view text = Texts::ModeMessageText(key);
    EXPECT_FALSE(text.empty()) << key;
    // insert reports false for a text that is already in the set, which exposes two keys sharing a
    // sentence.
    EXPECT_TRUE(texts.insert(text).second) << key << " shares its text";
    // Holds in both directions: the generic key gives the generic text, and a specific key that
    // fell through to it would fail here.
    EXPECT_EQ(text == Texts::kModeTextGeneric, key == Keys::kModeKeyGeneric) << key;
  }
  for (std::string_view other : {"", "mode.error.unknown", "MODE.ERROR.TICKET"}) {
    EXPECT_EQ(Texts::ModeMessageText(other), Texts::kModeTextGeneric) << other;
  }
}

TEST_F(OpponentLobbyTest, TheMessageAFailedSessionLeftIsShownOnce) {
  struct Case {
    std::string key;
    std::string_view text;
  };
  const Case cases[] = {
      {std::string(Keys::kModeKeyK), Texts::kModeTextMaintenance},
      {"mode.error.unknown", Texts::kModeTextGeneric},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Set again for each case because the open takes it. The state is pending, so without it the
    // open would send an entry.
    ModeStore::SetEndedValue(true);
    ModeStore::SetPendingMessageKey(c.key);
    OpenWith(State(true));
    EXPECT_EQ(InfoMessage(), c.text);
    EXPECT_EQ(Sent("POST", kEntryPath), 0u) << "back from the session: no entry";
    // Hidden before the reload, so a popup seen afterwards could only come from a second showing.
    HideInfo();
    lobby_->Reload();
    Settle();
    EXPECT_FALSE(InfoShown()) << "the key is taken with its first showing";
    session_.ClearJournal();
  }
}

TEST_F(OpponentLobbyTest, ASecondFindWhileOneRunsDoesNothing) {
  OpenWith(State(false));
  session_.Route("POST", kFindPath, SessionAnswer::Json(R"({"counts858":{"specialItems857":1},"first858":1,"second858":1})"));
  // No frame passes between the three calls, so the first find is still running when the others
  // arrive. The claim is dropped too, which shows that both actions share one guard.
  lobby_->OnFindClicked();
  lobby_->OnFindClicked();
  lobby_->OnClaimClicked();
  Settle();
  EXPECT_EQ(Sent("POST", kFindPath), 1u);
  EXPECT_EQ(Sent("POST", kClaimPath), 0u);
  // Down from 2 to the 1 in the find's own answer.
  EXPECT_EQ(lobby_->ItemCount(), 1);
  EXPECT_FALSE(lobby_->View()->Opponent()) << "the find answered no opponent";
}

TEST_F(OpponentLobbyTest, RefusalsGoByTheirCode) {
  OpenWith(State(false));
  struct Case {
    std::string_view code;
    std::string_view info;  // empty: no info popup
    bool shopLink, purchase;
  };
  const std::vector<Case> cases = {
      {Keys::kLobbyErrorClosed, Texts::kLobbyTextA, false, false},
      {Keys::kLobbyErrorSeasonOver, Texts::kLobbyTextA, false, false},
      {Keys::kLobbyErrorOpponentBusy, Texts::kLobbyTextB, false, false},
      {Keys::kLobbyErrorNoAttempts, Texts::kLobbyTextC, false, false},
      {Keys::kLobbyErrorFindLimit, Texts::kLobbyTextD, false, false},
      {Keys::kLobbyErrorItemLimit, Texts::kLobbyTextE, false, false},
      {Keys::kLobbyErrorLevelLow, Texts::kLobbyTextF, false, false},
      {Keys::kLobbyErrorStateChanged, Texts::kLobbyTextG, false, false},
      {Keys::kLobbyErrorNoCandidates, Texts::kLobbyTextH, false, false},
      {Keys::kLobbyErrorBalanceLow, "", true, false},
      {Keys::kLobbyErrorNoItems, "", false, true},
      {"SOMETHING_ELSE", "", false, false},
  };
  for (const Case& c : cases) {
    // Each refusal has the same status 409, so the code alone decides which popup opens.
    session_.Route("POST", kFindPath, SessionAnswer::Error(409, std::string(c.code), "refused"));
    const int noticesBefore = NoticeA();
    lobby_->OnFindClicked();
    Settle();
    EXPECT_EQ(InfoMessage(), c.info) << c.code;
    EXPECT_EQ(LinkShown(), c.shopLink) << c.code;
    EXPECT_EQ(PurchaseOpen(), c.purchase) << c.code;
    // The general notice is the fallback: its count may rise only when the case expects no info
    // text, no shop link and no purchase popup, as with SOMETHING_ELSE.
    EXPECT_EQ(NoticeA() > noticesBefore, c.info.empty() && !c.shopLink && !c.purchase) << c.code;
    // Popups stay open across cases unless closed, and one left over would be read as the next
    // code's result.
    HideInfo();
    HideNotices();
    if (Engine::Ref<LinkPopup> link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup)) link->GetGameObject()->SetActive(false);
    if (Engine::Ref<SpecialItemPurchasePopup> popup =
            registry_->GetByName<SpecialItemPurchasePopup>(PopupNames::kSpecialItemPurchasePopup)) {
      popup->GetGameObject()->SetActive(false);
    }
    world_.StepFrames(120);
  }
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(OpponentLobbyTest, AClaimShowsTheResultAndReloadsWhenClosed) {
  OpenWith(State(false));
  session_.Route("POST", kClaimPath, SessionAnswer::Json(R"({"candidates862":{"count857":0},"points862":40})"));
  lobby_->OnClaimClicked();
  Settle();
  Engine::Ref<Engine::Transform> panel = lobby_->GetTransform()->Find("Panel/ResultPanel");
  ASSERT_TRUE(panel->GetGameObject()->ActiveSelf());
  EXPECT_EQ(panel->Find("Text")->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "Claimed: 40 points");
  // The routed state still says 1 candidate, so the 0 comes from the claim's answer.
  EXPECT_EQ(lobby_->View()->CandidateCount(), 0);
  // Taken while the result panel is open, so the one extra read can only come from closing it.
  const std::size_t reads = Sent("GET", kStatePath);
  panel->GetGameObject()->GetComponent<SessionResultPanel>()->Close();
  Settle();
  EXPECT_EQ(Sent("GET", kStatePath), reads + 1);
}

}  // namespace
}  // namespace Tarv::UI
