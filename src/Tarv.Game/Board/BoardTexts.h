#pragma once
// The fixed texts of the live board: warnings of the presenter, the names it registers under
// and the texts of its parts. docs/board.md lists them. Each owner appends a marked section at
// the end; nobody rewrites another's section.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::Game::BoardTexts {

// ==== The board presenter, its views, the player and spectator presenters, the round flows
// and the records converter ====

// Separator of a status text: "<kind>|<value>[|<extra>]".
inline constexpr char kStatusSeparator = '|';
// Between the names of several winners.
inline constexpr std::string_view kWinnerSeparator = ", ";

// The two board side keys (team A stands on the first).
inline constexpr std::string_view kFirstSideKey = "left";
inline constexpr std::string_view kSecondSideKey = "right";
// The placement tag of a view on the screen's left side (the round flows compare with it).
inline constexpr std::string_view kLeftPlacementTag = "left";

// The four action kinds of a round, shared with the action choice of the player presenter.
inline constexpr std::string_view kBasicActionKind = "attack";
inline constexpr std::string_view kSkillKind = "skill";
inline constexpr std::string_view kKindC = "guard";
inline constexpr std::string_view kKindD = "wait";
// The further kind that, like kind D, is exempt from the input lock.
inline constexpr std::string_view kFurtherExemptKind = "item";
// The end-of-turn kind raised when the own turn's countdown runs out.
inline constexpr std::string_view kEndOfTurnKind = "timeout";
// The skill id that may be used even while the input is locked.
inline constexpr std::string_view kSpecialSkillId = "skill_special";
// The outcome text of a won battle.
inline constexpr std::string_view kWinningOutcome = "win";

// Status change kinds and their tags.
inline constexpr std::string_view kStatusKindA = "shield";
inline constexpr std::string_view kStatusKindB = "stance";
inline constexpr std::string_view kFirstStatusTag = "special";
inline constexpr std::string_view kSecondStatusTag = "status";

// Target kinds of a unit's action entries.
inline constexpr std::string_view kGroupTargetKindA = "all_enemies";
inline constexpr std::string_view kGroupTargetKindB = "all_enemies_random";
inline constexpr std::string_view kTargetKindX = "self";
inline constexpr std::string_view kTargetKindY = "owner";
// Restriction 3 admits default-target skills only with one of these second kinds.
inline constexpr std::string_view kRestrictionKindA = "support";
inline constexpr std::string_view kRestrictionKindB = "heal";

// Basic rounds of slot views: the presentation text, the attack kinds and their animations.
inline constexpr std::string_view kBasicPresentation = "basic";
inline constexpr std::string_view kAttackKinds[6] = {"melee",  "ranged", "magic",
                                                     "thrust", "blunt",  "claw"};
inline constexpr std::string_view kAttackAnimations[6] = {"Attack", "Shoot", "Cast",
                                                          "Thrust", "Smash", "Claw"};
// A skill key holding this marker belongs to the second content family.
inline constexpr std::string_view kSecondFamilyMarker = "_ex_";
// The skill whose display name is not shown.
inline constexpr std::string_view kExcludedSkillKey = "skill_none";

// Refusals of the player presenter's action choice.
inline constexpr std::string_view kMessageLocked = "You cannot act right now.";
inline constexpr std::string_view kMessageResource = "Not enough energy.";
inline constexpr std::string_view kMessageSkillsBlocked = "Skills cannot be used now.";
inline constexpr std::string_view kMessageSkillKind = "Only support skills can be used now.";
inline constexpr std::string_view kMessageKindCBlocked = "You cannot guard now.";
inline constexpr std::string_view kMessageAttackBlocked = "You cannot attack now.";
inline constexpr std::string_view kMessageAttackRestricted = "Only skills can be used now.";

// Warnings (skipped entries keep the board running).
inline constexpr std::string_view kWarnNoView = "board: no view for unit id, entry skipped";
inline constexpr std::string_view kWarnBadStatus = "board: status text without '|', entry skipped";
inline constexpr std::string_view kWarnEmptyScriptId = "board: round script without an id ignored";
inline constexpr std::string_view kWarnReplayedScript =
    "board: round script already played in this battle ignored";
inline constexpr std::string_view kWarnSecondCompanion = "board: a second companion";
inline constexpr std::string_view kWarnOwnerlessCompanion = "board: companion without an owner";
inline constexpr std::string_view kWarnSettleTimeout = "board: settle wait timed out";
inline constexpr std::string_view kWarnSecondPresenter = "board: a second board presenter";
inline constexpr std::string_view kWarnNoAction = "board: no action entry for ";
inline constexpr std::string_view kWarnNoSkill = "board: no skill definition for ";
inline constexpr std::string_view kWarnCompanionSkill = "board: companion without the skill: ";
inline constexpr std::string_view kWarnRoundFailed = "board: round failed: ";
inline constexpr std::string_view kErrorOwnerless = "board: companion without a valid owner: ";
inline constexpr std::string_view kErrorDuplicateView = "board: a view is already registered for ";
inline constexpr std::string_view kErrorRebuildEnding = "board: cannot rebuild while ending";
inline constexpr std::string_view kErrorNoOwnRecord =
    "board: team A holds no record of the own unit";
inline constexpr std::string_view kErrorNoWatchedUnit = "board: team A holds only companions";
inline constexpr std::string_view kErrorNoViewSource = "board: no view source";

// ==== Battle preparation and scene services ====

// ---- Formation layout (kinds 1 to 5 are in the battle stage's section) ----
inline constexpr std::string_view kFormationKind6 = "formation_f";
// The marker text placements compare with.
inline constexpr std::string_view kFormationMarker = "marked";
inline constexpr std::string_view kFormationDuplicateSlot =
    "formation: a slot is registered already: ";
inline constexpr std::string_view kFormationNoSlotObject = "formation: no slot object for ";
inline constexpr std::string_view kFormationUnknownSlot = "formation: no slot registered as ";
inline constexpr std::string_view kFormationNoKind = "formation: no layout kind";
inline constexpr std::string_view kFormationMoveReset = "formation: a move cannot be reset";

// ---- Battle scene services ----
// Passed with an item used in battle to the scene controller.
inline constexpr std::string_view kItemUsedText = "item_used";
inline constexpr std::string_view kNoHudButton = "BattleScene: no HUD button";
inline constexpr std::string_view kNoSceneController = "BattleScene: no scene controller in slot 0";
inline constexpr std::string_view kNoItemRecord = "BattleScene: no item record";
inline constexpr std::string_view kItemReportFailed = "BattleScene: the item use report failed: ";

// ---- Battle content ----
inline constexpr std::string_view kBlankKeyMessage = "A content id must not be blank.";
inline constexpr std::string_view kKeyParameter = "id";
inline constexpr std::string_view kMissingUnitMessage =
    "An encounter list holds no unit at this place.";
inline constexpr std::string_view kUnitsParameter = "units";
inline constexpr std::string_view kRecordParameter = "record";
inline constexpr std::string_view kNoStageDefinition = "battle content: no stage definition for ";
inline constexpr std::string_view kNoItemDefinition = "battle content: no item definition for ";
inline constexpr std::string_view kCompanionAssetName = "companion";
inline constexpr std::string_view kPrepareLabel = "Preparing the battle";
// Every effect id carries this prefix (added when missing); item ids of an encounter record
// carry the item prefix.
inline constexpr std::string_view kEffectIdPrefix = "fx_";
inline constexpr std::string_view kItemIdPrefix = "it_";
// The two status-effect keys of skills whose fixed effects a profile needs, and those effects.
inline constexpr std::string_view kEffectKeyA = "summon_effect";
inline constexpr std::string_view kEffectKeyB = "transform_effect";
inline constexpr std::string_view kEffectIdA = "fx_summon";
inline constexpr std::string_view kEffectIdB = "fx_transform";
// The stage whose team is fixed, its two team members, and the stages without a team.
inline constexpr std::string_view kSpecialStage = "stage_guided";
inline constexpr std::string_view kSpecialTeamA = "guide_a";
inline constexpr std::string_view kSpecialTeamB = "guide_b";
inline constexpr std::string_view kTeamlessStages[] = {"stage_solo_a", "stage_solo_b",
                                                       "stage_solo_c"};

// ==== The board parts ====

// ---- Timeline track ----
inline constexpr std::string_view kTrackCloneNamePrefix = "Marker ";
inline constexpr std::string_view kTrackDuplicateKey = "timeline: a marker exists already for ";
inline constexpr std::string_view kTrackNoTemplate = "timeline: no template marker to clone";

// ---- Unit view spawner ----
inline constexpr std::string_view kSpawnViewNamePrefix = "UnitView ";
inline constexpr std::string_view kUnitSortingLayer = "Units";
inline constexpr std::string_view kSpawnNoSite = "spawner: no battle setup to spawn into";
inline constexpr std::string_view kSpawnNoSlot = "spawner: no slot for side ";
inline constexpr std::string_view kSpawnNoPrefab = "spawner: no unit view prefab";
inline constexpr std::string_view kSpawnViewDestroyed =
    "spawner: the view was destroyed during its load";

// ---- Slot instances ----
// {0} side, {1} slot, {2} the stored object's type.
inline constexpr std::string_view kSlotWrongType = "slot {0} {1} holds a {2}";
inline constexpr std::string_view kSlotNoParentA = "slot instance: no parent for the ";
inline constexpr std::string_view kSlotNoParentB = " to create";
inline constexpr std::string_view kSlotNoTemplate = "slot instance: no template for slot ";
inline constexpr std::string_view kSlotNoComponent = "slot instance: the template has no ";
// {0} the type, {1} side, {2} slot.
inline constexpr std::string_view kSlotInstanceName = "{0} {1} {2}";
inline constexpr std::string_view kSlotBadSide = "slot: not a board side: ";
inline constexpr std::string_view kSlotOutOfRange = "slot: the slot number is outside 1..3: ";

// ---- Performance monitor ----
// {0} frames per second of the sample, {1} the average of the samples, {2} megabytes.
inline constexpr std::string_view kStatsFormat = "FPS {0} (avg {1})  {2} MB";
inline constexpr std::string_view kLatencySuffix = " ms";
inline constexpr std::string_view kStatusPrefix = "Status: ";
inline constexpr std::string_view kConnectedText = "Connected";
inline constexpr std::string_view kDisconnectedText = "Disconnected";
// The captions SetCompact switches: a caption reading either of the first two becomes the
// third when compact and the first otherwise (the second is the compact form, so the switch
// goes both ways).
inline constexpr std::string_view kCaptionFull = "Latency";
inline constexpr std::string_view kCaptionCompactForm = "Ping";
inline constexpr std::string_view kCaptionCompact = kCaptionCompactForm;

// ---- Feature gate ----
inline constexpr std::string_view kGateBlockedSuffix = " is not available";
inline constexpr std::string_view kGateNoPlayerState =
    "feature gate: no player state; the gate stays closed for ";

// ---- Small scene components ----
inline constexpr std::string_view kAlphaHitNoImage = "AlphaHitImage: the object has no image";

// ---- Reactions ----
inline constexpr std::string_view kReactionCatalogueKey = "reactions/catalogue";
inline constexpr std::string_view kReactionPrefabKey = "reactions/display";
inline constexpr std::string_view kReactionContainerName = "Reactions";
inline constexpr std::string_view kScopeDisposed = "ReactionContentScope: the scope is disposed";
inline constexpr std::string_view kScopeCancelled =
    "ReactionContentScope: the scope was disposed during the load";
inline constexpr std::string_view kScopeBadReference =
    "ReactionContentScope: the group reference is missing or invalid (parameter 'reference')";
inline constexpr std::string_view kScopeLoadFailed = "ReactionContentScope: nothing loaded for ";
inline constexpr std::string_view kReactionNoView = "reaction: no slot view for unit ";
inline constexpr std::string_view kReactionNoEntry = "reaction: no entry for key ";
inline constexpr std::string_view kReactionNoFlipbook =
    "reaction: the prefab has no SpriteFlipbook";
inline constexpr std::string_view kReactionShown = "reaction shown: ";
inline constexpr std::string_view kReactionShownSeparator = " over ";
inline constexpr std::string_view kReactionFailed = "reaction failed: ";
inline constexpr std::string_view kReactionNotOwned = "reaction not sent: the key is not owned: ";
inline constexpr std::string_view kReactionSendRefused = "reaction not sent: the client refused ";
// The five conditions of an own reaction, each followed by True or False.
inline constexpr std::string_view kReactionRefusedHead = "reaction not sent:";
inline constexpr std::string_view kReactionLabelReady = " ready=";
inline constexpr std::string_view kReactionLabelActive = " activeAndEnabled=";
inline constexpr std::string_view kReactionLabelClient = " client=";
inline constexpr std::string_view kReactionLabelPresenter = " presenter=";
inline constexpr std::string_view kReactionLabelOwnView = " ownViewReady=";

// ==== The battle stage, setup, unit view spawning and floating texts ====

// Floating texts.
inline constexpr std::string_view kErrorNoTextEmitter =
    "floating text: no FloatingTextEmitter among the anchor's parents";
inline constexpr std::string_view kErrorTextPoolUnusable =
    "floating text: the pool needs a size and both text prefabs with their FloatingText";
inline constexpr std::string_view kTextPoolContainerName = "FloatingTextPool";

// The battle stage: the five formation kinds (group rows: 1 and 2; spread rows: 3 and 4).
inline constexpr std::string_view kFormationKind1 = "formation_a";
inline constexpr std::string_view kFormationKind2 = "formation_b";
inline constexpr std::string_view kFormationKind3 = "formation_c";
inline constexpr std::string_view kFormationKind4 = "formation_d";
inline constexpr std::string_view kFormationKind5 = "formation_e";
inline constexpr std::string_view kErrorBadSide =
    "battle stage: the side text is neither board side";
inline constexpr std::string_view kSideParameter = "side";
inline constexpr std::string_view kSlotParameter = "slot";
inline constexpr std::string_view kErrorNoAltFirstSlot =
    "battle stage: the first side has no alternative unit at slot 1";
inline constexpr std::string_view kErrorFocusNeedsBoardViews =
    "battle stage: in board mode both focus objects need a board unit view";
inline constexpr std::string_view kErrorNoSpawnPoint = "battle stage: no spawn point at {} slot {}";

// Unit view spawning.
inline constexpr std::string_view kErrorNoViewPrefab =
    "unit views: no view prefab, or the prefab has no visual root";
inline constexpr std::string_view kErrorEntryIncomplete =
    "unit views: an entry without a unit record or a live slot anchor";
inline constexpr std::string_view kErrorEntryRepeated =
    "unit views: an empty unit id, or a unit id or slot anchor given twice";
inline constexpr std::string_view kErrorSpawnOvertaken =
    "unit views: the spawn was overtaken by a newer one or by Clear";
inline constexpr std::string_view kErrorAnchorGone =
    "unit views: a slot anchor went during the spawn";
inline constexpr std::string_view kErrorPrefabUnusable =
    "unit views: no prefab, or a prefab without a UnitVisual, for key ";
inline constexpr std::string_view kViewNamePrefix = "UnitView_";

}  // namespace Tarv::Game::BoardTexts
