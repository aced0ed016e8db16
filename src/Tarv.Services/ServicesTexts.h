#pragma once
// The key texts of the typed content getters: family prefixes, the definition suffix, the
// prefab separator, variant suffixes, sprite set prefixes and the texts of the special key
// shapes, and the getters' log and error texts. They are conventions of the content
// catalogue (content/content.json addresses follow them).
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

#include "Tarv.Data/DataTexts.h"

namespace Tarv::Services::ServicesTexts {

// ---- families
inline constexpr std::string_view kEquipmentAPrefix = "Items/EquipmentA/";
inline constexpr std::string_view kEquipmentBPrefix = "Items/EquipmentB/";
inline constexpr std::string_view kEquipmentCPrefix = "Items/EquipmentC/";
inline constexpr std::string_view kEquipmentDPrefix = "Items/EquipmentD/";
inline constexpr std::string_view kEquipmentEPrefix = "Items/EquipmentE/";
inline constexpr std::string_view kStackablePrefix = "Items/Stackable/";
inline constexpr std::string_view kUnitPrefix = "Units/";
inline constexpr std::string_view kMarkedUnitPrefix = "Units/Marked/";
inline constexpr std::string_view kMarkedUnitPrefabPrefix = "Units/MarkedViews/";
inline constexpr std::string_view kSkillPrefix = "Skills/";
inline constexpr std::string_view kSkillEffectPrefix = "Skills/Effects/";
inline constexpr std::string_view kEnemyPrefix = "Enemies/";
inline constexpr std::string_view kAltEnemyPrefix = "Enemies/Alt/";
inline constexpr std::string_view kBattlePrefix = "Battles/";
inline constexpr std::string_view kExtraAPrefix = "Extras/A/";
inline constexpr std::string_view kExtraBPrefix = "Extras/B/";
inline constexpr std::string_view kExtraCPrefix = "Extras/C/";
inline constexpr std::string_view kExtraDPrefix = "Extras/D/";

inline constexpr std::string_view kDefinitionSuffix = ".def";
inline constexpr std::string_view kPrefabSeparator = "/";
inline constexpr std::string_view kVariantSuffixA = ".variantA";
inline constexpr std::string_view kVariantSuffixB = ".variantB";
inline constexpr std::string_view kVariantSuffixC = ".variantC";

// ---- sprite sets
inline constexpr std::string_view kSpriteSetA = "Sprites/A/";
inline constexpr std::string_view kSpriteSetB = "Sprites/B/";
inline constexpr std::string_view kSpriteSetC = "Sprites/C/";
inline constexpr std::string_view kSpriteSetD = "Sprites/D/";
inline constexpr std::string_view kSpriteSetE = "Sprites/E/";
inline constexpr std::string_view kSpriteSetF = "Sprites/F/";
inline constexpr std::string_view kSpriteSetG = "Sprites/G/";
// The goal board's pictures, one per goal id.
inline constexpr std::string_view kSpriteSetH = "Sprites/H/";
inline constexpr std::string_view kEntryPictures = "Roster/Pictures/";
inline constexpr std::string_view kSpriteSuffix = ".sprite";
inline constexpr std::string_view kSetBFormat = "{0}_{1}_{2}";
inline constexpr std::string_view kSetBFallbackKey = "Sprites/B/fallback";
inline constexpr std::string_view kSetDSpecialName = "default";
inline constexpr std::string_view kSetDNamePrefix = "d_";
inline constexpr std::string_view kSetEMarker = "{kind}";

// ---- joined keys and variant ids
inline constexpr std::string_view kJoinSeparator = "+";
inline constexpr std::string_view kResolvedEnding1 = "_a";
inline constexpr std::string_view kResolvedEnding2 = "_b";
inline constexpr std::string_view kVariantConnector = "_";
inline constexpr std::string_view kVariantSet = "a";
inline constexpr std::string_view kVariantClear = "b";

// ---- item resolution by category. The main category of each family is the kind label of
// its definition class; the second texts and the named texts are other names of a family.
inline constexpr std::string_view kEquipmentECategory = Data::DataTexts::kCategory1;
inline constexpr std::string_view kEquipmentBCategory = Data::DataTexts::kCategory2;
inline constexpr std::string_view kEquipmentCCategory = Data::DataTexts::kCategory3;
inline constexpr std::string_view kEquipmentDCategory = Data::DataTexts::kCategory4;
inline constexpr std::string_view kStackableCategory = Data::DataTexts::kCategoryDefault;
inline constexpr std::string_view kUnitCategory = Data::DataTexts::kCategory5;
inline constexpr std::string_view kEquipmentACategory = Data::DataTexts::kCategory6;
inline constexpr std::string_view kCatalogCategory = Data::DataTexts::kCategoryCatalog;
inline constexpr std::string_view kPresetCategory = Data::DataTexts::kCategoryPreset;
inline constexpr std::string_view kWrappedCategory = Data::DataTexts::kCategoryWrapped;
inline constexpr std::string_view kEquipmentBSecondCategory = "costumes";
inline constexpr std::string_view kStackableSecondCategory = "items";
// Resolves to the stackable definition whose id is this text itself, as grant kind C does.
inline constexpr std::string_view kStackableNamedCategory = "ticket";
inline constexpr std::string_view kCatalogSecondCategory = "catalogs";
inline constexpr std::string_view kPresetSecondCategory = "presets";
inline constexpr std::string_view kWrappedSecondCategory = "wraps";
// Ids with these prefixes are catalogue items and wrapped items whatever their category.
inline constexpr std::string_view kCatalogIdPrefix = "cg_";
inline constexpr std::string_view kWrappedIdPrefix = "wrap_";
// The catalogue asset, and its groups at prefix + group id + suffix.
inline constexpr std::string_view kItemCatalogKey = "Items/Catalog/catalog";
inline constexpr std::string_view kCatalogGroupPrefix = "Items/Catalog/";
inline constexpr std::string_view kCatalogGroupSuffix = ".group";
inline constexpr std::string_view kPresetCatalogKey = "Items/Presets/catalog";
inline constexpr std::string_view kPresetNameSuffix = " (preset)";
inline constexpr std::string_view kCatalogDescription = "An item from the catalogue.";
inline constexpr std::string_view kPresetDescription = "A ready-made look.";
// The failure of a reward whose item cannot be resolved: text 1, kind, text 2, id.
inline constexpr std::string_view kRewardMissing1 = "ContentGetters: no item of kind '";
inline constexpr std::string_view kRewardMissing2 = "' for id ";
// Amounts of grant kind A from this one up are drawn with the accent frame.
inline constexpr std::int32_t kFramedGrantKindAAmount = 1000;

// ---- logs and errors
inline constexpr std::string_view kEquipmentCLog1 =
    "ContentGetters: loading EquipmentC definition '";
inline constexpr std::string_view kEquipmentCLog2 = "' (id ";
inline constexpr std::string_view kEquipmentCLog3 = ")";
inline constexpr std::string_view kSetBFound1 = "ContentGetters: sprite '";
inline constexpr std::string_view kSetBFound2 = "' loaded";
inline constexpr std::string_view kSetBMissing1 = "ContentGetters: sprite '";
inline constexpr std::string_view kSetBMissing2 = "' is missing; using the fallback";
inline constexpr std::string_view kSetBFallbackMissing = "ContentGetters: the fallback sprite '";
inline constexpr std::string_view kMissingEnemyDefinition =
    "ContentGetters: no enemy definition for id ";
inline constexpr std::string_view kMissingEnemyPrefab = "ContentGetters: no enemy prefab for id ";
inline constexpr std::string_view kMissingEnemyVariantA =
    "ContentGetters: no enemy variant A prefab for id ";
inline constexpr std::string_view kMissingEnemyVariantB =
    "ContentGetters: no enemy variant B prefab for id ";
inline constexpr std::string_view kMissingExtraAPrefab = "ContentGetters: no ExtraA prefab for id ";

// ---- skill sets
inline constexpr std::string_view kItemSkillsPrefix = "Items/Skills/";

// ---- timer items
inline constexpr std::string_view kTimerItemPrefix = "Items/Timers/";

// ---- appearance families
// Appearance part prefabs: prefix + id + kPrefabSeparator + id.
inline constexpr std::string_view kBodyPartPrefix = "Figures/Bodies/";
inline constexpr std::string_view kBaseVisualPrefix = "Figures/Visuals/";
inline constexpr std::string_view kTwoSidedPartPrefix = "Figures/TwoSided/";
inline constexpr std::string_view kPosedPartPrefix = "Figures/Posed/";
inline constexpr std::string_view kSummonPrefix = "Summons/";

// ---- fixed candidates and encounters (definition = prefix + id + kDefinitionSuffix; the
// encounter's preview model = encounter prefix + id + kEncounterPreviewSuffix)
inline constexpr std::string_view kCandidatePrefix = "Candidates/";
inline constexpr std::string_view kEncounterPrefix = "Encounters/";
inline constexpr std::string_view kEncounterPreviewSuffix = ".preview";

}  // namespace Tarv::Services::ServicesTexts
