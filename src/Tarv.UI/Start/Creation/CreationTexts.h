#pragma once
// The fixed texts of the character creation screen and its controls (their wording is ours).
// Owned by: constants. Thread: any.

#include <array>
#include <cstdint>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"

namespace Tarv::UI::CreationTexts {

// ---- the two body variants: B is the text the player profile tells apart
inline constexpr std::string_view kVariantA = "VariantA";
inline constexpr std::string_view kVariantB = Config::BattleKeys::VariantB;
inline constexpr std::string_view kVariantLabelA = Config::BattleKeys::VariantLabelA;
inline constexpr std::string_view kVariantLabelB = Config::BattleKeys::VariantLabelB;

// ---- the stepper's label: position, separator, count
inline constexpr std::string_view kStepperSeparator = " / ";

// ---- the choice cells' pointer feedback
inline constexpr float kSelectedScale = 0.9f;
inline constexpr float kHoverScale = 1.12f;

// ---- the part designs of each variant: the character's model family, slot C of the loadout
// (Items/EquipmentC/<id>/<id>), where the new character wears the design it was made with
inline constexpr std::size_t kPartCount = 16;
inline constexpr std::array<std::string_view, kPartCount> kPartIdsA{
    "body_a_01", "body_a_02", "body_a_03", "body_a_04", "body_a_05", "body_a_06",
    "body_a_07", "body_a_08", "body_a_09", "body_a_10", "body_a_11", "body_a_12",
    "body_a_13", "body_a_14", "body_a_15", "body_a_16"};
inline constexpr std::array<std::string_view, kPartCount> kPartIdsB{
    "body_b_01", "body_b_02", "body_b_03", "body_b_04", "body_b_05", "body_b_06",
    "body_b_07", "body_b_08", "body_b_09", "body_b_10", "body_b_11", "body_b_12",
    "body_b_13", "body_b_14", "body_b_15", "body_b_16"};

// The colour the character starts with, before a swatch is picked.
inline constexpr std::string_view kDefaultColour = "#C8A27A";

// ---- names: a length in UTF-16 units, inclusive
inline constexpr std::int32_t kNameMin = 4;
inline constexpr std::int32_t kNameMax = 20;

// ---- the screen's alert
inline constexpr std::string_view kAlertTitle = "Character creation";
inline constexpr std::string_view kNameBlank = "Enter a name for your character.";
inline constexpr std::string_view kNoChoice = "Choose where your character begins.";
inline constexpr std::string_view kNameTooShort = "The name needs at least 4 characters.";
inline constexpr std::string_view kNameTooLong = "The name can have at most 20 characters.";
inline constexpr std::string_view kNameUnusable =
    "The name can only hold letters, digits, spaces and punctuation.";

// ---- the runner's action ids, the log lines and the content label
inline constexpr std::string_view kPartsAction = "creation-parts";
inline constexpr std::string_view kCreateAction = "creation-create";
inline constexpr std::string_view kSignInAction = "creation-sign-in";
inline constexpr std::string_view kStateAction = "creation-state";
inline constexpr std::string_view kNoSignInValue = "the creation answered no sign-in value";
inline constexpr std::string_view kNoToken = "the sign-in of the new character answered no token";
inline constexpr std::string_view kNoState = "the state request answered nothing";
inline constexpr std::string_view kContentLabel = "creation-equipment";

}  // namespace Tarv::UI::CreationTexts
