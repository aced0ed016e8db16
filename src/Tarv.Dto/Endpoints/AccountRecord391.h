#pragma once
// The answer of AccountApi.GetState: the backend's player state record, which the sign-in
// flows load into the player-state manager. It is Dto::StateRecord, declared once there.
// Owned by: the call that decodes it. Thread: any.

#include "Tarv.Dto/StateRecord.h"

namespace Tarv::Dto {

using AccountRecord391 = StateRecord;

}  // namespace Tarv::Dto
