#pragma once
// The body of HubApi.Post1170: an array of texts.
// Owned by: the call that builds or decodes it. Thread: any.

#include "Tarv.Dto/Endpoints/TextArray.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct HubRequest1170 {
  TextArray texts;
};
ENGINE_RECORD(HubRequest1170, (texts, "dGV4dHMxMTcw" /* texts1170 */));

}  // namespace Tarv::Dto
