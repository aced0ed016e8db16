#pragma once
// Payload of the welcome message, the first after connecting.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>
#include <memory>

#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct WelcomePayload {
  std::shared_ptr<ParticipantRecord> Participant;  // the player's own participant
};
ENGINE_RECORD(WelcomePayload, (Participant, 0));

}  // namespace Tarv::Models
