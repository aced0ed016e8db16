#pragma once
// Definition kind 3: pets.
// Owned by: the content system (loaded assets). Thread: main thread.

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Data {

class DefinitionKind3 : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(DefinitionKind3, DataDefinition)

 public:
  DefinitionKind3() = default;
};

}  // namespace Tarv::Data
