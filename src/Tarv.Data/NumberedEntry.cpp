#include "Tarv.Data/NumberedEntry.h"

#include "Tarv.Data/DataTexts.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::Data {

std::string NumberedEntry::GetDisplayName() const {
  if (!Engine::Utf8::Trim(DisplayText).empty()) return DisplayText;
  return std::string(DataTexts::kNumberedEntryName) +
         Engine::NumberFormat::ToString(static_cast<std::int64_t>(Number) + 1,
                                        DataTexts::kNumberedEntryNumberFormat);
}

}  // namespace Tarv::Data
