#pragma once
// The answer of PlayerDataApi.Get772 (the appearance offers of a shop): the offers, each with
// its key, texts, part ids and two prices, and the keys of the offers the player already owns.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AppearanceOfferPart772 {
  std::optional<std::string> key;
  std::optional<std::string> name;
  std::optional<std::string> description;
  std::optional<std::string> variantBPart1;
  std::optional<std::string> variantAPart1;
  std::optional<std::string> variantBPart2;
  std::optional<std::string> variantAPart2;
  std::optional<std::string> commonPart1;
  std::optional<std::string> commonPart2;
  std::optional<std::string> commonPart3;
  std::optional<std::string> commonPart4;
  std::int32_t price = 0;
  std::int32_t statusPrice = 0;
  bool preview = false;
};
ENGINE_RECORD(AppearanceOfferPart772, (key, "a2V5Nzcy" /* key772 */),
              (name, "bmFtZTc3Mg==" /* name772 */),
              (description, "ZGVzY3JpcHRpb243NzI=" /* description772 */),
              (variantBPart1, "dmFyaWFudEJQYXJ0MTc3Mg==" /* variantBPart1772 */),
              (variantAPart1, "dmFyaWFudEFQYXJ0MTc3Mg==" /* variantAPart1772 */),
              (variantBPart2, "dmFyaWFudEJQYXJ0Mjc3Mg==" /* variantBPart2772 */),
              (variantAPart2, "dmFyaWFudEFQYXJ0Mjc3Mg==" /* variantAPart2772 */),
              (commonPart1, "Y29tbW9uUGFydDE3NzI=" /* commonPart1772 */),
              (commonPart2, "Y29tbW9uUGFydDI3NzI=" /* commonPart2772 */),
              (commonPart3, "Y29tbW9uUGFydDM3NzI=" /* commonPart3772 */),
              (commonPart4, "Y29tbW9uUGFydDQ3NzI=" /* commonPart4772 */),
              (price, "cHJpY2U3NzI=" /* price772 */),
              (statusPrice, "c3RhdHVzUHJpY2U3NzI=" /* statusPrice772 */),
              (preview, "cHJldmlldzc3Mg==" /* preview772 */));

struct PlayerDataRecord772 {
  std::optional<std::vector<AppearanceOfferPart772>> entries;
  std::optional<std::vector<std::string>> ownedIds;
};
ENGINE_RECORD(PlayerDataRecord772, (entries, "ZW50cmllczc3Mg==" /* entries772 */),
              (ownedIds, "b3duZWRJZHM3NzI=" /* ownedIds772 */));

}  // namespace Tarv::Dto
