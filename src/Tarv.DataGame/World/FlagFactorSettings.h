#pragma once
// A serialised pair of settings that the collection screens copy into a record of theirs:
// a 32-bit flag (1 unless set) and a factor (0.3 unless set). Only deserialisation makes one.
// Owned by: the object whose field holds it. Thread: main thread.

#include <cstdint>

#include "engine/scene/SerializedFields.h"

namespace Tarv::DataGame {

struct FlagFactorSettings {
  ENGINE_STRUCT_FIELDS(Flag, Factor)
  std::int32_t Flag = 1;
  float Factor = 0.3f;
};

}  // namespace Tarv::DataGame
