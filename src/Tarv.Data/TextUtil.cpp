#include "Tarv.Data/TextUtil.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "Tarv.Data/DataTexts.h"
#include "Tarv.Data/NumberedEntry.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::Data {
namespace {

bool IsBlank(std::optional<std::string_view> text) {
  return !text || Engine::Utf8::Trim(*text).empty();
}

// The first code point of every run of ten decimal digits (Unicode category Nd) in the
// Basic Multilingual Plane. A digit outside it takes two UTF-16 units, so it can never
// be the one character after the '_'.
constexpr std::array<char32_t, 37> kDigitZeros{
    0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
    0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0,
    0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
    0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

bool IsDecimalDigit(char32_t c) {
  return std::any_of(kDigitZeros.begin(), kDigitZeros.end(),
                     [c](char32_t zero) { return c >= zero && c < zero + 10; });
}

}  // namespace

std::optional<std::string> TextUtil::JoinTrimmed(std::optional<std::string_view> a,
                                                 std::optional<std::string_view> b) {
  if (IsBlank(a) || IsBlank(b)) return std::nullopt;
  std::string result(DataTexts::kJoinOpening);
  result += Engine::Utf8::Trim(*a);
  result += DataTexts::kJoinSeparator;
  result += Engine::Utf8::Trim(*b);
  return result;
}

bool TextUtil::HasKnownPrefix(std::optional<std::string_view> text) {
  return text && text->starts_with(DataTexts::kKnownPrefix);
}

bool TextUtil::HasFixedAffix(std::string_view text) {
  return text.starts_with(DataTexts::kFixedAffixPrefix);
}

std::string_view TextUtil::LiteralForCode(int code) {
  if (code < 1 || code > 8) return DataTexts::kCodeLabels[0];
  return DataTexts::kCodeLabels[static_cast<std::size_t>(code)];
}

std::string_view TextUtil::LiteralForCodePair(int code) {
  if (code < 1 || code > 8) return DataTexts::kCodeLabels[0];
  return DataTexts::kCodeLabels[static_cast<std::size_t>(code % 2 == 0 ? code - 1 : code)];
}

std::string TextUtil::PrefixedNumber(const NumberedEntry& entry) {
  return PrefixedNumber(entry.Number);
}

std::string TextUtil::PrefixedNumber(std::int32_t number) {
  return std::string(DataTexts::kNumberedEntryIdPrefix) + std::to_string(number);
}

std::string TextUtil::StripIndexSuffix(std::string_view text) {
  const auto underscore = text.rfind('_');
  if (text.empty() || underscore == std::string_view::npos || underscore == 0) {
    return std::string(text);
  }
  const auto rest = text.substr(underscore + 1);
  if (rest.empty()) return std::string(text);
  const auto codePoint = Engine::Utf8::DecodeAt(rest, 0);
  if (!codePoint.valid || codePoint.length != rest.size() || !IsDecimalDigit(codePoint.value)) {
    return std::string(text);
  }
  return std::string(text.substr(0, underscore));
}

}  // namespace Tarv::Data
