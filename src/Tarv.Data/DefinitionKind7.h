#pragma once
// Definition kind 7: badges.
// Owned by: the content system (loaded assets). Thread: main thread.

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Data {

class DefinitionKind7 : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(DefinitionKind7, DataDefinition)

 public:
  DefinitionKind7() = default;
};

}  // namespace Tarv::Data
