#pragma once
// The answer of MenuListApi.Get528: the hub's offer list in display order and the keys of the
// offers the player has already bought. An offer names up to six item keys (slots 1 and 2
// each with a key for profile variant B and one for the others), its price in the account
// balance, an end time (an ISO date-time text, read as universal time) and the key of an
// offer that must be bought first (empty or absent for none).
// JSON member names are the members' own names. Owned by: the call that decodes it.
// Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct HubOfferRecord {
  std::optional<std::string> Key;
  std::optional<std::string> Title;
  std::optional<std::string> Description;
  std::optional<std::string> Subtitle;
  std::optional<std::string> ItemKey1B;
  std::optional<std::string> ItemKey1A;
  std::optional<std::string> ItemKey2B;
  std::optional<std::string> ItemKey2A;
  std::optional<std::string> ItemKey3;
  std::optional<std::string> ItemKey4;
  std::optional<std::string> ItemKey5;
  std::optional<std::string> ItemKey6;
  std::int32_t Price = 0;
  std::optional<std::string> EndTime;
  std::optional<std::string> RequiredOfferKey;
};
ENGINE_RECORD(HubOfferRecord, (Key), (Title), (Description), (Subtitle), (ItemKey1B), (ItemKey1A),
              (ItemKey2B), (ItemKey2A), (ItemKey3), (ItemKey4), (ItemKey5), (ItemKey6), (Price),
              (EndTime), (RequiredOfferKey));

struct MenuListRecord528 {
  std::optional<std::vector<HubOfferRecord>> Offers;
  std::optional<std::vector<std::string>> PurchasedKeys;
};
ENGINE_RECORD(MenuListRecord528, (Offers), (PurchasedKeys));

using OfferListResponse = MenuListRecord528;

}  // namespace Tarv::Dto
