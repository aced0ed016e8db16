#pragma once
// The level-scaled amounts that some definition descriptions quote, and the share of the
// second amount that a battle rule applies (as a negative number it negates again).
// Owned by: stateless. Thread: main thread (FillDescription reads a definition).

#include <cstdint>
#include <string>

#include "Tarv.Data/DefinitionKind6.h"
#include "engine/scene/Ref.h"

namespace Tarv::Core {

class LevelScaling {
 public:
  LevelScaling() = delete;

  // 1000 + 70 x (level - 60), never below 1000.
  static std::int64_t AmountA(std::int64_t level);
  // 700 + 64 x (level - 60), never below 700.
  static std::int64_t AmountB(std::int64_t level);
  // 0 when whole < 1; else -AmountB(level) x part / whole in double precision, rounded
  // half to even.
  static std::int64_t ShareOfAmountB(std::int64_t level, std::int64_t part, std::int64_t whole);
  // The description (AltDescription when it is empty) with every
  // CoreRecordTexts::kAmountPlaceholder replaced by AmountA (kind key K1) or AmountB
  // (kind key K5) of the level; other kinds keep it unchanged. None or a destroyed
  // definition, or no text, gives the empty text.
  static std::string FillDescription(const Engine::Ref<Data::DefinitionKind6>& definition,
                                     std::int64_t level);
};

}  // namespace Tarv::Core
