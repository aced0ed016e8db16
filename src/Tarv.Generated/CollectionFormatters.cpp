// Formatters of the 14 lists and arrays that the records hold (arrays and lists travel
// alike; the names keep them apart).

#include <cstdint>

#include "Tarv.Generated/FormatterTable.h"
#include "Tarv.Models/Wire/BoardSide.h"
#include "Tarv.Models/Wire/BoardSnapshot.h"
#include "Tarv.Models/Wire/BoardUnit.h"
#include "Tarv.Models/Wire/ChannelFeedEntry.h"
#include "Tarv.Models/Wire/EntryListPayload.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/RoomListPayload.h"

namespace Tarv::Generated {

void AddCollectionFormatters(FormatterTable& table) {
  using namespace Tarv::Models;
  table.AddRecordList<ChannelFeedEntry>("Array");
  table.AddRecordList<EntryListItem>("Array");
  table.AddRecordList<BoardSide>("List");
  table.AddRecordList<ParticipantRecord>("List");
  table.AddRecordList<BoardUnit>("List");
  table.AddRecordList<RoomListEntry>("List");
  table.AddRecordList<RoomListItem>("List");
  table.AddRecordList<BoardValueTriple>("List");
  table.AddRecordList<BoardCountA>("List");
  table.AddRecordList<BoardCountB>("List");
  table.AddRecordList<ParticipantGroup>("List");
  table.AddRecordList<ParticipantGroupEntry>("List");
  table.AddValueList<std::int64_t>("ListFormatter<int64>");
  table.AddValueList<TextOrNil>("ListFormatter<text>");
}

}  // namespace Tarv::Generated
