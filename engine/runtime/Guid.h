#pragma once
// A 128-bit globally unique identifier: random (version 4) ones from the operating
// system's random source, the 36-character "D" text form and its parser.
// Owned by: a plain value. Thread: any.

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Guid {
 public:
  // The bytes in text order: byte 0 is the first two hex digits of the text.
  using Bytes = std::array<std::uint8_t, 16>;

  static const Guid Empty;

  // The empty GUID, 00000000-0000-0000-0000-000000000000.
  constexpr Guid() = default;
  constexpr explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

  // A version-4 GUID from getrandom(); the variant bits are those of RFC 4122.
  static Guid NewGuid();

  // Reads the "D" form: 8-4-4-4-12 hex digits, either case; white space around it is
  // ignored. Anything else is a FormatError.
  static Guid Parse(std::string_view text);
  static std::optional<Guid> TryParse(std::string_view text);

  // The "D" form in lower case, 36 characters.
  std::string ToString() const;
  const Bytes& ToBytes() const { return bytes_; }
  bool IsEmpty() const { return *this == Empty; }

  auto operator<=>(const Guid&) const = default;

 private:
  Bytes bytes_{};
};

inline constexpr Guid Guid::Empty{};

}  // namespace Engine
