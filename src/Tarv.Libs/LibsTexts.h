#pragma once
// The fixed texts and values of the core utilities, the display settings and the
// platform queries. Formats are composite formats ("{0}", "{0:00}") filled by
// Engine::Format. docs/core-config.md lists them with their roles.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

namespace Tarv::Libs::LibsTexts {

// ---- text markup: tooltips write markers, the UI shows rich-text colour tags
inline constexpr std::string_view kMarker1 = "[hl]";
inline constexpr std::string_view kReplacement1 = "<color=#FFD54A>";
inline constexpr std::string_view kMarker2 = "[ok]";
inline constexpr std::string_view kReplacement2 = "<color=#7CFC00>";
inline constexpr std::string_view kMarker3 = "[/]";
inline constexpr std::string_view kReplacement3 = "</color>";
inline constexpr std::string_view kOpeningA = "<color=#FFD54A>";
inline constexpr std::string_view kOpeningB = "<color=#7CFC00>";
// The closing text of both wrappers is replacement 3.
inline constexpr std::string_view kClosing = kReplacement3;
// A display name: 3 to 16 letters, digits or underscores, the whole text.
inline constexpr std::string_view kNamePattern = "^[A-Za-z0-9_]{3,16}$";

// ---- facility tier texts: four keys, tiers 1 to 3
inline constexpr std::array<std::string_view, 4> kTierKeys{"forge", "lab", "vault", "barracks"};
inline constexpr std::array<std::array<std::string_view, 3>, 4> kTierTexts{{
    {"Forge I", "Forge II", "Forge III"},
    {"Lab I", "Lab II", "Lab III"},
    {"Vault I", "Vault II", "Vault III"},
    {"Barracks I", "Barracks II", "Barracks III"},
}};
inline constexpr std::string_view kTierFallback = "Max";

// ---- compact numbers: n / 1000 with one optional decimal, then the suffix
inline constexpr std::string_view kCompactFormat = "0.#";
inline constexpr std::string_view kCompactSuffix = "K";

// ---- times (the three-placeholder span format is Config's FormatHms text)
inline constexpr std::string_view kSecondsHmsFormat = "{0:00}:{1:00}:{2:00}";
inline constexpr std::string_view kSpanWithSecondsFormat = "{0}d {1:00}:{2:00}:{3:00}";
inline constexpr std::string_view kReformatDateFormat = "yyyy-MM-dd HH:mm";
inline constexpr int kDayStartHour = 6;
inline constexpr int kDayEndHour = 18;

// ---- platform names, sent to the backend and compared in lower case with its records
inline constexpr std::string_view kPlatformNameMac = "MacOS";
inline constexpr std::string_view kPlatformNameWindows64 = "Win64";
inline constexpr std::string_view kPlatformNameWindows32 = "Win32";
inline constexpr std::string_view kPlatformNameIPhone = "iOS";
inline constexpr std::string_view kPlatformNameAndroid = "Android";
inline constexpr std::string_view kPlatformNameLinux = "Linux";
inline constexpr std::string_view kPlatformNameOther = "Other";

// ---- platform labels
inline constexpr std::string_view kPlatformLabelIPhone = "ios";
inline constexpr std::string_view kPlatformLabelAndroid = "android";
inline constexpr std::string_view kPlatformLabelMobile = "mobile";
inline constexpr std::string_view kPlatformLabelDesktop = "desktop";

// ---- device id and system summary
inline constexpr std::string_view kDeviceIdKey = "orlith.device_id";
inline constexpr std::string_view kSummaryOpening = "[Orlith ";
inline constexpr std::string_view kSummaryEngine = " engine ";
inline constexpr std::string_view kSummarySeparator = " | ";
inline constexpr std::string_view kSummaryClosing = "]";

// ---- screens
inline constexpr float kFallbackDpi = 160.0f;
inline constexpr float kTabletDiagonalInches = 6.5f;

// ---- quality names, levels 0 to 4 (the texts the settings screen and the boot flow keep)
inline constexpr std::array<std::string_view, 5> kQualityNames{"Very Low", "Low", "Medium", "High",
                                                               "Very High"};

}  // namespace Tarv::Libs::LibsTexts
