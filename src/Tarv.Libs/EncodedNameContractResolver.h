#pragma once
// The JSON contract of the backend records: member names declared as the Base64 text of
// their UTF-8 bytes, decoded once per record type by engine/records/RecordJsonNames.h.
// Owned by: the JSON text codec's settings (one for writing, one for reading); it keeps
// no state of its own. Thread: any.

#include <optional>
#include <string>
#include <string_view>

#include "engine/records/RecordJsonNames.h"

namespace Tarv::Libs {

class EncodedNameContractResolver {
 public:
  struct PropertyContract {
    // The member's own name, which binds the JSON value to the record's field.
    std::string MemberName;
    // The name the member travels under, in both directions.
    std::string JsonName;
  };

  // The contract of one member. Without a declared name, or with an empty one, the JSON
  // name is the member's own; a name of white space only is taken as it stands;
  // otherwise it is Base64 decoded and read as UTF-8 (bad sequences become U+FFFD). A
  // name that is not Base64 is an Engine::FormatError.
  PropertyContract CreateProperty(std::string_view memberName,
                                  std::optional<std::string_view> declaredName) const;

  // The decoded names of every member of T in declaration order. Built at the first
  // use of T; a record type with a declared name that is not Base64 (or two members
  // with one name) raises Engine::FormatError on this and on every later use, and so
  // does every JSON encode or decode that needs the type.
  template <Engine::Record T>
  const Engine::RecordJsonNames& ContractOf() const {
    return Engine::RecordJsonNames::Of<T>();
  }
};

}  // namespace Tarv::Libs
