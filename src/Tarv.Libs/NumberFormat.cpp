#include "Tarv.Libs/NumberFormat.h"

#include "Tarv.Libs/LibsTexts.h"
#include "engine/runtime/NumberFormat.h"

namespace Tarv::Libs {

std::string NumberFormat::Compact(std::int64_t n) {
  if (n < 1000) return std::to_string(n);
  std::string text =
      Engine::NumberFormat::ToString(static_cast<double>(n) / 1000.0, LibsTexts::kCompactFormat);
  text += LibsTexts::kCompactSuffix;
  return text;
}

std::string NumberFormat::CompactInt(std::int32_t n) { return Compact(n); }

}  // namespace Tarv::Libs
