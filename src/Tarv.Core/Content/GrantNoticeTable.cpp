#include "Tarv.Core/Content/GrantNoticeTable.h"

#include <array>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/CoreServiceTexts.h"

namespace Tarv::Core {
namespace GrantNoticeSteps {


const std::array<GrantNoticeEntry, 5>& Entries() {
  static const std::array<GrantNoticeEntry, 5> entries = {{
      {std::string(CoreServiceTexts::kNoticeTitleA), std::string(Config::KeyTexts::kGrantNoticeKeyA),
       std::string(CoreServiceTexts::kNoticeSecondA), std::string(CoreServiceTexts::kNoticeTemplateA)},
      {std::string(CoreServiceTexts::kNoticeTitleB), std::string(Config::KeyTexts::kGrantNoticeKeyB),
       std::string(CoreServiceTexts::kNoticeSecondB), std::string(CoreServiceTexts::kNoticeTemplateB)},
      {std::string(CoreServiceTexts::kNoticeTitleC), std::string(Config::KeyTexts::kGrantNoticeKeyC),
       std::string(CoreServiceTexts::kNoticeSecondC), std::string(CoreServiceTexts::kNoticeTemplateC)},
      {std::string(CoreServiceTexts::kNoticeTitleD), std::string(Config::KeyTexts::kGrantNoticeKeyD),
       std::string(CoreServiceTexts::kNoticeSecondD), std::string(CoreServiceTexts::kNoticeTemplateD)},
      {std::string(CoreServiceTexts::kNoticeTitleE), std::string(Config::KeyTexts::kGrantNoticeKeyE),
       std::string(CoreServiceTexts::kNoticeSecondE), std::string(CoreServiceTexts::kNoticeTemplateE)},
  }};
  return entries;
}

}  // namespace GrantNoticeSteps

using namespace GrantNoticeSteps;

std::optional<GrantNoticeEntry> GrantNoticeTable::Find(std::string_view key) {
  for (const GrantNoticeEntry& entry : Entries()) {
    if (entry.Key == key) return entry;
  }
  return std::nullopt;
}

std::string_view GrantNoticeTable::Placeholder() { return CoreServiceTexts::kNoticePlaceholder; }

std::string GrantNoticeTable::Describe(const GrantNoticeEntry& entry, std::string_view name) {
  std::string text = entry.DescriptionTemplate;
  const std::size_t at = text.find(CoreServiceTexts::kNoticePlaceholder);
  if (at != std::string::npos) text.replace(at, CoreServiceTexts::kNoticePlaceholder.size(), name);
  return text;
}

}  // namespace Tarv::Core
