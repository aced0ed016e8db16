#pragma once
// The member types of the MessagePack wire records, named once: where the wire can carry
// nil, the type keeps absent apart from empty (an absent text, list or record is nil; an
// empty one is an empty str or array), so a record read and written again gives the same bytes.
// Owned by: type aliases. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarv::Models {

// A text that may be nil.
using TextOrNil = std::optional<std::string>;
// A byte array that may be nil (a bin otherwise; an empty bin is not nil).
using BytesOrNil = std::optional<std::vector<std::uint8_t>>;
// A list (or array) of texts that may be nil; an element may be nil too.
using TextList = std::optional<std::vector<TextOrNil>>;
// A list (or array) of 64-bit integers that may be nil.
using Int64List = std::optional<std::vector<std::int64_t>>;
// A list of records that may be nil; an element is nil where a slot is empty.
template <typename R>
using RecordList = std::optional<std::vector<std::shared_ptr<R>>>;

}  // namespace Tarv::Models
