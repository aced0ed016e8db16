#pragma once
// IntValueHolder: a small record that keeps one integer as a one-element array.
// Owned by: its holder (a value). Thread: any.

#include <cstdint>
#include <vector>

#include "engine/scene/SerializedFields.h"

namespace Tarv::Core {

struct IntValueHolder {
  ENGINE_STRUCT_FIELDS(values)

  IntValueHolder() = default;
  explicit IntValueHolder(std::int32_t value) : values{value} {}

  std::vector<std::int32_t> values;
};

}  // namespace Tarv::Core
