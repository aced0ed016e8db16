#pragma once
// Definition kind 10: titles.
// Owned by: the content system (loaded assets). Thread: main thread.

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Data {

class DefinitionKind10 : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(DefinitionKind10, DataDefinition)

 public:
  DefinitionKind10() = default;
};

}  // namespace Tarv::Data
