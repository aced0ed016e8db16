#include "Tarv.Libs/TextUtil.h"

#include <regex>

#include "Tarv.Libs/LibsTexts.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::Libs {
namespace {

void ReplaceAll(std::string& text, std::string_view marker, std::string_view replacement) {
  std::size_t at = 0;
  while ((at = text.find(marker, at)) != std::string::npos) {
    text.replace(at, marker.size(), replacement);
    at += replacement.size();
  }
}

std::string Wrap(std::string_view opening, std::optional<std::string_view> text) {
  std::string result(opening);
  result += text.value_or(std::string_view());
  result += LibsTexts::kClosing;
  return result;
}

}  // namespace

std::string TextUtil::ReplaceMarkers(std::optional<std::string_view> text) {
  if (!text) throw Engine::NullReferenceError("TextUtil.ReplaceMarkers: the text is none");
  std::string result(*text);
  ReplaceAll(result, LibsTexts::kMarker1, LibsTexts::kReplacement1);
  ReplaceAll(result, LibsTexts::kMarker2, LibsTexts::kReplacement2);
  ReplaceAll(result, LibsTexts::kMarker3, LibsTexts::kReplacement3);
  return result;
}

std::string TextUtil::WrapStyleA(std::optional<std::string_view> text) {
  return Wrap(LibsTexts::kOpeningA, text);
}

std::string TextUtil::WrapStyleB(std::optional<std::string_view> text) {
  return Wrap(LibsTexts::kOpeningB, text);
}

bool TextUtil::MatchesPattern(std::optional<std::string_view> text) {
  if (!text) return false;
  static const std::regex pattern(std::string(LibsTexts::kNamePattern));
  return std::regex_search(text->begin(), text->end(), pattern);
}

std::string TextUtil::TierText(std::optional<std::string_view> key, std::int64_t tier) {
  if (tier < 1 || tier > 3) return std::string(LibsTexts::kTierFallback);
  if (!key) return {};
  for (std::size_t i = 0; i < LibsTexts::kTierKeys.size(); ++i) {
    if (LibsTexts::kTierKeys[i] == *key) {
      return std::string(LibsTexts::kTierTexts[i][static_cast<std::size_t>(tier - 1)]);
    }
  }
  return {};
}

std::string TextUtil::FromBase64Utf8(std::string_view text) {
  return Engine::Utf8::Sanitize(Engine::Base64::DecodeToString(text));
}

}  // namespace Tarv::Libs
