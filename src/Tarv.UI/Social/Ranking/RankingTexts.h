#pragma once
// Fixed texts and numbers of the ranking views: the rank reward table's child names, separators,
// warnings and sample brackets, the ranking screen's actions, row names and reward tiers, the
// rankings' page sizes and countdown, and the ranking panel's board and unranked text.
// Owned by: constants. Thread: any.

#include <array>
#include <cstdint>
#include <string_view>

namespace Tarv::UI::RankingTexts {

// ---- rank reward table: the row and cell prefabs' child names, the row name prefix, the
// range and label separators, the amount prefix, the warnings, the sample names and the reward
// kinds' names
inline constexpr std::string_view kRankRowMedal = "RankColumn/Medal";
inline constexpr std::string_view kRankRowGlow = "Glow";
inline constexpr std::string_view kRankRowBadge = "RankColumn/Badge";
inline constexpr std::string_view kRankRowRange = "RankColumn/Range";
inline constexpr std::string_view kRankRowMedalNumber = "RankColumn/MedalNumber";
inline constexpr std::string_view kRankRowColumn = "RankColumn";
inline constexpr std::string_view kRankRowCells = "Cells";
inline constexpr std::string_view kRankCellIcon = "Icon";
inline constexpr std::string_view kRankCellLabel = "Label";
inline constexpr std::string_view kRankRowNamePrefix = "Rank ";
inline constexpr std::string_view kRankRangeSeparator = "-";
inline constexpr std::string_view kRankAmountPrefix = "x";
inline constexpr std::string_view kRankLabelSeparator = " ";
inline constexpr std::string_view kRankMissingReferencesLog =
    "RankRewardTable: the content, the row or cell prefab or the empty placeholder is not set";
inline constexpr std::string_view kRankNoWidthLog =
    "RankRewardTable: no width to lay the rows out in; using the default width";
inline constexpr std::string_view kRankSampleLog =
    "RankRewardTable: no reward source is set; showing the sample brackets";
inline constexpr std::string_view kRankSampleChest = "Chest";
inline constexpr std::string_view kRankSampleTicket = "Ticket";
inline constexpr std::string_view kRankSampleFrame = "Portrait frame";
inline constexpr std::string_view kRankSampleTitle = "Season title";
inline constexpr std::string_view kRankSampleEmote = "Emote";
inline constexpr std::string_view kRankSampleBadge = "Badge";
inline constexpr std::array<std::string_view, 9> kRankKindNames = {
    "Gems", "Coins", "Boost charm", "Chest", "Ticket", "Frame", "Title", "Emote", "Badge"};

// ---- the ranking screen and its reward tiers
inline constexpr std::string_view kRankingLoadAction = "ranking load";
inline constexpr std::string_view kRankingRowNameFormat = "Row{0}";
inline constexpr std::string_view kRankingTierRowNameFormat = "Tier{0}";
inline constexpr std::string_view kRankingRangeFormat = "{0} - {1}";
inline constexpr std::string_view kRankingTierNoDefinitionLog =
    "RewardTierRow: no definition for the reward {0} {1}; it is left out";
// The reward tiers the rewards button lists: each a rank range with a balance and a wallet-B
// amount.
struct RankingTierRow {
  std::int32_t lower;
  std::int32_t upper;
  std::int32_t balance;
  std::int32_t walletB;
};
inline constexpr std::array<RankingTierRow, 5> kRankingDefaultTiers = {{
    {1, 1, 500, 50}, {2, 2, 300, 30}, {3, 3, 200, 20}, {4, 10, 100, 10}, {11, 50, 50, 5}}};

// ---- Rankings
inline constexpr std::int32_t kRankingPageSize = 10;
inline constexpr std::int32_t kRankingMaxPages = 10;
// The event mode whose rank and score come from the standing.
inline constexpr std::string_view kRankingSpecialMode = "special";
inline constexpr std::string_view kRankingNoRank = "-";
inline constexpr std::string_view kRankingEnded = "Ended";
// Days, hours and minutes left.
inline constexpr std::string_view kRankingCountdownFormat = "{0}d {1}h {2}m";
inline constexpr std::string_view kRankingPageId = "ranking page";
inline constexpr std::string_view kRankingOwnId = "ranking own rank";
inline constexpr std::string_view kRankingListId = "ranking list";
inline constexpr float kRankingRefreshSeconds = 15.0f;

// ---- the ranking panel
// The ranking panel's board when the scene names none.
inline constexpr std::string_view kDefaultBoardKey = "main";
// A summary rank of 0 means the player is not ranked on the board yet.
inline constexpr std::string_view kUnrankedRankText = "0";
inline constexpr std::string_view kUnrankedRankReplacement = "-";
inline constexpr std::string_view kRankingLoadFailedLog = "Ranking: the load failed: ";

}  // namespace Tarv::UI::RankingTexts
