#pragma once
// A numbered content entry (a stage of a list): its number, an optional display text and
// its sub-records. Its id text is DataTexts::kNumberedEntryIdPrefix and the number.
// Owned by: the content system (loaded assets). Thread: main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Data {

// A sub-record of a numbered entry; it gains fields as the code that reads them is written.
struct NumberedSubRecord {};

class NumberedEntry : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(NumberedEntry, DataDefinition)

 public:
  NumberedEntry() = default;

  // The display text when it is not blank; else DataTexts::kNumberedEntryName and
  // Number + 1 (computed in 64 bits) in DataTexts::kNumberedEntryNumberFormat.
  std::string GetDisplayName() const;

  std::int32_t Number = 0;
  std::string DisplayText;
  std::vector<NumberedSubRecord> SubRecords;
};

}  // namespace Tarv::Data
