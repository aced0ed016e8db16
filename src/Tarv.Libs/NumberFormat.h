#pragma once
// Compact texts of counts and amounts: below 1000 the plain number, from 1000 on the
// thousands with one optional decimal and a suffix ("1.5K").
// Owned by: stateless. Thread: any.

#include <cstdint>
#include <string>

namespace Tarv::Libs {

class NumberFormat {
 public:
  NumberFormat() = delete;

  // n < 1000 (negative values included) as plain decimal text; otherwise n / 1000 in
  // LibsTexts::kCompactFormat followed by LibsTexts::kCompactSuffix.
  static std::string Compact(std::int64_t n);
  static std::string CompactInt(std::int32_t n);
};

}  // namespace Tarv::Libs
