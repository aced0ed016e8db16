#pragma once
// Fixed texts of the presentation kit's small components other than shader names (those are
// RenderTexts.h): screenshot files and messages, the display texts of code labels.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::Core::KitTexts {

// ---- screenshots
inline constexpr std::string_view kCameraScreenshotFile = "camera-target.png";
inline constexpr std::string_view kScreenCaptureFile = "screen-capture.png";
inline constexpr std::string_view kScreenshotNoCamera = "CameraTargetScreenshot: no camera is set";
inline constexpr std::string_view kScreenshotNoTarget =
    "CameraTargetScreenshot: the camera renders to the screen, not into a target texture";
inline constexpr std::string_view kScreenshotTargetNotCreated =
    "CameraTargetScreenshot: the camera's target texture is not created";
inline constexpr std::string_view kScreenshotWritten = "Screenshot written to ";

// ---- the sprite material style
inline constexpr std::string_view kStylePresetLabel = "Style preset";
inline constexpr std::string_view kStyleShaderMissing =
    "SpriteMaterialStyle: the style shader is not available; the sprite keeps its material";

// ---- the preset style
inline constexpr std::string_view kPresetStyleMaterialName = "Preset style (instance)";

// ---- the UI style
inline constexpr std::string_view kUiStyleScopeNoShader =
    "UiStyleScope: the UI style shader is not available; the scope switches itself off";
inline constexpr std::string_view kUiStyleEffectNoShader =
    "UiStyleEffect: the UI style shader is not available; the effect switches itself off";
inline constexpr std::string_view kUiStyleEffectNoTarget =
    "UiStyleEffect: no UI graphic and no sprite renderer on the object; the effect switches "
    "itself off";

}  // namespace Tarv::Core::KitTexts
