#pragma once
// The animation preview's fixed texts: folders, the name pattern, labels, formats and the
// clip names it puts first.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Orlith::Tools::AnimationPreviewTexts {

inline constexpr std::string_view kFolders[] = {"Units", "Characters", "Effects"};
// Prefabs whose names contain one of these words, ignoring case.
inline constexpr std::string_view kNamePattern = "unit|character|avatar|effect|anim";
inline constexpr std::string_view kLabelSeparator = "/";
// Title and clip lines: "<name>  (<n> of <count>)".
inline constexpr std::string_view kCountOpen = "  (";
inline constexpr std::string_view kCountOf = " of ";
inline constexpr std::string_view kCountClose = ")";
// "AnimationPreview: <n> prefabs found".
inline constexpr std::string_view kScannedBefore = "AnimationPreview: ";
inline constexpr std::string_view kScannedAfter = " prefabs found";
inline constexpr std::string_view kNotFound = "No animated prefabs found in: ";
inline constexpr std::string_view kFolderSeparator = ", ";
inline constexpr std::string_view kNoClips = "No clips";
inline constexpr std::string_view kNoAnimator = "This prefab has no animator";
inline constexpr std::string_view kAnimatorWithoutClips = "The animator has no clips";
inline constexpr std::string_view kHelp = "Left/Right: prefab  Up/Down: clip  Space: replay";
inline constexpr std::string_view kBack = "<";
inline constexpr std::string_view kForward = ">";
inline constexpr std::string_view kReplay = "Replay";
inline constexpr std::string_view kAutoReplayOn = "Auto-replay: on";
inline constexpr std::string_view kAutoReplayOff = "Auto-replay: off";
inline constexpr std::string_view kButtonLabel = "Label";
inline constexpr std::string_view kEventSystemObject = "EventSystem";
inline constexpr std::string_view kCanvasObject = "Preview Canvas";
inline constexpr std::string_view kPanelObject = "Panel";
inline constexpr std::string_view kFontNames[] = {"DejaVuSans.ttf", "BuiltinSans.ttf"};
// ClipPriority: equal to the first; starting with the second; equal to the others.
inline constexpr std::string_view kClipIdle = "idle";
inline constexpr std::string_view kClipIdlePrefix = "idle";
inline constexpr std::string_view kClipAttack = "attack";
inline constexpr std::string_view kClipSkill = "skill";
inline constexpr std::string_view kClipHit = "hit";
inline constexpr std::string_view kClipDie = "die";

}  // namespace Orlith::Tools::AnimationPreviewTexts
