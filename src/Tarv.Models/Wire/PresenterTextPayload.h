#pragma once
// Payload of the presenter-text request.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct PresenterTextPayload {
  TextOrNil Text;
};
ENGINE_RECORD(PresenterTextPayload, (Text, 0));

}  // namespace Tarv::Models
