#pragma once
// How a content scene is addressed: its content key (key prefix + scene name + key suffix),
// its preparation label (label prefix + scene name) and the short name a scene reports with
// (the part after the last path separator).
// Owned by: stateless. Thread: any.

#include <string>
#include <string_view>

#include "Tarv.Core/Content/ContentTexts.h"

namespace Tarv::Core::ContentSceneKeys {

inline std::string KeyOf(std::string_view sceneName) {
  return std::string(ContentTexts::kSceneKeyPrefix) + std::string(sceneName) +
         std::string(ContentTexts::kSceneKeySuffix);
}

inline std::string LabelOf(std::string_view sceneName) {
  return std::string(ContentTexts::kSceneLabelPrefix) + std::string(sceneName);
}

inline std::string LastSegment(std::string_view name) {
  const std::size_t at = name.rfind(ContentTexts::kScenePathSeparator);
  if (at == std::string_view::npos) return std::string(name);
  return std::string(name.substr(at + ContentTexts::kScenePathSeparator.size()));
}

}  // namespace Tarv::Core::ContentSceneKeys
