#pragma once
// A list of numbered entries with its slot arrays; its category is
// DataTexts::kCategoryA.
// Owned by: the content system (loaded assets). Thread: main thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Data/NumberedEntry.h"
#include "engine/scene/Ref.h"

namespace Tarv::Data {

class NumberedEntryList : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(NumberedEntryList, DataDefinition)

 public:
  static constexpr std::size_t kSlotCount = 6;

  // Category A, both lists empty, the slot arrays empty and six new sub-records.
  NumberedEntryList();

  // The index in Entries of the first live entry whose id text equals the text; -1 when
  // none does.
  std::int32_t FindIndexById(std::optional<std::string_view> id) const;

  std::vector<Engine::Ref<NumberedEntry>> Entries;
  std::vector<Engine::Ref<Engine::Object>> Extras;
  std::array<Engine::Ref<Engine::Object>, kSlotCount> SlotsA;
  std::array<Engine::Ref<Engine::Object>, kSlotCount> SlotsB;
  std::array<NumberedSubRecord, kSlotCount> SlotRecords;
};

}  // namespace Tarv::Data
