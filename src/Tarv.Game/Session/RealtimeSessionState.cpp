#include "Tarv.Game/Session/RealtimeSessionState.h"

namespace Tarv::Game {

void RealtimeSessionState::ApplyRoom(const Models::RoomPayload& payload) {
  std::shared_ptr<RoomState> room = RoomState::FromPayload(payload);
  RoomFlag = room->RoomFlag;
  Room = std::move(room);
}

bool RealtimeSessionState::RefreshRoom(const Models::RoomPayload& payload) {
  if (!Room) return false;
  Room->Refresh(payload);
  return true;
}

void RealtimeSessionState::AppendTextLine(Models::TextOrNil line) {
  if (TextLog.size() >= kTextLogLimit) TextLog.erase(TextLog.begin());
  TextLog.push_back(std::move(line));
}

void RealtimeSessionState::ResetSession() {
  SessionId = std::string();
  RoomFlag = false;
  Progress.Clear();
  ResetRoom();
}

}  // namespace Tarv::Game
