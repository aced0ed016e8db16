#pragma once
// SHA-256 digests of content files (catalogues, bundles), as 64 lower-case hex digits.
// Owned by: stateless. Thread: any.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class ContentHash {
 public:
  ContentHash() = delete;

  static std::string Sha256Hex(std::span<const std::uint8_t> bytes);
  static std::string Sha256Hex(std::string_view text);
  // 64 hex digits, lower case.
  static bool IsSha256Hex(std::string_view text);
};

}  // namespace Engine
