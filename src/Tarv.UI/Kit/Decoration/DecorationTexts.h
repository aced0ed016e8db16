#pragma once
// The decoration components' own texts: warnings and the shader property names the garland
// material reads.

#include <string_view>

namespace Tarv::UI::DecorationTexts {

// {0}: the component's object, {1}: the entry index.
inline constexpr std::string_view kNightLightIncomplete =
    "NightLights on {0}: entry {1} has no light or no anchor and stays dark";
// {0}: the component's object, {1}: the target index.
inline constexpr std::string_view kSwayTargetMissing = "SpriteSway on {0}: target {1} is missing";
// {0}: the component's object.
inline constexpr std::string_view kGarlandWithoutSprite =
    "GarlandSway on {0}: the garland renderer or its sprite is missing; the sway is off";
inline constexpr std::string_view kPulseShadersMissing =
    "SpriteGroupPulse: the glow shaders are missing; the pulse draws nothing";

// What the garland material's vertex displacement reads, in this order.
inline constexpr std::string_view kGarlandMinX = "_GarlandMinX";
inline constexpr std::string_view kGarlandWidth = "_GarlandWidth";
inline constexpr std::string_view kGarlandBend = "_GarlandBend";
inline constexpr std::string_view kGarlandSecondary = "_GarlandSecondaryBend";

}  // namespace Tarv::UI::DecorationTexts
