#pragma once
// Payload of the participant-list message.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct ParticipantListPayload {
  std::int32_t Int0 = 0;
  std::int32_t Int1 = 0;
  RecordList<ParticipantRecord> Participants;
};
ENGINE_RECORD(ParticipantListPayload, (Int0, 0), (Int1, 1), (Participants, 2));

}  // namespace Tarv::Models
