#pragma once
// The base part of every state-committing answer: the player state the backend now holds
// (may be absent) and its success flag. The endpoints commit State to the shared versioned
// store only when the answer is present and Success is true.
// Owned by: the answer that derives from it. Thread: any.

#include <memory>

#include "Tarv.Dto/Endpoints/DataModel.h"

namespace Tarv::Dto {

struct StateResult {
  std::shared_ptr<DataModel> State;
  bool Success = false;
};

}  // namespace Tarv::Dto
