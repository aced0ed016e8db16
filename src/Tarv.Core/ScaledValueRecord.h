#pragma once
// A small value record that the scripted choice sets fill from their own fields: the
// object the values belong to, a scale, a number and a factor.
// Owned by: its creator. Thread: main thread.

#include <cstdint>
#include <memory>

namespace Tarv::Core {

class ScaledValueRecord {
 public:
  std::shared_ptr<void> Reference;
  float Scale = 1.0f;
  std::int32_t Number = 0;
  float Factor = 0.0f;
};

}  // namespace Tarv::Core
