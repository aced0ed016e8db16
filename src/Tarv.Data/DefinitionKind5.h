#pragma once
// Definition kind 5: runes and shards, told apart by their subkind text.
// Owned by: the content system (loaded assets). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Data {

class DefinitionKind5 : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(DefinitionKind5, DataDefinition)
  ENGINE_ASSET_FIELDS(Subkind)

 public:
  DefinitionKind5() = default;

  std::optional<std::string> Subkind;
};

}  // namespace Tarv::Data
