#pragma once
// Where the kit's two lowest prefabs live among the built-in resources and the fixed child
// paths their components look up: the loading overlay and the system notice panel. They sit
// here, below the interface unit, because scene navigation and the error handler need them;
// Tarv.UI/Kit/Popups/PopupNames.h names them again beside every popup's.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::Core::KitPaths {

// Built-in resource paths (docs/ui.md: prefab form).
inline constexpr std::string_view kLoadingOverlayPrefab = "UI/LoadingOverlay";
inline constexpr std::string_view kSystemNoticePanelPrefab = "UI/SystemNoticePanel";
inline constexpr std::string_view kDownloadProgressPrefab = "UI/DownloadProgressView";

// Loading overlay children.
inline constexpr std::string_view kOverlayLabel = "Label";
inline constexpr std::string_view kOverlayBackground = "Background";

// System notice panel children.
inline constexpr std::string_view kNoticeA = "NoticeA";
inline constexpr std::string_view kNoticeB = "NoticeB";
inline constexpr std::string_view kNoticeC = "NoticeC";
inline constexpr std::string_view kNoticeD = "NoticeD";
inline constexpr std::string_view kNoticeMessage = "Message";
inline constexpr std::string_view kNoticeMessageText = "Message/Text";

}  // namespace Tarv::Core::KitPaths
