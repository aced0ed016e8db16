#pragma once
// The answer of MessageScreenApi.Post862 (claim the candidates): the candidates left and the
// points the claim gave; the result panel shows the whole record.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MessageScreenRecord857.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageScreenRecord862 {
  std::shared_ptr<LobbyCandidates857> Candidates;
  std::int32_t Points = 0;
};
ENGINE_RECORD(MessageScreenRecord862, (Candidates, "Y2FuZGlkYXRlczg2Mg==" /* candidates862 */),
              (Points, "cG9pbnRzODYy" /* points862 */));

}  // namespace Tarv::Dto
