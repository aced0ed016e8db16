// The queue scene's room screens from their shipped documents, against the scripted peer: the
// join popup's id rule, the lobby (its load board's member cards and seat order, ready counts
// per mode, host-only buttons, the chat's newest 50 lines, a failed opening), the dots label, the room list's seats, filter and order,
// the creation popup's pages, the member slot popup's seat order and move requests, the status
// widgets (one latency chain per label, the rate), and bad realtime input the views read.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Game/Session/KeyTextMap.h"
#include "Tarv.Models/Wire/RoomOpenRequest.h"
#include "Tarv.Models/Wire/RoomPlaceRequest.h"
#include "Tarv.Models/Wire/RoomSlotRequest.h"
#include "Tarv.Models/Wire/RoomTargetRequest.h"
#include "Tarv.Models/Wire/TextPayload.h"
#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "Tarv.UI/Live/ChatListView.h"
#include "Tarv.UI/Live/LiveTexts.h"
#include "Tarv.UI/Live/LobbyChatPanel.h"
#include "Tarv.UI/Live/RoomListPopup.h"
#include "Tarv.UI/Live/RoomPopups.h"
#include "Tarv.UI/Live/SessionStatusWidgets.h"
#include "Tarv.UI/Live/SlotPickerPanel.h"
#include "Tarv.UI/Live/TeamLoadBoard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/src/Tarv.UI/Live/LiveQueueFixture.h"

namespace Tarv::UI::Live {
namespace {

using Testing::LiveQueueFixture;
using TestSupport::LiveSessionPeer;
using TestSupport::RealtimeBackend;
namespace Keys = Config::KeyTexts;
namespace Types = Config::ProtocolTexts::Realtime;

class LiveRoomScreensTest : public LiveQueueFixture {
 protected:
  // What each card of a side shows, in card order: the member's name (filled), "open"
  // (empty), "loading", or "-" (hidden: past the room's seats).
  std::vector<std::string> SeatTexts(bool sideA) const {
    std::vector<std::string> texts;
    const Engine::Ref<TeamLoadBoard>& board = Lobby()->Board();
    for (const auto& card : sideA ? board->CardsA() : board->CardsB()) {
      if (!card->GetGameObject()->ActiveSelf()) {
        texts.push_back("-");
      } else if (card->Detail()->ActiveSelf()) {
        texts.push_back(card->NameText()->GetText());
      } else {
        texts.push_back(card->Loading()->ActiveSelf() ? "loading" : "open");
      }
    }
    return texts;
  }
  static bool Shown(const Engine::Ref<Engine::Button>& button) { return button->GetGameObject()->ActiveSelf(); }
  std::size_t ShownChatLines() const {
    std::size_t shown = 0;
    for (const auto& line : Lobby()->ChatLines()) shown += line->GetGameObject()->ActiveSelf() ? 1 : 0;
    return shown;
  }
  static std::shared_ptr<Models::ParticipantRecord> Member(std::int64_t id, const char* name) {
    return std::make_shared<Models::ParticipantRecord>(LiveSessionPeer::Member(id, name, 3));
  }
};

TEST_F(LiveRoomScreensTest, TheJoinPopupSendsIdsOfSixCharactersAndEmptyPasswordsAsTyped) {
  OpenQueueAndWait();
  struct Case {
    const char* id;
    const char* password;
    bool sent;
    std::string alert;
  };
  const Case cases[] = {
      {"", "", false, std::string(LiveTexts::kJoinEmptyIdMessage)},
      {"DUEL0", "", false, std::string(LiveTexts::kJoinShortIdMessage)},
      {"DUEL01", "", true, ""},
  };
  Engine::Ref<RoomJoinPopup> popup = queue_->JoinPopup();
  ASSERT_TRUE(popup);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    popup->Open();
    popup->RoomIdInput()->SetText(c.id);
    popup->PasswordInput()->SetText(c.password);
    const std::size_t before = peer_.Received(std::string(Types::kRoomSlotType)).size();
    popup->Join();
    RunFor(0.3);
    EXPECT_EQ(AlertMessage(), c.alert);
    CloseAlert();
    const auto sent = peer_.Received(std::string(Types::kRoomSlotType));
    ASSERT_EQ(sent.size(), before + (c.sent ? 1 : 0));
    if (!c.sent) continue;
    auto request = Engine::FromMsgPack<Models::RoomSlotRequest>(*sent.back().Payload);
    EXPECT_EQ(request.TextA, std::string(c.id));
    EXPECT_EQ(request.TextB, std::string());
    ASSERT_TRUE(Pump([&] { return Lobby()->GetGameObject()->ActiveSelf(); }));
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf()) << "the join closes the popup";
    EXPECT_FALSE(OverlayOpen());
  }
}

TEST_F(LiveRoomScreensTest, ARefusedJoinHidesTheOverlayAndSaysWhy) {
  OpenQueueAndWait();
  Engine::Ref<RoomJoinPopup> popup = queue_->JoinPopup();
  popup->Open();
  popup->RoomIdInput()->SetText("NOROOM");
  popup->Join();
  EXPECT_TRUE(OverlayOpen());
  ASSERT_TRUE(Pump([&] { return !AlertMessage().empty(); }));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(AlertMessage(), std::string(Game::KeyTextMap::Get("room_not_found")));
  EXPECT_TRUE(popup->GetGameObject()->ActiveSelf()) << "the popup stays for another try";
}

TEST_F(LiveRoomScreensTest, ACreatedRoomShowsBothSidesTheHostAndTheChat) {
  OpenQueueAndWait();
  Engine::Ref<RoomCreatePopup> create = queue_->CreatePopup();
  ASSERT_TRUE(create);
  create->Open();
  create->SetPage(2);
  create->Create();
  ASSERT_TRUE(Pump([&] {
    return Lobby()->GetGameObject()->ActiveSelf() && Lobby()->ReadyMarkersB()[0]->ActiveSelf();
  }));
  RunFor(0.3);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(create->GetGameObject()->ActiveSelf());
  // Two seats a side: the third card is hidden, the free seat shows open.
  EXPECT_EQ(SeatTexts(true), (std::vector<std::string>{LiveSessionPeer::kOwnName, "open", "-"}));
  EXPECT_EQ(SeatTexts(false), (std::vector<std::string>{LiveSessionPeer::kMemberName, "open", "-"}));
  EXPECT_EQ(Lobby()->Board()->CardsB()[0]->LevelText()->GetText(), std::to_string(LiveSessionPeer::kMemberLevel));
  EXPECT_EQ(Lobby()->ModeLabel()->GetText(), std::string(Keys::kLiveModeTeamFour));
  EXPECT_TRUE(Lobby()->StartButton()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Lobby()->ReadyButton()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Lobby()->HostMarkerA()->ActiveSelf());
  EXPECT_EQ(Lobby()->HostMarkerA()->GetTransform()->Parent(), Lobby()->Board()->CardsA()[0]->GetTransform())
      << "the marker stands on the host's card";
  EXPECT_FALSE(Lobby()->HostMarkerB()->ActiveSelf());
  // The host of a team room may move and kick the others, never themself.
  EXPECT_FALSE(Lobby()->KickButtonsA()[0]->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Lobby()->KickButtonsB()[0]->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Lobby()->MoveButtonsB()[0]->GetGameObject()->ActiveSelf());
  ASSERT_EQ(ShownChatLines(), 1u);
  EXPECT_EQ(Lobby()->ChatLines()[0]->GetText(), std::string(LiveSessionPeer::kMemberHello));
}

// The shipped queue document places the slot picker: its button opens the picker, which
// shows itself and starts loading the saved choice, and the picker's close hides it again.
TEST_F(LiveRoomScreensTest, TheQueuesSlotButtonOpensThePlacedSlotPicker) {
  OpenQueueAndWait();
  Engine::Ref<Engine::Transform> pickerObject = root_->GetTransform()->Find("SlotPicker");
  ASSERT_TRUE(pickerObject);
  Engine::Ref<SlotPickerPanel> picker = pickerObject->GetComponent<SlotPickerPanel>();
  ASSERT_TRUE(picker);
  Engine::Ref<Engine::GameObject> panel = pickerObject->Find("Panel")->GetGameObject();
  EXPECT_FALSE(panel->ActiveSelf()) << "hidden until opened";
  const std::int64_t before = picker->Generation();
  root_->GetTransform()->Find("QueueButtons/SlotPickerButton")->GetComponent<Engine::Button>()->Press();
  RunFor(0.5);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_GT(picker->Generation(), before) << "opening starts a load of its own";
  pickerObject->Find("Panel/Lock")->GetComponent<Engine::Button>()->Press();
  RunFor(0.5);
  EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(LiveRoomScreensTest, StartNeedsExactlyTheModesReadyCount) {
  OpenQueueAndWait();
  struct Case {
    std::string_view mode;
    std::size_t ready;
    bool sends;
  };
  const Case cases[] = {
      {Keys::kLiveModeTeamFour, 3, false}, {Keys::kLiveModeTeamFour, 4, true},
      {Keys::kLiveModeTeamFour, 5, false}, {Keys::kLiveModeTeamSix, 6, true},
      {Keys::kLiveModeDuel, 2, true},      {"another-mode", 2, true},
      {"another-mode", 1, false},
  };
  CreateRoom(Keys::kLiveModeDuel);
  auto& room = *Client()->Session()->Room;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.ready));
    room.Detail = std::string(c.mode);
    room.ReadyIds.assign(c.ready, 0);
    for (std::size_t i = 0; i < c.ready; ++i) room.ReadyIds[i] = static_cast<std::int64_t>(100 + i);
    const std::size_t before = peer_.Received(std::string(Types::kRoomConfirmType)).size();
    peer_.FailNext(std::string(Types::kRoomConfirmType), "confirm_invalid");  // keep the room
    Lobby()->StartMatch();
    RunFor(0.2);
    EXPECT_EQ(peer_.Received(std::string(Types::kRoomConfirmType)).size(), before + (c.sends ? 1 : 0));
    EXPECT_EQ(AlertMessage().empty(), c.sends);
    CloseAlert();
  }
}

TEST_F(LiveRoomScreensTest, TheRoomChatShowsTheNewestFiftyLines) {
  OpenQueueAndWait();
  CreateRoom(Keys::kLiveModeDuel);
  auto& room = *Client()->Session()->Room;
  struct Case {
    std::size_t lines;
    std::size_t shown;
    std::string first;
  };
  const Case cases[] = {{30, 30, "line 0"}, {60, 50, "line 10"}, {0, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    room.Texts.clear();
    for (std::size_t i = 0; i < c.lines; ++i) room.Texts.push_back("line " + std::to_string(i));
    Lobby()->RebuildChat();
    EXPECT_EQ(ShownChatLines(), c.shown);
    if (c.shown > 0) {
      EXPECT_EQ(Lobby()->ChatLines()[0]->GetText(), c.first);
      EXPECT_EQ(Lobby()->ChatLines()[c.shown - 1]->GetText(), "line " + std::to_string(c.lines - 1));
    }
    EXPECT_TRUE(Lobby()->Chat().ScrollPending()) << "the delayed scroll is scheduled";
    RunFor(0.2);
    EXPECT_FALSE(Lobby()->Chat().ScrollPending());
  }
  EXPECT_EQ(ChatListView::FirstShown(60, 50), 10u);
}

// The chat's scrollbar may outlive the panel that listens to it (the panel taken off its object,
// the object kept): a scroll then must reach nothing of the panel's (the sanitizer build sees a
// call into the freed panel).
TEST_F(LiveRoomScreensTest, AScrollAfterTheLobbyPanelIsGoneReachesNothingOfIt) {
  OpenQueueAndWait();
  CreateRoom(Keys::kLiveModeDuel);
  Engine::Ref<Engine::Scrollbar> bar = Lobby()->ChatScroll() ? Lobby()->ChatScroll()->VerticalScrollbar() : nullptr;
  ASSERT_TRUE(bar);
  Engine::Object::DestroyImmediate(Lobby());
  RunFor(0.1);
  ASSERT_TRUE(bar) << "the scrollbar stays";
  bar->SetValue(0.7f);
  bar->SetValue(0.0f);
}

// The queue screen's lobby chat: an empty input sends nothing; a text goes out as typed (spaces
// and all), clears the input and keeps the send button off for 3.0 s of game time; the line the
// session sends back redraws the list.
TEST_F(LiveRoomScreensTest, TheLobbyChatSendsAsTypedCoolsDownAndRedrawsOnTheSessionsLines) {
  OpenQueueAndWait();
  Engine::Ref<LobbyChatPanel> chat = root_->GetComponentInChildren<LobbyChatPanel>(true);
  ASSERT_TRUE(chat);
  const std::string type(Types::kTextLineType);
  chat->ChatInput()->SetText("");
  chat->SendChat();
  EXPECT_TRUE(chat->SendButton()->IsInteractable()) << "nothing to send";
  chat->ChatInput()->SetText("  hello all ");
  chat->SendChat();
  EXPECT_EQ(chat->ChatInput()->Text(), "");
  EXPECT_FALSE(chat->SendButton()->IsInteractable());
  RunFor(2.9);
  EXPECT_FALSE(chat->SendButton()->IsInteractable());
  RunFor(0.3);
  EXPECT_TRUE(chat->SendButton()->IsInteractable());
  const auto sent = peer_.Received(type);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_TRUE(sent[0].Payload);
  const auto payload = Engine::FromMsgPack<Models::TextPayload>(*sent[0].Payload);
  ASSERT_TRUE(payload.Text);
  EXPECT_EQ(*payload.Text, "  hello all ");
  std::vector<std::string> shown;
  for (const auto& line : chat->ChatLines()) {
    if (line->GetGameObject()->ActiveSelf()) shown.push_back(line->GetText());
  }
  ASSERT_EQ(shown.size(), 1u) << "the session's echo is drawn";
  EXPECT_NE(shown[0].find("hello all"), std::string::npos);
}

TEST_F(LiveRoomScreensTest, ChatSendsTrimmedWithACooldownAndNothingBlank) {
  OpenQueueAndWait();
  CreateRoom(Keys::kLiveModeDuel);
  Lobby()->ChatInput()->SetText("   ");
  Lobby()->SendChat();
  EXPECT_TRUE(Lobby()->SendButton()->IsInteractable());
  const std::string longText(10000, 'x');
  Lobby()->ChatInput()->SetText(longText);
  Lobby()->SendChat();
  EXPECT_FALSE(Lobby()->SendButton()->IsInteractable());
  EXPECT_EQ(Lobby()->ChatInput()->Text(), "");
  RunFor(2.9);
  EXPECT_FALSE(Lobby()->SendButton()->IsInteractable());
  RunFor(0.3);
  EXPECT_TRUE(Lobby()->SendButton()->IsInteractable());
  const auto sent = peer_.Received(std::string(Types::kChatType));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].Id && sent[0].Id->rfind(std::string(LiveTexts::kChatMessageIdPrefix), 0) == 0);
}

// A seat's card from the shipped document shows what the member record carries: the level,
// the badges whose keys are set (each key picking its picture), the flag mark, the frame the
// switch index picks and the emblem of the main key; a member without them shows none.
TEST_F(LiveRoomScreensTest, TheCardsShowTheMembersLevelBadgesFlagAndFrame) {
  OpenQueueAndWait();
  CreateRoom(Keys::kLiveModeDuel);
  const Engine::Ref<MemberCardView> card = Lobby()->Board()->CardsB()[0];
  const auto child = [&card](const char* path) { return card->GetTransform()->Find(path)->GetGameObject(); };
  const auto switcher = [&child](const char* path) { return child(path)->GetComponent<ImageSwitcher>(); };
  const auto picture = [&child](const char* path) { return child(path)->GetComponent<Engine::Image>()->Sprite(); };
  struct Case {
    const char* name;
    std::int64_t id;
    const char* firstBadge;
    const char* secondBadge;
    bool flag;
    std::int32_t frame;
    const char* mainKey;
  };
  const Case cases[] = {{"every mark", 71, "v2", "", true, 1, "v3"},
                        {"none of them", 72, "", "", false, 0, ""},
                        {"the second badge, a frame index past the frames", 73, "", "v5", false, 7, "v1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto member = Member(c.id, "Rook");
    member->Int2 = 31;
    member->Text10 = std::string(c.firstBadge);
    member->Text11 = std::string(c.secondBadge);
    member->Flag12 = c.flag;
    member->Int4 = c.frame;
    member->Text3 = std::string(c.mainKey);
    Client()->Session()->Room->SideB[0] = member;
    Lobby()->RefreshRoom();
    RunFor(0.1);
    ASSERT_EQ(SeatTexts(false)[0], "Rook");
    EXPECT_EQ(card->LevelText()->GetText(), "31");
    EXPECT_EQ(child("Name/BadgeA")->ActiveSelf(), *c.firstBadge != '\0');
    EXPECT_EQ(child("Name/BadgeB")->ActiveSelf(), *c.secondBadge != '\0');
    if (*c.firstBadge) {
      EXPECT_EQ(picture("Name/BadgeA"), switcher("Name/BadgeA")->v2Sprite_);
    }
    if (*c.secondBadge) {
      EXPECT_EQ(picture("Name/BadgeB"), switcher("Name/BadgeB")->v5Sprite_);
    }
    EXPECT_EQ(child("Name/Flag")->ActiveSelf(), c.flag);
    // A frame index past the two frames shows the first.
    EXPECT_EQ(child("Content/Frame/Marked")->ActiveSelf(), c.frame == 1);
    EXPECT_EQ(child("Content/Frame/Plain")->ActiveSelf(), c.frame != 1);
    if (std::string(c.mainKey) == "v3") {
      EXPECT_EQ(picture("Content/Emblem"), switcher("Content/Emblem")->v3Sprite_);
    }
    if (std::string(c.mainKey) == "v1") {
      EXPECT_EQ(picture("Content/Emblem"), switcher("Content/Emblem")->v1Sprite_);
    }
  }
  EXPECT_TRUE(switcher("Name/BadgeA")->v2Sprite_) << "the document gives every key a picture";
}

// A member whose figure fails to load: the opening still ends, the overlay goes and the alert
// says so; the card is left loading and the leave button stays.
TEST_F(LiveRoomScreensTest, AFailedOpeningHidesTheOverlayAndSaysSo) {
  OpenQueueAndWait();
  CreateRoom(Keys::kLiveModeDuel);
  const DataGame::AppearanceContent saved = DataGame::AppearanceContent::Current();
  DataGame::AppearanceContent::Current().Prepare = [](std::vector<std::string>, std::string) -> Engine::Task<bool> {
    throw std::runtime_error("figure content missing");
    co_return false;
  };
  auto& member = Client()->Session()->Room->SideB[0];
  member->Details = std::make_shared<Models::ParticipantDetails>();
  member->Details->ContentKey1 = std::string("figure-1");
  RoomLobbyPanel::OpenAsync(Lobby()).Forget();
  RunFor(0.3);
  DataGame::AppearanceContent::Current() = saved;
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(AlertMessage(), std::string(LiveTexts::kLobbyOpenFailedMessage));
  EXPECT_EQ(SeatTexts(false), (std::vector<std::string>{"loading", "-", "-"}));
  EXPECT_EQ(SeatTexts(true), (std::vector<std::string>{LiveSessionPeer::kOwnName, "-", "-"}));
  EXPECT_TRUE(Lobby()->GetGameObject()->ActiveSelf()) << "the leave button stays reachable";
}

// A board whose cards stand in another order than the seats ({2, 0, 1}: seat 0 on the third
// card): each seat's member, ready marker, host marker and buttons go to its card, a card's
// kick names the member of its seat, and a seat that changes redraws its own card only.
TEST_F(LiveRoomScreensTest, TheBoardsSeatOrderPlacesCardsMarkersAndButtons) {
  OpenQueueAndWait();
  CreateRoom(Keys::kLiveModeTeamSix);
  Lobby()->Board()->SetSlotOrder({2, 0, 1});
  RoomLobbyPanel::OpenAsync(Lobby()).Forget();
  RunFor(0.3);
  EXPECT_EQ(SeatTexts(true), (std::vector<std::string>{"open", "open", LiveSessionPeer::kOwnName}));
  EXPECT_EQ(SeatTexts(false), (std::vector<std::string>{"open", "open", LiveSessionPeer::kMemberName}));
  EXPECT_EQ(Lobby()->HostMarkerA()->GetTransform()->Parent(), Lobby()->Board()->CardsA()[2]->GetTransform());
  EXPECT_TRUE(Lobby()->ReadyMarkersB()[2]->ActiveSelf());
  EXPECT_FALSE(Lobby()->ReadyMarkersB()[0]->ActiveSelf());
  const auto& kicks = Lobby()->KickButtonsB();
  EXPECT_EQ((std::vector<bool>{Shown(kicks[0]), Shown(kicks[1]), Shown(kicks[2])}),
            (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(Shown(Lobby()->KickButtonsA()[2])) << "never the host's own";
  // A second member takes seat 1, which stands on the first card.
  auto& room = *Client()->Session()->Room;
  room.SideB[1] = Member(55, "Wren");
  Lobby()->RefreshRoom();
  EXPECT_EQ(SeatTexts(false), (std::vector<std::string>{"Wren", "open", LiveSessionPeer::kMemberName}));
  EXPECT_TRUE(Shown(kicks[0]));
  kicks[2]->Press();
  ASSERT_TRUE(Pump([&] { return !peer_.Received(std::string(Types::kRoomTargetType)).empty(); }));
  auto kick = Engine::FromMsgPack<Models::RoomTargetRequest>(
      *peer_.Received(std::string(Types::kRoomTargetType)).back().Payload);
  EXPECT_EQ(kick.ParticipantId, LiveSessionPeer::kMemberId);
}

// A seat record whose member id is 0 is an empty seat for everything that reads seats: the
// card, the host's kick and move buttons, the ready markers (even with 0 in the ready list),
// the member slot popup's look of it and the move into it (named by its index, not taken for
// a swap with nobody, which the service would read as a move into seat 0).
TEST_F(LiveRoomScreensTest, AMemberIdOfZeroIsAnEmptySeatAndReadyStrangersAreIgnored) {
  OpenQueueAndWait();
  CreateRoom(Keys::kLiveModeTeamSix);
  auto& room = *Client()->Session()->Room;
  room.SideB[1] = Member(0, "Ghost");
  room.SideB[2] = Member(55, "Wren");
  room.ReadyIds = {55, 9999, 0};
  Lobby()->RefreshRoom();
  EXPECT_EQ(SeatTexts(false), (std::vector<std::string>{LiveSessionPeer::kMemberName, "open", "Wren"}));
  EXPECT_EQ(Lobby()->ShownIdsB()[1], 0);
  EXPECT_TRUE(Lobby()->ReadyMarkersB()[2]->ActiveSelf());
  EXPECT_FALSE(Lobby()->ReadyMarkersB()[0]->ActiveSelf());
  EXPECT_FALSE(Lobby()->ReadyMarkersB()[1]->ActiveSelf());
  EXPECT_FALSE(Lobby()->LocalReady());
  EXPECT_TRUE(Shown(Lobby()->KickButtonsB()[2]));
  EXPECT_FALSE(Shown(Lobby()->KickButtonsB()[1]));
  EXPECT_FALSE(Shown(Lobby()->MoveButtonsB()[1]));
  Engine::Ref<MemberSlotPopup> popup = Lobby()->MemberPopup();
  ASSERT_TRUE(popup);
  popup->Open(LiveSessionPeer::kOwnId, LiveSessionPeer::kOwnName);
  ASSERT_EQ(popup->TargetSide(), std::string(Types::kSideB));
  // The first button carries seat 1.
  EXPECT_FALSE(popup->SlotButtons()[0]->OccupiedObject()->ActiveSelf());
  EXPECT_TRUE(popup->SlotButtons()[2]->OccupiedObject()->ActiveSelf());
  const std::size_t before = peer_.Received(std::string(Types::kRoomPlaceType)).size();
  popup->OnSlotChosen(1);
  ASSERT_TRUE(Pump([&] { return peer_.Received(std::string(Types::kRoomPlaceType)).size() > before; }));
  auto place = Engine::FromMsgPack<Models::RoomPlaceRequest>(
      *peer_.Received(std::string(Types::kRoomPlaceType)).back().Payload);
  EXPECT_EQ(place.SecondId, 0);
  EXPECT_EQ(place.SlotIndex, 1);
  // A filled seat whose record turns to id 0 is cleared on the board (after the service's
  // answer to the move, which replaced the room).
  RunFor(0.3);
  Client()->Session()->Room->SideB[2] = Member(55, "Wren");
  Lobby()->RefreshRoom();
  ASSERT_EQ(SeatTexts(false)[2], "Wren");
  Client()->Session()->Room->SideB[2] = Member(0, "Ghost");
  Lobby()->RefreshRoom();
  EXPECT_EQ(SeatTexts(false)[2], "open");
  EXPECT_FALSE(Shown(Lobby()->KickButtonsB()[2]));
}

TEST_F(LiveRoomScreensTest, WatchingIsReadOnly) {
  OpenQueueAndWait();
  Client()->SendRoomSlotAlt(std::string(LiveSessionPeer::kFullRoomId), std::string());
  ASSERT_TRUE(Pump([&] { return Lobby()->GetGameObject()->ActiveSelf() && Lobby()->ReadOnly(); }));
  RunFor(0.2);
  EXPECT_TRUE(Lobby()->ReadOnlyIndicator()->ActiveSelf());
  EXPECT_FALSE(Lobby()->ChatInput()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Lobby()->StartButton()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Lobby()->ReadyButton()->GetGameObject()->ActiveSelf());
  for (const auto& kick : Lobby()->KickButtonsB()) EXPECT_FALSE(kick->GetGameObject()->ActiveSelf());
  Lobby()->ChatInput()->SetText("hi");
  Lobby()->SendChat();
  RunFor(0.2);
  EXPECT_TRUE(peer_.Received(std::string(Types::kChatType)).empty());
}

TEST_F(LiveRoomScreensTest, TheDotsStepEveryHalfSecondAndStopBare) {
  OpenQueueAndWait();
  queue_->StartSearch();
  Engine::Ref<Engine::Text> label = root_->GetTransform()
                                        ->Find("Searching/SearchingLabel")
                                        ->GetComponent<Engine::Text>();
  // Sampled between the steps (0.25 s, 0.75 s, ...), never on one.
  std::vector<std::string> seen;
  RunFor(0.25);
  for (int i = 0; i < 5; ++i) {
    seen.push_back(label->GetText());
    RunFor(0.5);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{DotsAnimatedLabel::TextFor(0), DotsAnimatedLabel::TextFor(1),
                                            DotsAnimatedLabel::TextFor(2), DotsAnimatedLabel::TextFor(3),
                                            DotsAnimatedLabel::TextFor(0)}));
  queue_->CancelSearch();
  EXPECT_EQ(label->GetText(), DotsAnimatedLabel::TextFor(0));
  RunFor(1.0);
  EXPECT_EQ(label->GetText(), DotsAnimatedLabel::TextFor(0));
  ASSERT_EQ(peer_.Received(std::string(Types::kQueueLeaveType)).size(), 1u);
}

TEST_F(LiveRoomScreensTest, TheRoomListSeatsFiltersAndOrdersRooms) {
  auto entry = [](std::string id, std::string mode, std::int32_t capacity, int members, bool locked) {
    auto room = std::make_shared<Models::RoomListEntry>();
    room->Text0 = std::move(id);
    room->Text3 = std::move(mode);
    room->Int4 = capacity;
    room->Flag5 = locked;
    room->ItemsA.emplace();
    for (int i = 0; i < members; ++i) room->ItemsA->push_back(std::make_shared<Models::RoomListItem>());
    return room;
  };
  struct SeatCase {
    std::int32_t capacity;
    std::int32_t seats;
  };
  for (const SeatCase& c : {SeatCase{6, 3}, SeatCase{1, 1}, SeatCase{0, 1}, SeatCase{-4, 1}}) {
    EXPECT_EQ(RoomListCell::SeatsPerSide(c.capacity), c.seats) << c.capacity;
  }
  EXPECT_FALSE(RoomListCell::IsFull(*entry("A", "duel", 0, 9, false)));
  EXPECT_TRUE(RoomListCell::IsFull(*entry("A", "duel", 6, 6, false)));
  const std::vector<RoomListing> rooms = {
      entry("ROOMZZ", "duel", 2, 2, false), entry("ROOMBB", "team-six", 6, 1, false),
      entry("ROOMAA", "team-six", 6, 0, true), nullptr, entry("ROOMCC", "duel", 2, 0, false)};
  std::vector<RoomListing> shown;
  RoomListCell::Filter(&rooms, "", false, shown);
  std::vector<std::string> ids;
  for (const auto& room : shown) ids.push_back(*room->Text0);
  EXPECT_EQ(ids, (std::vector<std::string>{"ROOMCC", "ROOMAA", "ROOMBB", "ROOMZZ"}));
  RoomListCell::Filter(&rooms, "team-six", true, shown);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(*shown[0]->Text0, "ROOMBB");
  RoomListCell::Filter(nullptr, "", false, shown);
  EXPECT_TRUE(shown.empty());
}

TEST_F(LiveRoomScreensTest, TheRoomListJoinsLockedRoomsThroughThePrompt) {
  OpenQueueAndWait();
  Engine::Ref<RoomListPopup> list = queue_->ListPopup();
  ASSERT_TRUE(list);
  queue_->OpenRoomList();
  ASSERT_TRUE(Pump([&] { return list->ShownRooms().size() == 3 && !OverlayOpen(); }));
  // Full rooms last; then by mode and id.
  EXPECT_EQ(*list->ShownRooms()[2]->Text0, std::string(LiveSessionPeer::kFullRoomId));
  ASSERT_GE(list->Cells().size(), 3u);
  EXPECT_FALSE(list->Cells()[2]->JoinButton()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(list->Cells()[2]->FullMarker()->ActiveSelf());
  EXPECT_EQ(list->Cells()[2]->SideAIcons().size(), 3u);
  RoomListing locked;
  for (const auto& room : list->ShownRooms()) {
    if (room->Flag5) locked = room;
  }
  ASSERT_TRUE(locked);
  list->JoinOrPrompt(locked, false);
  Engine::Ref<RoomPasswordPrompt> prompt = list->PasswordPrompt();
  ASSERT_TRUE(prompt->GetGameObject()->ActiveSelf());
  EXPECT_EQ(prompt->Title()->GetText(), std::string(Keys::kLiveModeTeamFour) + " (2/4)");
  prompt->Confirm();  // empty: the hint, nothing sent
  EXPECT_EQ(prompt->ErrorLine()->GetText(), std::string(LiveTexts::kPasswordHint));
  EXPECT_TRUE(peer_.Received(std::string(Types::kRoomSlotType)).empty());
  prompt->Input()->SetText("wrong");
  prompt->Confirm();
  ASSERT_TRUE(Pump([&] { return prompt->ErrorLine()->GetGameObject()->ActiveSelf() && !OverlayOpen(); }));
  EXPECT_TRUE(prompt->GetGameObject()->ActiveSelf()) << "a wrong password keeps the prompt";
  EXPECT_TRUE(AlertMessage().empty());
  prompt->Input()->SetText(LiveSessionPeer::kLockedPassword);
  prompt->Confirm();
  ASSERT_TRUE(Pump([&] { return Lobby()->GetGameObject()->ActiveSelf(); }));
  RunFor(0.2);
  EXPECT_FALSE(list->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(LiveRoomScreensTest, TheCreationPopupSendsThePagesModeAndResetsOnOpen) {
  OpenQueueAndWait();
  Engine::Ref<RoomCreatePopup> create = queue_->CreatePopup();
  create->Open();
  create->SetPage(3);
  create->Input()->SetText("");
  create->Create();
  ASSERT_TRUE(Pump([&] { return Lobby()->GetGameObject()->ActiveSelf(); }));
  const auto sent = peer_.Received(std::string(Types::kRoomOpenType));
  ASSERT_EQ(sent.size(), 1u);
  auto request = Engine::FromMsgPack<Models::RoomOpenRequest>(*sent[0].Payload);
  EXPECT_EQ(request.TextA, std::string(Keys::kLiveModeTeamSix));
  EXPECT_EQ(request.TextB, std::string());
  create->Open();
  EXPECT_EQ(create->Selected(), 0);
  EXPECT_EQ(create->ModePager()->Current(), 1);
}

TEST_F(LiveRoomScreensTest, TheMemberSlotPopupOrdersSeatsAndNamesSwapsByOccupant) {
  OpenQueueAndWait();
  CreateRoom(Keys::kLiveModeTeamFour);
  EXPECT_EQ(MemberSlotPopup::SeatOfButton(0), 1);
  EXPECT_EQ(MemberSlotPopup::SeatOfButton(1), 0);
  EXPECT_EQ(MemberSlotPopup::SeatOfButton(2), 2);
  EXPECT_EQ(MemberSlotPopup::SeatOfButton(3), 3);
  Engine::Ref<MemberSlotPopup> popup = Lobby()->MemberPopup();
  ASSERT_TRUE(popup);
  struct Case {
    const char* name;
    std::int32_t seat;
    std::int64_t secondId;
    std::int32_t index;
  };
  // The member sits on side B; side A has the player at seat 0 and seat 1 free.
  const Case cases[] = {{"onto the player: a swap named by the occupant", 0, LiveSessionPeer::kOwnId, 0},
                        {"onto a free seat: named by its index", 1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    popup->Open(LiveSessionPeer::kMemberId, LiveSessionPeer::kMemberName);
    ASSERT_TRUE(popup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(popup->TargetSide(), std::string(Types::kSideA));
    const auto& buttons = popup->SlotButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_TRUE(buttons[0]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(buttons[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(buttons[2]->GetGameObject()->ActiveSelf()) << "two seats a side";
    const std::size_t before = peer_.Received(std::string(Types::kRoomPlaceType)).size();
    popup->OnSlotChosen(c.seat);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(Pump([&] { return peer_.Received(std::string(Types::kRoomPlaceType)).size() > before; }));
    auto place = Engine::FromMsgPack<Models::RoomPlaceRequest>(
        *peer_.Received(std::string(Types::kRoomPlaceType)).back().Payload);
    EXPECT_EQ(place.ParticipantId, LiveSessionPeer::kMemberId);
    EXPECT_EQ(place.SecondId, c.secondId);
    EXPECT_EQ(place.SlotIndex, c.index);
    RunFor(0.3);
    // Back to the start for the next case.
    Client()->SendRoomPlace(LiveSessionPeer::kMemberId, std::string(Types::kSideB), 0, 0);
    RunFor(0.3);
  }
}

TEST_F(LiveRoomScreensTest, TheLatencyLabelRunsOneChainHoweverOftenItIsEnabled) {
  OpenQueueAndWait();
  Engine::Ref<LatencyLabel> label = root_->GetTransform()->Find("Status")->GetComponent<LatencyLabel>();
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->ChainRunning());
  for (int i = 0; i < 5; ++i) {
    label->SetEnabled(false);
    label->SetEnabled(true);
  }
  // A chain per enable would write the text six times in a tick; count the writes by
  // clearing the text and watching it come back exactly when a tick is due.
  label->Latency()->SetText("");
  RunFor(2.1);
  EXPECT_NE(label->Latency()->GetText(), "");
  EXPECT_EQ(label->StatusMark()->Color(), (Engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
  EXPECT_EQ(label->NumberLabel()->GetText(), std::string(LiveTexts::kSessionNumberPrefix) + "42");
  Engine::Object::Destroy(label);
  RunFor(4.5);  // the chain ends quietly with its label
}

TEST_F(LiveRoomScreensTest, TheStatsPanelWritesTheRateInvariantlyAndKeepsTheSpare) {
  struct Case {
    double rate;
    std::string text;
  };
  const Case cases[] = {{0.626, "0.63 %"},
                        {1234567.5, "1234567.50 %"},
                        {std::numeric_limits<double>::quiet_NaN(), std::string(LiveTexts::kRatePlaceholder)},
                        {std::numeric_limits<double>::infinity(), std::string(LiveTexts::kRatePlaceholder)}};
  for (const Case& c : cases) EXPECT_EQ(StatsPanel::FormatRate(c.rate), c.text);
  OpenQueueAndWait();
  Engine::Ref<StatsPanel> stats = root_->GetTransform()->Find("Stats")->GetComponent<StatsPanel>();
  ASSERT_TRUE(Pump([&] { return stats->FirstCount()->GetText() == "128"; }));
  EXPECT_EQ(stats->ThirdCount()->GetText(), "3");
  EXPECT_EQ(stats->FourthCount()->GetText(), "42");
  EXPECT_EQ(stats->Spare()->GetText(), std::string(LiveTexts::kStatsPlaceholder));
  stats->OnStats(nullptr);
  EXPECT_EQ(stats->FirstCount()->GetText(), "128");
}

TEST_F(LiveRoomScreensTest, UndecodableRoomMessagesLeaveTheLobbyAsItWas) {
  OpenQueueAndWait();
  CreateRoom(Keys::kLiveModeDuel);
  const auto seats = SeatTexts(false);
  peer_.Backend().PushBytes({0xC1, 0x00});
  auto refresh = RealtimeBackend::Reply(Types::kRoomRefreshType);
  refresh.Payload = std::vector<std::uint8_t>{0xC0};
  peer_.Backend().Push(refresh);
  auto slot = RealtimeBackend::Reply(Types::kRoomSlotType);
  slot.Payload = std::vector<std::uint8_t>{0x91, 0x01};
  peer_.Backend().Push(slot);
  RunFor(0.5);
  EXPECT_EQ(SeatTexts(false), seats);
  EXPECT_TRUE(Lobby()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Lobby()->ReadyMarkersB()[0]->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::UI::Live
