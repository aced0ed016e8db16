#include "Tarv.Core/StatusEntry.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "Tarv.Core/CoreRecordTexts.h"
#include "engine/runtime/NumberFormat.h"

namespace Tarv::Core {

StatusEntry::StatusEntry()
    : SourceA(std::string(CoreRecordTexts::kStatusSourceDefault)),
      SourceB(std::string(CoreRecordTexts::kStatusSourceDefault)) {}

bool StatusEntry::ListsId(std::int32_t number) const {
  if (!IdList) return false;
  std::vector<std::int32_t> ids;
  std::string_view rest = *IdList;
  while (true) {
    const auto comma = rest.find(',');
    ids.push_back(Engine::NumberFormat::ParseInt32(rest.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return std::find(ids.begin(), ids.end(), number) != ids.end();
}

}  // namespace Tarv::Core
