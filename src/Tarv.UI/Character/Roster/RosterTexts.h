/*
 * Holds compile-time constants as views of string literals, so using them allocates nothing until
 * a caller joins or formats them. Texts with {0} or {1} are patterns whose placeholders the caller
 * fills by position, so rewording one must keep its numbers. Prefix and suffix pairs are put
 * around a value instead.
 */
#pragma once
// The roster screens' shown and logged texts and their fixed keys.
// Owned by: nobody (constants). Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::RosterTexts {

// Where a roster entry's definition lives: prefix + entry key + suffix.
inline constexpr std::string_view kDefinitionPrefix = "Roster/";
// The dot belongs to the suffix: the key "wolf" gives "Roster/wolf.def".
inline constexpr std::string_view kDefinitionSuffix = ".def";

// ---- The store
inline constexpr std::string_view kNoListLog = "RosterStore: the roster answer has no entry list";
// {0} is the record's id, filled in by RosterStore::BuildEntryAsync.
inline constexpr std::string_view kMissingDefinitionLog =
    "RosterStore: no definition for the roster entry {0}; the entry is left out";
// Also logged for a record that is there but has no id, so the text has no key to name.
inline constexpr std::string_view kNullRecordLog =
    "RosterStore: the roster answer holds an empty record; it is left out";

// ---- The screen
inline constexpr std::int32_t kPageSize = 4;
inline constexpr std::string_view kActivateTitle = "Make active";
inline constexpr std::string_view kActivateText = "Make this companion your active one?";
inline constexpr std::string_view kDeactivateTitle = "Stand down";
inline constexpr std::string_view kDeactivateText = "Stop this companion being your active one?";
// The player reads "Release" where the code says Delete, as in RosterScreen::Delete.
inline constexpr std::string_view kDeleteTitle = "Release";
inline constexpr std::string_view kDeleteText =
    "Release this companion? It leaves your roster for good.";
inline constexpr std::string_view kGateMet = "Done";
// With 3 and 10 this reads "Level 3 of 10".
inline constexpr std::string_view kGateLevelFormat = "Level {0} of {1}";
inline constexpr std::string_view kGateFlagText = "Finish the guided first battle";

// ---- The detail view
inline constexpr std::string_view kPlaceholder = "-";
// Plain: the text renderer draws no size markup (a tag would show as typed).
inline constexpr std::string_view kScaledValueFormat = "{0} ({1})";
// The plus sign is fixed text: 7 gives "+7", but a negative number would show both signs.
inline constexpr std::string_view kSecondValueFormat = "+{0}";
// The spaces are part of the separator, so 40 and 100 joined by it read "40 / 100".
inline constexpr std::string_view kProgressSeparator = " / ";
inline constexpr std::string_view kVisualLayer = "UI";
inline constexpr std::string_view kNoSkillCellsLog =
    "RosterDetailView: there are no skill cells to show the skills in";

// ---- The rename popup
inline constexpr std::int32_t kNameMaxUnits = 20;
inline constexpr std::int64_t kRenamePrice = 5;
inline constexpr std::int64_t kRenamePriceStatusA = 3;
inline constexpr std::string_view kRenameTitle = "Rename";
inline constexpr std::string_view kRenameEmpty = "Type a name first.";
// The 20 is typed out here and does not follow kNameMaxUnits; change both together.
inline constexpr std::string_view kRenameTooLong = "A name has at most 20 characters.";
inline constexpr std::string_view kRenamed = "The new name is set.";
inline constexpr std::string_view kNoVisualHostLog = "RosterRenamePopup: there is no visual host";

// ---- The skill learn popup
inline constexpr std::string_view kSkillTitlePrefix = "Learn ";
inline constexpr std::string_view kSkillTitleSuffix = "";
inline constexpr std::string_view kSkillConfirmTitle = "Learn a skill";
// This ends with a space and the suffix starts with one, so a name goes between them as it is:
// "Learn Dash with coins and materials?"
inline constexpr std::string_view kSkillConfirmPrefix = "Learn ";
inline constexpr std::string_view kSkillConfirmSuffix = " with coins and materials?";
// {0} is what is learned and {1} the amount, as in "Learn Dash for 30 gems?"
inline constexpr std::string_view kSkillBalanceFormat = "Learn {0} for {1} gems?";
inline constexpr std::string_view kSkillLearned = "The skill is learned.";
inline constexpr std::string_view kSkillMissingLog =
    "SkillLearnPopup: the skill {0} is not one of the skills of {1}";

// ---- entry removal
inline constexpr std::int64_t kRemovalFeeStatusA = 1;
// The same number as kRenamePrice but a constant of its own, so either can change without the
// other.
inline constexpr std::int64_t kRemovalFee = 5;
inline constexpr std::string_view kNothingPicked = "Pick the entries to remove first.";
inline constexpr std::string_view kRemovalOpenState = "Open";
inline constexpr std::string_view kRemovalCloseState = "Close";

}  // namespace Tarv::UI::RosterTexts
