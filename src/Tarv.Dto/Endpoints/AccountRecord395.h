#pragma once
// One unit of the account as AccountApi.GetEntries and Get396 list it (also the answer of
// AccountApi.Post397): its state model, the ids of its five parts, its level, names and the
// five attributes (declared 4, 1, 2, 3, 0), a large and a small value, its item ids and the
// effect lines of its actions. Battle preparation builds a unit profile from each.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/DataModel.h"
#include "Tarv.Dto/Endpoints/TextArray.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

// One effect of a unit's action: its key and amount.
struct UnitActionEffect395 {
  std::optional<std::string> key;
  std::int32_t amount = 0;
};
ENGINE_RECORD(UnitActionEffect395, (key, "a2V5Mzk1" /* key395 */),
              (amount, "YW1vdW50Mzk1" /* amount395 */));

// One action of a unit: its effects.
struct UnitAction395 {
  std::optional<std::vector<UnitActionEffect395>> effects;
};
ENGINE_RECORD(UnitAction395, (effects, "ZWZmZWN0czM5NQ==" /* effects395 */));

struct AccountRecord395 {
  std::shared_ptr<DataModel> model;
  std::optional<std::string> baseId;
  std::optional<std::string> partId2;
  std::int64_t largeValue = 0;
  std::optional<std::string> partId3;
  std::optional<std::string> extraText1;
  std::optional<std::string> extraText2;
  std::optional<std::string> extraText3;
  std::optional<std::string> variantText;
  std::optional<std::string> detailText;
  std::optional<std::string> partId4;
  std::int32_t level = 0;
  std::optional<std::string> name;
  std::optional<std::string> caption;
  std::int32_t attribute4 = 0;
  std::int32_t attribute1 = 0;
  std::int32_t attribute2 = 0;
  std::int32_t attribute3 = 0;
  std::int32_t attribute0 = 0;
  std::int32_t smallValue = 0;
  TextArray itemIds;
  std::optional<std::vector<UnitAction395>> actions;
  std::optional<std::string> partId1;
};
ENGINE_RECORD(AccountRecord395, (model, "bW9kZWwzOTU=" /* model395 */),
              (baseId, "YmFzZUlkMzk1" /* baseId395 */),
              (partId2, "cGFydElkMl8zOTU=" /* partId2_395 */),
              (largeValue, "bGFyZ2VWYWx1ZTM5NQ==" /* largeValue395 */),
              (partId3, "cGFydElkM18zOTU=" /* partId3_395 */),
              (extraText1, "ZXh0cmFUZXh0MV8zOTU=" /* extraText1_395 */),
              (extraText2, "ZXh0cmFUZXh0Ml8zOTU=" /* extraText2_395 */),
              (extraText3, "ZXh0cmFUZXh0M18zOTU=" /* extraText3_395 */),
              (variantText, "dmFyaWFudDM5NQ==" /* variant395 */),
              (detailText, "ZGV0YWlsMzk1" /* detail395 */),
              (partId4, "cGFydElkNF8zOTU=" /* partId4_395 */),
              (level, "bGV2ZWwzOTU=" /* level395 */), (name, "bmFtZTM5NQ==" /* name395 */),
              (caption, "Y2FwdGlvbjM5NQ==" /* caption395 */),
              (attribute4, "YXR0cmlidXRlNF8zOTU=" /* attribute4_395 */),
              (attribute1, "YXR0cmlidXRlMV8zOTU=" /* attribute1_395 */),
              (attribute2, "YXR0cmlidXRlMl8zOTU=" /* attribute2_395 */),
              (attribute3, "YXR0cmlidXRlM18zOTU=" /* attribute3_395 */),
              (attribute0, "YXR0cmlidXRlMF8zOTU=" /* attribute0_395 */),
              (smallValue, "c21hbGxWYWx1ZTM5NQ==" /* smallValue395 */),
              (itemIds, "aXRlbUlkczM5NQ==" /* itemIds395 */),
              (actions, "YWN0aW9uczM5NQ==" /* actions395 */),
              (partId1, "cGFydElkMV8zOTU=" /* partId1_395 */));

}  // namespace Tarv::Dto
