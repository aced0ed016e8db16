#pragma once
// The answer of PlayerDataApi.Get739: an exchange shop's offers in six lists (each may be
// absent), read in their order. An offer names its item (id and category), the item it
// replaces when it has one, and what it costs: stackable materials with amounts. The data
// crafting screen's recipes read the same records with their requirements as texts
// ("material:amount").
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ExchangeCostRecord739 {
  std::optional<std::string> materialId;
  std::int32_t amount = 0;
};
ENGINE_RECORD(ExchangeCostRecord739, (materialId, "bWF0ZXJpYWxJZDczOQ==" /* materialId739 */),
              (amount, "YW1vdW50NzM5" /* amount739 */));

struct ExchangeOfferRecord739 {
  std::optional<std::string> id;
  std::optional<std::string> category;
  std::optional<std::string> requiredId;
  std::optional<std::vector<ExchangeCostRecord739>> costs;
  std::optional<std::vector<std::optional<std::string>>> requirements;
};
ENGINE_RECORD(ExchangeOfferRecord739, (id, "aWQ3Mzk=" /* id739 */),
              (category, "Y2F0ZWdvcnk3Mzk=" /* category739 */),
              (requiredId, "cmVxdWlyZWRJZDczOQ==" /* requiredId739 */),
              (costs, "Y29zdHM3Mzk=" /* costs739 */),
              (requirements, "cmVxdWlyZW1lbnRzNzM5" /* requirements739 */));

struct PlayerDataRecord739 {
  std::optional<std::vector<ExchangeOfferRecord739>> offersA;
  std::optional<std::vector<ExchangeOfferRecord739>> offersB;
  std::optional<std::vector<ExchangeOfferRecord739>> offersC;
  std::optional<std::vector<ExchangeOfferRecord739>> offersD;
  std::optional<std::vector<ExchangeOfferRecord739>> offersE;
  std::optional<std::vector<ExchangeOfferRecord739>> offersF;
};
ENGINE_RECORD(PlayerDataRecord739, (offersA, "b2ZmZXJzQTczOQ==" /* offersA739 */),
              (offersB, "b2ZmZXJzQjczOQ==" /* offersB739 */),
              (offersC, "b2ZmZXJzQzczOQ==" /* offersC739 */),
              (offersD, "b2ZmZXJzRDczOQ==" /* offersD739 */),
              (offersE, "b2ZmZXJzRTczOQ==" /* offersE739 */),
              (offersF, "b2ZmZXJzRjczOQ==" /* offersF739 */));

}  // namespace Tarv::Dto
