#pragma once
// Definition kind 9: units, which the player owns outright.
// Owned by: the content system (loaded assets). Thread: main thread.

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Data {

class DefinitionKind9 : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(DefinitionKind9, DataDefinition)

 public:
  DefinitionKind9() = default;
};

}  // namespace Tarv::Data
