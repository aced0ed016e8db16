#pragma once
// The mode lobby's own texts: the number format of every number it writes, the settings'
// defaults, the information popups' texts, the refill offer and the controller's action ids
// (named in the kit's failure log lines).

#include <string_view>

namespace Tarv::UI::ModeLobbyTexts {

inline constexpr std::string_view kNumberFormat = "{0:N0}";

// ---- Defaults of ModeLobbySettings
inline constexpr std::string_view kDefaultModeKey = "limited";
inline constexpr std::string_view kDefaultHandoffKey = "limited-play";
inline constexpr std::string_view kDefaultExtraText = "limited-extra";
inline constexpr std::string_view kDefaultPreviewKind = "item";
inline constexpr std::string_view kDefaultPreviewIds[3] = {"preview-1", "preview-2", "preview-3"};

// ---- Information popups (title, message)
inline constexpr std::string_view kClosedTitle = "Not open";
inline constexpr std::string_view kClosedMessage = "This mode is not open right now.";
inline constexpr std::string_view kFullTitle = "Entries full";
inline constexpr std::string_view kFullMessage = "You already have every entry.";
inline constexpr std::string_view kClaimedTitle = "Reward claimed";
inline constexpr std::string_view kClaimedMessage = "The reward has been added.";

// The refill offer: {0} the entries a refill gives, {1} its price in the account balance.
inline constexpr std::string_view kRefillOffer = "Refill {0} entries for {1}?";

// ---- Action ids (the kit's failure line names them, followed by the failure's message)
inline constexpr std::string_view kRefreshAction = "ModeLobby.Refresh";
inline constexpr std::string_view kClaimAction = "ModeLobby.Claim";
inline constexpr std::string_view kRefillAction = "ModeLobby.Refill";

// ---- Log lines
inline constexpr std::string_view kNoSettingsLog =
    "ModeLobbyController: no settings asset; the lobby stays off";
inline constexpr std::string_view kNoViewLog =
    "ModeLobbyController: no ModeLobbyView on the object; the lobby stays off";
inline constexpr std::string_view kNoMaterialSwitchLog =
    "ModeLobbyController: no material switch; the material is left as it is";
inline constexpr std::string_view kNoOptionalBehaviourLog =
    "ModeLobbyController: no optional behaviour to switch";
inline constexpr std::string_view kNoRegistryLog =
    "ModeLobbyController: no popup registry; {0} is not shown";
inline constexpr std::string_view kNoEntryLog = "ModeLobbyController: a claim without an entry";
inline constexpr std::string_view kNoGraphicLog =
    "GraphicMaterialSwitch: no graphic on the object; nothing to switch";

}  // namespace Tarv::UI::ModeLobbyTexts
