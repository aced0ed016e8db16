#pragma once
// Payload of the balance-added message (named key).
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct BalanceAddedPayload {
  std::int64_t Added = 0;  // amounts of 1 and more go to the account balance
};
ENGINE_RECORD(BalanceAddedPayload, (Added, Engine::MsgPackKey("added")));

}  // namespace Tarv::Models
