#pragma once
// An item of a catalogue group, built at run time from the group's entry.
// Items of this kind have no definition asset, so each resolution makes a new instance.
// Owned by: the caller that resolved it (std::shared_ptr). Thread: main thread.

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Data {

class CatalogItemDefinition final : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(CatalogItemDefinition, DataDefinition)

 public:
  CatalogItemDefinition() = default;
};

}  // namespace Tarv::Data
