#pragma once
// The answer of MenuListApi.Get525, Get526 and Get530: a catalogue of appearance bundle offers
// in display order (each with its id, name, the part ids of its four appearance slots, slots 3
// and 4 once per body variant, an optional extra item granted with it, its price in the account
// balance, its end date as text and the part id of a fifth slot shared by both variants) and
// the ids of the offers the player already owns.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct BundleOfferEntry {
  std::optional<std::string> id;
  std::optional<std::string> name;
  std::optional<std::string> slot4B;
  std::optional<std::string> slot4A;
  std::optional<std::string> slot3B;
  std::optional<std::string> slot3A;
  std::optional<std::string> slot2;
  std::optional<std::string> slot1;
  std::optional<std::string> extra;
  std::int32_t price = 0;
  std::optional<std::string> endDate;
  std::optional<std::string> slot5;
};
ENGINE_RECORD(BundleOfferEntry, (id, "aWQ1MjU=" /* id525 */), (name, "bmFtZTUyNQ==" /* name525 */),
              (slot4B, "c2xvdDRCNTI1" /* slot4B525 */), (slot4A, "c2xvdDRBNTI1" /* slot4A525 */),
              (slot3B, "c2xvdDNCNTI1" /* slot3B525 */), (slot3A, "c2xvdDNBNTI1" /* slot3A525 */),
              (slot2, "c2xvdDI1MjU=" /* slot2525 */), (slot1, "c2xvdDE1MjU=" /* slot1525 */),
              (extra, "ZXh0cmE1MjU=" /* extra525 */), (price, "cHJpY2U1MjU=" /* price525 */),
              (endDate, "ZW5kRGF0ZTUyNQ==" /* endDate525 */),
              (slot5, "c2xvdDU1MjU=" /* slot5525 */));

struct MenuListRecord525 {
  std::optional<std::vector<BundleOfferEntry>> offers;
  std::optional<std::vector<std::string>> ownedIds;
};
ENGINE_RECORD(MenuListRecord525, (offers, "b2ZmZXJzNTI1" /* offers525 */),
              (ownedIds, "b3duZWRJZHM1MjU=" /* ownedIds525 */));

}  // namespace Tarv::Dto
