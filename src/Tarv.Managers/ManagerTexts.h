#pragma once
// The fixed texts of the managers: display-setting defaults of the screen state store,
// the default stage key, the preference key and format of the cooldown, the account's
// status labels and the pick list labels. docs/session.md lists them.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::Managers::ManagerTexts {

// ---- screen state store defaults (texts the display-setting code accepts)
inline constexpr std::string_view kDefaultVolume = "100";
inline constexpr std::string_view kDefaultFrameRate = "60";
inline constexpr std::string_view kDefaultResolution = "1920x1080";
inline constexpr std::string_view kDefaultQuality = "Medium";
inline constexpr std::string_view kDefaultStageKey = "stage_default";

// ---- preference cooldown: the key and the exact format of the stored UTC moment
inline constexpr std::string_view kCooldownPrefsKey = "orlith.cooldown_moment";
inline constexpr std::string_view kCooldownFormat = "o";

// ---- account status labels
inline constexpr std::string_view kStatusALabel = "Premium";
inline constexpr std::string_view kStatusOtherLabel = "Standard";

// ---- pick list labels: the list is full / the id is picked already
inline constexpr std::string_view kPickListFull = "Full";
inline constexpr std::string_view kPickListPicked = "Picked";

}  // namespace Tarv::Managers::ManagerTexts
