#pragma once
// An element of the list of HubApi.Get1167: one unlock entry the hub's unlock screens list,
// with its sub-records, each sub-record's level steps and each step's grant lines. The screens
// know the element as UnlockEntry.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// One grant line of a level step: a key, a count, two optional numbers and a text.
struct UnlockGrant {
  std::optional<std::string> key;
  std::int32_t count = 0;
  std::optional<double> first;
  std::optional<double> second;
  std::optional<std::string> text;
};
ENGINE_RECORD(UnlockGrant, (key), (count), (first), (second), (text));

struct UnlockLevelStep {
  std::int32_t level = 0;
  std::int64_t baseA = 0;
  std::int64_t baseB = 0;
  std::optional<std::vector<UnlockGrant>> grants;
};
ENGINE_RECORD(UnlockLevelStep, (level), (baseA), (baseB), (grants));

// A sub-record that must reach a level before this one may be raised.
struct UnlockPrerequisite {
  std::optional<std::string> key;
};
ENGINE_RECORD(UnlockPrerequisite, (key));

// Its key is also the key of its icon.
struct UnlockSubRecord {
  std::optional<std::string> key;
  std::optional<std::string> title;
  std::optional<std::string> text;
  std::optional<std::string> description;  // a template with placeholders
  std::int64_t value = 0;
  std::optional<std::vector<UnlockPrerequisite>> prerequisites;
  std::optional<std::vector<UnlockLevelStep>> levels;
};
ENGINE_RECORD(UnlockSubRecord, (key), (title), (text), (description), (value), (prerequisites),
              (levels));

struct HubRecord1167 {
  std::optional<std::string> key;
  std::optional<std::string> title;
  std::int64_t price = 0;
  std::optional<std::string> currency;  // the wallet-B kind or the balance kind
  std::optional<std::string> type;
  bool statusRequired = false;
  std::optional<std::string> description;
  std::optional<std::vector<std::shared_ptr<UnlockSubRecord>>> subRecords;
};
ENGINE_RECORD(HubRecord1167, (key, "a2V5MTE2Nw==" /* key1167 */),
              (title, "dGl0bGUxMTY3" /* title1167 */), (price, "cHJpY2UxMTY3" /* price1167 */),
              (currency, "Y3VycmVuY3kxMTY3" /* currency1167 */),
              (type, "dHlwZTExNjc=" /* type1167 */),
              (statusRequired, "c3RhdHVzUmVxdWlyZWQxMTY3" /* statusRequired1167 */),
              (description, "ZGVzY3JpcHRpb24xMTY3" /* description1167 */),
              (subRecords, "c3ViUmVjb3JkczExNjc=" /* subRecords1167 */));

using UnlockEntry = HubRecord1167;

}  // namespace Tarv::Dto
