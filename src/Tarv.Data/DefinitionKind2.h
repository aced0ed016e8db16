#pragma once
// Definition kind 2: costumes.
// Owned by: the content system (loaded assets). Thread: main thread.

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Data {

class DefinitionKind2 : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(DefinitionKind2, DataDefinition)

 public:
  DefinitionKind2() = default;
};

}  // namespace Tarv::Data
