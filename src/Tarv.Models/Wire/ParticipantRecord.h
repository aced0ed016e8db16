#pragma once
// One participant of a live session (the player's own, the members of a room's or a
// session's two sides, one placed into a room slot), with its look and its content groups.
// Owned by: a plain value (whoever builds or decodes it). Thread: any.

#include <cstdint>
#include <memory>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

// One content entry of a participant group: loaded when its key is not blank and the count is
// above 0.
struct ParticipantGroupEntry {
  TextOrNil ContentKey;
  std::int32_t Count = 0;
};
ENGINE_RECORD(ParticipantGroupEntry, (ContentKey, 0), (Count, 1));

// A group of content entries of a participant.
struct ParticipantGroup {
  TextOrNil Text0;
  TextOrNil Text1;
  RecordList<ParticipantGroupEntry> Entries;
};
ENGINE_RECORD(ParticipantGroup, (Text0, 0), (Text1, 1), (Entries, 2));

// The content keys of a participant's look.
struct ParticipantDetails {
  TextOrNil ContentKey0;
  TextOrNil ContentKey1;
  TextOrNil ContentKey2;
  TextOrNil ContentKey3;
  TextOrNil Text4;
  TextList ContentKeys;  // each non-blank one is loaded
  TextOrNil Text6;
  TextOrNil Text7;
  TextOrNil Text8;
  TextOrNil Text9;
};
ENGINE_RECORD(ParticipantDetails, (ContentKey0, 0), (ContentKey1, 1), (ContentKey2, 2),
              (ContentKey3, 3), (Text4, 4), (ContentKeys, 5), (Text6, 6), (Text7, 7), (Text8, 8),
              (Text9, 9));

struct ParticipantRecord {
  std::int64_t Id = 0;  // the id that the leave, ready and progress payloads name
  TextOrNil Text1;
  std::int32_t Int2 = 0;
  TextOrNil Text3;
  std::int32_t Int4 = 0;
  std::shared_ptr<ParticipantDetails> Details;  // appearance
  TextOrNil Text6;
  std::int32_t Int7 = 0;
  std::int32_t Int8 = 0;
  TextOrNil Text9;
  TextOrNil Text10;
  TextOrNil Text11;
  bool Flag12 = false;
  RecordList<ParticipantGroup> Groups;
  TextOrNil KindText;  // compared with three fixed kind texts, which decide how ContentKey is used
  TextOrNil ContentKey;
  TextOrNil ContentKeyB;
  TextOrNil Text17;
  float Float18 = 0.0f;
  std::int32_t Int19 = 0;
  std::int32_t Int20 = 0;
};
ENGINE_RECORD(ParticipantRecord, (Id, 0), (Text1, 1), (Int2, 2), (Text3, 3), (Int4, 4),
              (Details, 5), (Text6, 6), (Int7, 7), (Int8, 8), (Text9, 9), (Text10, 10),
              (Text11, 11), (Flag12, 12), (Groups, 13), (KindText, 14), (ContentKey, 15),
              (ContentKeyB, 16), (Text17, 17), (Float18, 18), (Int19, 19), (Int20, 20));

}  // namespace Tarv::Models
