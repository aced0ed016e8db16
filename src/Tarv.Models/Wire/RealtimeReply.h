#pragma once
// The envelope the realtime client receives: the message type, the payload as the
// MessagePack bytes of its record (decoded on demand, RealtimeMessage::GetPayload), the
// success flag, the error text and the id of the request it answers. The type tests compare
// Type ordinally with the protocol's type texts.
// Owned by: whoever decoded it. Thread: any.

#include <cstdint>
#include <string_view>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct RealtimeReply {
  TextOrNil Type;
  BytesOrNil Payload;
  bool Ok = false;  // false marks an error reply
  TextOrNil Error;
  TextOrNil RequestId;

  bool HasType(std::string_view type) const { return Type && *Type == type; }

  // ---- type tests (the session-text and probe replies are compared by the dispatcher)
  bool IsWelcomeType() const { return HasType(Config::ProtocolTexts::Realtime::kWelcomeType); }
  bool IsIdleType() const { return HasType(Config::ProtocolTexts::Realtime::kIdleType); }
  bool IsSessionJoinedType() const {
    return HasType(Config::ProtocolTexts::Realtime::kSessionJoinedType);
  }
  bool IsTextLogType() const { return HasType(Config::ProtocolTexts::Realtime::kTextLogType); }
  bool IsTextLineType() const { return HasType(Config::ProtocolTexts::Realtime::kTextLineType); }
  bool IsRoomFlagCheckType() const {
    return HasType(Config::ProtocolTexts::Realtime::kRoomFlagCheckType);
  }
  bool IsSessionSignalType() const {
    return HasType(Config::ProtocolTexts::Realtime::kSessionSignalType);
  }
  bool IsBoardSnapshotType() const {
    return HasType(Config::ProtocolTexts::Realtime::kBoardSnapshotType);
  }
  bool IsBoardSidesType() const {
    return HasType(Config::ProtocolTexts::Realtime::kBoardSidesType);
  }
  bool IsParticipantListType() const {
    return HasType(Config::ProtocolTexts::Realtime::kParticipantListType);
  }
  bool IsSessionEndedType() const {
    return HasType(Config::ProtocolTexts::Realtime::kSessionEndedType);
  }
  bool IsSessionNoticeType() const {
    return HasType(Config::ProtocolTexts::Realtime::kSessionNoticeType);
  }
  bool IsProgressResetType() const {
    return HasType(Config::ProtocolTexts::Realtime::kProgressResetType);
  }
  bool IsProgressType() const { return HasType(Config::ProtocolTexts::Realtime::kProgressType); }
  bool IsRoomListType() const { return HasType(Config::ProtocolTexts::Realtime::kRoomListType); }
  bool IsRoomOpenType() const { return HasType(Config::ProtocolTexts::Realtime::kRoomOpenType); }
  bool IsRoomSlotType() const { return HasType(Config::ProtocolTexts::Realtime::kRoomSlotType); }
  bool IsRoomJoinedType() const {
    return HasType(Config::ProtocolTexts::Realtime::kRoomJoinedType);
  }
  bool IsRoomRefreshType() const {
    return HasType(Config::ProtocolTexts::Realtime::kRoomRefreshType);
  }
  bool IsRoomLeaveType() const { return HasType(Config::ProtocolTexts::Realtime::kRoomLeaveType); }
  bool IsRoomClearedType() const {
    return HasType(Config::ProtocolTexts::Realtime::kRoomClearedType);
  }
  bool IsRoomReadyType() const { return HasType(Config::ProtocolTexts::Realtime::kRoomReadyType); }
  bool IsRoomValueType() const { return HasType(Config::ProtocolTexts::Realtime::kRoomValueType); }
  bool IsRoomClosedType() const {
    return HasType(Config::ProtocolTexts::Realtime::kRoomClosedType);
  }
  bool IsRoomTextsType() const { return HasType(Config::ProtocolTexts::Realtime::kRoomTextsType); }
  bool IsStatsType() const { return HasType(Config::ProtocolTexts::Realtime::kStatsType); }
  // Nothing calls these two; they complete the service's inbound set.
  bool IsPresenterTextType() const {
    return HasType(Config::ProtocolTexts::Realtime::kPresenterTextType);
  }
  bool IsSpareInboundType() const {
    return HasType(Config::ProtocolTexts::Realtime::kSpareInboundType);
  }
};
ENGINE_RECORD(RealtimeReply, (Type, 0), (Payload, 1), (Ok, 2), (Error, 3), (RequestId, 4));

}  // namespace Tarv::Models
