#include "Tarv.Core/Content/GrantNoticeTable.h"

#include <array>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/CoreServiceTexts.h"

namespace Tarv::Core {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = CoreServiceTexts;

const std::array<GrantNoticeEntry, 5>& Entries() {
  static const std::array<GrantNoticeEntry, 5> entries = {{
      {std::string(Texts::kNoticeTitleA), std::string(Keys::kGrantNoticeKeyA),
       std::string(Texts::kNoticeSecondA), std::string(Texts::kNoticeTemplateA)},
      {std::string(Texts::kNoticeTitleB), std::string(Keys::kGrantNoticeKeyB),
       std::string(Texts::kNoticeSecondB), std::string(Texts::kNoticeTemplateB)},
      {std::string(Texts::kNoticeTitleC), std::string(Keys::kGrantNoticeKeyC),
       std::string(Texts::kNoticeSecondC), std::string(Texts::kNoticeTemplateC)},
      {std::string(Texts::kNoticeTitleD), std::string(Keys::kGrantNoticeKeyD),
       std::string(Texts::kNoticeSecondD), std::string(Texts::kNoticeTemplateD)},
      {std::string(Texts::kNoticeTitleE), std::string(Keys::kGrantNoticeKeyE),
       std::string(Texts::kNoticeSecondE), std::string(Texts::kNoticeTemplateE)},
  }};
  return entries;
}

}  // namespace

std::optional<GrantNoticeEntry> GrantNoticeTable::Find(std::string_view key) {
  for (const GrantNoticeEntry& entry : Entries()) {
    if (entry.Key == key) return entry;
  }
  return std::nullopt;
}

std::string_view GrantNoticeTable::Placeholder() { return Texts::kNoticePlaceholder; }

std::string GrantNoticeTable::Describe(const GrantNoticeEntry& entry, std::string_view name) {
  std::string text = entry.DescriptionTemplate;
  const std::size_t at = text.find(Texts::kNoticePlaceholder);
  if (at != std::string::npos) text.replace(at, Texts::kNoticePlaceholder.size(), name);
  return text;
}

}  // namespace Tarv::Core
