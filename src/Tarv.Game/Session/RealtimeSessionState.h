#pragma once
// What the realtime service has told the client about the current session: its id, the
// player's own participant, the text log (the last 100 lines), the room and its flag, the
// idle value and each participant's progress.
// Owned by: the realtime client, one per connection. Thread: main thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Game/Session/ParticipantProgressTable.h"
#include "Tarv.Game/Session/RoomState.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/RoomPayload.h"

namespace Tarv::Game {

class RealtimeSessionState {
 public:
  static constexpr std::size_t kTextLogLimit = 100;

  Models::TextOrNil SessionId;
  std::shared_ptr<Models::ParticipantRecord> OwnParticipant;
  std::vector<Models::TextOrNil> TextLog;
  bool RoomFlag = false;
  std::int64_t IdleValue = 0;
  std::shared_ptr<RoomState> Room;
  ParticipantProgressTable Progress;

  void ResetRoom() { Room = std::make_shared<RoomState>(); }
  // A new room from the payload becomes current, and its flag the session's.
  void ApplyRoom(const Models::RoomPayload& payload);
  // Updates the current room in place; false (nothing changes) when there is none.
  bool RefreshRoom(const Models::RoomPayload& payload);
  // Appends a text line, dropping the oldest when the log holds the limit already.
  void AppendTextLine(Models::TextOrNil line);
  // The session's part of the client's session reset: no session id (the empty text), no
  // room flag, no progress, an empty room.
  void ResetSession();
};

}  // namespace Tarv::Game
