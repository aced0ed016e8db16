#pragma once
// Payload of the session-joined message (no key "8").
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>
#include <memory>

#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/SharedStatus.h"
#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct SessionJoinedPayload {
  RecordList<ParticipantRecord> SideA;
  RecordList<ParticipantRecord> SideB;
  std::int64_t Int2 = 0;
  TextOrNil Text3;
  TextList Texts4;
  TextOrNil SessionId;
  TextList Texts6;
  TextOrNil Text7;
  std::shared_ptr<SharedStatus> Status;
  TextList Texts10;
};
ENGINE_RECORD(SessionJoinedPayload, (SideA, 0), (SideB, 1), (Int2, 2), (Text3, 3), (Texts4, 4),
              (SessionId, 5), (Texts6, 6), (Text7, 7), (Status, 9), (Texts10, 10));

}  // namespace Tarv::Models
