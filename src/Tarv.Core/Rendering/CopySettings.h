#pragma once
// Two 32-bit values of the sprite shader bindings that travel with an object when it is
// shown somewhere else (display copies carry them over to the copy's root).
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace Tarv::Core {

class CopySettings final : public Engine::Behaviour {
  ENGINE_COMPONENT(CopySettings, Engine::Behaviour)
  ENGINE_FIELDS(valueA_, valueB_)

 public:
  CopySettings() = default;

  std::int32_t ValueA() const { return valueA_; }
  void SetValueA(std::int32_t value) { valueA_ = value; }
  std::int32_t ValueB() const { return valueB_; }
  void SetValueB(std::int32_t value) { valueB_ = value; }

 private:
  std::int32_t valueA_ = 0;
  std::int32_t valueB_ = 0;
};

}  // namespace Tarv::Core
