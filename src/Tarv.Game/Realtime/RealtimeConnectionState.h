#pragma once
// Where the realtime client's connection stands; the names appear in diagnostic log lines.
// Owned by: a value. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::Game {

enum class RealtimeConnectionState : std::int32_t {
  Disconnected = 0,  // no connection, or the connection closed
  Connecting = 1,    // a socket is opening, or open and waiting for the welcome
  Welcomed = 2,      // the welcome arrived
  Idle = 3,          // connected, not in a session
  InSession = 4,
};

constexpr std::string_view ConnectionStateName(RealtimeConnectionState state) {
  switch (state) {
    case RealtimeConnectionState::Disconnected:
      return "Disconnected";
    case RealtimeConnectionState::Connecting:
      return "Connecting";
    case RealtimeConnectionState::Welcomed:
      return "Welcomed";
    case RealtimeConnectionState::Idle:
      return "Idle";
    case RealtimeConnectionState::InSession:
      return "InSession";
  }
  return "Unknown";
}

}  // namespace Tarv::Game
