#pragma once
// The answer of CollectionPanelApi.Post371 (a collection shop purchase): whether the backend
// made it.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct CollectionPanelRecord371 {
  bool success = false;
};
ENGINE_RECORD(CollectionPanelRecord371, (success, "c3VjY2VzczM3MQ==" /* success371 */));

}  // namespace Tarv::Dto
