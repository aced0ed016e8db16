#pragma once
// The fixed texts of the definition assets: category texts (the first part of composite
// item ids "<category>:<id>" and the inventory's collection names), catalog key rules,
// id and name texts and the validation messages. docs/core-config.md lists them.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"

namespace Tarv::Data::DataTexts {

// ---- categories by definition kind (the default is also that of stackable items). The item
// categories are the key catalogue's texts: one text each for the inventory, the loadout,
// item resolution and the battle kinds that share them.
inline constexpr std::string_view kCategoryDefault = Config::BattleKeys::StackableCategory;
inline constexpr std::string_view kCategory1 = Config::BattleKeys::ItemCategoryE;
inline constexpr std::string_view kCategory2 = Config::BattleKeys::ItemCategoryB;
inline constexpr std::string_view kCategory3 = Config::BattleKeys::ItemCategoryC;
inline constexpr std::string_view kCategory4 = Config::BattleKeys::ItemCategoryD;
inline constexpr std::string_view kCategory5 = Config::BattleKeys::TargetKindDefault;
inline constexpr std::string_view kCategory6 = Config::BattleKeys::AttackActionKind;
inline constexpr std::string_view kCategory7 = "frame";
// Ids that the player owns outright.
inline constexpr std::string_view kCategory8 = "unit";
inline constexpr std::string_view kCategory9 = "title";
// The items without a definition asset of their own, built at run time from a catalogue
// group, the preset catalogue or an ExtraA definition.
inline constexpr std::string_view kCategoryCatalog = "catalog";
inline constexpr std::string_view kCategoryPreset = Config::BattleKeys::OwnedIdCategory;
inline constexpr std::string_view kCategoryWrapped = "wrapped";
// The categories that DataDefinition::IsCategoryA / IsCategoryB test; A is also the
// category of every NumberedEntryList.
inline constexpr std::string_view kCategoryA = "stage";
inline constexpr std::string_view kCategoryB = "bundle";

// ---- catalogs: every key starts with the key prefix; a prefixed catalog's keys are its
// prefix, the separator and at least one more character
inline constexpr std::string_view kCatalogKeyPrefix = "tarv_";
inline constexpr std::string_view kCatalogSeparator = "/";
inline constexpr std::string_view kAssetCatalogInvalid =
    "AssetCatalog: an entry is missing, has a blank, duplicate or unprefixed key, or has no "
    "valid asset reference";
inline constexpr std::string_view kPrefixedCatalogBadPrefix =
    "PrefixedCatalog: the catalog prefix is blank or does not start with the key prefix";
inline constexpr std::string_view kPrefixedCatalogInvalid =
    "PrefixedCatalog: an entry is missing, badly keyed, duplicated, without a live object or "
    "of an unknown kind in the catalog ";

// ---- texts
inline constexpr std::string_view kKnownPrefix = Config::BattleKeys::OwnedIdPrefix;
inline constexpr std::string_view kNumberedEntryIdPrefix = "stage_";
// The labels of the record codes 0 (and every code outside 1..8) to 8.
inline constexpr std::array<std::string_view, 9> kCodeLabels = {
    "Unranked", "Rank 1", "Rank 2", "Rank 3", "Rank 4", "Rank 5", "Rank 6", "Rank 7", "Rank 8"};
// The prefix of the alternative unit family's keys (their own prefab getter and presentation).
inline constexpr std::string_view kFixedAffixPrefix = "AltFamily";
inline constexpr std::string_view kNumberedEntryName = "Stage ";
inline constexpr std::string_view kNumberedEntryNumberFormat = "N0";
inline constexpr std::string_view kJoinOpening = "- ";
inline constexpr std::string_view kJoinSeparator = ": ";

}  // namespace Tarv::Data::DataTexts
