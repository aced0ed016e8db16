#pragma once
// Text markup of tooltips and cells (markers to rich-text tags, two colour wrappers),
// the display-name pattern test, facility tier texts and Base64 texts of UTF-8.
// Owned by: stateless. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarv::Libs {

class TextUtil {
 public:
  TextUtil() = delete;

  // Replaces every marker 1, then every marker 2, then every marker 3 by its
  // replacement (LibsTexts.h). None is an Engine::NullReferenceError.
  static std::string ReplaceMarkers(std::optional<std::string_view> text);
  // Opening text A or B, the text (none counts as empty) and the closing text.
  static std::string WrapStyleA(std::optional<std::string_view> text);
  static std::string WrapStyleB(std::optional<std::string_view> text);
  // Whether LibsTexts::kNamePattern finds a match in the text; false for none.
  static bool MatchesPattern(std::optional<std::string_view> text);
  // The text of a facility key for tier 1, 2 or 3; the fallback text for any other tier
  // whatever the key; the empty text for a key that is none of the four.
  static std::string TierText(std::optional<std::string_view> key, std::int64_t tier);
  // The UTF-8 text of standard Base64 (bad sequences become U+FFFD); text that is not
  // Base64 is the decoder's Engine::FormatError.
  static std::string FromBase64Utf8(std::string_view text);
};

}  // namespace Tarv::Libs
