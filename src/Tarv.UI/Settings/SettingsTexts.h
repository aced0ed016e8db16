#pragma once
// The settings screen's fixed texts: the option lists (frame rates, resolution presets, quality
// labels, volume percentages), the display-mode format, the four option kinds, the caption and
// the three web addresses. The preference keys are the boot screen's (Config::KeyTexts, Boot).
// The third frame rate, the fourth preset, the fourth volume and the level-2 quality are the
// run's start values (ManagerTexts' defaults), which a test holds them to.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

namespace Tarv::UI::DataScreens::SettingsTexts {

// Frames per second; the fourth only on a desktop.
inline constexpr std::array<std::string_view, 3> kFrameRates{"30", "45", "60"};
inline constexpr std::string_view kDesktopFrameRate = "120";

// "<width>x<height>": the presets a desktop lists when they fit its screen, in this order; a
// device that is no desktop lists the first and the third.
inline constexpr std::array<std::string_view, 10> kResolutionPresets{
    "1280x720",  "1366x768",  "1600x900",  "1920x1080", "2560x1440",
    "3840x2160", "1024x576",  "1152x648",  "1440x810",  "2048x1152"};
inline constexpr std::size_t kMobilePresetA = 0;
inline constexpr std::size_t kMobilePresetB = 2;
// A display mode's text: the same form as the presets, so that a mode equal to a preset is
// recognised as already listed.
inline constexpr std::string_view kModeFormat = "{0}x{1}";
// Display modes listed: width / height within kWideTolerance of 16:9, in single precision.
inline constexpr float kWideRatio = 1.7777778f;
inline constexpr float kWideTolerance = 0.01f;

// The labels of quality levels 0 to 4 (the values are LibsTexts::kQualityNames).
inline constexpr std::array<std::string_view, 5> kQualityLabels{"Fastest", "Fast", "Balanced",
                                                                "Detailed", "Best"};

// Percent; the cycler wraps, so the ring runs 40, 60, 80, 100, 0, 20 and back to 40.
inline constexpr std::array<std::string_view, 6> kVolumes{"40", "60", "80", "100", "0", "20"};

// The option kinds ApplyOption takes.
inline constexpr std::string_view kKindFrameRate = "frame_rate";
inline constexpr std::string_view kKindResolution = "resolution";
inline constexpr std::string_view kKindQuality = "quality";
inline constexpr std::string_view kKindVolume = "volume";

inline constexpr std::string_view kCaption = "Settings";

// The two account pages take the session token at their end; the third is plain.
inline constexpr std::string_view kTokenLinkA = "https://orlith.example/account?token=";
inline constexpr std::string_view kTokenLinkB = "https://orlith.example/support?token=";
inline constexpr std::string_view kFixedLink = "https://orlith.example/terms";

}  // namespace Tarv::UI::DataScreens::SettingsTexts
