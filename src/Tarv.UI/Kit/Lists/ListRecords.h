#pragma once
// What the list cells and views draw, as the screens hand it over (converted from the
// backend's records by the screens that fetch them): an offer's reward set, a progress grant,
// an exchange entry, a result entry with its stats and two progress values, an entry card's
// title, id and three numbers, and a points shop item.
// Owned by: values. Thread: any.

#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Actions/GrantApplier.h"

namespace Tarv::UI {

// A purchasable set of rewards (an offer of the offer shop).
struct RewardSetRecord {
  std::string Id;
  std::string Title;
  std::string Subtitle;
  std::int32_t Price = 0;
  bool Purchasable = false;
  std::vector<GrantEntry> Contents;
  bool Owned = false;
};

// A progress grant of the grant claim screen.
struct ProgressGrantRecord {
  std::string Kind;
  std::string ItemId;
  std::int32_t Amount = 0;
  std::string GrantId;
  std::int32_t RequiredProgress = 0;
};

// One entry of the token exchange list.
struct ExchangeListEntry {
  std::string Kind;
  std::string Id;
  std::int32_t Amount = 0;
  std::int32_t Price = 0;
};

struct StatEntry {
  std::int32_t Extra = 0;
  std::int32_t Value = 0;
  std::string Name;
};

struct ResultEntry {
  std::string Title;
  std::string IconKey;
  std::string Second;
  std::vector<StatEntry> Stats;
  std::int32_t FirstCurrent = 0;
  std::int32_t FirstMaximum = 0;
  std::int32_t SecondCurrent = 0;
  std::int32_t SecondMaximum = 0;
};

struct EntryCardRecord {
  std::string Title;
  std::string Id;  // also the icon's key
  std::int32_t First = 0;
  std::int32_t Third = 0;
  std::int32_t Second = 0;
};

// An item of the points shop.
struct PointsShopItem {
  std::int32_t Number = 0;
  std::string InventoryId;
  std::int32_t Count = 0;
  std::int32_t PointsPrice = 0;
  std::int32_t BalancePrice = 0;
  std::int32_t Style = 0;
};

}  // namespace Tarv::UI
