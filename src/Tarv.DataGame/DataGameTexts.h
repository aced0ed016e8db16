#pragma once
// Fixed texts of the player-state world objects and the battle's unit-side rules that content
// and logs must match. Content keys here must match the content fixtures.

#include <string_view>

#include "Tarv.Config/BattleKeys.h"

namespace Tarv::DataGame::DataGameTexts {

// ---- unit profiles, skill sets and summons
// Item kinds of the equipped items that grant skills: the main item and the side items.
inline constexpr std::string_view kMainItemKind = "MainItemKind";
inline constexpr std::string_view kSideItemKind = "SideItemKind";
inline constexpr std::string_view kSummonOwnerEntryParam = "ownerEntry";
inline constexpr std::string_view kSummonStateRecordParam = "stateRecord";
inline constexpr std::string_view kSummonDefinitionParam = "definition";
inline constexpr std::string_view kSummonStateParam = "state";
inline constexpr std::string_view kSummonIdMismatch =
    "SummonState: the state record belongs to another summon: ";
inline constexpr std::string_view kSummonSkillMissing =
    "SummonState: a skill definition is missing or destroyed in summon ";
inline constexpr std::string_view kSummonSkillDuplicate =
    "SummonState: two skill definitions share the id ";
// Warnings: lead, summon id, middle, skill id.
inline constexpr std::string_view kSummonUnknownSkillLead = "SummonState: summon ";
inline constexpr std::string_view kSummonUnknownSkillMiddle = " has no skill ";
inline constexpr std::string_view kSummonLockedSkillLead = "SummonState: the level of summon ";
inline constexpr std::string_view kSummonLockedSkillMiddle = " is below the level of skill ";
inline constexpr std::string_view kInvalidTargetStyle =
    "SummonSkillRecord: not a target style: ";
inline constexpr std::string_view kScaleValueOverflow =
    "SummonSkillRecord.ScaleValue: the scaled amount overflows a 64-bit integer: ";
inline constexpr std::string_view kOwnerMismatch =
    "SummonBehaviour: the owner snapshot is not the summon's owner: ";
inline constexpr std::string_view kCommitWithoutChoice = "SummonBehaviour: no choice to commit";
inline constexpr std::string_view kCommitForeignSkill =
    "SummonBehaviour: the chosen skill is not one of the summon's skills";
inline constexpr std::string_view kCommitCoolingDown =
    "SummonBehaviour: the chosen skill is still cooling down: ";

// ---- figures: appearance, animator, preview, cut-in
// Profile variant that dresses the body's second form; any other variant is the first form.
// The player profile's own text (PlayerProfile::IsVariantB), which the state answer carries.
inline constexpr std::string_view kVariantB = Config::BattleKeys::VariantB;
// Side keys of a character: side B takes a visual's second part set and pose B.
inline constexpr std::string_view kSideKeyA = "left";
inline constexpr std::string_view kSideKeyB = "right";
// Facing texts of two-sided parts: the first instance faces A, the second B.
inline constexpr std::string_view kFacingTextA = "front";
inline constexpr std::string_view kFacingTextB = "back";
// Children that figure prefabs carry: the two body forms under the body root, and the
// placeholder each socket shows until a part is placed.
inline constexpr std::string_view kBodyVariantBChild = "BodyB";
inline constexpr std::string_view kBodyVariantAChild = "BodyA";
inline constexpr std::string_view kPlaceholderChildName = "Placeholder";
// A placed part is named <visual name><separator><part name without the clone suffix>.
inline constexpr std::string_view kPartNameSeparator = "_";
inline constexpr std::string_view kCloneSuffix = "(Clone)";
inline constexpr std::string_view kEmptyText = "";
inline constexpr std::string_view kAppearancePrepareLabel = "Preparing the figure";
// The warning of a missing alternative: lead + key + middle + visual name + tail.
inline constexpr std::string_view kWarnAlternativeLead = "CharacterAppearance: no alternative '";
inline constexpr std::string_view kWarnAlternativeMiddle = "' for the visual '";
inline constexpr std::string_view kWarnAlternativeTail = "'; showing the visual itself";
// The figures' animator states (their controllers name them so).
inline constexpr std::string_view kAnimStateA = "Attack";
inline constexpr std::string_view kAnimStateB = "Defeat";
inline constexpr std::string_view kAnimStateC = "Evade";
inline constexpr std::string_view kAnimStateD = "Hurt";
inline constexpr std::string_view kAnimStateE = "UseItem";
inline constexpr std::string_view kAnimStateF = "Escape";
inline constexpr std::string_view kAnimStateG = "Idle";
// Preview rendering.
inline constexpr std::string_view kPreviewRootName = "PreviewRoot";
inline constexpr std::string_view kPreviewMissingSetup =
    "CharacterRenderPreview: a prefab, a visual and a clip are needed; nothing is built";
inline constexpr std::string_view kPreviewMissingParts =
    "CharacterRenderPreview: the prefab has no CharacterAppearance or no SpriteMeshBuilder";
inline constexpr std::string_view kSamplerLabelPrefix = "Playing: ";
inline constexpr std::string_view kSamplerLabelAll = "all";
inline constexpr std::string_view kSamplerLabelOne = "selected";
inline constexpr std::string_view kSamplerLabelOff = "Stopped";
// Action cut-in.
inline constexpr std::string_view kCutInNoAnimatorLead = "ActionCutIn: '";
inline constexpr std::string_view kCutInNoAnimatorTail = "' has no animator";
inline constexpr std::string_view kCutInNotFinished =
    "ActionCutIn: the animation did not finish the cut-in; finishing ";
// The member the delayed sound invoke calls (ActionCutIn::PlaySound).
inline constexpr std::string_view kCutInSoundMethodName = "PlaySound";

// ---- highlights, props, display copies, attachments, sorting, markers, board views
// Unit highlights: the glow settings asset in the built-in resources, and the error logged
// (with the unit as context) when it cannot be loaded.
inline constexpr std::string_view kHighlightSettingsPath = "Highlight/SpriteGlowSettings";
inline constexpr std::string_view kHighlightSettingsMissingError =
    "UnitHighlight: the glow settings asset is missing from the built-in resources; the unit "
    "gets no highlight";
// Display copies: the warning of a second host.
inline constexpr std::string_view kProxyHostDuplicate =
    "DisplayCopyHost: another host is registered already; this one stays unregistered";
// Stage attachments: the layer group objects' names, and the warning (lead + object name +
// tail) when the stage focus object is missing.
inline constexpr std::string_view kLayerGroupNameFormat = "LayerGroup{0}";
inline constexpr std::string_view kNoStageFocusLead = "StageLayerGroups on '";
inline constexpr std::string_view kNoStageFocusTail =
    "': no stage focus object is registered; no layer groups are built";
// Two-tone graphics: the children holding the two graphics.
inline constexpr std::string_view kTwoTonePrimaryChild = "Primary";
inline constexpr std::string_view kTwoToneSecondaryChild = "Secondary";
// Board player view: the effect anchor's object, the label "<prefix><level><separator><name>",
// the side text that faces a view the other way, and the style of its number popups.
inline constexpr std::string_view kEffectAnchorName = "EffectAnchor";
inline constexpr std::string_view kLevelLabelPrefix = "Lv.";
inline constexpr std::string_view kLevelLabelSeparator = " ";
inline constexpr std::string_view kFlipSideKey = "flip";
inline constexpr std::string_view kGaugeStyleText = "gauge";

// ---- sprite swap sets
inline constexpr std::string_view kSwapRootMissing =
    "SpriteSwapper: the visual has no renderer root to swap sprites under";
inline constexpr std::string_view kInvalidSwapSet =
    "SpriteSwapper: a swap set entry has no name, no sprite, or a name used twice";
// The mismatch message: 1 + set name + 2 + the set's content id + 3 + the visual's + 4.
inline constexpr std::string_view kSwapSetMismatch1 = "SpriteSwapper: the set '";
inline constexpr std::string_view kSwapSetMismatch2 = "' is made for '";
inline constexpr std::string_view kSwapSetMismatch3 = "', not for '";
inline constexpr std::string_view kSwapSetMismatch4 = "'";
inline constexpr std::string_view kInvalidSwapReference =
    "SpriteSwapHost: the swap set reference has no valid key";
inline constexpr std::string_view kSwapIndexOutOfRange =
    "SpriteSwapHost: no variant sprite set at that index";

// ---- board units
inline constexpr std::string_view kBoardUnitSpawnedTwice = "BoardUnit: the unit already shows a visual";
inline constexpr std::string_view kBoardUnitBadRequest =
    "BoardUnit: the spawn request needs a unit id, a content key and a known kind, not kind ";
inline constexpr std::string_view kBoardUnitNoPrefab = "BoardUnit: no root or no prefab for ";
inline constexpr std::string_view kBoardUnitWrongDefinition =
    "BoardUnit: the summon definition is missing or belongs to another summon than ";
inline constexpr std::string_view kBoardUnitNotASummon =
    "BoardUnit: the prefab has no summon action view: ";
inline constexpr std::string_view kBoardUnitNotAUnit = "BoardUnit: the prefab has no unit behaviour: ";
inline constexpr std::string_view kBoardUnitForeignState = "BoardUnit: the state belongs to unit ";

}  // namespace Tarv::DataGame::DataGameTexts
