#pragma once
// Definition kind 1: gear items.
// Owned by: the content system (loaded assets). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Data {

class DefinitionKind1 : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(DefinitionKind1, DataDefinition)
  ENGINE_ASSET_FIELDS(Number1)

 public:
  DefinitionKind1() = default;

  std::int64_t Number1 = 0;
};

}  // namespace Tarv::Data
