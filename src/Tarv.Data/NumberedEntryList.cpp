#include "Tarv.Data/NumberedEntryList.h"

#include "Tarv.Data/DataTexts.h"
#include "Tarv.Data/TextUtil.h"

namespace Tarv::Data {

NumberedEntryList::NumberedEntryList() { Category = std::string(DataTexts::kCategoryA); }

std::int32_t NumberedEntryList::FindIndexById(std::optional<std::string_view> id) const {
  if (!id) return -1;
  for (std::size_t i = 0; i < Entries.size(); ++i) {
    if (Entries[i] && TextUtil::PrefixedNumber(*Entries[i]) == *id) {
      return static_cast<std::int32_t>(i);
    }
  }
  return -1;
}

}  // namespace Tarv::Data
