#include "engine/records/Record.h"

#include <cmath>
#include <limits>
#include <ostream>

#include "engine/records/FloatNarrowing.h"

namespace Engine::Detail {

std::string IntegerRangeMessage(std::int64_t value, const char* typeName) {
  return "value " + std::to_string(value) + " does not fit " + typeName;
}

std::string IntegerRangeMessage(std::uint64_t value, const char* typeName) {
  return "value " + std::to_string(value) + " does not fit " + typeName;
}

float NarrowToFloat(double value) {
  // 2^128 - 2^103: halfway between the largest float and 2^128; ties go to the even
  // neighbour, which is 2^128, so the midpoint itself overflows.
  constexpr double kOverflow = 0x1.ffffffp127;
  if (value >= kOverflow) return std::numeric_limits<float>::infinity();
  if (value <= -kOverflow) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

void PrintDebugText(const std::string& text, std::ostream* stream) { *stream << text; }

}  // namespace Engine::Detail
