#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks) with a strict
// decoder: a bad character, bad padding or a length that is not a whole number of
// quads is a FormatError.
// Owned by: stateless. Thread: any.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Base64 {
 public:
  Base64() = delete;

  static std::string Encode(std::span<const std::uint8_t> bytes);
  // Encodes the bytes of a text as they are (UTF-8 for our texts).
  static std::string Encode(std::string_view bytes);

  // White space (space, tab, CR, LF) anywhere in the text is skipped, as the
  // platform's decoder of the original program does; what is left must be a whole
  // number of 4-character groups with at most two '=' at the very end. Unused low
  // bits of the last character are not checked.
  static std::vector<std::uint8_t> Decode(std::string_view text);
  // Decode, with the bytes returned in a std::string (for texts carried as Base64).
  static std::string DecodeToString(std::string_view text);
};

}  // namespace Engine
