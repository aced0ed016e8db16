#pragma once
// The fixed texts of the core unit's small tools: the timing log's line, and the font
// assets the font-feature reset switches off with the reasons it is given.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

namespace Tarv::Core::CoreToolTexts {

// ---- timing log: {0} label, {1} real seconds since start-up, {2} time scale, {3} detail
inline constexpr std::string_view kTimingFormat = "[Timing] {0} at {1:F3}s (time scale {2}): {3}";

// ---- font-feature reset
// The font assets whose font-feature option is switched off wherever they are loaded,
// compared ordinally with a font asset's name (the content's monospaced and serif faces).
inline constexpr std::array<std::string_view, 2> kNamedFontAssets{"DejaVuSansMono", "DejaVuSerif"};
inline constexpr std::string_view kResetReasonStartup = "start-up";
// Followed by the scene's name.
inline constexpr std::string_view kResetReasonSceneLoadedPrefix = "scene loaded: ";

}  // namespace Tarv::Core::CoreToolTexts
