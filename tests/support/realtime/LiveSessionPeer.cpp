/*
 * Plays the service's end of a live session for tests, on top of a loopback realtime backend.
 * Install registers one handler per request type; a handler decodes the payload, reads or changes
 * the scripted state under mutex_ and returns the replies to send. Session starts from the queue,
 * a room or a ticket go through BeginSessionLocked, which numbers the session and sets up or drops
 * the scripted duel. A second thread, WaiterLoop, turns the configured waits into pushes made
 * without a request. The two paths share room_, duel_ and the deadlines, so methods ending in
 * Locked expect the caller to hold mutex_, and pushes are made after it is released.
 */
#include "tests/support/realtime/LiveSessionPeer.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string_view>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.Models/Wire/ChatTextPayload.h"
#include "Tarv.Models/Wire/IdlePayload.h"
#include "Tarv.Models/Wire/JoinSessionRequest.h"
#include "Tarv.Models/Wire/ParticipantLeftPayload.h"
#include "Tarv.Models/Wire/PresenterTextPayload.h"
#include "Tarv.Models/Wire/ProgressNotice.h"
#include "Tarv.Models/Wire/ProgressReport.h"
#include "Tarv.Models/Wire/ProgressResetPayload.h"
#include "Tarv.Models/Wire/ReadyListPayload.h"
#include "Tarv.Models/Wire/ReadyRequest.h"
#include "Tarv.Models/Wire/RoomOpenRequest.h"
#include "Tarv.Models/Wire/RoomPlaceRequest.h"
#include "Tarv.Models/Wire/RoomSlotPayload.h"
#include "Tarv.Models/Wire/RoomSlotRequest.h"
#include "Tarv.Models/Wire/RoomTargetRequest.h"
#include "Tarv.Models/Wire/RoomTextsPayload.h"
#include "Tarv.Models/Wire/SessionEndedPayload.h"
#include "Tarv.Models/Wire/SharedStatus.h"
#include "Tarv.Models/Wire/StatsPayload.h"
#include "Tarv.Models/Wire/TextPayload.h"
#include "Tarv.UI/Live/LiveTexts.h"

namespace TestSupport {

namespace {

namespace Types = Tarv::Config::ProtocolTexts::Realtime;
namespace Keys = Tarv::Config::KeyTexts;
using Tarv::Models::ParticipantRecord;
using Tarv::Models::RealtimeMessage;
using Tarv::Models::RealtimeReply;
using Tarv::Models::RoomPayload;
using Slots = std::vector<std::shared_ptr<ParticipantRecord>>;

// A request's payload decoded as T; none when it is missing or does not decode.
template <class T>
std::optional<T> RequestPayload(const RealtimeMessage& request) {
  if (!request.Payload || request.Payload->empty()) return std::nullopt;
  try {
    auto record = Engine::FromMsgPack<std::shared_ptr<T>>(*request.Payload);
    // A payload can decode to a null pointer. It counts as missing too, so callers have a single
    // empty case to test.
    if (!record) return std::nullopt;
    return *record;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Copies the request's id into the reply, which ties it to that request. Handlers that use
// RealtimeBackend::Reply directly send a message without that tie, as a push would be.
RealtimeReply Answer(std::string_view type, const RealtimeMessage& request) {
  auto reply = RealtimeBackend::Reply(type);
  reply.RequestId = request.Id;
  return reply;
}

template <class T>
RealtimeReply Answer(std::string_view type, const RealtimeMessage& request, const T& payload) {
  auto reply = RealtimeBackend::Reply(type, payload);
  reply.RequestId = request.Id;
  return reply;
}

// Built on Answer, so a refusal carries the request's id as well. Ok and Error are what set it
// apart from a plain acknowledgement.
RealtimeReply Failure(std::string_view type, const RealtimeMessage& request, std::string error) {
  auto reply = Answer(type, request);
  reply.Ok = false;
  reply.Error = std::move(error);
  return reply;
}

// Creates the side when the payload has none, so the reference can be used at once. This changes
// the room; FindIn takes a const room and skips a missing side instead.
Slots& SideOf(RoomPayload& room, bool sideA) {
  auto& side = sideA ? room.SideA : room.SideB;
  if (!side) side.emplace();
  return *side;
}

// The first empty seat of a side; -1 when it is full.
std::int32_t FirstFree(const Slots& side) {
  for (std::size_t i = 0; i < side.size(); ++i) {
    if (!side[i]) return static_cast<std::int32_t>(i);
  }
  return -1;
}

// Empties the seat instead of erasing it from the vector, because a seat's index is its position
// and the others must not shift. The id also leaves the ready list, while the result tells only
// whether a seat was held.
bool RemoveFrom(RoomPayload& room, std::int64_t id) {
  bool removed = false;
  for (bool sideA : {true, false}) {
    for (auto& seat : SideOf(room, sideA)) {
      if (seat && seat->Id == id) {
        seat.reset();
        removed = true;
      }
    }
  }
  if (room.ReadyIds) std::erase(*room.ReadyIds, id);
  return removed;
}

// Returns the pointer the room itself holds, not a copy. OnMove relies on this when it finds seats
// by comparing pointers.
std::shared_ptr<ParticipantRecord> FindIn(const RoomPayload& room, std::int64_t id) {
  for (const auto* side : {&room.SideA, &room.SideB}) {
    if (!*side) continue;
    for (const auto& seat : **side) {
      if (seat && seat->Id == id) return seat;
    }
  }
  return nullptr;
}

}  // namespace

LiveSessionPeer::LiveSessionPeer(LoopbackBackend& backend, std::string path)
    : realtime_(backend, std::move(path), RealtimeBackend::Opening::WelcomeIdle) {
  realtime_.SetWelcomeParticipant(OwnParticipant());
  Install();
  // The thread starts last, once the welcome participant and the handlers are in place, since
  // WaiterLoop begins to use the shared state right away.
  waiter_ = std::thread([this] { WaiterLoop(); });
}

LiveSessionPeer::~LiveSessionPeer() {
  // First: a message still arriving must not reach the answers of a peer going away.
  realtime_.Detach();
  {
    // Set under the mutex so that WaiterLoop cannot test the flag, miss the notification and then
    // go to sleep for good.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // The loop uses this object's members, so it must have finished before they are destroyed.
  // Destroying a std::thread that is still joinable would also end the process.
  if (waiter_.joinable()) waiter_.join();
}

// ---- records

ParticipantRecord LiveSessionPeer::Member(std::int64_t id, std::string name, std::int32_t level) {
  // Both id texts derive from the number: id 7 gives Text6 "7" and Text9 "#7".
  ParticipantRecord member;
  member.Id = id;
  member.Text1 = std::move(name);  // name
  member.Int2 = level;             // level
  member.Text6 = std::to_string(id);          // member id text
  member.Text9 = "#" + std::to_string(id);    // display id text
  member.KindText = std::string(Keys::kLiveUnitKind);
  return member;
}

ParticipantRecord LiveSessionPeer::OwnParticipant() {
  ParticipantRecord own = Member(kOwnId, kOwnName, kOwnLevel);
  // The own party, one group a member (id, role, action levels): the lead's item grants four
  // actions, the side item three; the content carries both (content/battles/live_party).
  const auto group = [](std::string id, std::string_view role,
                        std::vector<std::pair<std::string, std::int32_t>> levels) {
    auto made = std::make_shared<Tarv::Models::ParticipantGroup>();
    made->Text0 = std::move(id);
    made->Text1 = std::string(role);
    made->Entries.emplace();
    for (auto& [key, level] : levels) {
      made->Entries->push_back(
          std::make_shared<Tarv::Models::ParticipantGroupEntry>(Tarv::Models::ParticipantGroupEntry{key, level}));
    }
    return made;
  };
  own.Groups.emplace();
  own.Groups->push_back(group(kLeadMemberId, Tarv::DataGame::DataGameTexts::kMainItemKind,
                              {{"live_cleave", 2}, {"live_rally", 1}, {"live_guard", 1}, {"live_roar", 1}}));
  own.Groups->push_back(group(kSideMemberId, Tarv::DataGame::DataGameTexts::kSideItemKind,
                              {{"live_bolt", 1}, {"live_spark", 1}, {"live_echo", 1}}));
  return own;
}

// Seats on one side, not in the whole room: the capacities 2, 4 and 6 in ListedRooms are twice the
// 1, 2 and 3 returned here. An unknown or empty mode counts as one seat a side.
std::int32_t LiveSessionPeer::SeatsOf(const std::string& mode) {
  if (mode == Keys::kLiveModeTeamFour) return 2;
  if (mode == Keys::kLiveModeTeamSix) return 3;
  return 1;
}

// Built afresh on each call, so joining a listed room does not alter what the next list request
// shows. OnRoomJoin looks rooms up in this same list, which keeps the two in step.
std::vector<Tarv::Models::RoomListEntry> LiveSessionPeer::ListedRooms() {
  auto item = [](std::string name, std::int32_t level) {
    auto entry = std::make_shared<Tarv::Models::RoomListItem>();
    entry->Text0 = std::move(name);
    entry->Int1 = level;
    return entry;
  };
  auto room = [](std::string id, std::string_view mode, std::int32_t capacity, bool locked) {
    Tarv::Models::RoomListEntry entry;
    entry.Text0 = std::move(id);
    entry.Text3 = std::string(mode);
    entry.Int4 = capacity;
    entry.Flag5 = locked;
    entry.ItemsA.emplace();
    entry.ItemsB.emplace();
    return entry;
  };
  auto duel = room(kOpenRoomId, Keys::kLiveModeDuel, 2, false);
  duel.ItemsA->push_back(item("Wren", 4));
  auto locked = room(kLockedRoomId, Keys::kLiveModeTeamFour, 4, true);
  locked.ItemsA->push_back(item("Moss", 7));
  locked.ItemsB->push_back(item("Ash", 6));
  auto full = room(kFullRoomId, Keys::kLiveModeTeamSix, 6, false);
  // Three names a side fill all six seats, so a join finds no free seat and gets "room_full".
  // Watching takes no seat and still succeeds.
  for (const char* name : {"Fen", "Sol", "Ivo"}) full.ItemsA->push_back(item(name, 10));
  for (const char* name : {"Ada", "Bex", "Cal"}) full.ItemsB->push_back(item(name, 11));
  return {duel, locked, full};
}

// ---- script

void LiveSessionPeer::SetMemberJoinsCreatedRoom(bool joins) {
  std::lock_guard lock(mutex_);
  memberJoinsCreatedRoom_ = joins;
}

void LiveSessionPeer::SetQueueWait(std::optional<std::chrono::milliseconds> wait) {
  // Read when a queue request arrives, so a change does not move a match already scheduled. With
  // no value the search stays open until MatchQueue is called or the client leaves the queue.
  std::lock_guard lock(mutex_);
  queueWait_ = wait;
}

void LiveSessionPeer::SetWatchStartWait(std::optional<std::chrono::milliseconds> wait) {
  // Read when a watch request is accepted; without a value a watched room does not start by
  // itself.
  std::lock_guard lock(mutex_);
  watchStartWait_ = wait;
}

void LiveSessionPeer::FailNext(const std::string& requestType, std::string error) {
  std::lock_guard lock(mutex_);
  // Each entry refuses one request. Two entries for the same type are used up in the order they
  // were added, and entries for other types wait for their own request.
  failures_.emplace_back(requestType, std::move(error));
}

void LiveSessionPeer::SetBoardSidesResponder(RealtimeBackend::Responder responder) {
  std::lock_guard lock(mutex_);
  // Takes the place of the scripted duel's answers to board requests. An empty responder hands
  // them back to OnDuelAction.
  boardSides_ = std::move(responder);
}

bool LiveSessionPeer::Searching() const {
  std::lock_guard lock(mutex_);
  return searching_;
}

// The payload is copied under the lock, but its seats are shared pointers, so the copy still
// refers to the same participant records as the room.
std::optional<RoomPayload> LiveSessionPeer::Room() const {
  std::lock_guard lock(mutex_);
  return room_;
}

// Builds the payload without starting a session. Repeated calls give the same SessionId, the one
// the next session will get.
Tarv::Models::SessionJoinedPayload LiveSessionPeer::BuildSessionJoined() const {
  std::lock_guard lock(mutex_);
  return BuildSessionJoinedLocked();
}

// The caller must hold mutex_. The participants come from room_, so a caller that ends the room
// has to build the payload first.
Tarv::Models::SessionJoinedPayload LiveSessionPeer::BuildSessionJoinedLocked() const {
  Tarv::Models::SessionJoinedPayload joined;
  joined.SideA.emplace();
  joined.SideB.emplace();
  if (room_) {
    for (bool sideA : {true, false}) {
      const auto& from = sideA ? room_->SideA : room_->SideB;
      auto& to = sideA ? *joined.SideA : *joined.SideB;
      if (!from) continue;
      for (const auto& seat : *from) {
        // Copies the record, so changes made to the session's participants do not reach the room's
        // seats. Empty seats are skipped: a side with one of its two seats taken yields a list of
        // one.
        if (seat) to.push_back(std::make_shared<ParticipantRecord>(*seat));
      }
    }
  }
  // Nobody is seated when there is no room, as in a queue match, so a default pair stands in. It
  // is used only when both sides are empty; a room with one empty side keeps it empty.
  if (joined.SideA->empty() && joined.SideB->empty()) {
    joined.SideA->push_back(std::make_shared<ParticipantRecord>(OwnParticipant()));
    joined.SideB->push_back(
        std::make_shared<ParticipantRecord>(Member(kMemberId, kMemberName, kMemberLevel)));
  }
  joined.Text3 = std::to_string(kOwnId);       // own member id text
  joined.Text7 = std::string(Keys::kLiveStageKey);  // stage key
  joined.SessionId = "live-" + std::to_string(sessions_ + 1);
  joined.Status = std::make_shared<Tarv::Models::SharedStatus>();  // the initial turn
  joined.Status->Text0 = std::string(Keys::kMainActionKeys[0].DefinitionKey);
  joined.Status->Flag1 = false;  // used
  joined.Status->Int2 = 0;       // cooldown
  joined.Status->Flag3 = true;   // can act
  return joined;
}

// The caller must hold mutex_. The payload is built before the counter goes up: with sessions_ at
// 0 the session is "live-1" and the counter becomes 1, so the next one is "live-2".
Tarv::Models::SessionJoinedPayload LiveSessionPeer::BeginSessionLocked() {
  auto joined = BuildSessionJoinedLocked();
  ++sessions_;
  // Ends any ticket flow, so the next client signal does not bring a set-up round. OnJoinSession
  // turns the flag back on after this call.
  flowSession_ = false;
  // The duel takes its participants from the same payload the client receives. With scripting off,
  // a duel left from an earlier session is dropped.
  if (duelOn_) {
    duel_.emplace(joined);
  } else {
    duel_.reset();
  }
  return joined;
}

// Takes effect when the next session begins or when a ticket session's set-up rounds run out; a
// duel that already exists is left as it is.
void LiveSessionPeer::SetScriptedDuel(bool on) {
  std::lock_guard lock(mutex_);
  duelOn_ = on;
}

std::optional<ScriptedDuel> LiveSessionPeer::Duel() const {
  std::lock_guard lock(mutex_);
  return duel_;
}

// Counted from the start of a watched room's session, and used only while the scripted duel is on.
void LiveSessionPeer::SetWatchBattleWait(std::optional<std::chrono::milliseconds> wait) {
  std::lock_guard lock(mutex_);
  watchBattleWait_ = wait;
}

// Takes the same path as the client's own signal, so in a ticket session with rounds left it
// pushes the next round and not the battle. OnClientReady has released the mutex by the time the
// replies are pushed.
void LiveSessionPeer::StartDuel() {
  for (const auto& reply : OnClientReady()) realtime_.Push(reply);
}

LiveSessionPeer::Replies LiveSessionPeer::OnClientReady() {
  std::lock_guard lock(mutex_);
  // One signal brings one round. flowNextRound_ runs from 0 to kFlowRounds - 1 here, and the
  // signal after the last round reaches the next branch, which begins the battle.
  if (flowSession_ && flowNextRound_ < kFlowRounds) {
    return {RealtimeBackend::Reply(Types::kParticipantListType, FlowRound(flowNextRound_++))};
  }
  if (flowSession_ && flowNextRound_ == kFlowRounds) {
    // Moves the counter past kFlowRounds so this branch runs once. Otherwise a repeated signal
    // would replace the running duel with a new one.
    ++flowNextRound_;
    // The battle is fought against the units the last round set.
    auto joined = flowJoined_;
    joined.SideB = FlowRound(kFlowRounds - 1).Participants;
    if (duelOn_) duel_.emplace(joined);
  }
  return duel_ ? duel_->Start() : Replies{};
}

// Rounds count from 0, and Int1 carries the total. Round 0 brings the first opponent, any later
// round the second.
Tarv::Models::ParticipantListPayload LiveSessionPeer::FlowRound(std::int32_t round) {
  auto unit = [](std::int64_t id, const char* name, std::int32_t level) {
    auto member = std::make_shared<ParticipantRecord>(Member(id, name, level));
    member->ContentKey = std::string(Keys::kLiveStageKey);  // the unit's content: the stage's
    member->Text17 = std::string(Tarv::UI::Live::LiveTexts::kHudOpponentStatus);
    return member;
  };
  Tarv::Models::ParticipantListPayload payload;
  payload.Int0 = round;
  payload.Int1 = kFlowRounds;
  payload.Participants.emplace();
  if (round == 0) {
    payload.Participants->push_back(unit(kMemberId, kMemberName, kMemberLevel));
  } else {
    payload.Participants->push_back(unit(kSecondOpponentId, kSecondOpponentName, kSecondOpponentLevel));
  }
  return payload;
}

// Starts a ticket session: the session goes out first, then the set-up rounds come one per client
// signal, and the duel is created after them.
LiveSessionPeer::Replies LiveSessionPeer::OnJoinSession(const RealtimeMessage& request) {
  const auto join = RequestPayload<Tarv::Models::JoinSessionRequest>(request);
  std::lock_guard lock(mutex_);
  if (!join || !join->SessionId || join->SessionId->empty()) {
    return {Failure(Types::kJoinSessionType, request, std::string(Keys::kLiveTicketCodeC))};
  }
  // Cleared before the session is built, so that the own side is the default participant and not
  // whoever sat in an earlier room.
  room_.reset();
  auto joined = BeginSessionLocked();
  // A ticket session is fought against the units its last set-up round brings: the session
  // names that opponent, so the matchup and the board show one name.
  joined.SideB = FlowRound(kFlowRounds - 1).Participants;
  // The session's opponent is the one the service names as such.
  for (auto& member : *joined.SideB) {
    if (member) member->Text17 = std::string(Tarv::UI::Live::LiveTexts::kHudOpponentStatus);
  }
  // BeginSessionLocked may just have created a duel, but here the battle has to wait for the
  // rounds. OnClientReady creates it later from flowJoined_, with the last round's units.
  duel_.reset();
  flowSession_ = true;
  flowNextRound_ = 0;
  flowJoined_ = joined;
  // The session is the join's answer: only a refusal answers the request itself.
  return {RealtimeBackend::Reply(Types::kSessionJoinedType, joined)};
}

LiveSessionPeer::Replies LiveSessionPeer::OnDuelAction(const RealtimeMessage& request) {
  std::lock_guard lock(mutex_);
  return duel_ ? duel_->Act(request) : Replies{};
}

// ---- pushes

void LiveSessionPeer::MatchQueue() {
  Tarv::Models::SessionJoinedPayload joined;
  {
    std::lock_guard lock(mutex_);
    searching_ = false;
    // Cancels a match still scheduled, so a direct call is not followed by a second, timed one for
    // the same search.
    matchAt_.reset();
    joined = BeginSessionLocked();
  }
  // Pushed outside the lock's scope, so handlers on other threads are not held up by mutex_ during
  // the push.
  realtime_.Push(RealtimeBackend::Reply(Types::kSessionJoinedType, joined));
}

// Leaves room_ in place, unlike OnConfirm. WaiterLoop later checks room_ to decide whether a
// watched battle goes on.
void LiveSessionPeer::StartRoomSession() {
  Tarv::Models::SessionJoinedPayload joined;
  {
    std::lock_guard lock(mutex_);
    joined = BeginSessionLocked();
  }
  realtime_.Push(RealtimeBackend::Reply(Types::kSessionJoinedType, joined));
}

void LiveSessionPeer::PushMemberProgress(std::int64_t memberId, const std::string& state,
                                         std::int32_t percent) {
  realtime_.Push(RealtimeBackend::Reply(Types::kProgressType,
                                        Tarv::Models::ProgressNotice{memberId, state, percent}));
}

void LiveSessionPeer::PushParticipantList(const Tarv::Models::ParticipantListPayload& payload) {
  realtime_.Push(RealtimeBackend::Reply(Types::kParticipantListType, payload));
}

void LiveSessionPeer::PushSessionEnded(const std::string& result, const std::string& detail,
                                       std::int32_t value) {
  realtime_.Push(RealtimeBackend::Reply(Types::kSessionEndedType,
                                        Tarv::Models::SessionEndedPayload{result, detail, value}));
}

void LiveSessionPeer::PushSessionError(const std::string& code) {
  realtime_.Push(RealtimeBackend::Reply(Types::kProgressResetType,
                                        Tarv::Models::ProgressResetPayload{code}));
}

void LiveSessionPeer::PushRoomCleared() {
  {
    std::lock_guard lock(mutex_);
    // Dropped before the push, so Room() is already empty when the client handles the message.
    room_.reset();
  }
  realtime_.Push(RealtimeBackend::Reply(Types::kRoomClearedType));
}

void LiveSessionPeer::PushRoomClosed() {
  {
    std::lock_guard lock(mutex_);
    room_.reset();
  }
  realtime_.Push(RealtimeBackend::Reply(Types::kRoomClosedType));
}

// ---- answers

void LiveSessionPeer::Install() {
  auto on = [this](std::string_view type, auto handler) {
    // A scripted failure is looked for before the handler runs, so a refused request changes no
    // room, queue or duel state. The handlers capture this, which is why the destructor detaches
    // the backend first.
    realtime_.Respond(std::string(type), [this, type, handler](const RealtimeMessage& request) {
      if (auto failure = TakeFailure(request)) return Replies{*failure};
      return handler(request);
    });
  };
  on(Types::kStatsType, [](const RealtimeMessage& request) {
    return Replies{Answer(Types::kStatsType, request,
                          Tarv::Models::StatsPayload{128, 14, 3, 0.625, 42})};
  });
  on(Types::kRoomListType, [](const RealtimeMessage& request) {
    Tarv::Models::RoomListPayload list;
    list.Entries.emplace();
    for (auto& entry : ListedRooms()) {
      list.Entries->push_back(std::make_shared<Tarv::Models::RoomListEntry>(std::move(entry)));
    }
    return Replies{Answer(Types::kRoomListType, request, list)};
  });
  on(Types::kRoomOpenType, [this](const RealtimeMessage& r) { return OnRoomOpen(r); });
  on(Types::kRoomSlotType, [this](const RealtimeMessage& r) { return OnRoomJoin(r, false); });
  on(Types::kRoomSlotAltType, [this](const RealtimeMessage& r) { return OnRoomJoin(r, true); });
  on(Types::kRoomLeaveType, [this](const RealtimeMessage&) { return OnRoomLeave(); });
  on(Types::kRoomReadyType, [this](const RealtimeMessage& r) { return OnReady(r); });
  on(Types::kRoomConfirmType, [this](const RealtimeMessage& r) { return OnConfirm(r); });
  on(Types::kChatType, [this](const RealtimeMessage& r) { return OnChat(r); });
  on(Types::kTextLineType, [this](const RealtimeMessage& r) { return OnTextLine(r); });
  on(Types::kRoomTargetType, [this](const RealtimeMessage& r) { return OnKick(r); });
  on(Types::kRoomPlaceType, [this](const RealtimeMessage& r) { return OnMove(r); });
  on(Types::kQueueJoinType, [this](const RealtimeMessage&) { return OnQueueJoin(); });
  on(Types::kQueueLeaveType, [this](const RealtimeMessage&) { return OnQueueLeave(); });
  on(Types::kProgressType, [this](const RealtimeMessage& r) { return OnProgress(r); });
  on(Types::kProbeType, [](const RealtimeMessage& request) {
    return Replies{Answer(Types::kProbeType, request)};
  });
  on(Types::kJoinSessionType, [this](const RealtimeMessage& r) { return OnJoinSession(r); });
  on(Types::kBoardSidesType, [this](const RealtimeMessage& request) {
    RealtimeBackend::Responder responder;
    {
      std::lock_guard lock(mutex_);
      // Copied under the lock and called without it: OnDuelAction takes mutex_ itself, and a
      // test's responder may call methods of this class that do the same.
      responder = boardSides_;
    }
    return responder ? responder(request) : OnDuelAction(request);
  });
  on(Types::kClientSignalAType, [this](const RealtimeMessage&) { return OnClientReady(); });
  on(Types::kPresenterTextType, [this](const RealtimeMessage& request) {
    const auto chosen = RequestPayload<Tarv::Models::PresenterTextPayload>(request);
    std::lock_guard lock(mutex_);
    // Only records the choice in the duel. Nothing is sent back, and without a duel or a text the
    // request has no effect.
    if (duel_ && chosen && chosen->Text) duel_->Choose(*chosen->Text);
    return Replies{};
  });
}

std::optional<RealtimeReply> LiveSessionPeer::TakeFailure(const RealtimeMessage& request) {
  std::lock_guard lock(mutex_);
  const std::string type = request.Type.value_or("");
  auto found = std::find_if(failures_.begin(), failures_.end(),
                            [&](const auto& failure) { return failure.first == type; });
  if (found == failures_.end()) return std::nullopt;
  // The reply is made before the erase, because the error text belongs to the entry being removed.
  auto reply = Failure(type, request, found->second);
  failures_.erase(found);
  return reply;
}

// Opens a room with the own participant on side A, seat 0. One room at a time: a second request is
// refused until the first room is left, cleared or started.
LiveSessionPeer::Replies LiveSessionPeer::OnRoomOpen(const RealtimeMessage& request) {
  const auto open = RequestPayload<Tarv::Models::RoomOpenRequest>(request);
  std::lock_guard lock(mutex_);
  if (room_) return {Failure(Types::kRoomOpenType, request, "already_in_room")};
  // A missing or empty mode becomes a duel. An unknown mode is kept as Detail, but SeatsOf gives
  // it one seat a side.
  const std::string mode = open && open->TextA && !open->TextA->empty()
                               ? *open->TextA
                               : std::string(Keys::kLiveModeDuel);
  const std::int32_t seats = SeatsOf(mode);
  char id[16];
  // The counter rises only for rooms really opened and has at least two digits, so the third id
  // ends in "03". snprintf cuts the text to the buffer, terminator included.
  std::snprintf(id, sizeof id, "%s%02d", kCreatedRoomPrefix, ++createdRooms_);
  RoomPayload room;
  room.RoomId = std::string(id);
  room.Label = std::string(id);
  room.Detail = mode;
  room.OwnerId = kOwnId;
  room.SideA = Slots(static_cast<std::size_t>(seats));
  room.SideB = Slots(static_cast<std::size_t>(seats));
  (*room.SideA)[0] = std::make_shared<ParticipantRecord>(OwnParticipant());
  room.Texts.emplace();
  // The service counts the room's owner as ready: the owner starts, the others ready up.
  room.ReadyIds = std::vector<std::int64_t>{kOwnId};
  room_ = room;
  // Built from the local room, while the steps below edit room_. The client therefore first gets
  // the room with its owner alone, then the seat, the texts and the ready list as separate
  // messages in that order.
  Replies replies{Answer(Types::kRoomOpenType, request, room)};
  if (memberJoinsCreatedRoom_) {
    auto member = std::make_shared<ParticipantRecord>(Member(kMemberId, kMemberName, kMemberLevel));
    (*room_->SideB)[0] = member;
    replies.push_back(RealtimeBackend::Reply(
        Types::kRoomSlotType, Tarv::Models::RoomSlotPayload{std::string(Types::kSideB), 0, member}));
    room_->Texts->push_back(std::string(kMemberHello));
    replies.push_back(RealtimeBackend::Reply(Types::kRoomTextsType,
                                             Tarv::Models::RoomTextsPayload{room_->Texts}));
    room_->ReadyIds->push_back(kMemberId);
    replies.push_back(RealtimeBackend::Reply(Types::kRoomReadyType,
                                             Tarv::Models::ReadyListPayload{room_->ReadyIds}));
  }
  return replies;
}

// Joins or watches a listed room. Refusals use the request's own type, while success is a
// kRoomJoinedType answer in both cases.
LiveSessionPeer::Replies LiveSessionPeer::OnRoomJoin(const RealtimeMessage& request, bool watch) {
  const std::string_view type = watch ? Types::kRoomSlotAltType : Types::kRoomSlotType;
  const auto slot = RequestPayload<Tarv::Models::RoomSlotRequest>(request);
  const std::string roomId = slot ? slot->TextA.value_or("") : std::string();
  const std::string password = slot ? slot->TextB.value_or("") : std::string();
  std::lock_guard lock(mutex_);
  if (room_) return {Failure(type, request, "already_in_room")};
  for (const auto& listed : ListedRooms()) {
    if (listed.Text0 != roomId) continue;
    // The password matters only for a locked room; one sent for an open room is ignored.
    if (listed.Flag5 && password != kLockedPassword) {
      return {Failure(type, request, std::string(Keys::kLiveWrongPasswordCode))};
    }
    const std::int32_t seats = SeatsOf(listed.Text3.value_or(""));
    RoomPayload room;
    room.RoomId = roomId;
    room.Label = roomId;
    room.Detail = listed.Text3;
    room.SideA = Slots(static_cast<std::size_t>(seats));
    room.SideB = Slots(static_cast<std::size_t>(seats));
    room.Texts.emplace();
    room.ReadyIds.emplace();
    room.RoomFlag = watch;
    // Ids run on from side A to side B: the full room gets 100 to 102 on A and 103 to 105 on B.
    std::int64_t nextId = 100;
    for (bool sideA : {true, false}) {
      const auto& items = sideA ? listed.ItemsA : listed.ItemsB;
      auto& side = SideOf(room, sideA);
      // Stops at the shorter of the two lists, so listed participants can never be written past
      // the seats the mode provides.
      for (std::size_t i = 0; items && i < items->size() && i < side.size(); ++i) {
        const auto& item = (*items)[i];
        side[i] = std::make_shared<ParticipantRecord>(
            Member(nextId++, item ? item->Text0.value_or("") : std::string(), item ? item->Int1 : 0));
      }
    }
    room.OwnerId = (*room.SideA)[0] ? (*room.SideA)[0]->Id : 0;
    if (!watch) {
      // Side A is tried before side B. In the duel room "Wren" holds A's only seat, so the own
      // participant sits on B; in the locked room it takes A's second seat.
      std::int32_t seat = FirstFree(*room.SideA);
      bool sideA = seat >= 0;
      if (!sideA) seat = FirstFree(*room.SideB);
      // Returns before room_ is assigned, so after a refused join the peer is still in no room and
      // can join another.
      if (seat < 0) return {Failure(type, request, "room_full")};
      SideOf(room, sideA)[static_cast<std::size_t>(seat)] =
          std::make_shared<ParticipantRecord>(OwnParticipant());
    }
    room_ = room;
    if (watch && watchStartWait_) {
      watchStartAt_ = std::chrono::steady_clock::now() + *watchStartWait_;
      // The waiter may be asleep without a deadline or waiting for a later one, so it must wake to
      // take the new time into account.
      wake_.notify_all();
    }
    return {Answer(Types::kRoomJoinedType, request, room)};
  }
  return {Failure(type, request, "room_not_found")};
}

// Cancels the watched room's timers along with the room. The waiter needs no wake-up: if it wakes
// at an old deadline it finds nothing due and sleeps again.
LiveSessionPeer::Replies LiveSessionPeer::OnRoomLeave() {
  std::lock_guard lock(mutex_);
  room_.reset();
  watchStartAt_.reset();
  watchBattleAt_.reset();
  watchRoundAt_.reset();
  return {};
}

LiveSessionPeer::Replies LiveSessionPeer::OnReady(const RealtimeMessage& request) {
  const auto ready = RequestPayload<Tarv::Models::ReadyRequest>(request);
  std::lock_guard lock(mutex_);
  if (!room_) return {Failure(Types::kRoomReadyType, request, "not_in_room")};
  auto& ids = *room_->ReadyIds;
  // Erased first so that being ready twice does not list the id twice. From own and member, a
  // ready request gives member, own; a missing payload counts as not ready.
  std::erase(ids, kOwnId);
  if (ready && ready->Ready) ids.push_back(kOwnId);
  return {RealtimeBackend::Reply(Types::kRoomReadyType, Tarv::Models::ReadyListPayload{ids})};
}

LiveSessionPeer::Replies LiveSessionPeer::OnConfirm(const RealtimeMessage& request) {
  std::lock_guard lock(mutex_);
  if (!room_) return {Failure(Types::kRoomConfirmType, request, "not_in_room")};
  if (room_->OwnerId != kOwnId) return {Failure(Types::kRoomConfirmType, request, "not_room_owner")};
  // Must come before the reset, since the session's participants are read from room_. The ready
  // list is not consulted, so the owner can start at any time.
  auto joined = BeginSessionLocked();
  room_.reset();
  return {RealtimeBackend::Reply(Types::kSessionJoinedType, joined)};
}

LiveSessionPeer::Replies LiveSessionPeer::OnChat(const RealtimeMessage& request) {
  const auto chat = RequestPayload<Tarv::Models::ChatTextPayload>(request);
  std::lock_guard lock(mutex_);
  if (!room_) return {Failure(Types::kChatType, request, "not_in_room")};
  if (!chat || !chat->Text || chat->Text->empty()) {
    return {Failure(Types::kChatType, request, "text_empty")};
  }
  room_->Texts->push_back(std::string(kOwnName) + ": " + *chat->Text);
  // Two messages: the acknowledgement tied to the request, then the room's whole text list with
  // the new line at its end.
  return {Answer(Types::kChatType, request),
          RealtimeBackend::Reply(Types::kRoomTextsType, Tarv::Models::RoomTextsPayload{room_->Texts})};
}

// Uses no shared state, so it takes no lock and works outside a room too. A request without a text
// is dropped silently.
LiveSessionPeer::Replies LiveSessionPeer::OnTextLine(const RealtimeMessage& request) {
  const auto line = RequestPayload<Tarv::Models::TextPayload>(request);
  if (!line || !line->Text) return {};
  return {RealtimeBackend::Reply(Types::kTextLineType,
                                 Tarv::Models::TextPayload{std::string(kOwnName) + ": " + *line->Text})};
}

LiveSessionPeer::Replies LiveSessionPeer::OnKick(const RealtimeMessage& request) {
  const auto target = RequestPayload<Tarv::Models::RoomTargetRequest>(request);
  std::lock_guard lock(mutex_);
  if (!room_) return {Failure(Types::kRoomTargetType, request, "not_in_room")};
  if (room_->OwnerId != kOwnId) return {Failure(Types::kRoomTargetType, request, "not_room_owner")};
  // A payload that is missing or does not decode gets the same refusal as naming oneself.
  if (!target || target->ParticipantId == kOwnId) {
    return {Failure(Types::kRoomTargetType, request, "target_self")};
  }
  if (!RemoveFrom(*room_, target->ParticipantId)) {
    return {Failure(Types::kRoomTargetType, request, "participant_not_found")};
  }
  return {RealtimeBackend::Reply(Types::kRoomLeaveType,
                                 Tarv::Models::ParticipantLeftPayload{target->ParticipantId})};
}

LiveSessionPeer::Replies LiveSessionPeer::OnMove(const RealtimeMessage& request) {
  const auto place = RequestPayload<Tarv::Models::RoomPlaceRequest>(request);
  std::lock_guard lock(mutex_);
  if (!room_) return {Failure(Types::kRoomPlaceType, request, "not_in_room")};
  if (room_->OwnerId != kOwnId) return {Failure(Types::kRoomPlaceType, request, "not_room_owner")};
  if (!place) return {Failure(Types::kRoomPlaceType, request, "invalid_payload")};
  auto moving = FindIn(*room_, place->ParticipantId);
  if (!moving) return {Failure(Types::kRoomPlaceType, request, "participant_not_found")};
  // Anything but kSideA, a missing side included, means side B.
  const bool toA = place->Side.value_or("") == Types::kSideA;
  auto& side = SideOf(*room_, toA);
  // The index is checked even when SecondId names the target, so a swap request also needs a valid
  // SlotIndex.
  if (place->SlotIndex < 0 || static_cast<std::size_t>(place->SlotIndex) >= side.size()) {
    return {Failure(Types::kRoomPlaceType, request, "slot_out_of_range")};
  }
  // A move names its target either by the occupant it swaps with (SecondId) or, onto an
  // empty seat, by the seat's index.
  std::shared_ptr<ParticipantRecord> occupant;
  std::size_t target = static_cast<std::size_t>(place->SlotIndex);
  if (place->SecondId != 0) {
    occupant = FindIn(*room_, place->SecondId);
    if (!occupant) return {Failure(Types::kRoomPlaceType, request, "participant_not_found")};
    for (std::size_t i = 0; i < side.size(); ++i) {
      // When the named occupant sits on the chosen side, its real seat replaces SlotIndex.
      if (side[i] == occupant) target = i;
    }
  } else {
    occupant = side[target];
  }
  // The mover's old seat gets the occupant first, then the target gets the mover. With P and Q in
  // seats 0 and 1, moving P to 1 gives Q, Q and then Q, P. If seat 1 is empty, seat 0 ends up
  // empty. In the opposite order this loop would also match the new seat and undo the move.
  for (bool sideA : {true, false}) {
    for (auto& seat : SideOf(*room_, sideA)) {
      if (seat == moving) seat = occupant;
    }
  }
  side[target] = moving;
  return {RealtimeBackend::Reply(Types::kRoomRefreshType, *room_)};
}

LiveSessionPeer::Replies LiveSessionPeer::OnQueueJoin() {
  {
    std::lock_guard lock(mutex_);
    searching_ = true;
    // Without a configured wait no deadline is set, and the search lasts until MatchQueue or a
    // leave request.
    if (queueWait_) matchAt_ = std::chrono::steady_clock::now() + *queueWait_;
  }
  wake_.notify_all();
  return {};
}

LiveSessionPeer::Replies LiveSessionPeer::OnQueueLeave() {
  std::lock_guard lock(mutex_);
  searching_ = false;
  matchAt_.reset();
  return {};
}

LiveSessionPeer::Replies LiveSessionPeer::OnProgress(const RealtimeMessage& request) {
  const auto report = RequestPayload<Tarv::Models::ProgressReport>(request);
  if (!report) return {};
  // The other side keeps pace: the member reports what the player reported.
  return {RealtimeBackend::Reply(Types::kProgressType,
                                 Tarv::Models::ProgressNotice{kMemberId, report->State, report->Pct})};
}

// Holds mutex_ except while waiting and while pushing. Each pass works out the nearest deadline
// anew, so handlers may set or clear deadlines at any time.
void LiveSessionPeer::WaiterLoop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // The earliest of the queue's match, the watched room's start and its battle's start.
    std::optional<std::chrono::steady_clock::time_point> next = matchAt_;
    if (watchStartAt_ && (!next || *watchStartAt_ < *next)) next = watchStartAt_;
    if (watchBattleAt_ && (!next || *watchBattleAt_ < *next)) next = watchBattleAt_;
    if (watchRoundAt_ && (!next || *watchRoundAt_ < *next)) next = watchRoundAt_;
    if (!next) {
      wake_.wait(lock);
      continue;
    }
    // An early wake means a deadline may have been added or the peer is stopping, so the loop
    // starts over. Only a real timeout goes on to the checks below.
    if (wake_.wait_until(lock, *next) != std::cv_status::timeout) continue;
    // Taken once for the whole pass, so several deadlines can fire together, in the order of the
    // checks below.
    const auto now = std::chrono::steady_clock::now();
    if (matchAt_ && now >= *matchAt_) {
      // MatchQueue takes mutex_ itself, and it also clears matchAt_, so the deadline does not fire
      // again.
      lock.unlock();
      MatchQueue();
      lock.lock();
    }
    if (watchStartAt_ && now >= *watchStartAt_) {
      // Cleared before the lock is released; a deadline left in the past would fire on each pass.
      watchStartAt_.reset();
      lock.unlock();
      StartRoomSession();
      lock.lock();
      // Measured from this pass's now. With a wait of 0 the battle is due at once, and the next
      // check starts it in the same pass.
      if (duelOn_ && watchBattleWait_) watchBattleAt_ = now + *watchBattleWait_;
    }
    if (watchBattleAt_ && now >= *watchBattleAt_) {
      watchBattleAt_.reset();
      lock.unlock();
      StartDuel();
      lock.lock();
      // Own rounds are scheduled only for a duel that did start; without one the watched session
      // stays quiet.
      if (duel_ && duel_->Started()) watchRoundAt_ = now + kWatchRoundWait;
    }
    if (watchRoundAt_ && now >= *watchRoundAt_) {
      watchRoundAt_.reset();
      // The round and the ended state are read under the lock, and the replies are pushed after it
      // is released.
      Replies round = duel_ ? duel_->PlayOwnRound() : Replies{};
      const bool more = duel_ && !duel_->Ended();
      lock.unlock();
      for (const auto& reply : round) realtime_.Push(reply);
      lock.lock();
      // room_ is looked at again because the client may have left during the push. The next round
      // is timed from after the push, so slow delivery does not shorten the gap.
      if (more && room_) watchRoundAt_ = std::chrono::steady_clock::now() + kWatchRoundWait;
    }
  }
}

}  // namespace TestSupport
