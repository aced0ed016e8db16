#pragma once
// The fixed values of the start-up splash: the delay before the start scene, the logo's
// fade-in, and the shipped prefab document.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::SplashTexts {

inline constexpr float kDefaultDelaySeconds = 3.5f;
inline constexpr float kFadeSeconds = 1.2f;
inline constexpr float kStartScale = 0.95f;

inline constexpr std::string_view kLoadNextScene = "LoadNextScene";
inline constexpr std::string_view kNoStartSceneLog =
    "SplashScreen: the navigator names no start scene";

// The shipped prefab document (built-in resources, without the extension).
inline constexpr std::string_view kPrefab = "UI/Splash/SplashScreen";

}  // namespace Tarv::UI::SplashTexts
