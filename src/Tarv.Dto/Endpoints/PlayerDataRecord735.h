#pragma once
// The answer of PlayerDataApi.Get735, and the state part of Get733: the state of one backend
// activity (remaining attempts, a progress value, two further numbers, the claimed flag and the
// nested reward, which may be absent).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>

#include "Tarv.Dto/Endpoints/PlayerDataRecord738.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord735 {
  std::int32_t remaining = 0;
  std::int32_t progress = 0;
  std::int32_t numberA = 0;
  std::int32_t numberB = 0;
  bool claimed = false;
  std::optional<PlayerDataRecord738> reward;
};
ENGINE_RECORD(PlayerDataRecord735, (remaining, "cmVtYWluaW5nNzM1" /* remaining735 */),
              (progress, "cHJvZ3Jlc3M3MzU=" /* progress735 */),
              (numberA, "bnVtYmVyQTczNQ==" /* numberA735 */),
              (numberB, "bnVtYmVyQjczNQ==" /* numberB735 */),
              (claimed, "Y2xhaW1lZDczNQ==" /* claimed735 */),
              (reward, "cmV3YXJkNzM1" /* reward735 */));

}  // namespace Tarv::Dto
