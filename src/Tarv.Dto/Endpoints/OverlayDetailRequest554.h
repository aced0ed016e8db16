#pragma once
// The body of OverlayDetailApi.Patch554: exactly nine texts.
// Owned by: the call that builds or decodes it. Thread: any.

#include "Tarv.Dto/Endpoints/TextArray.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OverlayDetailRequest554 {
  TextArray texts;
};
ENGINE_RECORD(OverlayDetailRequest554, (texts, "dGV4dHM1NTQ=" /* texts554 */));

}  // namespace Tarv::Dto
