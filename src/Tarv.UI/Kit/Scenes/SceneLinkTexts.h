#pragma once
// The fixed texts of the scene slots and links: the log lines of a prefab slot without an
// address or prefab and of a link to no navigator entry, and the guided first battle's context
// key the session shortcuts reset.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::SceneLinkTexts {

inline constexpr std::string_view kSlotWithoutAddress = "BuiltinPrefabSlot: no address is set";
inline constexpr std::string_view kSlotMissingPrefab =
    "BuiltinPrefabSlot: the built-in prefab '{0}' cannot be loaded";
inline constexpr std::string_view kUnknownEntry =
    "HubSceneLink: '{0}' is not an entry of the screen navigator";

// The guided first battle's context key: the session shortcuts reset it, the command panel
// reads it to fight with the guided loadout.
inline constexpr std::string_view kTutorialContextKey = "guided_first_battle";

}  // namespace Tarv::UI::SceneLinkTexts
