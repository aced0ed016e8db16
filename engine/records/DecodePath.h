#pragma once
// Where in a record tree a decode failed, noted only while the error unwinds, so a
// successful decode pays nothing; the top-level call raises one error naming the path.
// Owned by: the reader it belongs to. Thread: that reader's.

#include <cstddef>
#include <vector>

#include "engine/runtime/Errors.h"

// Each record codec notes its type and member on the way out; the message reads
// "decode ParticipantRecord.Groups > ParticipantGroup.Entries: why".

namespace Engine {

class DecodePath {
 public:
  // Called while unwinding, innermost first. memberName may be null (the failure was
  // in the record's own framing, not in a member).
  void Note(const char* typeName, const char* memberName) {
    segments_.push_back({typeName, memberName});
  }

  // Raises `failure` again with the path spliced in after `step` ("decode",
  // "decode JSON"); a message that already starts with "<step>: " keeps the rest.
  [[noreturn]] void Rethrow(const SerializationError& failure, const char* step) const;

 private:
  struct Segment {
    const char* typeName;
    const char* memberName;
  };
  std::vector<Segment> segments_;
};

}  // namespace Engine
