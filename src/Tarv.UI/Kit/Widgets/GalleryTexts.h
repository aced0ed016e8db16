#pragma once
// The style gallery's info line: "<n>/<count> · <group> · <label><marker text>".

#include <string_view>

namespace Tarv::UI::GalleryTexts {

inline constexpr std::string_view kSeparator = "/";
inline constexpr std::string_view kJoiner = " · ";
inline constexpr std::string_view kMarked = " *";
inline constexpr std::string_view kUnmarked = "";

}  // namespace Tarv::UI::GalleryTexts
