#include "Tarv.Libs/EncodedNameContractResolver.h"

#include <array>

namespace Tarv::Libs {

EncodedNameContractResolver::PropertyContract EncodedNameContractResolver::CreateProperty(
    std::string_view memberName, std::optional<std::string_view> declaredName) const {
  // The record mechanism owns the decoding rules; one member is a record of one.
  const std::string member(memberName);
  const std::string declared(declaredName.value_or(std::string_view()));
  const std::array<const char*, 1> memberNames{member.c_str()};
  const std::array<const char*, 1> declaredNames{declaredName ? declared.c_str() : nullptr};
  const auto names = Engine::RecordJsonNames::Decode("member contract", memberNames, declaredNames);
  return {member, std::string(names.Name(0))};
}

}  // namespace Tarv::Libs
