#pragma once
// Numbers to text and back in the invariant culture, with .NET's standard and custom
// numeric format strings and .NET Core's rules for floating point (docs/formatting.md
// has the full list and the rounding rules).
// Owned by: stateless. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class NumberFormat {
 public:
  NumberFormat() = delete;

  // ---- Printing --------------------------------------------------------------------
  // Standard formats: a letter and an optional precision 0..99 ("N0", "F2", "X8", "P1",
  // "E3", "G", "R", "C", "D5"); integers take C D E F G N P X, floating point C E F G N
  // P R. Anything else is a custom format (0 # . , % per-mille E0 'lit' "lit" \c and ;
  // sections). An empty format is "G". A letter the type does not take, or a precision
  // above 99, is a FormatError. NaN and infinities print as NaN, Infinity and
  // -Infinity whatever the format.
  static std::string ToString(std::int32_t value, std::string_view format = {});
  static std::string ToString(std::int64_t value, std::string_view format = {});
  static std::string ToString(std::uint64_t value, std::string_view format = {});
  static std::string ToString(float value, std::string_view format = {});
  static std::string ToString(double value, std::string_view format = {});

  // Append what ToString returns (for text builders); on a FormatError `out` is left
  // as it was.
  static void AppendTo(std::string& out, std::int32_t value, std::string_view format);
  static void AppendTo(std::string& out, std::int64_t value, std::string_view format);
  static void AppendTo(std::string& out, std::uint64_t value, std::string_view format);
  static void AppendTo(std::string& out, float value, std::string_view format);
  static void AppendTo(std::string& out, double value, std::string_view format);

  // ---- Parsing ---------------------------------------------------------------------
  // Integers: optional white space (tab, LF, VT, FF, CR, space), an optional + or -,
  // ASCII digits, optional white space. Anything else is a FormatError; a well-formed
  // number beyond the type's range is an ArgumentOutOfRangeError. The Try forms give
  // nullopt for both.
  static std::int32_t ParseInt32(std::string_view text);
  static std::optional<std::int32_t> TryParseInt32(std::string_view text);
  static std::int64_t ParseInt64(std::string_view text);
  static std::optional<std::int64_t> TryParseInt64(std::string_view text);

  // Floating point: white space, sign, digits with ',' group separators before the
  // decimal point, '.', an exponent (e or E, sign, digits), white space; or
  // "Infinity" / "NaN" in any case, with a sign. Correctly rounded; values beyond the
  // range become infinities and values below it zero (as in .NET Core 3.0+).
  // Malformed text is a FormatError.
  static double ParseDouble(std::string_view text);
  static std::optional<double> TryParseDouble(std::string_view text);
  static float ParseFloat(std::string_view text);
  static std::optional<float> TryParseFloat(std::string_view text);
};

}  // namespace Engine
