#pragma once
// The state of the battle board, the largest realtime payload (keys "0" to "15" and
// "20", written with a map16 header), with the named numbers and counts it nests.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>
#include <memory>

#include "Tarv.Models/Wire/BoardUnit.h"
#include "Tarv.Models/Wire/SharedStatus.h"
#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

// A named pair of numbers on the battle board.
struct BoardValueTriple {
  TextOrNil Name;
  float Float1 = 0.0f;
  float Float2 = 0.0f;
};
ENGINE_RECORD(BoardValueTriple, (Name, 0), (Float1, 1), (Float2, 2));

// A named count on the battle board.
struct BoardCountA {
  TextOrNil Name;
  std::int32_t Count = 0;
};
ENGINE_RECORD(BoardCountA, (Name, 0), (Count, 1));

// A second kind of named count on the battle board.
struct BoardCountB {
  TextOrNil Name;
  std::int32_t Count = 0;
};
ENGINE_RECORD(BoardCountB, (Name, 0), (Count, 1));

struct BoardSnapshot {
  RecordList<BoardUnit> Units;
  TextOrNil Text1;
  RecordList<BoardValueTriple> Values;
  TextOrNil Text3;
  std::int32_t Int4 = 0;
  std::int32_t Int5 = 0;
  RecordList<BoardCountA> CountsA;
  bool Flag7 = false;
  bool Flag8 = false;
  bool Flag9 = false;
  bool Flag10 = false;
  bool Flag11 = false;
  bool Flag12 = false;
  bool Flag13 = false;
  RecordList<BoardCountB> CountsB;
  TextList Texts15;
  std::shared_ptr<SharedStatus> Status;
};
ENGINE_RECORD(BoardSnapshot, (Units, 0), (Text1, 1), (Values, 2), (Text3, 3), (Int4, 4), (Int5, 5),
              (CountsA, 6), (Flag7, 7), (Flag8, 8), (Flag9, 9), (Flag10, 10), (Flag11, 11),
              (Flag12, 12), (Flag13, 13), (CountsB, 14), (Texts15, 15), (Status, 20));

}  // namespace Tarv::Models
