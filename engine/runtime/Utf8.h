#pragma once
// UTF-8 text helpers: code points and UTF-16, lengths and cuts in UTF-16 code units
// (the unit the program's texts are measured in), white-space trimming, invariant casing.
// Owned by: stateless. Thread: any.

// Invalid input never fails: each maximal subpart of an ill-formed sequence (Unicode
// 3.9, "U+FFFD substitution of maximal subparts", as the WHATWG decoder does) reads as
// one U+FFFD. Overlong forms, encoded surrogates and code points above U+10FFFF are
// ill-formed. Every function that builds a text returns well-formed UTF-8.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class Utf8 {
 public:
  Utf8() = delete;

  static constexpr char32_t kReplacement = 0xFFFD;

  // One decoded code point: its value (U+FFFD when ill-formed), how many bytes it
  // took and whether those bytes were well-formed.
  struct CodePoint {
    char32_t value;
    std::size_t length;
    bool valid;
  };

  // Decodes the code point that starts at `offset` (which must be < text.size()).
  static CodePoint DecodeAt(std::string_view text, std::size_t offset);

  static bool IsValid(std::string_view text);
  // The text with every ill-formed subpart replaced by U+FFFD (what decoding received
  // bytes as UTF-8 gives).
  static std::string Sanitize(std::string_view bytes);
  static std::string FromBytes(std::span<const std::uint8_t> bytes);

  static std::u32string ToCodePoints(std::string_view text);
  // Surrogates and values above U+10FFFF are written as U+FFFD.
  static std::string FromCodePoints(std::u32string_view codePoints);
  static std::string Encode(char32_t codePoint);

  static std::u16string ToUtf16(std::string_view text);
  // An unpaired surrogate is written as U+FFFD.
  static std::string FromUtf16(std::u16string_view text);

  // Number of UTF-16 code units of the text (each U+FFFD of ill-formed input is one).
  static std::size_t Utf16Length(std::string_view text);
  // The part of the text from UTF-16 unit `start`, `length` units long (to the end in
  // the first form). A surrogate pair is kept only when both of its units lie inside
  // the range, so a cut never splits a character and the result is never longer than
  // asked. start > Utf16Length, or start + length beyond it, is an
  // ArgumentOutOfRangeError.
  static std::string Utf16Substring(std::string_view text, std::size_t start);
  static std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t length);

  // The Unicode White_Space set (the set of .NET's char.IsWhiteSpace): U+0009-U+000D,
  // U+0020, U+0085, U+00A0, U+1680, U+2000-U+200A, U+2028, U+2029, U+202F, U+205F,
  // U+3000.
  static bool IsWhiteSpace(char32_t codePoint);
  // Whether the text is none, empty or white space only: the one blankness test of the
  // program, so that a text is blank exactly when Trim leaves it empty.
  static bool IsNullOrWhiteSpace(std::optional<std::string_view> text);
  // Remove white space at both ends, at the start, at the end. What stays is copied
  // byte for byte.
  static std::string Trim(std::string_view text);
  static std::string TrimStart(std::string_view text);
  static std::string TrimEnd(std::string_view text);

  // Invariant casing maps the ASCII letters only; every other byte, and so every
  // non-ASCII character, is kept as it is. Comparisons and keys that the program folds
  // are ASCII texts, and a fixed rule keeps results the same on every machine.
  static std::string ToUpperInvariant(std::string_view text);
  static std::string ToLowerInvariant(std::string_view text);
};

}  // namespace Engine
