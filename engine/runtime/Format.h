#pragma once
// Composite formatting with .NET's rules, Format("{0} has {1:N0} gold", name, gold):
// items {index[,alignment][:format]}, {{ and }} for braces, numbers, dates and spans in
// the invariant culture (docs/formatting.md).
// Owned by: stateless. Thread: any.

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeSpan.h"

namespace Engine {

template <typename T>
concept FormatsWithFormat = requires(const T& value, std::string_view format) {
  { value.ToString(format) } -> std::convertible_to<std::string_view>;
};

template <typename T>
concept FormatsWithToString = requires(const T& value) {
  { value.ToString() } -> std::convertible_to<std::string_view>;
};

// One argument of Format, referring to the caller's value: valid during the call only.
// Signed integers up to 32 bits print as int32 (X gives 8 hex digits for negatives),
// 64-bit ones as int64, unsigned ones as uint64, char as a one-character text, an
// empty std::optional as the empty text, bool as True/False. Texts and booleans ignore
// the item format; a type with ToString(std::string_view) receives it, one with
// ToString() alone ignores it.
class FormatArg {
 public:
  template <typename T>
  FormatArg(const T& value) {  // NOLINT(google-explicit-constructor): built from Format's pack
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
      kind_ = Kind::Bool;
      integer_ = value ? 1 : 0;
    } else if constexpr (std::is_same_v<D, char>) {
      kind_ = Kind::Text;
      text_ = std::string_view(&value, 1);
    } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
      kind_ = sizeof(D) <= 4 ? Kind::Int32 : Kind::Int64;
      integer_ = static_cast<std::int64_t>(value);
    } else if constexpr (std::is_integral_v<D>) {
      kind_ = Kind::UInt64;
      unsignedInteger_ = static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_same_v<D, float>) {
      kind_ = Kind::Float;
      single_ = value;
    } else if constexpr (std::is_floating_point_v<D>) {
      kind_ = Kind::Double;
      real_ = static_cast<double>(value);
    } else if constexpr (std::is_pointer_v<D> && std::is_convertible_v<D, const char*>) {
      kind_ = Kind::Text;
      text_ = value != nullptr ? std::string_view(value) : std::string_view();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      kind_ = Kind::Text;
      text_ = std::string_view(value);
    } else if constexpr (std::is_same_v<D, DateTime>) {
      kind_ = Kind::DateTime;
      object_ = &value;
    } else if constexpr (std::is_same_v<D, TimeSpan>) {
      kind_ = Kind::TimeSpan;
      integer_ = value.Ticks();
    } else if constexpr (IsOptional<D>::value) {
      if (value.has_value()) {
        *this = FormatArg(*value);
      } else {
        kind_ = Kind::Text;
        text_ = std::string_view();
      }
    } else if constexpr (FormatsWithFormat<D>) {
      kind_ = Kind::Custom;
      object_ = &value;
      writer_ = [](std::string& out, const void* object, std::string_view format) {
        out += static_cast<const D*>(object)->ToString(format);
      };
    } else if constexpr (FormatsWithToString<D>) {
      kind_ = Kind::Custom;
      object_ = &value;
      writer_ = [](std::string& out, const void* object, std::string_view) {
        out += static_cast<const D*>(object)->ToString();
      };
    } else {
      static_assert(sizeof(D) == 0,
                    "Engine::Format: the argument has no text form (give it a ToString(), or "
                    "convert an enum to its number or name)");
    }
  }

  // Writes the value with an item format ("" for none).
  void AppendTo(std::string& out, std::string_view format) const;

 private:
  enum class Kind : std::uint8_t {
    Int32,
    Int64,
    UInt64,
    Float,
    Double,
    Bool,
    Text,
    DateTime,
    TimeSpan,
    Custom
  };
  using Writer = void (*)(std::string& out, const void* object, std::string_view format);

  template <typename T>
  struct IsOptional : std::false_type {};
  template <typename T>
  struct IsOptional<std::optional<T>> : std::true_type {};

  Kind kind_ = Kind::Text;
  union {
    std::int64_t integer_ = 0;
    std::uint64_t unsignedInteger_;
    float single_;
    double real_;
  };
  std::string_view text_;
  const void* object_ = nullptr;
  Writer writer_ = nullptr;
};

// The format with its items replaced. A malformed format (a lone '{' or '}', an item
// without an index or closing brace, an index beyond the arguments, a '{' inside an
// item's format) or a bad item format is a FormatError; nothing is half-written.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatList(format, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatList(format, list);
  }
}

}  // namespace Engine
