#pragma once
// The definition of an item that runs a timer once bought: the id its timer is linked to
// (kept in the inventory's timer links while the timer runs) and the duration in hours. A
// registered data asset ("TimerItemDefinition", docs/content-format.md).
// Owned by: the content system (loaded assets); everyone else holds Ref<TimerItemDefinition>.
// Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Managers {

class TimerItemDefinition : public Data::DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(TimerItemDefinition, Data::DataDefinition)
  ENGINE_ASSET_FIELDS(LinkedId, DurationHours)

 public:
  TimerItemDefinition() = default;

  std::optional<std::string> LinkedId;
  std::int32_t DurationHours = 0;
};

}  // namespace Tarv::Managers
