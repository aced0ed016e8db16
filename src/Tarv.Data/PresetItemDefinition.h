#pragma once
// A preset of the preset catalogue as an item, built at run time.
// Items of this kind have no definition asset, so each resolution makes a new instance.
// Owned by: the caller that resolved it (std::shared_ptr). Thread: main thread.

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Data {

class PresetItemDefinition final : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(PresetItemDefinition, DataDefinition)

 public:
  PresetItemDefinition() = default;
};

}  // namespace Tarv::Data
