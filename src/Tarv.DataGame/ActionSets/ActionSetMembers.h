#pragma once
// The names of the action sets' members that the unit prefabs' animation events call: part
// of the prefab contract, so they live here once. A set answers exactly the members its
// declaration lists.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

namespace Tarv::DataGame::ActionSetMembers {

// Hand the anchor of that key (registry B) to the stage.
inline constexpr std::string_view GetAnchorAnim01 = "GetAnchorAnim01";
inline constexpr std::string_view GetAnchorAnim02 = "GetAnchorAnim02";
inline constexpr std::string_view GetAnchorAnim03 = "GetAnchorAnim03";
inline constexpr std::string_view GetAnchorAnim04 = "GetAnchorAnim04";
inline constexpr std::string_view GetAnchorAnim05 = "GetAnchorAnim05";
inline constexpr std::string_view GetAnchorAnim06 = "GetAnchorAnim06";
inline constexpr std::string_view GetAnchorAnim07 = "GetAnchorAnim07";
inline constexpr std::string_view GetAnchorAnim08 = "GetAnchorAnim08";
inline constexpr std::string_view GetAnchorAnim09 = "GetAnchorAnim09";
inline constexpr std::string_view GetAnchorAnim10 = "GetAnchorAnim10";
inline constexpr std::string_view GetAnchorAnim11 = "GetAnchorAnim11";
inline constexpr std::string_view GetAnchorAnim12 = "GetAnchorAnim12";
inline constexpr std::string_view GetAnchorAnim13 = "GetAnchorAnim13";
inline constexpr std::string_view GetAnchorAnim14 = "GetAnchorAnim14";
inline constexpr std::string_view GetAnchorAnim15 = "GetAnchorAnim15";
inline constexpr std::string_view GetAnchorAnim16 = "GetAnchorAnim16";
inline constexpr std::string_view GetAnchorAnchor01 = "GetAnchorAnchor01";
// Stage the anchor of that key and place its target at the anchor's offset.
inline constexpr std::string_view StageAnchorAnim01 = "StageAnchorAnim01";
inline constexpr std::string_view StageAnchorAnim02 = "StageAnchorAnim02";
inline constexpr std::string_view StageAnchorAnim03 = "StageAnchorAnim03";
inline constexpr std::string_view StageAnchorAnim04 = "StageAnchorAnim04";
inline constexpr std::string_view StageAnchorAnim05 = "StageAnchorAnim05";
inline constexpr std::string_view StageAnchorAnim06 = "StageAnchorAnim06";
inline constexpr std::string_view StageAnchorAnim07 = "StageAnchorAnim07";
inline constexpr std::string_view StageAnchorAnim08 = "StageAnchorAnim08";
inline constexpr std::string_view StageAnchorAnim09 = "StageAnchorAnim09";
inline constexpr std::string_view StageAnchorAnim10 = "StageAnchorAnim10";
inline constexpr std::string_view StageAnchorAnim11 = "StageAnchorAnim11";
inline constexpr std::string_view StageAnchorAnim12 = "StageAnchorAnim12";
inline constexpr std::string_view StageAnchorAnim13 = "StageAnchorAnim13";
inline constexpr std::string_view StageAnchorAnim14 = "StageAnchorAnim14";
inline constexpr std::string_view StageAnchorAnim15 = "StageAnchorAnim15";
inline constexpr std::string_view StageAnchorAnim16 = "StageAnchorAnim16";
inline constexpr std::string_view StageAnchorAnchor01 = "StageAnchorAnchor01";
inline constexpr std::string_view StageAtAnchor = "StageAtAnchor";
inline constexpr std::string_view RestoreAnchorTargets = "RestoreAnchorTargets";
inline constexpr std::string_view AttachTarget = "AttachTarget";
inline constexpr std::string_view RestoreMovingPart = "RestoreMovingPart";
inline constexpr std::string_view ShowOverlay = "ShowOverlay";
inline constexpr std::string_view ClearOverlay = "ClearOverlay";
inline constexpr std::string_view ShowOverlay2 = "ShowOverlay2";
inline constexpr std::string_view ClearOverlay2 = "ClearOverlay2";
inline constexpr std::string_view PlaceAtAnchor1 = "PlaceAtAnchor1";
inline constexpr std::string_view PlaceAtAnchor2 = "PlaceAtAnchor2";

// The object fields of the prefab-set sets.
inline constexpr std::string_view OverlayPrefab = "OverlayPrefab";
inline constexpr std::string_view OverlayPrefab2 = "OverlayPrefab2";
inline constexpr std::string_view TargetObject1 = "TargetObject1";
inline constexpr std::string_view TargetObject2 = "TargetObject2";
inline constexpr std::string_view TargetObject3 = "TargetObject3";
inline constexpr std::string_view TargetObject4 = "TargetObject4";

// Every label above, for the checks that texts are distinct and that declarations use
// only the vocabulary.
inline constexpr std::array<std::string_view, 50> kAllMembers = {
    GetAnchorAnim01,   GetAnchorAnim02,     GetAnchorAnim03,   GetAnchorAnim04,
    GetAnchorAnim05,   GetAnchorAnim06,     GetAnchorAnim07,   GetAnchorAnim08,
    GetAnchorAnim09,   GetAnchorAnim10,     GetAnchorAnim11,   GetAnchorAnim12,
    GetAnchorAnim13,   GetAnchorAnim14,     GetAnchorAnim15,   GetAnchorAnim16,
    GetAnchorAnchor01, StageAnchorAnim01,   StageAnchorAnim02, StageAnchorAnim03,
    StageAnchorAnim04, StageAnchorAnim05,   StageAnchorAnim06, StageAnchorAnim07,
    StageAnchorAnim08, StageAnchorAnim09,   StageAnchorAnim10, StageAnchorAnim11,
    StageAnchorAnim12, StageAnchorAnim13,   StageAnchorAnim14, StageAnchorAnim15,
    StageAnchorAnim16, StageAnchorAnchor01, StageAtAnchor,     RestoreAnchorTargets,
    AttachTarget,      RestoreMovingPart,   ShowOverlay,       ClearOverlay,
    ShowOverlay2,      ClearOverlay2,       PlaceAtAnchor1,    PlaceAtAnchor2,
    OverlayPrefab,     OverlayPrefab2,      TargetObject1,     TargetObject2,
    TargetObject3,     TargetObject4,
};

// ---- members of the sets with triggers, sections and visuals (their builder's section)
// Set 108's boost visual, shown and ended by its animation events.
inline constexpr std::string_view PlayBoostVisual = "PlayBoostVisual";
inline constexpr std::string_view EndBoostVisual = "EndBoostVisual";
// Set 139's sections: the choice scripts' member (the section key as text), one member per
// section without argument, and the two steps every opening runs.
inline constexpr std::string_view SelectSection = "SelectSection";
inline constexpr std::string_view SelectSection1 = "SelectSection1";
inline constexpr std::string_view SelectSection2 = "SelectSection2";
inline constexpr std::string_view SelectSection3 = "SelectSection3";
inline constexpr std::string_view SelectSection4 = "SelectSection4";
inline constexpr std::string_view SelectSection5 = "SelectSection5";
inline constexpr std::string_view HideSections = "HideSections";
inline constexpr std::string_view LockAllEntries = "LockAllEntries";
// Set 139's section objects (prefab fields).
inline constexpr std::string_view Section1 = "Section1";
inline constexpr std::string_view Section2 = "Section2";
inline constexpr std::string_view Section3 = "Section3";
inline constexpr std::string_view Section4 = "Section4";
inline constexpr std::string_view Section5 = "Section5";

}  // namespace Tarv::DataGame::ActionSetMembers
