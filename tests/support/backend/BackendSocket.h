#pragma once
// The WebSocket side of the loopback backend: messages, the connections it accepted and the
// script of an endpoint (what it answers when a client connects and on each message).
// Owned by: plain values; the backend keeps the scripts. Thread: any (values); script hooks
// run on the backend's server thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/backend/BackendRequest.h"

namespace TestSupport {

struct SocketMessage {
  bool IsText = false;
  std::string Data;  // the payload bytes

  static SocketMessage Binary(std::string data) { return {false, std::move(data)}; }
  static SocketMessage Text(std::string data) { return {true, std::move(data)}; }
  bool operator==(const SocketMessage&) const = default;
};

// One accepted WebSocket connection, as it stands when it was copied out.
struct SocketPeer {
  int Id = 0;              // 1 for the first connection the backend accepted, then 2, ...
  BackendRequest Upgrade;  // the upgrade request (path, query, headers)
  bool Open = false;       // the handshake completed and the connection has not ended
  // The close frame the client sent (its own close, or its answer to ours), if any.
  std::optional<std::uint16_t> ClientCloseCode;
  std::string ClientCloseReason;
};

// A message one connection received from its client.
struct SocketReceived {
  int PeerId = 0;
  SocketMessage Message;
};

struct SocketScript {
  // Messages sent to a client right after its handshake (a welcome, for example).
  std::function<std::vector<SocketMessage>(const SocketPeer& peer)> OnOpen;
  // Replies to one received message, sent in order. Unset: the message is only recorded.
  std::function<std::vector<SocketMessage>(const SocketPeer& peer, const SocketMessage& message)>
      OnMessage;
  // Accept the handshake and then never read: pings stay unanswered and nothing is recorded,
  // as on a link that died without a reset.
  bool Deaf = false;
};

}  // namespace TestSupport
