#pragma once
// The network's one call per frame: moves HTTP transfers and WebSocket I/O along and raises
// their completions and events, all on the calling (main) thread. The player loop calls
// PollAll at the start of each frame; tests call it from their pump.
// Owned by: stateless (the clients keep their own state). Thread: main thread only.

#include <cstddef>

namespace Engine {

class NetPump {
 public:
  NetPump() = delete;

  // HttpClient::Poll, then WebSocket::Poll. Never blocks. Returns how many completions and
  // I/O handlers ran. An exception thrown by a WebSocket event handler comes out of here
  // after the HTTP completions of this call were delivered; calling again carries on.
  static std::size_t PollAll();

  // Exchanges this process started and has not seen finish: HTTP requests not yet completed
  // and WebSockets connecting, closing or with a message not yet written.
  static std::size_t InFlight();

  // Polls the network and runs the dispatcher's posted work until nothing is in flight, no
  // local peer (LocalPeers) is busy and a whole pass ran nothing, without moving any clock:
  // what the network owes the caller has then arrived. Sleeps in short slices meanwhile.
  // maxRealSeconds only bounds a hang (a peer that never answers); answers false when it ran
  // out. Work that a peer starts later on its own (a timed push) is not waited for.
  static bool Settle(double maxRealSeconds);

  // The player's wait between paced frames (Player::RegisterIdleWait): waits up to seconds
  // for socket activity of the HTTP transfers and moves them along meanwhile (sending and
  // receiving, not completing: completions are delivered by the next PollAll), so an upload
  // is not held to one step per frame at a low frame rate. With no transfer, a plain sleep.
  static void IdleWait(double seconds);
};

}  // namespace Engine
