#pragma once
// The unlock screens' arithmetic on 64-bit amounts.
// Owned by: stateless. Thread: any.

#include <cstdint>
#include <limits>

namespace Tarv::UI::UnlockMath {

// a x b / 100, the division truncating toward zero. The product is taken in 128 bits, so
// amounts at the 64-bit limits neither wrap nor overflow; a result beyond the 64-bit range
// is held at its limit.
inline std::int64_t PercentOf(std::int64_t a, std::int64_t b) {
  const __int128 value = static_cast<__int128>(a) * b / 100;
  if (value > std::numeric_limits<std::int64_t>::max()) {
    return std::numeric_limits<std::int64_t>::max();
  }
  if (value < std::numeric_limits<std::int64_t>::min()) {
    return std::numeric_limits<std::int64_t>::min();
  }
  return static_cast<std::int64_t>(value);
}

}  // namespace Tarv::UI::UnlockMath
