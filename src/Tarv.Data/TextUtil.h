#pragma once
// Small text operations over definition content: a trimmed pair join, the known-prefix
// test, the id text of a numbered entry and the cut of an "_<digit>" index suffix.
// Owned by: stateless. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarv::Data {

class NumberedEntry;

class TextUtil {
 public:
  TextUtil() = delete;

  // None when either text is none, empty or white space only; else the opening text,
  // a trimmed, the separator text and b trimmed (DataTexts.h).
  static std::optional<std::string> JoinTrimmed(std::optional<std::string_view> a,
                                                std::optional<std::string_view> b);
  // Whether the text starts with DataTexts::kKnownPrefix (ordinal); false for none.
  static bool HasKnownPrefix(std::optional<std::string_view> text);
  // Whether a content key or unit id belongs to the alternative family: it starts with
  // DataTexts::kFixedAffixPrefix (ordinal; the end of the text is not examined).
  static bool HasFixedAffix(std::string_view text);
  // The label of a small code from the player's records: 1..8 their own texts, any other
  // code the default; the pair form gives 1-2, 3-4, 5-6 and 7-8 the odd code's text.
  static std::string_view LiteralForCode(int code);
  static std::string_view LiteralForCodePair(int code);
  // DataTexts::kNumberedEntryIdPrefix followed by the entry's number in decimal.
  static std::string PrefixedNumber(const NumberedEntry& entry);
  static std::string PrefixedNumber(std::int32_t number);
  // "item_3" -> "item": the text before its last '_' when that '_' is not the first
  // character and exactly one character, a decimal digit, follows it; otherwise the
  // text unchanged.
  static std::string StripIndexSuffix(std::string_view text);
};

}  // namespace Tarv::Data
