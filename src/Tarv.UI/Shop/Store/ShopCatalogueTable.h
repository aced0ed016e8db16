#pragma once
// The shop's price list as fixed key texts: nine lists of item ids, one per catalogue list,
// in the shop's display order. The catalogue builds its key lists from these, and the
// content builder writes one small definition per id from the same table, so the shop and
// its content cannot drift apart. Header only, without dependencies beyond the key texts,
// so that the content builder can include it.
// Owned by: constants. Thread: any.

#include <array>
#include <cstddef>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"

namespace Tarv::UI::ShopCatalogueTable {

namespace K = Config::BattleKeys;

inline constexpr std::array<std::string_view, 5> kPlainKeys{"plain_01", "plain_02", "plain_03",
                                                            "plain_04", "plain_05"};
inline constexpr std::array<std::string_view, 21> kTintedKeys{
    // The sixteenth entry repeats the third: the item is listed in both places.
    "tinted_01", "tinted_02", "tinted_03", "tinted_04", "tinted_05", "tinted_06", "tinted_07",
    "tinted_08", "tinted_09", "tinted_10", "tinted_11", "tinted_12", "tinted_13", "tinted_14",
    "tinted_15", "tinted_03", "tinted_16", "tinted_17", "tinted_18", "tinted_19", "tinted_20"};
inline constexpr std::array<std::string_view, 18> kBaseVisualKeysA{
    "visual_a01", "visual_a02", "visual_a03", "visual_a04", "visual_a05", "visual_a06",
    "visual_a07", "visual_a08", "visual_a09", "visual_a10", "visual_a11", "visual_a12",
    "visual_a13", "visual_a14", "visual_a15", "visual_a16", "visual_a17", "visual_a18"};
inline constexpr std::array<std::string_view, 17> kBaseVisualKeysB{
    "visual_b01", "visual_b02", "visual_b03", "visual_b04", "visual_b05", "visual_b06",
    "visual_b07", "visual_b08", "visual_b09", "visual_b10", "visual_b11", "visual_b12",
    "visual_b13", "visual_b14", "visual_b15", "visual_b16", "visual_b17"};
inline constexpr std::array<std::string_view, 16> kBodyPartKeysA{
    // The body-part lists are the two fixed id lists of the player state (B, then A).
    K::IncludedIdB01, K::IncludedIdB02, K::IncludedIdB03, K::IncludedIdB04,
    K::IncludedIdB05, K::IncludedIdB06, K::IncludedIdB07, K::IncludedIdB08,
    K::IncludedIdB09, K::IncludedIdB10, K::IncludedIdB11, K::IncludedIdB12,
    K::IncludedIdB13, K::IncludedIdB14, K::IncludedIdB15, K::IncludedIdB16};
inline constexpr std::array<std::string_view, 16> kBodyPartKeysB{
    K::IncludedIdA01, K::IncludedIdA02, K::IncludedIdA03, K::IncludedIdA04,
    K::IncludedIdA05, K::IncludedIdA06, K::IncludedIdA07, K::IncludedIdA08,
    K::IncludedIdA09, K::IncludedIdA10, K::IncludedIdA11, K::IncludedIdA12,
    K::IncludedIdA13, K::IncludedIdA14, K::IncludedIdA15, K::IncludedIdA16};
inline constexpr std::array<std::string_view, 5> kStackableKeysB{"boost_01", "boost_02", "boost_03",
                                                                 "boost_04", "boost_05"};
inline constexpr std::array<std::string_view, 38> kStackableKeysA{
    "supply_01", "supply_02", "supply_03", "supply_04", "supply_05", "supply_06", "supply_07",
    "supply_08", "supply_09", "supply_10", "supply_11", "supply_12", "supply_13", "supply_14",
    "supply_15", "supply_16", "supply_17", "supply_18", "supply_19", "supply_20", "supply_21",
    "supply_22", "supply_23", "supply_24", "supply_25", "supply_26", "supply_27", "supply_28",
    "supply_29", "supply_30", "supply_31", "supply_32", "supply_33", "supply_34", "supply_35",
    "supply_36", "supply_37", "supply_38"};
inline constexpr std::array<std::string_view, 51> kTwoSidedKeys{
    "twosided_01", "twosided_02", "twosided_03", "twosided_04", "twosided_05", "twosided_06",
    "twosided_07", "twosided_08", "twosided_09", "twosided_10", "twosided_11", "twosided_12",
    "twosided_13", "twosided_14", "twosided_15", "twosided_16", "twosided_17", "twosided_18",
    "twosided_19", "twosided_20", "twosided_21", "twosided_22", "twosided_23", "twosided_24",
    "twosided_25", "twosided_26", "twosided_27", "twosided_28", "twosided_29", "twosided_30",
    "twosided_31", "twosided_32", "twosided_33", "twosided_34", "twosided_35", "twosided_36",
    "twosided_37", "twosided_38", "twosided_39", "twosided_40", "twosided_41", "twosided_42",
    "twosided_43", "twosided_44", "twosided_45", "twosided_46", "twosided_47", "twosided_48",
    "twosided_49", "twosided_50", "twosided_51"};

// The family of definition a list's ids name (the content getter that loads them).
enum class Family { Plain, Tinted, BaseVisual, BodyPart, Stackable, TwoSided };

// The content builder's view of one list: its family and its ids.
struct ListView {
  Family family;
  const std::string_view* begin;
  std::size_t size;
};

// The nine lists in declaration order.
inline constexpr std::array<ListView, 9> kLists{{
    {Family::Plain, kPlainKeys.data(), kPlainKeys.size()},
    {Family::Tinted, kTintedKeys.data(), kTintedKeys.size()},
    {Family::BaseVisual, kBaseVisualKeysA.data(), kBaseVisualKeysA.size()},
    {Family::BaseVisual, kBaseVisualKeysB.data(), kBaseVisualKeysB.size()},
    {Family::BodyPart, kBodyPartKeysA.data(), kBodyPartKeysA.size()},
    {Family::BodyPart, kBodyPartKeysB.data(), kBodyPartKeysB.size()},
    {Family::Stackable, kStackableKeysB.data(), kStackableKeysB.size()},
    {Family::Stackable, kStackableKeysA.data(), kStackableKeysA.size()},
    {Family::TwoSided, kTwoSidedKeys.data(), kTwoSidedKeys.size()},
}};

}  // namespace Tarv::UI::ShopCatalogueTable
