#pragma once
// The key texts of the typed content getters: family prefixes, the definition suffix, the
// prefab separator, variant suffixes, sprite set prefixes and the texts of the special key
// shapes, and the getters' log and error texts. They are conventions of the content
// catalogue (content/content.json addresses follow them).
// Owned by: constants. Thread: any.

#include <string_view>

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

}  // namespace Tarv::Services::ServicesTexts
