#pragma once
// The realtime service as one statefully scripted peer on RealtimeBackend: the welcome with
// the player's own participant and the idle message, stats, a room list, room creation,
// joining and watching a room (listed rooms, locked ones by password), leaving, a second
// scripted member who joins the player's new room, says hello and readies, the ready list,
// room chat, kicks and moves, the match queue (matched after a scripted wait, or when the
// test says so), the session-joined record (both sides, the own member id text, the stage
// key, the initial turn), others' progress, probe replies, session ends, error records,
// closes and drops. Board sides and board set-up rounds are answered by responders a test
// or a later script installs (SetBoardSidesResponder, PushParticipantList), or, with the
// scripted duel on, each session's battle is played by a ScriptedDuel: it starts when the
// client says it is ready (signal A) and answers the player's actions and target choices.
// A ticket join (the flow's) is answered with a session of the player against the member; the
// client's ready signal is answered with board set-up round 0, its acknowledgement with round
// 1 (another opponent), and the second acknowledgement starts the duel against that round's
// units. An empty ticket is refused with ticket code C.
// Owned by: a test (or the local backend program), next to its LoopbackBackend.
// Thread: public methods from any thread; the requests are answered on the server thread,
// a timed queue match on the peer's own waiter thread (joined by the destructor).

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Tarv.Models/Wire/ParticipantListPayload.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/RealtimeMessage.h"
#include "Tarv.Models/Wire/RealtimeReply.h"
#include "Tarv.Models/Wire/RoomListPayload.h"
#include "Tarv.Models/Wire/RoomPayload.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/realtime/RealtimeBackend.h"
#include "tests/support/realtime/ScriptedDuel.h"

namespace TestSupport {

class LiveSessionPeer {
 public:
  // The player's own participant and the scripted second member.
  static constexpr std::int64_t kOwnId = RealtimeBackend::kOwnParticipantId;
  static constexpr const char* kOwnName = "Demo Player";
  static constexpr std::int32_t kOwnLevel = 12;
  // The own party's two members: the lead (the main item's role) and a side member.
  static constexpr const char* kLeadMemberId = "live_lead";
  static constexpr const char* kSideMemberId = "live_side";
  static constexpr std::int64_t kMemberId = 8;
  static constexpr const char* kMemberName = "Rook";
  static constexpr std::int32_t kMemberLevel = 9;
  static constexpr const char* kMemberHello = "Rook: hello, ready when you are";
  // The listed rooms: an open duel, a locked four-member room (password kLockedPassword) and
  // a full six-member room.
  static constexpr const char* kOpenRoomId = "DUEL01";
  static constexpr const char* kLockedRoomId = "TEAM04";
  static constexpr const char* kLockedPassword = "4242";
  static constexpr const char* kFullRoomId = "TEAM06";
  // A ticket session's set-up: round 0 sets the member, round 1 the second opponent.
  static constexpr std::int32_t kFlowRounds = 2;
  static constexpr std::int64_t kSecondOpponentId = 9;
  static constexpr const char* kSecondOpponentName = "Wren";
  static constexpr std::int32_t kSecondOpponentLevel = 10;
  // How far apart a watched room's battle plays its rounds.
  static constexpr std::chrono::milliseconds kWatchRoundWait{1500};
  // Created rooms are numbered from this id on ("ROOM01", "ROOM02", ...).
  static constexpr const char* kCreatedRoomPrefix = "ROOM";

  explicit LiveSessionPeer(LoopbackBackend& backend, std::string path = "/realtime");
  ~LiveSessionPeer();
  LiveSessionPeer(const LiveSessionPeer&) = delete;
  LiveSessionPeer& operator=(const LiveSessionPeer&) = delete;

  RealtimeBackend& Backend() { return realtime_; }
  std::string Url() const { return realtime_.Url(); }

  // ---- script
  // Whether the scripted member joins a room the player creates (on by default).
  void SetMemberJoinsCreatedRoom(bool joins);
  // nullopt (the default): a queue join waits until MatchQueue; a duration: the match comes
  // that long after the join (real time, for the local backend program).
  void SetQueueWait(std::optional<std::chrono::milliseconds> wait);
  // Requests of this type get an error reply with this text instead of their answer.
  void FailNext(const std::string& requestType, std::string error);
  // Board-sides requests get the responder's replies (none by default).
  void SetBoardSidesResponder(RealtimeBackend::Responder responder);
  // Every session's battle is played by a ScriptedDuel (off by default); a board-sides
  // responder still answers first.
  void SetScriptedDuel(bool on);
  // The duel of the latest session, when the scripted duel is on.
  std::optional<ScriptedDuel> Duel() const;
  // nullopt (the default): a watched room's battle starts when the test says so (StartDuel);
  // a duration: that long after its session started (real time, for the local backend
  // program). A watched battle shows its start and first turn; nobody plays it on.
  void SetWatchBattleWait(std::optional<std::chrono::milliseconds> wait);
  // Starts the latest session's duel as the client's ready signal does.
  void StartDuel();
  // nullopt (the default): a watched room's session starts when the test says so
  // (StartRoomSession); a duration: that long after the watch is answered (real time, for the
  // local backend program).
  void SetWatchStartWait(std::optional<std::chrono::milliseconds> wait);
  // The record the next session-joined message carries (built from the room by default).
  Tarv::Models::SessionJoinedPayload BuildSessionJoined() const;

  // ---- pushes to the most recent connection
  // The queue's match: a session-joined message with the player against the member.
  void MatchQueue();
  // The room's start (what a confirm by the owner does).
  void StartRoomSession();
  void PushMemberProgress(std::int64_t memberId, const std::string& state, std::int32_t percent);
  void PushParticipantList(const Tarv::Models::ParticipantListPayload& payload);
  void PushSessionEnded(const std::string& result, const std::string& detail, std::int32_t value);
  void PushSessionError(const std::string& code);
  void PushRoomCleared();
  void PushRoomClosed();
  void Close(std::uint16_t code, std::string reason) { realtime_.Close(code, std::move(reason)); }
  void Drop() { realtime_.Drop(); }

  // ---- what the peer holds
  bool Searching() const;
  std::optional<Tarv::Models::RoomPayload> Room() const;
  std::vector<Tarv::Models::RealtimeMessage> Received() const { return realtime_.Received(); }
  std::vector<Tarv::Models::RealtimeMessage> Received(const std::string& type) const {
    return realtime_.Received(type);
  }

  // ---- records the peer builds from
  static Tarv::Models::ParticipantRecord OwnParticipant();
  static Tarv::Models::ParticipantRecord Member(std::int64_t id, std::string name,
                                                std::int32_t level);
  static std::vector<Tarv::Models::RoomListEntry> ListedRooms();
  // Seats a side of the mode has: 1, 2 or 3 (an unknown mode has 1).
  static std::int32_t SeatsOf(const std::string& mode);
  // The units of a ticket session's set-up round (0 or 1).
  static Tarv::Models::ParticipantListPayload FlowRound(std::int32_t round);

 private:
  using Replies = std::vector<Tarv::Models::RealtimeReply>;
  void Install();
  std::optional<Tarv::Models::RealtimeReply> TakeFailure(const Tarv::Models::RealtimeMessage& request);
  Replies OnRoomOpen(const Tarv::Models::RealtimeMessage& request);
  Replies OnRoomJoin(const Tarv::Models::RealtimeMessage& request, bool watch);
  Replies OnRoomLeave();
  Replies OnReady(const Tarv::Models::RealtimeMessage& request);
  Replies OnConfirm(const Tarv::Models::RealtimeMessage& request);
  Replies OnChat(const Tarv::Models::RealtimeMessage& request);
  Replies OnTextLine(const Tarv::Models::RealtimeMessage& request);
  Replies OnKick(const Tarv::Models::RealtimeMessage& request);
  Replies OnMove(const Tarv::Models::RealtimeMessage& request);
  Replies OnQueueJoin();
  Replies OnQueueLeave();
  Replies OnProgress(const Tarv::Models::RealtimeMessage& request);
  Tarv::Models::SessionJoinedPayload BuildSessionJoinedLocked() const;
  // The next session's record; its duel starts over.
  Tarv::Models::SessionJoinedPayload BeginSessionLocked();
  Replies OnClientReady();
  Replies OnJoinSession(const Tarv::Models::RealtimeMessage& request);
  Replies OnDuelAction(const Tarv::Models::RealtimeMessage& request);
  void WaiterLoop();

  RealtimeBackend realtime_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool memberJoinsCreatedRoom_ = true;
  std::optional<std::chrono::milliseconds> queueWait_;
  std::optional<std::chrono::steady_clock::time_point> matchAt_;
  std::optional<std::chrono::milliseconds> watchStartWait_;
  std::optional<std::chrono::steady_clock::time_point> watchStartAt_;
  bool searching_ = false;
  bool stopping_ = false;
  std::optional<Tarv::Models::RoomPayload> room_;
  std::int32_t createdRooms_ = 0;
  std::int32_t sessions_ = 0;
  std::vector<std::pair<std::string, std::string>> failures_;
  RealtimeBackend::Responder boardSides_;
  bool duelOn_ = false;
  std::optional<ScriptedDuel> duel_;
  // A ticket session: the round the next signal A answers with (kFlowRounds: the duel's
  // start), and the session's record the duel is built from.
  bool flowSession_ = false;
  std::int32_t flowNextRound_ = 0;
  Tarv::Models::SessionJoinedPayload flowJoined_;
  std::optional<std::chrono::milliseconds> watchBattleWait_;
  std::optional<std::chrono::steady_clock::time_point> watchBattleAt_;
  // A watched room's battle plays its rounds by itself, one each kWatchRoundWait.
  std::optional<std::chrono::steady_clock::time_point> watchRoundAt_;
  std::thread waiter_;
};

}  // namespace TestSupport
