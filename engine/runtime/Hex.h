#pragma once
// Hexadecimal text of bytes: two digits per byte, lower or upper case, and a decoder
// that takes either case and rejects anything else with a FormatError.
// Owned by: stateless. Thread: any.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Hex {
 public:
  Hex() = delete;

  static std::string EncodeLower(std::span<const std::uint8_t> bytes);
  static std::string EncodeUpper(std::span<const std::uint8_t> bytes);
  // An odd number of digits or a character that is no hex digit (white space
  // included) is a FormatError.
  static std::vector<std::uint8_t> Decode(std::string_view text);
};

}  // namespace Engine
