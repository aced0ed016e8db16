#pragma once
// The fixed texts of the home scene's own components and of the prefab slot the scenes place
// their screens with (their wording is ours).
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::HomeTexts {

// The one line the program logs when the hub opens: the account's name and its balance.
inline constexpr std::string_view kHubOpenLog = "home: the hub is open for {0}, balance {1}";
// The name shown when the sign-in left none.
inline constexpr std::string_view kUnnamedAccount = "-";
inline constexpr std::string_view kNoAccountManager =
    "HomeSummary: no account is signed in; the header stays empty";

inline constexpr std::string_view kSlotWithoutAddress = "BuiltinPrefabSlot: no address is set";
inline constexpr std::string_view kSlotMissingPrefab =
    "BuiltinPrefabSlot: the built-in prefab '{0}' cannot be loaded";
inline constexpr std::string_view kUnknownEntry =
    "HubSceneLink: '{0}' is not an entry of the screen navigator";
inline constexpr std::string_view kUnknownSection = "HubSections: the hub has no section '{0}'";

}  // namespace Tarv::UI::HomeTexts
