#pragma once
// The unlock screens' fixed texts: the nine entry keys of the two sets with the sub-keys each
// entry's cards show (in card order), the set names, the currency kinds and the type that the
// entries carry, the refusal and confirmation texts, and the placeholders of the overview.
// The entry and sub-record keys are content keys the backend's entry list shares.
// Owned by: constants. Thread: any.

#include <array>
#include <cstdint>
#include <string_view>

#include "Tarv.Config/KeyTexts.h"

namespace Tarv::UI::UnlockTexts {

// ---- the primary set (the player owns at most one) and the secondary set (one from wallet
// value E 50, two from 60), in their fixed order
inline constexpr std::array<std::string_view, 4> kPrimaryKeys = {"path_warrior", "path_mage",
                                                                 "path_rogue", "path_guardian"};
inline constexpr std::array<std::string_view, 5> kSecondaryKeys = {
    "art_flame", "art_frost", "art_storm", "art_earth", "art_spirit"};
inline constexpr std::int64_t kSecondaryOneAt = 50;  // wallet value E for the first slot
inline constexpr std::int64_t kSecondaryTwoAt = 60;  // ... and for the second
// A prerequisite blocks an upgrade below this level.
inline constexpr std::int32_t kPrerequisiteLevel = 5;

// ---- the sub-keys of each entry, in card order: six per primary key, three per secondary key
struct SubKeyRow {
  std::string_view entryKey;
  std::array<std::string_view, 6> subKeys;
  std::size_t count;
};
inline constexpr std::array<SubKeyRow, 9> kSubKeyTable = {{
    {kPrimaryKeys[0], {"w_strike", "w_guard", "w_rally", "w_cleave", "w_roar", "w_last"}, 6},
    {kPrimaryKeys[1], {"m_bolt", "m_ward", "m_focus", "m_nova", "m_rift", "m_echo"}, 6},
    {kPrimaryKeys[2], {"r_stab", "r_dodge", "r_poison", "r_shadow", "r_trick", "r_flurry"}, 6},
    {kPrimaryKeys[3], {"g_shield", "g_taunt", "g_mend", "g_wall", "g_vow", "g_bastion"}, 6},
    {kSecondaryKeys[0], {"fl_spark", "fl_burn", "fl_blaze"}, 3},
    {kSecondaryKeys[1], {"fr_chill", "fr_shard", "fr_frozen"}, 3},
    {kSecondaryKeys[2], {"st_gust", "st_shock", "st_tempest"}, 3},
    {kSecondaryKeys[3], {"ea_stone", "ea_quake", "ea_root"}, 3},
    {kSecondaryKeys[4], {"sp_soul", "sp_haunt", "sp_bond"}, 3},
}};

// ---- set names (UnlockPanel::SetCategory)
inline constexpr std::string_view kPrimarySet = "primary";
inline constexpr std::string_view kSecondarySet = "secondary";

// ---- an entry's currency kind: the kit's wallet-B and balance grant kinds
inline constexpr std::string_view kCurrencyWalletB = Config::KeyTexts::kGrantWalletB;
inline constexpr std::string_view kCurrencyBalance = Config::KeyTexts::kGrantBalance;
// The type whose entries show the lower number.
inline constexpr std::string_view kLowerNumberType = "basic";
inline constexpr std::int32_t kLowerNumber = 40;
inline constexpr std::int32_t kHigherNumber = 60;
inline constexpr std::string_view kNumberFormat = "Lv. {0}";

// ---- the card
inline constexpr std::string_view kLevelFormat = "{0}/{1}";
// A level step with a grant line of this key gets the tooltip's extra flag.
inline constexpr std::string_view kMarkedGrantKey = "passive";

// ---- refusals (alert popup), funds and confirmation
inline constexpr std::string_view kRefusalTitle = "Not available";
inline constexpr std::string_view kRefusalR1 = "You already follow a path.";
inline constexpr std::string_view kRefusalR2 = "Arts open at level 50.";
inline constexpr std::string_view kRefusalR3 = "A second art opens at level 60.";
inline constexpr std::string_view kRefusalR4 = "You already know two arts.";
inline constexpr std::string_view kRefusalR5 = "This needs the premium status.";
inline constexpr std::string_view kConfirmFormat = "Unlock for {0} {1}: {2}?";
inline constexpr std::string_view kConfirmText = "This choice is final.";

// ---- the overview's placeholders for an empty secondary slot
inline constexpr std::string_view kSlotPlaceholder1 = "First art";
inline constexpr std::string_view kSlotPlaceholder2 = "Second art";

// ---- the effect-text template: "{<n>a}", "{<n>c}" and "{<n>b}" stand for line n's first
// number, count and second number (n from 1); then the value and the level
inline constexpr char kLineFirst = 'a';
inline constexpr char kLineCount = 'c';
inline constexpr char kLineSecond = 'b';
inline constexpr std::string_view kValuePlaceholder = "{value}";
inline constexpr std::string_view kLevelPlaceholder = "{level}";

}  // namespace Tarv::UI::UnlockTexts
