#pragma once
// The category keys that tooltips, the item detail view and the shops compare: named
// references to the kind labels that definitions carry (DataDefinition::GetKindLabel), so a
// record's Category matches them by construction.
// Owned by: constants. Thread: any.

#include <string_view>

#include "Tarv.Data/DataTexts.h"

namespace Tarv::UI::CategoryKeys {

// The five equipment categories (two texts of the tinted parts).
inline constexpr std::string_view kTwoSided = Data::DataTexts::kCategory1;
inline constexpr std::string_view kTintedAlt = Data::DataTexts::kCategory2;
inline constexpr std::string_view kTinted = Data::DataTexts::kCategory5;
inline constexpr std::string_view kBaseVisual = Data::DataTexts::kCategory3;
inline constexpr std::string_view kBodyPart = Data::DataTexts::kCategory4;
inline constexpr std::string_view kPlain = Data::DataTexts::kCategory7;
// Stackable items; also the label of any definition without a kind of its own.
inline constexpr std::string_view kStackable = Data::DataTexts::kCategoryDefault;
// Treated like kStackable.
inline constexpr std::string_view kStackVariant = Data::DataTexts::kCategoryCatalog;
// The kind whose tooltip shows a level line.
inline constexpr std::string_view kLevelled = Data::DataTexts::kCategory6;
inline constexpr std::string_view kOwnedId = Data::DataTexts::kCategoryPreset;
// Two kinds that show name and description only.
inline constexpr std::string_view kInfoA = Data::DataTexts::kCategory8;
inline constexpr std::string_view kInfoB = Data::DataTexts::kCategory9;

// The item detail view's frame key for records with the special-frame flag.
inline constexpr std::string_view kSpecialFrameKey = "special";

}  // namespace Tarv::UI::CategoryKeys
