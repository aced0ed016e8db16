/*
 * Drives the mode lobby through button clicks, view events and direct calls over a loopback
 * backend, then checks what was sent, drawn and opened. A case usually starts from Loaded, whose
 * state is already fetched and drawn, acts, calls Settle so that the calls in flight end, and
 * reads request counts, the account balance, the state object and the view. A successful claim or
 * refill must change account and state in place, without fetching the state again; a failure, a
 * dismissal or a destroyed controller must leave both alone. Settings, account, routes and log
 * belong to the fixture, not to a lobby, so cases that build several lobbies in a loop reset what
 * the next pass depends on.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "engine/runtime/Format.h"
#include "engine/scene/SceneManager.h"
#include "tests/src/Tarv.UI/Battle/Modes/ModeLobbyFixture.h"

namespace Tarv::UI::Testing {
namespace {

using Engine::Ref;
using TestSupport::SessionAnswer;
namespace Texts = ModeLobbyTexts;

using ModeLobbyControllerTest = ModeLobbyFixture;

// The expected values come from the LobbyJson defaults: 2 of 4 entries give two filled pips,
// totalA 1200 is drawn with a thousands separator, and the balance of 100 is the account's, not
// part of the answer.
TEST_F(ModeLobbyControllerTest, StartLoadsTheModeStateByItsKeyAndDrawsIt) {
  Lobby lobby = Loaded();
  ASSERT_EQ(Sent("GET", kState), 1u);
  EXPECT_FALSE(OverlayOpen());
  ASSERT_TRUE(lobby.controller->State());
  EXPECT_EQ(lobby.view->titleText_->GetText(), "Trial");
  EXPECT_EQ(lobby.view->totalAText_->GetText(), "1,200");
  EXPECT_EQ(lobby.view->balanceText_->GetText(), "100");
  EXPECT_EQ(FilledPips(lobby), 2);
  EXPECT_EQ(lobby.view->FirstIndex(), 0);  // one before entry 1, the first unclaimed
  EXPECT_EQ(InfoTexts(), (std::pair<std::string, std::string>{}));  // open: no closed notice
  EXPECT_EQ(FailuresBesideFonts(world_), 0u);
}

// The checks run straight after MakeLobby, before any frame, so the switches must be applied on
// activation and not in Start or when the state arrives. The pass with the material on and the
// behaviour off shows that the two settings act independently.
TEST_F(ModeLobbyControllerTest, AwakeSwitchesTheMaterialAndTheOptionalBehaviourFromTheSettings) {
  struct Case {
    bool materialOn;
    bool behaviourEnabled;
  };
  // The trace prints the two flags as digits, so a failure under "10" is the pass with the
  // material on and the behaviour off.
  for (const Case c : {Case{true, true}, Case{false, false}, Case{true, false}}) {
    SCOPED_TRACE(std::to_string(c.materialOn) + std::to_string(c.behaviourEnabled));
    settings_->SetSwitches(c.materialOn, c.behaviourEnabled);
    session_.Route("GET", kState, SessionAnswer::Json(StateJson({})));
    Lobby lobby = MakeLobby();
    // The switch has not woken when the controller asks it (it is on another object): it
    // fetches its graphic on first use.
    EXPECT_EQ(lobby.switched->Material().Get(), c.materialOn ? material_.get() : nullptr);
    EXPECT_EQ(lobby.optional->Enabled(), c.behaviourEnabled);
    // Start sends the state request on this frame. Settling here ends it before the next pass
    // changes the shared settings and builds another lobby.
    world_.Step();
    Settle();
  }
}

// ---- The eight view events

TEST_F(ModeLobbyControllerTest, EachViewEventReachesItsHandler) {
  // One lobby serves the whole case, so the steps depend on their order: popups are closed between
  // them, and the preview is followed by its generation number because its definition is the same
  // item each time.
  Lobby lobby = Loaded();
  session_.Route("POST", kClaim, SessionAnswer::Empty());

  // Side panel: opened with the controller's service.
  lobby.Button(&ModeLobbyView::sidePanelButton_)->OnClick().Invoke();
  ASSERT_EQ(lobby.panel->Opened().size(), 1u);
  EXPECT_EQ(lobby.panel->Opened()[0], lobby.controller->Service());

  // Link: the link popup by its name.
  lobby.Button(&ModeLobbyView::linkButton_)->OnClick().Invoke();
  EXPECT_TRUE(Open(Link()));
  CloseAll();

  // Refill: the offer (2 of 4 entries, balance 100).
  lobby.Button(&ModeLobbyView::refillButton_)->OnClick().Invoke();
  EXPECT_EQ(NoticeMessage(), "Refill 8 entries for 30?");
  CloseAll();

  // The row's owned reward and a side panel item: the preview popup. A track entry's balance
  // reward is not clickable.
  const Engine::Ref<RewardCellButton> rowReward = lobby.view->rewardButtons_[0];
  // The row's reward gets its click payload only once its item definition has loaded, which takes
  // real time. A click before that would have nothing to show.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return static_cast<bool>(rowReward->ClickPayload()); },
                                      10));
  // Each showing starts a new preview generation; the side panel's record is resolved to its
  // item's definition first.
  const std::int32_t before = lobby.preview->Generation();
  rowReward->Button()->OnClick().Invoke();
  // With the window at index 0, item 1 shows the entry of threshold 20, whose reward is of the
  // balance kind. The definition checked next must therefore still be the one from the row's
  // click.
  lobby.view->trackItems_[1]->rewardButton_->Button()->OnClick().Invoke();
  ASSERT_TRUE(lobby.preview->Definition());
  EXPECT_EQ(lobby.preview->Definition()->Id, kOwnedReward);
  const std::int32_t afterRow = lobby.preview->Generation();
  EXPECT_GT(afterRow, before);
  // Clearing removes the row's definition, which has the same id as the side panel's. The
  // generation is read after the clear, so a change caused by clearing cannot be mistaken for the
  // new showing.
  lobby.preview->ClearPreview();
  const std::int32_t cleared = lobby.preview->Generation();
  auto sideRecord = std::make_shared<GrantEntry>(
      GrantEntry{std::string(Config::KeyTexts::kGrantOwned), kOwnedReward, 1});
  lobby.panel->ItemClicked.Invoke(sideRecord);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return lobby.preview->Generation() > cleared; }, 10));
  ASSERT_TRUE(lobby.preview->Definition());
  EXPECT_EQ(lobby.preview->Definition()->Id, kOwnedReward);
  // A record whose item the content lacks shows nothing, with a warning.
  const std::int32_t shownSide = lobby.preview->Generation();
  lobby.panel->ItemClicked.Invoke(std::make_shared<GrantEntry>(
      GrantEntry{std::string(Config::KeyTexts::kGrantOwned), "no-such-item", 1}));
  // The warning marks the end of the failed lookup. Comparing generations before it appears would
  // prove nothing, as the lookup could still be running.
  ASSERT_TRUE(world_.RunUntilRealTime(
      [&] { return world_.Logged(Engine::LogType::Warning, "no-such-item"); }, 10));
  EXPECT_EQ(lobby.preview->Generation(), shownSide);
  // The state answer carries one reward for a row of two buttons, so the second button has to be
  // hidden.
  EXPECT_FALSE(lobby.view->rewardButtons_[1]->GetGameObject()->ActiveSelf());

  // The side panel's change redraws the balance.
  account_->SetBalance(640);
  // The account alone does not announce the new balance here; the panel's event is what makes the
  // controller read it again.
  lobby.panel->Changed.Invoke();
  EXPECT_EQ(lobby.view->balanceText_->GetText(), "640");

  // An entry's claim button: the claim of that entry's threshold.
  lobby.view->trackItems_[1]->claimButton_->OnClick().Invoke();
  Settle();
  ASSERT_EQ(Sent("POST", kClaim), 1u);
  EXPECT_EQ(session_.Requests("POST", kClaim)[0].Json, "{\"threshold\":20}");

  // Disabled, the controller answers nothing.
  CloseAll();
  lobby.controller->SetEnabled(false);
  lobby.Button(&ModeLobbyView::linkButton_)->OnClick().Invoke();
  lobby.Button(&ModeLobbyView::sidePanelButton_)->OnClick().Invoke();
  lobby.panel->ItemClicked.Invoke(sideRecord);
  EXPECT_FALSE(Open(Link()));
  EXPECT_EQ(lobby.panel->Opened().size(), 1u);
  const std::int32_t disabledBefore = lobby.preview->Generation();
  rowReward->Button()->OnClick().Invoke();
  // Showing a preview may take some frames, so the world runs on for a while before the unchanged
  // generation counts as proof.
  EXPECT_TRUE(world_.RunForSettled(0.2));
  EXPECT_EQ(lobby.preview->Generation(), disabledBefore);
}

// The three events that leave the scene, each in a fresh lobby.
struct SceneCase {
  const char* name;
  // A pointer to member lets the table name a button before any lobby exists; Lobby::Button
  // applies it to the view built in the test.
  Ref<Engine::Button> ModeLobbyView::*button;
  const char* scene;
  bool overlayByLobby;    // the lobby shows the overlay itself before it leaves
  const char* modeEntry;  // what the play scene is handed
};

// GoogleTest finds this by its name and prints the case as "Play" or "Exit" instead of dumping the
// bytes of the struct.
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

class ModeLobbySceneTest : public ModeLobbyFixture, public testing::WithParamInterface<SceneCase> {
 protected:
  // All three scenes are registered for each case, so a button that opens the wrong one is
  // recorded in loaded_ and fails the comparison there.
  ModeLobbySceneTest() {
    for (const char* scene : {"ModeBattle1", "Mode1", "Home"}) {
      Engine::SceneManager::RegisterBuiltInScene(
          scene, [this, scene](Engine::Scene) { loaded_.push_back(scene); });
    }
  }
  std::vector<std::string> loaded_;
};

// The overlay and the mode entry are read right after the click, before the scene loads: the lobby
// has to hand over the entry before it leaves. Exit and the second scene must leave the entry
// empty.
TEST_P(ModeLobbySceneTest, TheEventOpensItsScene) {
  const SceneCase& c = GetParam();
  Lobby lobby = Loaded();
  lobby.Button(c.button)->OnClick().Invoke();
  if (c.overlayByLobby) {
    EXPECT_TRUE(OverlayOpen());
  }
  EXPECT_EQ(SelectionState::ModeEntry(), c.modeEntry);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !loaded_.empty(); }, 10));
  // A few more frames give a second, unwanted scene load time to show up. The whole list is
  // compared, so a duplicate fails as well as a wrong name.
  world_.StepFrames(3);
  EXPECT_EQ(loaded_, std::vector<std::string>{c.scene});
  EXPECT_EQ(Sent("GET", kState), 1u);
}

// The last argument names the instances after the cases. GoogleTest accepts only letters, digits
// and underscores there and needs the names to be unique, which a new row must respect.
INSTANTIATE_TEST_SUITE_P(
    Scenes, ModeLobbySceneTest,
    testing::Values(SceneCase{"Play", &ModeLobbyView::playButton_, "ModeBattle1", true,
                              "limited-play"},
                    SceneCase{"SecondScene", &ModeLobbyView::secondSceneButton_, "Mode1", true, ""},
                    SceneCase{"Exit", &ModeLobbyView::exitButton_, "Home", false, ""}),
    [](const testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });

// ---- Play

TEST_F(ModeLobbyControllerTest, PlayWithoutAnOpenModeOrWithoutEntriesDoesNotStart) {
  // The rows fix the order of the checks in OnPlay: a closed mode wins even when no entries are
  // left, and only an open mode without entries leads to the refill. The balance then decides
  // against the default cost of 30: 100 brings the offer, 29 the link popup.
  struct Case {
    const char* name;
    bool open;
    int entries;
    std::int64_t balance;
    bool closedInfo;  // the closed mode's information popup
    bool offer;       // the refill offer
    bool link;        // the link popup
  };
  const Case cases[] = {
      {"closed", false, 3, 100, true, false, false},
      {"closed without entries", false, 0, 100, true, false, false},
      {"no entries left", true, 0, 100, false, true, false},
      {"no entries left, below the cost", true, 0, 29, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LobbyJson state;
    state.open = c.open;
    state.entries = c.entries;
    Lobby lobby = Loaded(state);
    CloseAll();  // a closed mode's load shows the closed popup already
    account_->SetBalance(c.balance);
    lobby.controller->OnPlay();
    EXPECT_EQ(Open(Info()), c.closedInfo);
    if (c.closedInfo) {
      EXPECT_EQ(InfoTexts(), std::make_pair(std::string(Texts::kClosedTitle),
                                            std::string(Texts::kClosedMessage)));
    }
    EXPECT_EQ(Open(Notice()), c.offer);
    EXPECT_EQ(Open(Link()), c.link);
    // A refused start must leave no trace: no overlay, no mode entry for the play scene and no
    // scene change waiting in the navigator.
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(SelectionState::ModeEntry(), "");
    EXPECT_FALSE(Core::ScreenNavigator::PendingBuiltInName().has_value());
    CloseAll();
    // Destroying the object at once removes controller and view before the next row builds its own
    // lobby.
    Engine::Object::DestroyImmediate(Ref<Engine::Object>(lobby.controller->GetGameObject()));
  }
}

TEST_F(ModeLobbyControllerTest, AClosedModeSaysSoWhenItsStateArrives) {
  LobbyJson state;
  state.open = false;
  Lobby lobby = Loaded(state);
  EXPECT_EQ(InfoTexts(),
            std::make_pair(std::string(Texts::kClosedTitle), std::string(Texts::kClosedMessage)));
  EXPECT_EQ(FilledPips(lobby), 2);  // drawn all the same
}

// ---- Refill

TEST_F(ModeLobbyControllerTest, ARefillBelowTheCostOpensTheLinkPopupAndSendsNothing) {
  // The lobby has 2 of 4 entries, so it is not the full-entries notice that stops the refill. 29
  // is the highest balance below the default cost of 30, and 0 is the empty account.
  Lobby lobby = Loaded();
  session_.Route("POST", kRefill, SessionAnswer::Empty());
  for (const std::int64_t balance : {0, 29}) {
    SCOPED_TRACE(balance);
    account_->SetBalance(balance);
    lobby.controller->OnOfferRefill();
    EXPECT_TRUE(Open(Link()));
    EXPECT_FALSE(Open(Notice()));
    CloseAll();
  }
  // Settling before the count gives a wrongly sent request time to reach the backend; without it
  // the zero could be read too early.
  Settle();
  EXPECT_EQ(Sent("POST", kRefill), 0u);
}

TEST_F(ModeLobbyControllerTest, ARefillAtTheCostIsOfferedAndItsConfirmationRefills) {
  struct Case {
    std::int32_t amount;
    std::int32_t cost;
    std::int64_t balance;
    const char* offer;
  };
  // The first and last rows have a balance equal to the cost, which must be enough and leaves 0.
  // The first row uses the default constants, so its text also pins them to 8 and 30.
  const Case cases[] = {
      {ModeLobbySettings::kDefaultRefillAmount, ModeLobbySettings::kDefaultRefillCost, 30,
       "Refill 8 entries for 30?"},
      {8, 30, 100, "Refill 8 entries for 30?"},
      {5, 1250, 1250, "Refill 5 entries for 1250?"},  // plain decimal digits
  };
  session_.Route("POST", kRefill, SessionAnswer::Empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offer);
    settings_->SetRefill(c.amount, c.cost);
    Lobby lobby = Loaded();
    // Drops the request of this lobby's load and those of earlier passes, so the counts below
    // start at zero.
    session_.ClearJournal();
    account_->SetBalance(c.balance);
    lobby.Button(&ModeLobbyView::refillButton_)->OnClick().Invoke();
    ASSERT_EQ(NoticeMessage(), c.offer);
    EXPECT_EQ(Sent("POST", kRefill), 0u);  // nothing before the confirmation
    Notice()->OnConfirm();
    Settle();
    EXPECT_EQ(Sent("POST", kRefill), 1u);
    EXPECT_EQ(account_->Balance, c.balance - c.cost);
    EXPECT_EQ(lobby.view->balanceText_->GetText(),
              Engine::Format(Texts::kNumberFormat, c.balance - c.cost));
    EXPECT_EQ(FilledPips(lobby), 4);  // every entry filled
    // The refill amount is capped at the maximum: from 2 of 4 entries, adding 8 or 5 ends at 4,
    // not at 10 or 7.
    EXPECT_EQ(lobby.controller->State()->entries, 4);
    EXPECT_TRUE(lobby.view->playButton_->IsInteractable());
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(Sent("GET", kState), 0u);  // redrawn without a reload
    CloseAll();
    Engine::Object::DestroyImmediate(Ref<Engine::Object>(lobby.controller->GetGameObject()));
  }
}

// The balance of 100 would cover the cost of 30, so only the full entries can hold back the offer.
// A controller without a state is expected to take the same path instead of reading a null state.
TEST_F(ModeLobbyControllerTest, ARefillWithFullEntriesOrNoStateSaysTheEntriesAreFull) {
  LobbyJson full;
  full.entries = 4;
  Lobby lobby = Loaded(full);
  lobby.controller->OnOfferRefill();
  EXPECT_EQ(InfoTexts(),
            std::make_pair(std::string(Texts::kFullTitle), std::string(Texts::kFullMessage)));
  EXPECT_FALSE(Open(Notice()));
  CloseAll();

  // No state: the load failed.
  session_.Route("GET", kState, SessionAnswer::Error(500, "E500", "down"));
  Lobby failed = MakeLobby();
  world_.Step();
  Settle();
  // The failed load puts up its own notice. It is hidden first so that the popup read afterwards
  // comes from OnOfferRefill.
  HideNotices();
  failed.controller->OnOfferRefill();
  EXPECT_EQ(InfoTexts().first, Texts::kFullTitle);
  EXPECT_FALSE(Open(Link()));
}

TEST_F(ModeLobbyControllerTest, ADismissedRefillOfferNeverRefillsLater) {
  Lobby lobby = Loaded();
  session_.Route("POST", kRefill, SessionAnswer::Empty());
  lobby.controller->OnOfferRefill();
  // Proves that the offer was armed, so the missing request below is due to Close dropping the
  // callback and not to an offer that never had one.
  ASSERT_TRUE(Notice()->HasCallback());
  Notice()->Close();
  Notice()->OnConfirm();  // a late press of the hidden popup's button
  Settle();
  EXPECT_EQ(Sent("POST", kRefill), 0u);
  EXPECT_EQ(account_->Balance, 100);
}

// ---- Claim

TEST_F(ModeLobbyControllerTest, AClaimCreditsTheRewardAndMovesTheWindowOn) {
  // Progress 35 reaches thresholds 10, 20 and 30, and the first two are claimed. The first
  // unclaimed index is 2, so the window starts at 1 and its item 1 shows the entry of threshold
  // 30.
  LobbyJson state;
  state.progress = 35;
  state.track = {{10, true}, {20, true}, {30, false}, {40, false}, {50, false}};
  Lobby lobby = Loaded(state);
  EXPECT_EQ(lobby.view->FirstIndex(), 1);
  session_.Route("POST", kClaim, SessionAnswer::Empty());
  // This shares the state's own object, so the later check on claimed sees a change made in place;
  // a state swapped for a new one would leave it false.
  std::shared_ptr<TrackEntry> entry = lobby.controller->State()->trackEntries[2];
  ASSERT_EQ(lobby.view->trackItems_[1]->Entry(), entry);
  ASSERT_TRUE(lobby.view->trackItems_[1]->claimButton_->GetGameObject()->ActiveSelf());

  lobby.view->trackItems_[1]->claimButton_->OnClick().Invoke();
  EXPECT_TRUE(OverlayOpen());
  Settle();
  ASSERT_EQ(Sent("POST", kClaim), 1u);
  EXPECT_EQ(session_.Requests("POST", kClaim)[0].Json, "{\"threshold\":30}");
  EXPECT_TRUE(entry->claimed);
  // The balance of 100 plus the entry's reward of 15.
  EXPECT_EQ(account_->Balance, 115);
  EXPECT_EQ(lobby.view->balanceText_->GetText(), "115");
  EXPECT_EQ(lobby.view->FirstIndex(), 2);  // one before entry 3, the next unclaimed
  EXPECT_EQ(InfoTexts(),
            std::make_pair(std::string(Texts::kClaimedTitle), std::string(Texts::kClaimedMessage)));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Sent("GET", kState), 1u);  // redrawn without a reload
  EXPECT_EQ(FailuresBesideFonts(world_), 0u);
}

// ---- Failures and a controller destroyed while its call is out

TEST_F(ModeLobbyControllerTest, AFailedActionIsReportedAndLeavesStateAndViewAsTheyWere) {
  struct Case {
    const char* action;
    SessionAnswer answer;
  };
  // The failures cover a server error, a refusal of the request and a gateway page that is not
  // JSON. They must look the same to the player: one notice, one log line and nothing applied.
  const Case cases[] = {
      {"claim", SessionAnswer::Error(500, "E500", "down")},
      {"claim", SessionAnswer::Error(400, "K9", "refused")},
      {"refill", SessionAnswer::Error(500, "E500", "down")},
      {"refill", SessionAnswer::Raw(502, "<html>gateway</html>")},  // a body that is no record
  };
  for (const Case& c : cases) {
    const std::string action = c.action;
    SCOPED_TRACE(action + " " + std::to_string(c.answer.Status));
    Lobby lobby = Loaded();
    session_.Route("POST", kClaim, c.answer);
    session_.Route("POST", kRefill, c.answer);
    // The count is compared with its value at the start of the pass, so notices from earlier rows
    // do not matter.
    const int noticesBefore = NoticeA();
    const std::shared_ptr<TrackEntry> entry = lobby.controller->State()->trackEntries[1];
    if (action == "claim") {
      // The task is started without being awaited, as from a button; Settle below drives it to its
      // end, and the failure must not escape from it.
      lobby.controller->ClaimAsync(entry).Forget();
    } else {
      lobby.controller->RefillAsync().Forget();
    }
    Settle();
    EXPECT_EQ(NoticeA(), noticesBefore + 1);
    EXPECT_TRUE(world_.Logged(Engine::LogType::Error,
                              action == "claim" ? Texts::kClaimAction : Texts::kRefillAction));
    EXPECT_FALSE(OverlayOpen());
    // A claim applied too early would show 115 here and a refill 70, so the unchanged 100 shows
    // that neither is booked ahead of the answer.
    EXPECT_EQ(account_->Balance, 100);
    EXPECT_EQ(lobby.view->balanceText_->GetText(), "100");
    EXPECT_FALSE(entry->claimed);
    EXPECT_EQ(lobby.controller->State()->entries, 2);
    EXPECT_EQ(FilledPips(lobby), 2);
    EXPECT_FALSE(Open(Info()));
    HideNotices();
    Engine::Object::DestroyImmediate(Ref<Engine::Object>(lobby.controller->GetGameObject()));
    // Both claim rows expect the same log text, so a line left from the first would satisfy the
    // second.
    world_.ClearLog();
  }
}

TEST_F(ModeLobbyControllerTest, AFailedLoadIsReportedAndPlayThenSaysTheModeIsClosed) {
  session_.Route("GET", kState, SessionAnswer::Error(500, "E500", "down"));
  Lobby lobby = MakeLobby();
  world_.Step();
  Settle();
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, Texts::kRefreshAction));
  EXPECT_FALSE(OverlayOpen());
  // The state stays null after a failed load, and OnPlay has to treat that as a closed mode.
  EXPECT_FALSE(lobby.controller->State());
  HideNotices();
  lobby.controller->OnPlay();
  EXPECT_EQ(InfoTexts().first, Texts::kClosedTitle);
}

// Each pass holds the answer back, destroys the controller while its call is out, and then lets
// the answer through. The code after the await must notice that its object is gone and still take
// down the overlay.
TEST_F(ModeLobbyControllerTest, ADestroyedControllerStopsSilentlyWhenItsCallReturns) {
  for (const char* action : {"load", "claim", "refill"}) {
    const std::string name = action;
    SCOPED_TRACE(name);
    Lobby lobby;
    if (name == "load") {
      RouteGated("GET", kState, SessionAnswer::Json(StateJson({})));
      lobby = MakeLobby();
      world_.Step();  // Start: the load goes out
      ASSERT_TRUE(OverlayOpen());
    } else {
      lobby = Loaded();
      RouteGated("POST", kClaim, SessionAnswer::Empty());
      RouteGated("POST", kRefill, SessionAnswer::Empty());
      if (name == "claim") {
        lobby.controller->ClaimAsync(lobby.controller->State()->trackEntries[1]).Forget();
      } else {
        lobby.controller->RefillAsync().Forget();
      }
      ASSERT_TRUE(OverlayOpen());
    }
    // State and balance text are taken before the destruction. The shared pointer keeps the state
    // alive, and the text sits on an object of its own, so both can still be read afterwards. In
    // the load pass the state is null.
    const std::shared_ptr<ModeLobbyState> before = lobby.controller->State();
    Ref<Engine::Text> balanceText = lobby.view->balanceText_;
    const std::string shownBalance = balanceText->GetText();
    Engine::Object::DestroyImmediate(Ref<Engine::Object>(lobby.controller->GetGameObject()));
    // The release must follow the destruction; the other way round the answer could be applied
    // while the controller still lives.
    Release();
    Settle();
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(account_->Balance, 100);  // nothing applied locally
    EXPECT_EQ(balanceText->GetText(), shownBalance);
    if (before) {
      EXPECT_FALSE(before->trackEntries[1]->claimed);
      EXPECT_EQ(before->entries, 2);
    }
    EXPECT_FALSE(Open(Info()));
    EXPECT_EQ(NoticeA(), 0);
    EXPECT_EQ(FailuresBesideFonts(world_), 0u);
    // The flag just set would leave the next pass's gates open from the start. A new one closes
    // them, while handlers already routed keep their own copy of the old pointer.
    released_ = std::make_shared<std::atomic<bool>>(false);
    world_.ClearLog();
  }
}

// ---- Bad answers

TEST_F(ModeLobbyControllerTest, AnAnswerWithoutTitleOrListsDrawsAnEmptyLobby) {
  // The answers leave out the title and lists, set them to null, or put null and incomplete
  // records inside them. They still hold 1 of 3 entries, so one filled pip shows that the rest was
  // drawn.
  const char* answers[] = {
      R"({"open":true,"entries":1,"maxEntries":3})",
      R"({"open":true,"entries":1,"maxEntries":3,"title":null,"rewards":null,"track":[null]})",
      R"({"open":true,"entries":1,"maxEntries":3,"rewards":[null],"track":[{"threshold":5}]})",
  };
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    session_.Route("GET", kState, SessionAnswer::Json(answer));
    Lobby lobby = MakeLobby();
    world_.Step();
    Settle();
    ASSERT_TRUE(lobby.controller->State());
    EXPECT_EQ(lobby.view->titleText_->GetText(), "");
    EXPECT_EQ(FilledPips(lobby), 1);
    EXPECT_EQ(NoticeA(), 0);
    EXPECT_FALSE(OverlayOpen());
    // The second answer's track is [null], and no null pointer may remain in the entries, because
    // the view and the claim read through them.
    for (const auto& entry : lobby.controller->State()->trackEntries) EXPECT_TRUE(entry);
    EXPECT_EQ(FailuresBesideFonts(world_), 0u);
    Engine::Object::DestroyImmediate(Ref<Engine::Object>(lobby.controller->GetGameObject()));
  }
}

TEST_F(ModeLobbyControllerTest, ALobbyWithoutSettingsStaysOffAndSendsNothing) {
  Engine::Ref<Engine::GameObject> object = world_.CreateObject("Bare");
  // The object is inactive while its components are added, so the controller wakes with the view
  // present and the settings as the one thing it reports missing.
  object->SetActive(false);
  object->AddComponent<ModeLobbyView>();
  Ref<ModeLobbyController> controller = object->AddComponent<ModeLobbyController>();
  object->SetActive(true);
  world_.StepFrames(3);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, Texts::kNoSettingsLog));
  EXPECT_FALSE(controller->Enabled());
  EXPECT_FALSE(OverlayOpen());
  // The frames above take the object past the point where Start would run; this extra time would
  // let a request that was sent anyway reach the backend before the count.
  ASSERT_TRUE(world_.RunForSettled(0.2));
  EXPECT_EQ(Sent("GET", kState), 0u);
}

}  // namespace
}  // namespace Tarv::UI::Testing
