#pragma once
// The fixed texts of the battle command panel: the keys it compares and hands to the battle
// controller, the prefab's address and the messages a refused press shows.
// Owned by: constants only.

#include <array>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"

namespace Tarv::UI::Panels::CommandPanelTexts {

namespace Battle = Config::BattleKeys;

// The panel's prefab document (a built-in resource) and the object names under its root that
// screens, guides and input scripts reach.
inline constexpr std::string_view kPrefab = "UI/Panels/BattleCommandPanel";
inline constexpr std::string_view kRootName = "BattleCommandPanel";

// ---- Keys handed to the battle controller (its own command texts) and raised as actions
inline constexpr std::string_view kCommandA = Battle::AttackCommand;
inline constexpr std::string_view kCommandB = Battle::GuardActionKind;
inline constexpr std::string_view kCommandC = Battle::WaitState;
inline constexpr std::string_view kCommandD = Battle::EscapeKind;
// The kind a skill is performed with; also the skill record's default target kind.
inline constexpr std::string_view kSkillActionKind = Battle::TargetKindDefault;
// Prefixed to a skill id to form the filter key and the performed-action key.
inline constexpr std::string_view kSkillPrefix = "skill:";
inline constexpr std::string_view kEquipmentPrefix = "equipment:";

// ---- Special skills: K1 to K5. All but the third are usable once per battle; the fourth
// waits a countdown first; the second is what the special mode waits for.
inline constexpr std::string_view kSpecial1 = "special_surge";
inline constexpr std::string_view kSpecial2 = "special_resolve";
inline constexpr std::string_view kSpecial3 = "special_idle";
inline constexpr std::string_view kSpecial4 = "special_finale";
inline constexpr std::string_view kSpecial5 = "special_rally";
inline constexpr std::array<std::string_view, 5> kSpecialKeys = {kSpecial1, kSpecial2, kSpecial3,
                                                                 kSpecial4, kSpecial5};
inline constexpr std::array<std::string_view, 4> kOncePerBattleKeys = {kSpecial1, kSpecial2,
                                                                       kSpecial4, kSpecial5};
// The countdown of the fourth special, in leader turns (the first tick after a load arms it).
inline constexpr int kSpecial4Countdown = 7;

// ---- Statuses and equipment
// The leader debuff whose remaining turns the skill cells show (the controller's skill lock).
inline constexpr std::string_view kLockStatus = Battle::SkillLockDebuff;
// The equipment skill whose button follows the controller's equipment test, and the equipped
// entry that must be worn for it.
inline constexpr std::string_view kEquipSlotKey = "equip_chain";
inline constexpr std::string_view kEquippedEntryId = "gear_chain_gauntlet";

// ---- Skill categories: group numbers 1 to 7 of the cooldown events select these; the first
// two stay usable while the leader is restricted.
inline constexpr std::array<std::string_view, 7> kCategories = {
    Battle::SkillTypeA, Battle::SkillTypeB, Battle::SkillTypeC, Battle::SkillTypeD,
    Battle::SkillTypeE, Battle::SkillTypeF, Battle::SkillTypeG};

// ---- Weapon types T1 to T4: type sprites 0 to 3.
inline constexpr std::array<std::string_view, 4> kTypeTexts = {"blade", "bow", "staff", "fist"};

// ---- The guided first battle: the fixed loadout it fights with (its context key is the scene
// links' SceneLinkTexts::kTutorialContextKey).
inline constexpr std::array<std::string_view, 8> kTutorialLoadout = {
    "tutorial_strike", "tutorial_guard_break", "tutorial_heal", "tutorial_focus",
    "tutorial_sweep",  "tutorial_drain",       "tutorial_ward", "tutorial_burst"};

// ---- Command labels the prefab shows
inline constexpr std::string_view kLabelCommandA = "Attack";
inline constexpr std::string_view kLabelCommandB = "Guard";
inline constexpr std::string_view kLabelCommandC = "Wait";
inline constexpr std::string_view kLabelCommandD = "Leave";

// ---- The leave question (command D)
inline constexpr std::string_view kLeaveTitle = "Leave the battle?";
inline constexpr std::string_view kLeaveMessage =
    "You will lose this battle and its rewards. Leave anyway?";

// ---- Messages of a refused press
inline constexpr std::string_view kFilterText = "Follow the guide: that is not the next step.";
inline constexpr std::string_view kSpecialModeText = "Use your special skill first.";
inline constexpr std::string_view kCommandABlockedText = "You cannot attack right now.";
inline constexpr std::string_view kSealedTextB = "Sealed: you cannot guard right now.";
inline constexpr std::string_view kHeldText = "You are already guarded.";
inline constexpr std::string_view kBlockedTextB = "You cannot guard right now.";
inline constexpr std::string_view kAlreadyUsedText = "Already used in this battle.";
inline constexpr std::string_view kSealedText = "Sealed: your skills cannot be used right now.";
inline constexpr std::string_view kRestrictedText = "Only basic skills can be used right now.";
inline constexpr std::string_view kNotReadyText = "Your special skill is not ready yet.";
inline constexpr std::string_view kNotAffordableText = "Not enough energy.";

// ---- Log texts
inline constexpr std::string_view kLoadFailedLog = "BattleCommandPanel: a skill load failed: {0}";
inline constexpr std::string_view kMissingDefinition =
    "BattleCommandPanel: no skill definition for '{0}'";
inline constexpr std::string_view kRepeatedId =
    "BattleCommandPanel: the skill id '{0}' is in the panel twice";
inline constexpr std::string_view kTooManyIds =
    "BattleCommandPanel: {0} skill ids for {1} skill cells";
inline constexpr std::string_view kNoSlot = "BattleCommandPanel: no slot for the skill id '{0}'";

}  // namespace Tarv::UI::Panels::CommandPanelTexts
