#pragma once
// The encounter screens' fixed texts: the eight encounter keys, their group keys, the item
// names they list and highlight, the preload key, and the selection screen's messages.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::Panels::EncounterTexts {

inline constexpr std::string_view kKeys[8] = {"enc_meadow", "enc_shore",  "enc_grove",
                                              "enc_ridge",  "enc_marsh",  "enc_ruins",
                                              "enc_cavern", "enc_summit"};
// Three of the four group keys the group rows know (the party and opponent keys among them).
inline constexpr std::string_view kGroupKeys[4] = {"party", "opponent", "wild", "elite"};
inline constexpr std::string_view kListedNames[5] = {"enc_herb", "enc_ore", "enc_pelt",
                                                     "enc_crystal", "enc_relic"};
inline constexpr std::string_view kHighlightedNames[9] = {
    "enc_blade_meadow", "enc_blade_shore", "enc_blade_grove", "enc_blade_ridge",
    "enc_shield_ridge", "enc_blade_marsh", "enc_blade_ruins", "enc_blade_cavern",
    "enc_blade_summit"};
// Prepared before the selection screen: the art its rows share.
inline constexpr std::string_view kPreloadKey = "Encounters/Art/rows";

// The rows' label prefixes: the required level and the count left.
inline constexpr std::string_view kSecondPrefix = "Level ";
inline constexpr std::string_view kThirdPrefix = "Left today: ";

inline constexpr std::string_view kPresenceText = "Choosing an encounter";
inline constexpr std::string_view kPresenceFailed = "encounter select: presence not set: ";
inline constexpr std::string_view kAlertTitle = "No encounter chosen";
inline constexpr std::string_view kNoSelectionMessage = "Choose an encounter first.";
inline constexpr std::string_view kListedKind = "stackable";
inline constexpr std::string_view kHighlightedKind = "equipment_a";
inline constexpr std::string_view kMissingDefinition = "encounter select: no definition for ";
inline constexpr std::string_view kPageLog = "encounter select: page ";
inline constexpr std::string_view kRefreshLog = "encounter select: refresh (pager ";
inline constexpr std::string_view kLoadAction = "encounter.select.load";
inline constexpr std::string_view kStartAction = "encounter.select.start";

}  // namespace Tarv::UI::Panels::EncounterTexts

// The encounter battle scene's texts.
namespace Tarv::UI::Panels::EncounterTexts {
inline constexpr std::string_view kBattlePresenceText = "In an encounter";
inline constexpr std::string_view kBattleStartAction = "encounter.battle.start";
inline constexpr std::string_view kBattleResultAction = "encounter.battle.result";
inline constexpr std::string_view kNoRecord = "encounter battle: no start record";
inline constexpr std::string_view kNoResult = "encounter battle: no result";
inline constexpr std::string_view kNoProfile = "encounter battle: no own unit profile";
inline constexpr std::string_view kMissingItem = "encounter battle: no item definition for ";
// The one encounter fought against two opponents, and the key of its second opponent (its
// content is prepared with the encounter's).
inline constexpr std::string_view kTwoOpponentKey = "enc_ridge";
inline constexpr std::string_view kCompanionKey = "enc_ridge_warden";
inline constexpr std::string_view kBattleRunAction = "encounter.battle.run";
inline constexpr std::string_view kBattleTeamAction = "encounter.battle.team";
inline constexpr std::string_view kNoStage = "encounter battle: no stage for ";
// The stage's content key is its definition's (its bundle holds the stage prefab too).
inline constexpr std::string_view kStageKeyPrefix = "Battles/";
inline constexpr std::string_view kStageKeySuffix = ".def";
// Prepared by the selection's preload beside the encounter's own content: the figures' shared
// animator, which every opponent and team member of the stage plays.
inline constexpr std::string_view kExtraPreloadKey = "Battles/Anim/CreatureFigure";
inline constexpr std::string_view kPreloadProgressLabel = "Preparing the encounter";
inline constexpr std::string_view kBattleProgressLabel = "Preparing the battle";
}  // namespace Tarv::UI::Panels::EncounterTexts
