#pragma once
// Definition kind 6: relics, whose description quotes level-scaled amounts.
// Owned by: the content system (loaded assets). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Data {

class DefinitionKind6 : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(DefinitionKind6, DataDefinition)
  ENGINE_ASSET_FIELDS(Number1, Number2, Number3, AltDescription)

 public:
  DefinitionKind6() = default;

  std::int64_t Number1 = 0;
  std::int64_t Number2 = 0;
  std::int64_t Number3 = 0;
  // Shown when Description is empty.
  std::optional<std::string> AltDescription;
};

}  // namespace Tarv::Data
