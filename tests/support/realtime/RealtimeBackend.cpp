/*
 * Answers the WebSocket sessions of one path on a LoopbackBackend from a script that can change
 * while clients are connected. Two locks take part: the gate's mutex is held for the whole of each
 * script call, while mutex_ only covers the settings and is released before replies are built or a
 * responder runs. The script takes the gate first and mutex_ second. Replies leave either as the
 * return value of OnOpen and OnMessage or through the push methods, which go straight to the
 * backend.
 */
#include "tests/support/realtime/RealtimeBackend.h"

#include <algorithm>
#include <span>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Models/Wire/IdlePayload.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "Tarv.Models/Wire/WelcomePayload.h"

namespace TestSupport {

namespace {

namespace Types = Tarv::Config::ProtocolTexts::Realtime;
using Tarv::Models::RealtimeReply;

SocketMessage Binary(const std::vector<std::uint8_t>& bytes) {
  return SocketMessage::Binary(std::string(bytes.begin(), bytes.end()));
}

}  // namespace

// The gate must point at this object before SocketEndpoint registers the script, or an early
// connection would find no owner and get no welcome.
RealtimeBackend::RealtimeBackend(LoopbackBackend& backend, std::string path, Opening opening)
    : backend_(backend), path_(std::move(path)), opening_(opening) {
  gate_->self = this;
  SocketScript script;
  // The lambda holds the gate by shared_ptr rather than this, so the mutex it locks still exists
  // when a socket outlives the RealtimeBackend.
  script.OnOpen = [gate = gate_](const SocketPeer& peer) {
    std::lock_guard lock(gate->mutex);
    return gate->self ? gate->self->OnOpen(peer) : std::vector<SocketMessage>{};
  };
  script.OnMessage = [gate = gate_](const SocketPeer& peer, const SocketMessage& message) {
    std::lock_guard lock(gate->mutex);
    return gate->self ? gate->self->OnMessage(peer, message) : std::vector<SocketMessage>{};
  };
  backend_.SocketEndpoint(path_, std::move(script));
}

// Runs before the members are destroyed, so no script call can still be reading responders_ or
// waiting on mutex_.
RealtimeBackend::~RealtimeBackend() { Detach(); }

// Locking the gate waits for a running OnOpen or OnMessage; later calls see null and return no
// messages. A responder must not call this, since its thread already holds the gate's
// non-recursive mutex. Calling it twice is harmless.
void RealtimeBackend::Detach() {
  std::lock_guard lock(gate_->mutex);
  gate_->self = nullptr;
}

std::string RealtimeBackend::Url() const { return backend_.SocketUrl(path_); }

void RealtimeBackend::SetOpening(Opening opening) {
  std::lock_guard lock(mutex_);
  opening_ = opening;
}

// Swaps in a new record instead of changing the old one, so an OnOpen that has already copied the
// pointer goes on reading unchanged data. Only connections opened afterwards get the new
// participant.
void RealtimeBackend::SetWelcomeParticipant(Tarv::Models::ParticipantRecord participant) {
  std::lock_guard lock(mutex_);
  welcomeParticipant_ = std::make_shared<Tarv::Models::ParticipantRecord>(std::move(participant));
}

void RealtimeBackend::SetJoinedOpening(Tarv::Models::SessionJoinedPayload joined) {
  std::lock_guard lock(mutex_);
  joinedOpening_ = std::make_shared<Tarv::Models::SessionJoinedPayload>(std::move(joined));
}

// One responder per type: a later call replaces the earlier one, including one set through
// RespondOk or RespondError.
void RealtimeBackend::Respond(const std::string& requestType, Responder responder) {
  std::lock_guard lock(mutex_);
  responders_[requestType] = std::move(responder);
}

void RealtimeBackend::RespondOk(const std::string& requestType) {
  Respond(requestType, [requestType](const Tarv::Models::RealtimeMessage& request) {
    auto reply = Reply(requestType);
    reply.RequestId = request.Id;
    return std::vector<RealtimeReply>{reply};
  });
}

void RealtimeBackend::RespondError(const std::string& requestType, std::string error) {
  Respond(requestType, [requestType, error](const Tarv::Models::RealtimeMessage& request) {
    auto reply = Reply(requestType);
    reply.Ok = false;
    reply.Error = error;
    reply.RequestId = request.Id;
    return std::vector<RealtimeReply>{reply};
  });
}

RealtimeReply RealtimeBackend::Reply(std::string_view type) {
  RealtimeReply reply;
  reply.Type = std::string(type);
  reply.Ok = true;
  return reply;
}

std::vector<std::uint8_t> RealtimeBackend::Encode(const RealtimeReply& reply) {
  return Engine::ToMsgPack(reply);
}

// Copies the settings under mutex_ and builds from the copies, so one connection gets a consistent
// opening even if a setter runs meanwhile.
std::vector<SocketMessage> RealtimeBackend::OnOpen(const SocketPeer&) {
  Opening opening;
  std::shared_ptr<Tarv::Models::ParticipantRecord> participant;
  std::shared_ptr<Tarv::Models::SessionJoinedPayload> joinedOpening;
  {
    std::lock_guard lock(mutex_);
    opening = opening_;
    participant = welcomeParticipant_;
    joinedOpening = joinedOpening_;
  }
  std::vector<SocketMessage> messages;
  if (opening == Opening::Nothing) return messages;
  Tarv::Models::WelcomePayload welcome;
  if (participant) {
    welcome.Participant = std::make_shared<Tarv::Models::ParticipantRecord>(*participant);
  } else {
    welcome.Participant = std::make_shared<Tarv::Models::ParticipantRecord>();
    welcome.Participant->Id = kOwnParticipantId;
  }
  messages.push_back(Binary(Encode(Reply(Types::kWelcomeType, welcome))));
  // Opening::Welcome matches neither branch and so ends after the welcome.
  if (opening == Opening::WelcomeIdle) {
    messages.push_back(Binary(Encode(Reply(Types::kIdleType, Tarv::Models::IdlePayload{42}))));
  } else if (opening == Opening::WelcomeJoined) {
    Tarv::Models::SessionJoinedPayload joined;
    if (joinedOpening) {
      joined = *joinedOpening;
    } else {
      joined.SessionId = std::string(kSessionId);
    }
    messages.push_back(Binary(Encode(Reply(Types::kSessionJoinedType, joined))));
  }
  return messages;
}

// Text frames, bytes that don't decode and types without a responder all get an empty answer,
// which leaves the client waiting. A request without a Type is looked up under the empty string.
std::vector<SocketMessage> RealtimeBackend::OnMessage(const SocketPeer&,
                                                      const SocketMessage& message) {
  std::vector<SocketMessage> answers;
  if (message.IsText) return answers;
  Tarv::Models::RealtimeMessage request;
  try {
    request = Engine::FromMsgPack<Tarv::Models::RealtimeMessage>(
        std::span(reinterpret_cast<const std::uint8_t*>(message.Data.data()), message.Data.size()));
  } catch (const std::exception&) {
    return answers;  // the journal still has the raw bytes
  }
  Responder responder;
  {
    std::lock_guard lock(mutex_);
    auto found = responders_.find(request.Type.value_or(""));
    if (found == responders_.end()) return answers;
    // Calling a copy outside mutex_ lets a responder call Respond or a setter itself without
    // deadlock, and keeps it alive if another thread replaces it meanwhile.
    responder = found->second;
  }
  for (const auto& reply : responder(request)) answers.push_back(Binary(Encode(reply)));
  return answers;
}

void RealtimeBackend::Push(const RealtimeReply& reply) { PushBytes(Encode(reply)); }

// The bytes go out unchecked, so a test can also push a frame that is no valid reply.
void RealtimeBackend::PushBytes(std::vector<std::uint8_t> bytes) {
  backend_.Push(backend_.LastPeerId(), Binary(bytes));
}

void RealtimeBackend::PushText(std::string text) {
  backend_.Push(backend_.LastPeerId(), SocketMessage::Text(std::move(text)));
}

void RealtimeBackend::Close(std::uint16_t code, std::string reason) {
  backend_.Close(backend_.LastPeerId(), code, std::move(reason));
}

void RealtimeBackend::Drop() { backend_.Drop(backend_.LastPeerId()); }

std::vector<SocketPeer> RealtimeBackend::Peers() const {
  std::vector<SocketPeer> mine;
  for (auto& peer : backend_.SocketPeers()) {
    if (peer.Upgrade.Path == path_) mine.push_back(peer);
  }
  return mine;
}

// Decodes the backend's whole journal anew on each call, keeping the messages whose sender is
// among Peers(). The peers are read first, so a connection opened between the two reads is left
// out until the next call.
std::vector<Tarv::Models::RealtimeMessage> RealtimeBackend::Received() const {
  std::vector<int> ids;
  for (const auto& peer : Peers()) ids.push_back(peer.Id);
  std::vector<Tarv::Models::RealtimeMessage> messages;
  for (const auto& received : backend_.SocketJournal()) {
    if (received.Message.IsText ||
        std::find(ids.begin(), ids.end(), received.PeerId) == ids.end()) {
      continue;
    }
    const auto& data = received.Message.Data;
    try {
      // A message that doesn't decode is dropped and the loop goes on, so the result can be
      // shorter than the journal.
      messages.push_back(Engine::FromMsgPack<Tarv::Models::RealtimeMessage>(
          std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size())));
    } catch (const std::exception&) {
    }
  }
  return messages;
}

// A message without a Type matches no text here, not even the empty one.
std::vector<Tarv::Models::RealtimeMessage> RealtimeBackend::Received(
    const std::string& type) const {
  std::vector<Tarv::Models::RealtimeMessage> matching;
  for (auto& message : Received()) {
    if (message.Type == type) matching.push_back(std::move(message));
  }
  return matching;
}

}  // namespace TestSupport
