#pragma once
// The answer of MessageLinkApi.Get885, and an entry of MessageLinkRecord879's list.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageLinkRecord885 {
  std::int32_t Number = 0;
  std::optional<std::string> RefA;
  std::optional<std::string> RefB;
  std::optional<std::string> RefC;
  std::int32_t Count = 0;
};
ENGINE_RECORD(MessageLinkRecord885, (Number, "bnVtYmVyODg1" /* number885 */),
              (RefA, "cmVmQTg4NQ==" /* refA885 */), (RefB, "cmVmQjg4NQ==" /* refB885 */),
              (RefC, "cmVmQzg4NQ==" /* refC885 */), (Count, "Y291bnQ4ODU=" /* count885 */));

}  // namespace Tarv::Dto
