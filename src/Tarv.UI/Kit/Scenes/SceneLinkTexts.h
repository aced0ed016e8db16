#pragma once
// The fixed texts of the scene slots and links: the log lines of a prefab slot without an
// address or prefab and of a link to no navigator entry.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::SceneLinkTexts {

inline constexpr std::string_view kSlotWithoutAddress = "BuiltinPrefabSlot: no address is set";
inline constexpr std::string_view kSlotMissingPrefab =
    "BuiltinPrefabSlot: the built-in prefab '{0}' cannot be loaded";
inline constexpr std::string_view kUnknownEntry =
    "HubSceneLink: '{0}' is not an entry of the screen navigator";

}  // namespace Tarv::UI::SceneLinkTexts
