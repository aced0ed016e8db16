#include "engine/runtime/Hex.h"

#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

std::string EncodeWith(std::span<const std::uint8_t> bytes, const char* digits) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 0x0F]);
  }
  return out;
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Hex::EncodeLower(std::span<const std::uint8_t> bytes) {
  return EncodeWith(bytes, "0123456789abcdef");
}

std::string Hex::EncodeUpper(std::span<const std::uint8_t> bytes) {
  return EncodeWith(bytes, "0123456789ABCDEF");
}

std::vector<std::uint8_t> Hex::Decode(std::string_view text) {
  if (text.size() % 2 != 0) {
    throw FormatError("Hex decode: odd number of digits (" + std::to_string(text.size()) + ")");
  }
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    int high = DigitValue(text[i]);
    int low = DigitValue(text[i + 1]);
    if (high < 0 || low < 0) {
      throw FormatError("Hex decode: not a hex digit at offset " +
                        std::to_string(high < 0 ? i : i + 1));
    }
    out.push_back(static_cast<std::uint8_t>((high << 4) | low));
  }
  return out;
}

}  // namespace Engine
