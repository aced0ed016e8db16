#pragma once
// The JSON member names of one record type, decoded once from its declaration.
// Owned by: a function-local static per record type, built at its first JSON use.
// Thread: any (built under the one-time static initialisation guarantee, then read only).

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/RecordField.h"

// A declared name is the standard Base64 text of the UTF-8 name (bytes that are not
// well-formed UTF-8 become U+FFFD); a member without one, or with an empty one, goes by
// its own name; a name of white space only is taken as it stands.

namespace Engine {

class RecordJsonNames {
 public:
  // The names of T. A declared name that is not valid Base64, or two members with one
  // name, is a FormatError naming the member; nothing is kept, so every later JSON use
  // of the type fails the same way.
  template <Record T>
  static const RecordJsonNames& Of();

  std::string_view Name(std::size_t index) const { return names_[index]; }
  // The index of the member named `name`, or the member count. Members usually come in
  // declaration order, so the search starts at `expected`.
  std::size_t Find(std::string_view name, std::size_t expected) const {
    const std::size_t count = names_.size();
    for (std::size_t step = 0; step < count; ++step) {
      std::size_t i = expected + step;
      if (i >= count) i -= count;
      if (names_[i] == name) return i;
    }
    return count;
  }
  // The quoted, escaped name and the colon, as the JSON text carries them.
  std::string_view Prefix(std::size_t index) const { return prefixes_[index]; }

  static RecordJsonNames Decode(const char* typeName, std::span<const char* const> memberNames,
                                std::span<const char* const> encodedNames);

 private:
  std::vector<std::string> names_;
  std::vector<std::string> prefixes_;
};

template <Record T>
const RecordJsonNames& RecordJsonNames::Of() {
  static const RecordJsonNames names = [] {
    constexpr std::size_t count = kRecordFieldCount<T>;
    std::array<const char*, count> memberNames{};
    std::array<const char*, count> encodedNames{};
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      ((memberNames[I] = std::get<I>(kRecordDescription<T>.fields).name,
        encodedNames[I] = std::get<I>(kRecordDescription<T>.fields).encodedJsonName),
       ...);
    }
    (std::make_index_sequence<count>{});
    return Decode(kRecordDescription<T>.name, memberNames, encodedNames);
  }();
  return names;
}

}  // namespace Engine
