#pragma once
// Definition kind 8: frames.
// Owned by: the content system (loaded assets). Thread: main thread.

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Data {

class DefinitionKind8 : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(DefinitionKind8, DataDefinition)

 public:
  DefinitionKind8() = default;
};

}  // namespace Tarv::Data
