#pragma once
// An ExtraA definition shown as an item, built at run time from it.
// Items of this kind have no definition asset, so each resolution makes a new instance.
// Owned by: the caller that resolved it (std::shared_ptr). Thread: main thread.

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Data {

class WrappedItemDefinition final : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(WrappedItemDefinition, DataDefinition)

 public:
  WrappedItemDefinition() = default;
};

}  // namespace Tarv::Data
