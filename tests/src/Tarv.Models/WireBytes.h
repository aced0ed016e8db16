#pragma once
// Test helpers for MessagePack byte vectors: hex text to bytes ("83 A1 30"), the str
// encoding of a short text, and concatenation.
// Owned by: test code. Thread: test thread.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Tarv::Models::Testing {

using Bytes = std::vector<std::uint8_t>;

inline Bytes HexBytes(std::string_view hex) {
  Bytes bytes;
  int high = -1;
  for (char c : hex) {
    int digit = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                         : -1;
    if (digit < 0) continue;
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
      high = -1;
    }
  }
  return bytes;
}

// A fixstr (texts of at most 31 bytes).
inline Bytes Str(std::string_view text) {
  Bytes bytes(text.size() + 1);
  bytes[0] = static_cast<std::uint8_t>(0xA0 | text.size());
  for (std::size_t i = 0; i < text.size(); ++i) bytes[i + 1] = static_cast<std::uint8_t>(text[i]);
  return bytes;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

inline std::string Hex(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (std::uint8_t b : bytes) {
    if (!text.empty()) text.push_back(' ');
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 15]);
  }
  return text;
}

}  // namespace Tarv::Models::Testing
