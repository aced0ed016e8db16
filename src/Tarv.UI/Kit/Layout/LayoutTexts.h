#pragma once
// The lines the layout widgets log.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::LayoutTexts {

inline constexpr std::string_view kStackNoContainerError =
    "OverflowStackLayout: no container is set; the layout switches itself off";
inline constexpr std::string_view kPrefabHostNoPrefabError = "PrefabHost: there is no prefab to spawn";

}  // namespace Tarv::UI::LayoutTexts

namespace Tarv::UI::LayoutTexts {

// The keyed state switcher's warnings, filled with the entry's key (and the image's object name).
inline constexpr std::string_view kStateObjectMissingWarning =
    "KeyedStateSwitcher: an object of the entry with key {0} is not set";
inline constexpr std::string_view kStateSpritePairMissingWarning =
    "KeyedStateSwitcher: a sprite pair of the entry with key {0} has no image";
inline constexpr std::string_view kStateSpriteMissingWarning =
    "KeyedStateSwitcher: the image {0} has no sprite for the look of key {1}";
inline constexpr std::string_view kStateColorPairMissingWarning =
    "KeyedStateSwitcher: a colour pair of the entry with key {0} has no graphic";
inline constexpr std::string_view kFitterNoCanvasWarning =
    "RootCanvasFitter: there is no canvas above it; it does not fit itself";
// The child of a popup close wrapper that holds the hosted popup's window.
inline constexpr std::string_view kWrappedWindowPath = "Window";

}  // namespace Tarv::UI::LayoutTexts
