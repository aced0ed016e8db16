#pragma once
// The realtime service as scripted sessions on the loopback backend's WebSocket endpoint:
// an opening (welcome, then idle or session joined), replies by request type (answers and
// error replies carrying the request id), pushes of replies or raw bytes, server closes and
// an abrupt drop, and every received envelope decoded into a journal.
// Owned by: a test (or the local backend program), next to its LoopbackBackend.
// Thread: public methods from any thread; the script runs on the backend's server thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/RealtimeMessage.h"
#include "Tarv.Models/Wire/RealtimeReply.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "tests/support/backend/LoopbackBackend.h"

namespace TestSupport {

class RealtimeBackend {
 public:
  enum class Opening {
    Nothing,        // the socket opens and the service says nothing
    Welcome,        // a welcome only
    WelcomeIdle,    // a welcome, then the idle message
    WelcomeJoined,  // a welcome, then a session-joined message (session "s-1")
  };
  // The answer to one request: replies built from it (empty: nothing is answered).
  using Responder =
      std::function<std::vector<Tarv::Models::RealtimeReply>(const Tarv::Models::RealtimeMessage&)>;

  static constexpr std::int64_t kOwnParticipantId = 7;
  static constexpr const char* kSessionId = "s-1";

  // Serves the realtime endpoint at path on backend.
  explicit RealtimeBackend(LoopbackBackend& backend, std::string path = "/realtime",
                           Opening opening = Opening::WelcomeIdle);
  ~RealtimeBackend();
  RealtimeBackend(const RealtimeBackend&) = delete;
  RealtimeBackend& operator=(const RealtimeBackend&) = delete;
  // Stops answering the socket (waiting for a call in flight); the destructor does it too.
  void Detach();

  std::string Url() const;  // the ws:// address, without the token query
  void SetOpening(Opening opening);
  // The participant the welcome carries (by default one with kOwnParticipantId only).
  void SetWelcomeParticipant(Tarv::Models::ParticipantRecord participant);
  // The session-joined message of the WelcomeJoined opening (by default session "s-1").
  void SetJoinedOpening(Tarv::Models::SessionJoinedPayload joined);
  // Requests of this type get the responder's replies.
  void Respond(const std::string& requestType, Responder responder);
  // Requests of this type get a success reply of the same type, echoing the request id.
  void RespondOk(const std::string& requestType);
  // Requests of this type get an error reply (Ok false) with the error text and request id.
  void RespondError(const std::string& requestType, std::string error);

  // ---- pushes to the most recent connection
  void Push(const Tarv::Models::RealtimeReply& reply);
  void PushBytes(std::vector<std::uint8_t> bytes);
  void PushText(std::string text);
  void Close(std::uint16_t code, std::string reason);
  void Drop();
  int PeerId() const { return backend_.LastPeerId(); }
  std::vector<SocketPeer> Peers() const;  // connections to this endpoint, in order

  // ---- journal: every message clients sent to this endpoint, decoded
  std::vector<Tarv::Models::RealtimeMessage> Received() const;
  std::vector<Tarv::Models::RealtimeMessage> Received(const std::string& type) const;

  // ---- building replies
  static Tarv::Models::RealtimeReply Reply(std::string_view type);
  template <class T>
  static Tarv::Models::RealtimeReply Reply(std::string_view type, const T& payload) {
    auto reply = Reply(type);
    reply.Payload = Engine::ToMsgPack(payload);
    return reply;
  }
  static std::vector<std::uint8_t> Encode(const Tarv::Models::RealtimeReply& reply);

 private:
  std::vector<SocketMessage> OnOpen(const SocketPeer& peer);
  std::vector<SocketMessage> OnMessage(const SocketPeer& peer, const SocketMessage& message);

  // The socket server's thread reaches this object through the gate: detaching waits for a
  // call in flight and leaves later messages of a still open socket unanswered, so that a
  // backend (or the peer that owns it) can go while its client is still connected.
  struct Gate {
    std::mutex mutex;
    RealtimeBackend* self = nullptr;
  };

  LoopbackBackend& backend_;
  std::string path_;
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
  mutable std::mutex mutex_;
  Opening opening_;
  std::shared_ptr<Tarv::Models::ParticipantRecord> welcomeParticipant_;
  std::shared_ptr<Tarv::Models::SessionJoinedPayload> joinedOpening_;
  std::map<std::string, Responder> responders_;
};

}  // namespace TestSupport
