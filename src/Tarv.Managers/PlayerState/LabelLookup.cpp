#include "Tarv.Managers/PlayerState/LabelLookup.h"

#include <array>
#include <utility>

namespace Tarv::Managers {
namespace {

struct Member {
  std::int64_t Id;
  std::string_view Text;
};

constexpr std::array<Member, 4> kMembers{{
    {101, "AltFamilyCompanionA"},
    {102, "AltFamilyCompanionB"},
    {103, "AltFamilyCompanionC"},
    {104, "AltFamilyCompanionD"},
}};

const Member* Find(std::int64_t id) {
  for (const Member& member : kMembers) {
    if (member.Id == id) return &member;
  }
  return nullptr;
}

}  // namespace

bool LabelLookup::Contains(std::int64_t id) { return Find(id) != nullptr; }

std::optional<std::string> LabelLookup::GetText(std::int64_t id) {
  const Member* member = Find(id);
  if (member == nullptr) return std::nullopt;
  return std::string(member->Text);
}

LabelScale LabelLookup::GetScale(std::string_view) { return LabelScale{}; }

}  // namespace Tarv::Managers
