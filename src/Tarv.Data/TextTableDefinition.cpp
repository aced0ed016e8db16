#include "Tarv.Data/TextTableDefinition.h"

#include "engine/runtime/Utf8.h"

namespace Tarv::Data {

std::string TextTableDefinition::GetText(std::optional<std::string_view> key,
                                         std::string_view fallback) const {
  for (const auto& pair : Pairs) {
    if (!pair || pair->Key.has_value() != key.has_value()) continue;
    if (key && *pair->Key != *key) continue;
    if (pair->Text && !Engine::Utf8::Trim(*pair->Text).empty()) return *pair->Text;
  }
  return std::string(fallback);
}

}  // namespace Tarv::Data
