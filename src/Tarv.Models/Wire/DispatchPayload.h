#pragma once
// Payload of the second channel's dispatch message, turned into a message for the
// dispatch table, with its three nested parts.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>
#include <memory>
#include <optional>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

// Two optional numbers of the dispatch values.
struct DispatchPartB {
  std::optional<std::int32_t> A;
  std::optional<std::int32_t> B;
};
ENGINE_RECORD(DispatchPartB, (A, 0), (B, 1));

// The values part of a dispatch payload.
struct DispatchPartA {
  std::shared_ptr<DispatchPartB> Pair;
  TextList Texts;
  TextList TextsB;  // not used by the client
};
ENGINE_RECORD(DispatchPartA, (Pair, 0), (Texts, 1), (TextsB, 2));

// The note part of a dispatch payload: a flag and a text.
struct DispatchPartC {
  bool Flag = false;
  TextOrNil Text;
};
ENGINE_RECORD(DispatchPartC, (Flag, 0), (Text, 1));

struct DispatchPayload {
  TextOrNil Text0;  // not used by the client
  TextOrNil Type;   // selects the dispatch table entry
  bool Flag = false;
  std::shared_ptr<DispatchPartA> Values;
  std::shared_ptr<DispatchPartC> Note;
  Int64List Ids;
};
ENGINE_RECORD(DispatchPayload, (Text0, 0), (Type, 1), (Flag, 2), (Values, 3), (Note, 4), (Ids, 5));

}  // namespace Tarv::Models
