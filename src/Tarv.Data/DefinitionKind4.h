#pragma once
// Definition kind 4: mounts.
// Owned by: the content system (loaded assets). Thread: main thread.

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Data {

class DefinitionKind4 : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(DefinitionKind4, DataDefinition)

 public:
  DefinitionKind4() = default;
};

}  // namespace Tarv::Data
