#pragma once
// Texts from outside (the job API, a pending-job file) quoted in messages and log lines:
// control characters, NUL included, are written as \xNN, so such a value neither cuts nor
// breaks the line that quotes it.
// Owned by: stateless. Thread: any.

#include <string>
#include <string_view>

namespace Tarv::AvatarWorker {

inline bool IsControlByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

inline bool HoldsControlByte(std::string_view text) {
  for (const char c : text)
    if (IsControlByte(c)) return true;
  return false;
}

inline std::string PrintableText(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (IsControlByte(c)) {
      const auto byte = static_cast<unsigned char>(c);
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace Tarv::AvatarWorker
