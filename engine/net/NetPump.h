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
};

}  // namespace Engine
