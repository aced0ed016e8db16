/*
 * Holds one socket to the realtime service and sends the client's envelopes over it. Connect
 * builds the socket and wires its events. HandleClose lets it go, sorts the close and, where a
 * retry is allowed, starts the coroutine that calls Connect again until a socket opens or it gives
 * up. stopRequested_ ties these together: Disconnect sets it so that its own close brings no
 * reconnect, and Connect clears it. The sends fill a message and hand it to SendEnvelope, which
 * drops it while the socket is not open. Room updates have their texts bounded before the session
 * state gets them.
 */
#include "Tarv.Game/Realtime/RealtimeClient.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Tarv.Config/ConfigValues.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Models/Wire/BoardSidesRequest.h"
#include "Tarv.Models/Wire/ChatTextPayload.h"
#include "Tarv.Models/Wire/JoinSessionRequest.h"
#include "Tarv.Models/Wire/PresenterTextPayload.h"
#include "Tarv.Models/Wire/ProgressReport.h"
#include "Tarv.Models/Wire/ReadyRequest.h"
#include "Tarv.Models/Wire/RoomOpenRequest.h"
#include "Tarv.Models/Wire/RoomPlaceRequest.h"
#include "Tarv.Models/Wire/RoomSlotRequest.h"
#include "Tarv.Models/Wire/RoomTargetRequest.h"
#include "Tarv.Models/Wire/TextPayload.h"
#include "engine/net/WebSocket.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/PercentEncoding.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"

namespace Tarv::Game {

namespace {

namespace Texts = Config::ProtocolTexts::RealtimeClientTexts;
namespace Types = Config::ProtocolTexts::Realtime;

// The close reason, trimmed, against a reason literal in any ASCII case.
bool ReasonIs(const std::optional<std::string>& reason, std::string_view literal) {
  // A missing reason counts as an empty text. Only the received side is trimmed, so a literal must
  // carry no outer blanks: " Bye " matches "bye", "bye now" does not.
  return Engine::Utf8::ToLowerInvariant(Engine::Utf8::Trim(reason.value_or(std::string()))) ==
         Engine::Utf8::ToLowerInvariant(literal);
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

// The address with its whole query replaced by the token query.
std::string TokenAddress(const std::string& url, const std::string& token) {
  // Cut at the first ? or #; with neither, find_first_of gives npos and substr keeps the whole
  // address. From "/rt?x=1#f" the base is "/rt".
  std::string base = url.substr(0, url.find_first_of("?#"));
  // Encoded, because a raw & or # inside the token would end its value early.
  return base + "?" + std::string(Texts::kTokenQueryKey) + "=" +
         Engine::PercentEncoding::Encode(token);
}

}  // namespace

// Set from the start, so that a reconnect loop started before the first Connect has an address to
// use.
RealtimeClient::RealtimeClient() : url_(Config::ConfigValues::GetRealtimeUrl()) {}

// After OnDestroy socket_ is already null and nothing is left to close. Otherwise the handlers go
// before Close, so that closing raises nothing into a client that is going away. Off the main
// thread the socket is only released, not called.
RealtimeClient::~RealtimeClient() {
  // A component torn down without OnDestroy still must not leave its socket open.
  if (socket_ && Engine::Dispatcher::IsMainThread()) {
    socket_->OnOpen.Clear();
    socket_->OnBinary.Clear();
    socket_->OnText.Clear();
    socket_->OnClose.Clear();
    socket_->Close(1000, std::string(Texts::kDisconnectReason));
  }
  DetachSocket();
}

// ---- connection

void RealtimeClient::ConnectDefault() { Connect(Config::ConfigValues::GetRealtimeUrl()); }

void RealtimeClient::Connect(const std::string& url) {
  // The held socket may still be connecting; its address and session stay as they are, even when
  // another url is asked for.
  if (socket_) return;
  // Read at each call, so an attempt of the reconnect loop uses the token held at that moment, not
  // the one of the first connection.
  const auto& token = Config::SessionTokens::Token();
  if (!token || token->empty()) return;
  url_ = url;
  // A new object per connection: code still holding the previous shared pointer keeps the old
  // state and sees nothing of this socket.
  session_ = std::make_shared<RealtimeSessionState>();
  // A Disconnect switched automatic reconnects off for that connection only; a new
  // connection asked for by the caller gets them back.
  stopRequested_ = false;
  // Lets LogLinkEnded write its line once more, for this connection.
  endLogged_ = false;

  auto socket = Engine::WebSocket::Create(TokenAddress(url_, *token));
  socket->SetPingEnabled(true);
  // Refused on the frame's header, before its payload is buffered (closes with 1009).
  socket->SetMaxMessageBytes(kMaxMessageBytes);
  // The client owns the socket and the socket owns these handlers, so a strong reference here
  // would keep both alive in a circle. IsAlive is asked as well, because an object can still be
  // referenced after the engine has destroyed it.
  std::weak_ptr<Engine::Object> self = weak_from_this();
  auto alive = [self]() -> RealtimeClient* {
    auto object = self.lock();
    if (!object || !object->IsAlive()) return nullptr;
    return static_cast<RealtimeClient*>(object.get());
  };
  socket->OnOpen.Add([alive](Engine::WebSocket& sender) {
    if (auto* client = alive()) client->HandleOpen(sender);
  });
  socket->OnBinary.Add([alive](Engine::WebSocket& sender, const std::vector<std::uint8_t>& bytes) {
    auto* client = alive();
    // Messages still in flight on a socket that was replaced or let go belong to no session.
    if (client && client->socket_.get() == &sender) client->OnMessage(bytes);
  });
  // The service speaks binary only; a text frame is a fault of the peer.
  socket->OnText.Add([alive](Engine::WebSocket&, const std::string&) {
    if (auto* client = alive()) {
      client->warnings_.Warn("text frame", std::string(Texts::kDropWarningPrefix) + "a text frame",
                             client);
    }
  });
  socket->OnClose.Add(
      [alive](Engine::WebSocket& sender, std::uint16_t code, const std::string& reason) {
        if (auto* client = alive()) client->HandleClose(sender, code, reason);
      });
  // Socket and state are in place before Connect is called: an event raised during that call is
  // compared with socket_, and HandleOpen would ignore an open from a socket not yet stored.
  socket_ = std::move(socket);
  state_ = RealtimeConnectionState::Connecting;
  socket_->Connect();
}

// Also the usual end of a successful reconnect: it stops the waiting coroutine itself, so
// FinishLoop is not reached and success is reported once. The state is still Connecting when
// Opened is raised.
void RealtimeClient::HandleOpen(Engine::WebSocket& socket) {
  if (socket_.get() != &socket) return;
  Opened.Invoke();
  // Asked after Opened has run: a handler that called Disconnect has stopped the loop by then, and
  // no success follows.
  if (IsReconnecting()) {
    Engine::Debug::Log(Texts::kReconnectedText, this);
    StopLoopHandle();
    stopRequested_ = false;
    ReconnectFinished.Invoke(true);
  }
}

// Works in a fixed order: the old state is read, the fields are settled, the socket and session
// are let go, and only then do listeners hear of it. A Closed handler therefore finds the client
// disconnected and without a session.
void RealtimeClient::HandleClose(Engine::WebSocket& socket, std::uint16_t code,
                                 const std::string& reason) {
  // Only a different socket in place makes the close stale. With none held it goes through, so a
  // close that arrives after Disconnect has detached the socket still raises Closed.
  if (socket_ && socket_.get() != &socket) {
    Engine::Debug::LogWarning(Texts::kStaleCloseWarning, this);
    return;
  }
  const RealtimeConnectionState oldState = state_;
  lastCloseCode_ = code;
  lastCloseReason_ = reason;
  const bool normal = IsNormalClose(code, reason);
  // InSession closed with 1006 gives true; InSession closed with 1000 and the normal reason gives
  // false, as does a close in another state. SendSessionText refuses while this is set.
  sessionInterrupted_ = oldState == RealtimeConnectionState::InSession && !normal;
  state_ = RealtimeConnectionState::Disconnected;
  // Must come before Closed is raised, since Connect returns at once while socket_ is set.
  DetachSocket();
  session_.reset();
  warnings_.Flush(this);
  const std::string reasonText = RealtimeWarnings::Cut(reason, 128);
  if (normal) {
    Engine::Debug::Log(Engine::Format(Texts::kLinkClosedFormat, code, reasonText), this);
    LogLinkEnded(Texts::kEndedByNormalClose);
  } else if (ShouldReconnect(code, reason)) {
    Engine::Debug::LogWarning(Engine::Format(Texts::kLinkLostFormat, code, reasonText), this);
  } else {
    Engine::Debug::LogWarning(Engine::Format(Texts::kLinkRefusedFormat, code, reasonText), this);
    // Disconnect leaves autoReconnect_ as it was, so stopRequested_ is looked at first. With
    // neither switch in the way, what remains is the 1008 refusal of ShouldReconnect.
    LogLinkEnded(stopRequested_  ? Texts::kEndedByDisconnect
                 : autoReconnect_ ? Texts::kEndedByRefusal
                                  : Texts::kEndedByNoReconnect);
  }
  Closed.Invoke(code, reason);
  // A normal close is complete here: ReconnectFinished is not raised for it.
  if (normal) return;
  // Asked again, because a Closed handler may have called Disconnect or switched automatic
  // reconnects off since the log line was chosen. During a running loop StartReconnectLoop does
  // nothing, and the loop goes on with its own count.
  if (ShouldReconnect(code, reason)) {
    StartReconnectLoop();
  } else {
    StopLoopHandle();
    ReconnectFinished.Invoke(false);
  }
}

// Disconnect and the close it causes can both come here; the first reason is the one logged, and
// later ones are dropped until Connect clears endLogged_.
void RealtimeClient::LogLinkEnded(std::string_view why) {
  if (endLogged_) return;
  endLogged_ = true;
  Engine::Debug::Log(std::string(Texts::kLinkEndedPrefix) + std::string(why), this);
}

void RealtimeClient::DetachSocket() {
  if (!socket_) return;
  auto socket = std::move(socket_);
  socket_.reset();
  // The socket may be raising the event that got us here: let the last reference go after
  // the event has returned.
  if (Engine::Dispatcher::IsMainThread()) Engine::Dispatcher::Post([socket] {});
}

// Can be called in any state. The log test comes first because it needs the socket and the loop
// that the lines below take away.
void RealtimeClient::Disconnect() {
  // Only a link that existed ends here; screens also call this with nothing connected.
  if (socket_ || IsReconnecting()) {
    warnings_.Flush(this);
    LogLinkEnded(Texts::kEndedByDisconnect);
  }
  joinRequested_ = false;
  // Set before the socket is closed: if closing raises HandleClose, it no longer finds InSession
  // and does not mark the session as interrupted.
  state_ = RealtimeConnectionState::Disconnected;
  lastFingerprint_.clear();
  // Also ahead of Close, so that HandleClose sees ShouldReconnect refuse. It stays set until
  // Connect, a loop's start or a successful reconnect clears it.
  stopRequested_ = true;
  sessionInterrupted_ = false;
  lastFingerprintTime_ = 0.0f;
  ForgetBattleRounds();
  // The waiting callbacks are dropped without being called; their requests get neither an answer
  // nor an error.
  pendingErrorCallbacks_.clear();
  StopLoopHandle();
  // Raised even when no loop was running, so a listener must accept false without a reconnect
  // before it.
  ReconnectFinished.Invoke(false);
  if (socket_) {
    // A socket still connecting is abandoned too, so that it can never open unseen.
    const auto socketState = socket_->State();
    if (socketState == Engine::WebSocketState::Open ||
        socketState == Engine::WebSocketState::Connecting) {
      socket_->Close(1000, std::string(Texts::kDisconnectReason));
    }
  }
  DetachSocket();
  session_.reset();
}

// With the handlers cleared before Close, HandleClose does not run for this closing: Closed is not
// raised and no reconnect starts on a destroyed component.
void RealtimeClient::OnDestroy() {
  Core::SingletonBehaviour<RealtimeClient>::OnDestroy();
  if (socket_) {
    socket_->OnOpen.Clear();
    socket_->OnBinary.Clear();
    socket_->OnText.Clear();
    socket_->OnClose.Clear();
    socket_->Close(1000, std::string(Texts::kDisconnectReason));
  }
  DetachSocket();
}

bool RealtimeClient::SocketOpen() const { return socket_ && socket_->IsOpen(); }

bool RealtimeClient::IsConnected() const { return SocketOpen(); }

// 0 also stands for no open socket, so it is no measure of a fast link by itself.
std::int32_t RealtimeClient::GetLatency() const { return SocketOpen() ? socket_->Latency() : 0; }

// The flag falls as soon as FinishLoop or StopLoopHandle runs; the handle covers a coroutine that
// ended without either.
bool RealtimeClient::IsReconnecting() const { return loopRunning_ && loop_.IsRunning(); }

// Code and reason must both match: 1000 with another reason is not normal, and ShouldReconnect may
// retry it.
bool RealtimeClient::IsNormalClose(std::uint16_t code, const std::optional<std::string>& reason) {
  return code == 1000 && ReasonIs(reason, Texts::kNormalCloseReason);
}

bool RealtimeClient::ShouldReconnect(std::uint16_t code,
                                     const std::optional<std::string>& reason) const {
  if (!autoReconnect_ || stopRequested_) return false;
  if (IsNormalClose(code, reason)) return false;
  // 1008 is final only with this reason; with another one it is retried like a lost link.
  if (code == 1008 && ReasonIs(reason, Texts::kPolicyCloseReason)) return false;
  return true;
}

// ---- reconnect loop

Engine::Coroutine RealtimeClient::ReconnectLoop() {
  stopRequested_ = false;
  std::int32_t attempt = 1;
  // A setting of 0 or less still gives one attempt.
  const std::int32_t attempts = std::max(maxReconnectAttempts_, 1);
  while (true) {
    if (attempt > attempts) {
      Engine::Debug::LogWarning(
          Engine::Format(Texts::kReconnectGaveUpFormat, attempts, lastCloseCode_,
                         RealtimeWarnings::Cut(lastCloseReason_, 128)),
          this);
      LogLinkEnded(Texts::kEndedByGiveUp);
      break;
    }
    if (SocketOpen()) {
      FinishLoop(true);
      co_return;
    }
    // Doubles from the base up to the cap. With base 1 and cap 8, attempt 3 waits 2^2 = 4 s, and
    // attempt 5 would wait 16 s but is held at 8.
    const float delay = std::min(
        std::pow(2.0f, static_cast<float>(attempt - 1)) * reconnectBaseDelay_, reconnectMaxDelay_);
    Engine::Debug::Log(Engine::Format(Texts::kReconnectAttemptFormat, attempt, attempts, delay),
                       this);
    ReconnectScheduled.Invoke(attempt, delay);
    co_yield Engine::WaitForSecondsRealtime(delay);
    // Disconnect may have come during the wait.
    if (stopRequested_ || SocketOpen()) break;
    Connect(url_);
    // Measured in real time like the delay above, so slowed or paused game time does not stretch
    // the timeout.
    const double start = Engine::Time::RealtimeSinceStartupAsDouble();
    while (!stopRequested_ && !SocketOpen() &&
           Engine::Time::RealtimeSinceStartupAsDouble() - start < connectTimeout_) {
      co_yield nullptr;
    }
    if (SocketOpen()) {
      FinishLoop(true);
      co_return;
    }
    // Judged by the last close HandleClose recorded, so a refusal met during this attempt ends the
    // loop before its attempts run out.
    if (!ShouldReconnect(lastCloseCode_, lastCloseReason_)) break;
    ++attempt;
  }
  FinishLoop(false);
}

// Called from inside the coroutine, so it only forgets the handle and does not stop it. The flag
// is cleared before the event, so that a listener may start a new loop.
void RealtimeClient::FinishLoop(bool ok) {
  loopRunning_ = false;
  loop_ = {};
  ReconnectFinished.Invoke(ok);
}

void RealtimeClient::StartReconnectLoop() {
  if (IsReconnecting() || stopRequested_) return;
  // Set before the start because the first step can already run inside StartCoroutine.
  loopRunning_ = true;
  auto handle = StartCoroutine(ReconnectLoop());
  // The loop may have finished in its first step already (FinishLoop cleared the flag).
  if (loopRunning_) loop_ = handle;
}

// Raises no event: reporting the result is left to the caller. Flag and handle are cleared before
// the stop, so a nested call finds nothing to do.
void RealtimeClient::StopLoopHandle() {
  if (!loopRunning_) return;
  loopRunning_ = false;
  auto handle = std::exchange(loop_, {});
  StopCoroutine(handle);
}

// The event is raised whether or not a loop was running. Only ok = true re-arms reconnects; false
// leaves an earlier Disconnect in force.
void RealtimeClient::StopReconnectLoop(bool ok) {
  StopLoopHandle();
  if (ok) stopRequested_ = false;
  ReconnectFinished.Invoke(ok);
}

// ---- session and room state

void RealtimeClient::ResetSession() {
  sessionInterrupted_ = false;
  lastFingerprint_.clear();
  lastFingerprintTime_ = 0.0f;
  ForgetBattleRounds();
  pendingErrorCallbacks_.clear();
  if (session_) session_->ResetSession();
  state_ = SocketOpen() ? RealtimeConnectionState::Idle : RealtimeConnectionState::Disconnected;
}

void RealtimeClient::ApplyRoom(const Models::RealtimeReply& reply) {
  auto payload = Models::RealtimeMessage::GetPayload<Models::RoomPayload>(reply);
  if (!payload)
    throw Engine::NullReferenceError("RealtimeClient.ApplyRoom: the room payload is nil");
  // A room can be applied while no session object exists, before Connect or after a close.
  if (!session_) session_ = std::make_shared<RealtimeSessionState>();
  BoundRoomTexts(*payload);
  session_->ApplyRoom(*payload);
  // Entering a room starts the foreign-room warning afresh, so a room reported earlier is reported
  // again.
  foreignRoomLogged_.clear();
}

// False when the payload or session is missing or the room is not the current one; otherwise the
// session's own answer.
bool RealtimeClient::RefreshRoom(const Models::RealtimeReply& reply) {
  auto payload = Models::RealtimeMessage::GetPayload<Models::RoomPayload>(reply);
  if (!payload || !session_) return false;
  if (!IsCurrentRoom(*payload)) return false;
  BoundRoomTexts(*payload);
  return session_->RefreshRoom(*payload);
}

bool RealtimeClient::IsCurrentRoom(const Models::RoomPayload& payload) {
  const std::string current =
      session_ && session_->Room ? session_->Room->RoomId.value_or("") : std::string();
  const std::string named = payload.RoomId.value_or("");
  // A late update of a room just left (or a hostile one) must not put strangers in the
  // lobby; outside any room there is nothing to update.
  if (!current.empty() && named == current) return true;
  // Only the last foreign room is remembered: updates from r7, r7, r8, r7 log three warnings.
  if (foreignRoomLogged_ != named || foreignRoomLogged_.empty()) {
    foreignRoomLogged_ = named.empty() ? std::string(" ") : named;
    Engine::Debug::LogWarning(Engine::Format(Texts::kForeignRoomFormat,
                                             RealtimeWarnings::Cut(named, 64),
                                             RealtimeWarnings::Cut(current, 64)),
                              this);
  }
  return false;
}

void RealtimeClient::BoundRoomTexts(Models::RoomPayload& payload) {
  // A missing list stays missing; BoundedLines would turn it into an empty one.
  if (payload.Texts) payload.Texts = BoundedLines(payload.Texts);
}

Models::TextOrNil RealtimeClient::BoundedText(const Models::TextOrNil& text) {
  // The limit counts bytes, not characters: 512 bytes pass unchanged, 513 are cut. Nil stays nil.
  if (!text || text->size() <= kMaxTextLineBytes) return text;
  return RealtimeWarnings::Cut(*text, kMaxTextLineBytes);
}

std::vector<Models::TextOrNil> RealtimeClient::BoundedLines(const Models::TextList& lines) {
  std::vector<Models::TextOrNil> kept;
  if (!lines) return kept;
  // The newest lines stand at the end, so the front is skipped: of 130 lines, first is 30 and 30
  // to 129 are kept. The test also keeps the unsigned subtraction from wrapping below zero.
  const std::size_t first = lines->size() > kMaxTextLines ? lines->size() - kMaxTextLines : 0;
  kept.reserve(lines->size() - first);
  for (std::size_t i = first; i < lines->size(); ++i) kept.push_back(BoundedText((*lines)[i]));
  return kept;
}

// ---- sends

void RealtimeClient::SendEnvelope(const Models::RealtimeMessage& message, ErrorCallback onError) {
  // Returns before the callback is registered, so a dropped request leaves no entry behind and its
  // callback is not called.
  if (!SocketOpen()) return;
  // A callback under no id could never be answered; it is not kept.
  if (onError && message.Id && !message.Id->empty()) {
    // Thrown before anything is sent; the earlier callback keeps its place.
    if (pendingErrorCallbacks_.contains(*message.Id)) {
      throw Engine::ArgumentError("RealtimeClient: a request with id '" + *message.Id +
                                  "' is still waiting for its answer");
    }
    pendingErrorCallbacks_.emplace(*message.Id, std::move(onError));
  }
  // Sent after the callback is registered, so that an answer finds it in the table.
  socket_->Send(message.Serialize());
}

void RealtimeClient::SendPrepared(const Models::RealtimeMessage& message, ErrorCallback onError) {
  SendEnvelope(message, std::move(onError));
}

void RealtimeClient::SendBoardSides(const Models::TextOrNil& a, const Models::TextOrNil& b,
                                    ErrorCallback onError) {
  Models::RealtimeMessage message;
  // The setters change message itself and return it, so the chain fills the envelope that is sent
  // below.
  message.SetBoardSidesType().SetPayload(Models::BoardSidesRequest{a, b});
  SendEnvelope(message, std::move(onError));
}

void RealtimeClient::SendPresenterText(const Models::TextOrNil& text) {
  // Only nil and empty are held back; unlike SendChat, this does not trim, and a text of blanks
  // goes out.
  if (!text || text->empty()) return;
  Models::RealtimeMessage message;
  message.SetPresenterTextType().SetPayload(Models::PresenterTextPayload{text});
  SendEnvelope(message, {});
}

bool RealtimeClient::SendProbe(const std::string& id) {
  // Checked here because SendEnvelope drops silently and could not tell the caller. True means the
  // probe was handed to the socket, not that it was answered.
  if (!SocketOpen()) {
    Engine::Debug::LogWarning(std::string(Texts::kProbeNotSentPrefix) + id, this);
    return false;
  }
  Engine::Debug::Log(std::string(Texts::kProbeSentPrefix) + id, this);
  Models::RealtimeMessage message;
  message.SetType(Types::kProbeType);
  message.Id = id;
  message.Payload = std::vector<std::uint8_t>{};
  SendEnvelope(message, {});
  return true;
}

bool RealtimeClient::SendSessionText(const Models::TextOrNil& text) {
  // An open socket is not enough: the interrupted mark outlasts a reconnect until it is cleared or
  // the session is reset. The log gives the three values in the order they are tested.
  if (!SocketOpen() || state_ != RealtimeConnectionState::InSession || sessionInterrupted_) {
    Engine::Debug::LogWarning(std::string(Texts::kSendTextRefusedPrefix) + BoolText(SocketOpen()) +
                                  std::string(Texts::kSeparator) +
                                  std::string(ConnectionStateName(state_)) +
                                  std::string(Texts::kSeparator) + BoolText(sessionInterrupted_),
                              this);
    return false;
  }
  // Create's own rule: a text it would refuse is refused here with false, never an error.
  if (!Models::RealtimeMessage::IsValidSessionText(text)) {
    Engine::Debug::LogWarning(Texts::kSendTextInvalid, this);
    return false;
  }
  auto message = Models::RealtimeMessage::Create(text);
  SendEnvelope(message, {});
  Engine::Debug::Log(std::string(Texts::kSendTextSentPrefix) + *text +
                         std::string(Texts::kSeparator) + message.Id.value_or(""),
                     this);
  return true;
}

void RealtimeClient::SendClientSignalA() {
  Models::RealtimeMessage message;
  SendEnvelope(message.SetClientSignalAType(), {});
}

void RealtimeClient::SendClientSignalB() {
  Models::RealtimeMessage message;
  SendEnvelope(message.SetClientSignalBType(), {});
}

void RealtimeClient::SendClientSignalC() {
  Models::RealtimeMessage message;
  SendEnvelope(message.SetClientSignalCType(), {});
}

void RealtimeClient::SendProgress(const Models::TextOrNil& state, std::int32_t percent) {
  Models::RealtimeMessage message;
  message.SetProgressType().SetPayload(Models::ProgressReport{state, percent});
  SendEnvelope(message, {});
}

void RealtimeClient::SendTextLine(const Models::TextOrNil& text) {
  Models::RealtimeMessage message;
  message.SetTextLineType().SetPayload(Models::TextPayload{text});
  SendEnvelope(message, {});
}

void RealtimeClient::RequestStats() {
  Models::RealtimeMessage message;
  SendEnvelope(message.SetStatsType(), {});
}

void RealtimeClient::SendChat(const Models::TextOrNil& text, const Models::TextOrNil& messageId,
                              ErrorCallback onError) {
  // "  hi " goes out as "hi"; a text of blanks is not sent, and its callback is not kept.
  const std::string trimmed = Engine::Utf8::Trim(text.value_or(std::string()));
  if (trimmed.empty()) return;
  Models::RealtimeMessage message;
  message.SetChatType();
  // An empty id is treated like none, and the message's own Id stands.
  if (messageId && !messageId->empty()) message.Id = messageId;
  message.SetPayload(Models::ChatTextPayload{trimmed});
  SendEnvelope(message, std::move(onError));
}

void RealtimeClient::SendRoomOpen(const Models::TextOrNil& a, const Models::TextOrNil& b,
                                  ErrorCallback onError) {
  Models::RealtimeMessage message;
  message.SetRoomOpenType().SetPayload(Models::RoomOpenRequest{a, b});
  SendEnvelope(message, std::move(onError));
}

void RealtimeClient::SendRoomSlot(const Models::TextOrNil& a, const Models::TextOrNil& b,
                                  ErrorCallback onError) {
  Models::RealtimeMessage message;
  message.SetRoomSlotType().SetPayload(Models::RoomSlotRequest{a, b});
  SendEnvelope(message, std::move(onError));
}

void RealtimeClient::SendRoomTarget(std::int64_t participantId, ErrorCallback onError) {
  Models::RealtimeMessage message;
  message.SetRoomTargetType().SetPayload(Models::RoomTargetRequest{participantId});
  SendEnvelope(message, std::move(onError));
}

// Only tells the service; the session's Room stays as it is here.
void RealtimeClient::SendRoomLeave() {
  Models::RealtimeMessage message;
  SendEnvelope(message.SetRoomLeaveType(), {});
}

// The callback receives an error only; the list itself does not come through it.
void RealtimeClient::RequestRoomList(ErrorCallback onError) {
  Models::RealtimeMessage message;
  SendEnvelope(message.SetRoomListType(), std::move(onError));
}

void RealtimeClient::SendRoomReady(bool ready) {
  Models::RealtimeMessage message;
  message.SetRoomReadyType().SetPayload(Models::ReadyRequest{ready});
  SendEnvelope(message, {});
}

void RealtimeClient::SendRoomSlotAlt(const Models::TextOrNil& a, const Models::TextOrNil& b,
                                     ErrorCallback onError) {
  Models::RealtimeMessage message;
  // The same payload record as SendRoomSlot; the message type alone tells the two apart.
  message.SetRoomSlotAltType().SetPayload(Models::RoomSlotRequest{a, b});
  SendEnvelope(message, std::move(onError));
}

void RealtimeClient::SendRoomConfirm() {
  Models::RealtimeMessage message;
  SendEnvelope(message.SetRoomConfirmType(), {});
}

void RealtimeClient::SendRoomPlace(std::int64_t id, const Models::TextOrNil& side,
                                   std::int64_t secondId, std::int32_t index,
                                   ErrorCallback onError) {
  Models::RealtimeMessage message;
  message.SetRoomPlaceType().SetPayload(Models::RoomPlaceRequest{id, side, secondId, index});
  SendEnvelope(message, std::move(onError));
}

void RealtimeClient::SendLeaveQueue() {
  Models::RealtimeMessage message;
  SendEnvelope(message.SetQueueLeaveType(), {});
}

// Does not set joinRequested_; of the two joins, only SendJoinSession does.
void RealtimeClient::SendJoinQueue() {
  Models::RealtimeMessage message;
  SendEnvelope(message.SetQueueJoinType(), {});
}

void RealtimeClient::SendJoinSession(const Models::TextOrNil& sessionId, ErrorCallback onError) {
  // Noted before the send, and so also when SendEnvelope drops the request; Disconnect clears it.
  joinRequested_ = true;
  Models::RealtimeMessage message;
  message.SetJoinSessionType().SetPayload(Models::JoinSessionRequest{sessionId});
  SendEnvelope(message, std::move(onError));
}

}  // namespace Tarv::Game

// Goes with the ENGINE_FIELDS list in the class, which names the five reconnect settings. It
// stands outside the namespace, hence the full name.
ENGINE_DEFINE_FIELDS(Tarv::Game::RealtimeClient)
