#pragma once
// The realtime session client: one WebSocket connection to the realtime service opened with
// the session token, the close classification and the reconnect loop (1, 2, 4, then 8 s of
// real time between attempts), the send operations (each an envelope with a request id whose
// error reply may reach a callback) and the receive dispatch that keeps the session and room
// state and raises the client's events. A reply that names a registered request id always
// retires its callback, so the table only holds requests still waiting for their answer.
// Owned by: its GameObject (a single-instance component); it owns its socket.
// Thread: main thread only (socket events arrive through the player's network poll).

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Game/Realtime/RealtimeConnectionState.h"
#include "Tarv.Game/Realtime/RealtimeWarnings.h"
#include "Tarv.Game/Session/RealtimeSessionState.h"
#include "Tarv.Models/Wire/BoardSidesPayload.h"
#include "Tarv.Models/Wire/BoardSnapshot.h"
#include "Tarv.Models/Wire/ParticipantListPayload.h"
#include "Tarv.Models/Wire/ProgressResetPayload.h"
#include "Tarv.Models/Wire/RealtimeMessage.h"
#include "Tarv.Models/Wire/RealtimeReply.h"
#include "Tarv.Models/Wire/RoomListPayload.h"
#include "Tarv.Models/Wire/SessionEndedPayload.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "Tarv.Models/Wire/SessionNoticePayload.h"
#include "Tarv.Models/Wire/SessionTextLine.h"
#include "Tarv.Models/Wire/StatsPayload.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Coroutine.h"

namespace Engine {
class WebSocket;
}

namespace Tarv::Game {

class RealtimeClient final : public Core::SingletonBehaviour<RealtimeClient> {
  ENGINE_COMPONENT(RealtimeClient, Core::SingletonBehaviour<RealtimeClient>)
  ENGINE_FIELDS(autoReconnect_, maxReconnectAttempts_, reconnectBaseDelay_, reconnectMaxDelay_,
                connectTimeout_)

 public:
  // Receives the error text of an error reply to the request it was registered for.
  using ErrorCallback = std::function<void(const Models::TextOrNil& error)>;
  template <class T>
  using Record = std::shared_ptr<T>;

  RealtimeClient();
  ~RealtimeClient() override;

  // ---- what one message may bring (a peer's message is bounded by what a screen shows)
  // A larger message is dropped with a warning before it is decoded: a few hundred bytes
  // of MessagePack can stand for a record each, so the bytes bound the decoded form.
  static constexpr std::size_t kMaxMessageBytes = 128 * 1024;
  // Text lists (the session's text log, a room's lines) keep their newest lines up to this.
  static constexpr std::size_t kMaxTextLines = 100;
  // A received text line (chat, text log, room line, session text) is cut at this many
  // bytes, on a character boundary.
  static constexpr std::size_t kMaxTextLineBytes = 512;
  // A room list keeps its first entries up to this.
  static constexpr std::size_t kMaxRoomListEntries = 100;
  // A received text cut at kMaxTextLineBytes; the newest kMaxTextLines of a list, each cut.
  static Models::TextOrNil BoundedText(const Models::TextOrNil& text);
  static std::vector<Models::TextOrNil> BoundedLines(const Models::TextList& lines);

  // ---- settings
  bool AutoReconnect() const { return autoReconnect_; }
  void SetAutoReconnect(bool value) { autoReconnect_ = value; }
  std::int32_t MaxReconnectAttempts() const { return maxReconnectAttempts_; }
  void SetMaxReconnectAttempts(std::int32_t value) { maxReconnectAttempts_ = value; }
  float ReconnectBaseDelay() const { return reconnectBaseDelay_; }
  void SetReconnectBaseDelay(float seconds) { reconnectBaseDelay_ = seconds; }
  float ReconnectMaxDelay() const { return reconnectMaxDelay_; }
  void SetReconnectMaxDelay(float seconds) { reconnectMaxDelay_ = seconds; }
  float ConnectTimeout() const { return connectTimeout_; }
  void SetConnectTimeout(float seconds) { connectTimeout_ = seconds; }

  // ---- connection
  void ConnectDefault();
  // Nothing while a socket exists or without a session token. Re-arms automatic reconnects
  // that an earlier Disconnect switched off.
  void Connect(const std::string& url);
  void Disconnect();
  bool IsConnected() const;
  std::int32_t GetLatency() const;
  RealtimeConnectionState State() const { return state_; }
  bool SessionInterrupted() const { return sessionInterrupted_; }
  void ClearSessionInterrupted() { sessionInterrupted_ = false; }
  bool IsReconnecting() const;
  bool StopRequested() const { return stopRequested_; }
  bool JoinRequested() const { return joinRequested_; }
  std::uint16_t LastCloseCode() const { return lastCloseCode_; }
  const std::string& LastCloseReason() const { return lastCloseReason_; }
  const std::string& Url() const { return url_; }
  // The session state; none before Connect and after a close.
  const std::shared_ptr<RealtimeSessionState>& Session() const { return session_; }
  std::size_t PendingErrorCallbackCount() const { return pendingErrorCallbacks_.size(); }

  static bool IsNormalClose(std::uint16_t code, const std::optional<std::string>& reason);
  bool ShouldReconnect(std::uint16_t code, const std::optional<std::string>& reason) const;
  // A new, unstarted loop bound to this client.
  Engine::Coroutine ReconnectLoop();
  // Nothing while a loop runs or after a Disconnect.
  void StartReconnectLoop();
  void StopReconnectLoop() { StopReconnectLoop(false); }
  void StopReconnectLoop(bool ok);
  void ResetSession();
  void ApplyRoom(const Models::RealtimeReply& reply);
  bool RefreshRoom(const Models::RealtimeReply& reply);

  // ---- sends (dropped silently while the socket is not open, unless told otherwise)
  void SendBoardSides(const Models::TextOrNil& a, const Models::TextOrNil& b,
                      ErrorCallback onError = {});
  void SendPresenterText(const Models::TextOrNil& text);
  bool SendProbe(const std::string& id);
  bool SendSessionText(const Models::TextOrNil& text);
  void SendClientSignalA();
  void SendClientSignalB();
  void SendClientSignalC();
  void SendProgress(const Models::TextOrNil& state, std::int32_t percent);
  void SendTextLine(const Models::TextOrNil& text);
  void RequestStats();
  // The trimmed text under the caller's id (when given); ArgumentError when a callback is
  // still registered under that id.
  void SendChat(const Models::TextOrNil& text, const Models::TextOrNil& messageId,
                ErrorCallback onError = {});
  void SendRoomOpen(const Models::TextOrNil& a, const Models::TextOrNil& b,
                    ErrorCallback onError = {});
  void SendRoomSlot(const Models::TextOrNil& a, const Models::TextOrNil& b,
                    ErrorCallback onError = {});
  void SendRoomTarget(std::int64_t participantId, ErrorCallback onError = {});
  void SendRoomLeave();
  void RequestRoomList(ErrorCallback onError = {});
  void SendRoomReady(bool ready);
  void SendRoomSlotAlt(const Models::TextOrNil& a, const Models::TextOrNil& b,
                       ErrorCallback onError = {});
  void SendRoomConfirm();
  void SendRoomPlace(std::int64_t id, const Models::TextOrNil& side, std::int64_t secondId,
                     std::int32_t index, ErrorCallback onError = {});
  void SendLeaveQueue();
  void SendJoinQueue();
  void SendJoinSession(const Models::TextOrNil& sessionId, ErrorCallback onError = {});
  void SendPrepared(const Models::RealtimeMessage& message, ErrorCallback onError = {});

  // ---- receive
  // The socket's message handler; never throws (a bad message is logged and dropped).
  void OnMessage(std::span<const std::uint8_t> bytes);
  // The first 8 bytes of the SHA-256 of the whole message in lower-case hex.
  static std::string PayloadFingerprint(std::span<const std::uint8_t> bytes);
  // A round (board-sides message) is played once per battle: one whose whole envelope was
  // received before in this battle, at any delay, is ignored (so a round without a script id,
  // which the board cannot tell from its first showing, and the turn record a repeat carries,
  // change nothing), and each such envelope is logged once. The newest kBattleRoundsKept are
  // kept; a new session, ResetSession and Disconnect start afresh.
  static constexpr std::size_t kBattleRoundsKept = 4096;
  static constexpr std::string_view kReplayedRoundFormat =
      "RealtimeClient: a round already received in this battle ignored (envelope {0})";

  // ---- events
  Engine::Event<> IdleInfoReceived;
  Engine::Event<> IdleEntered;
  Engine::Event<std::uint16_t, const std::string&> Closed;
  Engine::Event<> Opened;
  Engine::Event<> WelcomeReceived;
  Engine::Event<std::int32_t, float> ReconnectScheduled;
  Engine::Event<bool> ReconnectFinished;
  Engine::Event<Record<Models::SessionJoinedPayload>> SessionJoined;
  Engine::Event<> RoomFlagChecked;
  Engine::Event<> SessionSignalReceived;
  Engine::Event<Record<Models::SessionNoticePayload>> SessionNoticeReceived;
  Engine::Event<Record<Models::BoardSnapshot>> BoardSnapshotReceived;
  Engine::Event<Record<Models::BoardSidesPayload>> BoardSidesReceived;
  Engine::Event<const Models::RealtimeReply&> ProbeReplied;
  Engine::Event<Record<Models::SessionTextLine>> SessionTextReceived;
  Engine::Event<Record<Models::SessionEndedPayload>> SessionEnded;
  Engine::Event<Record<Models::ParticipantListPayload>> ParticipantListReceived;
  Engine::Event<Record<Models::ProgressResetPayload>> ProgressResetReceived;
  Engine::Event<> TextLineAdded;
  Engine::Event<> TextLogReplaced;
  Engine::Event<std::int64_t, const Models::TextOrNil&, std::int32_t> CharacterProgressChanged;
  Engine::Event<const std::vector<Record<Models::RoomListEntry>>&> RoomListReceived;
  Engine::Event<> RoomOpened;
  Engine::Event<const Models::TextOrNil&, std::int32_t, Record<Models::ParticipantRecord>>
      RoomSlotChanged;
  Engine::Event<> RoomRefreshed;
  Engine::Event<> RoomJoined;
  Engine::Event<std::int64_t> ParticipantLeft;
  Engine::Event<> ReadyListChanged;
  Engine::Event<> RoomCleared;
  Engine::Event<> RoomValueChanged;
  Engine::Event<> RoomClosed;
  Engine::Event<> RoomTextsChanged;
  Engine::Event<Record<Models::StatsPayload>> StatsReceived;

 protected:
  void OnDestroy() override;

 private:
  void HandleOpen(Engine::WebSocket& socket);
  void HandleClose(Engine::WebSocket& socket, std::uint16_t code, const std::string& reason);
  void Dispatch(const std::vector<std::uint8_t>& bytes, const std::string& fingerprint);
  void FinishLoop(bool ok);
  void StopLoopHandle();
  // The common tail of the sends: registers the callback and sends when the socket is open.
  void SendEnvelope(const Models::RealtimeMessage& message, ErrorCallback onError);
  bool SocketOpen() const;
  void DetachSocket();

  bool autoReconnect_ = true;
  std::int32_t maxReconnectAttempts_ = 8;
  float reconnectBaseDelay_ = 1.0f;
  float reconnectMaxDelay_ = 8.0f;
  float connectTimeout_ = 5.0f;

  std::map<std::string, ErrorCallback, std::less<>> pendingErrorCallbacks_;
  bool stopRequested_ = false;
  std::string lastFingerprint_;
  float lastFingerprintTime_ = 0.0f;
  // The battle's rounds by fingerprint (a set for the test, the order for the bound) and the
  // repeats already logged.
  std::set<std::string, std::less<>> battleRounds_;
  std::deque<std::string> battleRoundOrder_;
  std::set<std::string, std::less<>> replaysLogged_;
  void ForgetBattleRounds();
  // True when the round was received before in this battle (logged once); else it is kept.
  bool RoundSeenInBattle(const std::string& fingerprint);
  Engine::CoroutineHandle loop_;
  bool loopRunning_ = false;
  std::shared_ptr<RealtimeSessionState> session_;
  std::string url_;
  std::shared_ptr<Engine::WebSocket> socket_;
  RealtimeConnectionState state_ = RealtimeConnectionState::Disconnected;
  bool sessionInterrupted_ = false;
  std::uint16_t lastCloseCode_ = 0;
  std::string lastCloseReason_;
  bool joinRequested_ = false;
  RealtimeWarnings warnings_;
  // The foreign room whose updates were last reported, so that each is logged once.
  std::string foreignRoomLogged_;
  // The link's end was logged since the last Connect.
  bool endLogged_ = false;
  void LogLinkEnded(std::string_view why);
  // Whether a room update is for the room the player is in (logs a foreign one once).
  bool IsCurrentRoom(const Models::RoomPayload& payload);
  // The room's lines bounded as every received text list is.
  static void BoundRoomTexts(Models::RoomPayload& payload);
};

}  // namespace Tarv::Game
