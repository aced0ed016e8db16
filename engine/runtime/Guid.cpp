#include "engine/runtime/Guid.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"

namespace Engine {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
// Offsets of the four hyphens in the "D" form.
constexpr std::size_t kHyphens[] = {8, 13, 18, 23};
constexpr std::size_t kTextLength = 36;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsHyphenPosition(std::size_t i) {
  for (std::size_t h : kHyphens) {
    if (h == i) return true;
  }
  return false;
}

}  // namespace

Guid Guid::NewGuid() {
  Bytes bytes{};
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw InvalidOperationError(std::string("Guid::NewGuid: getrandom failed: ") +
                                  std::strerror(errno));
    }
    filled += static_cast<std::size_t>(got);
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
  const std::string trimmed = Utf8::Trim(text);
  if (trimmed.size() != kTextLength) return std::nullopt;
  Bytes bytes{};
  std::size_t byte = 0;
  int high = -1;
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    if (IsHyphenPosition(i)) {
      if (trimmed[i] != '-') return std::nullopt;
      continue;
    }
    int value = HexValue(trimmed[i]);
    if (value < 0) return std::nullopt;
    if (high < 0) {
      high = value;
    } else {
      bytes[byte++] = static_cast<std::uint8_t>((high << 4) | value);
      high = -1;
    }
  }
  return Guid(bytes);
}

Guid Guid::Parse(std::string_view text) {
  auto guid = TryParse(text);
  if (!guid) {
    throw FormatError("Guid::Parse: expected 32 hex digits as 8-4-4-4-12, got \"" +
                      std::string(text.substr(0, 64)) + "\"");
  }
  return *guid;
}

std::string Guid::ToString() const {
  std::string text;
  text.reserve(kTextLength);
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kHexDigits[bytes_[i] >> 4]);
    text.push_back(kHexDigits[bytes_[i] & 0x0F]);
  }
  return text;
}

}  // namespace Engine
